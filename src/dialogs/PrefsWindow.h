#pragma once
// The preferences dialog: the display preferences of one record on four tabs ("Ortho Plot",
// "Equal Area", "J/J0 Plot", "List"). It edits the preferences of the site whose specimen
// window (list, orthogonal, equal-area or J/J0) is the window right behind it, or the global
// preferences when another window or none is. "Set Current Site" makes the values that site's
// own and writes them into the site's folder; "Set Global Defaults" makes them the global
// ones, writes them into the preferences folder and lets every open site take them again;
// both then have the open plots redraw. "Cancel" and the close box apply nothing.
//
// Made anew for each use (Edit > Preferences): the constructor builds the controls and runs
// the opening step; the opener runs it modally and then closes it.

#include "core/VellPrefs.h"

#include <QDialog>
#include <QPointer>

#include <filesystem>
#include <optional>

class ColorButton;
class EditNumberField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SiteWindow;
class VellWindow;

class PrefsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PrefsWindow(QWidget* parent = nullptr);
  ~PrefsWindow() override;

  // ---- What the dialog edits, fixed at opening ----

  // The folder of the edited site, where its "Vellacor Preferences" lives; none while the
  // global preferences are edited.
  std::optional<std::filesystem::path> frontmostLocality;
  // The specimen window the dialog was opened over, through which it reaches the edited site;
  // none while the global preferences are edited. Set and cleared with frontmostLocality.
  QPointer<VellWindow> LocalityListWindow;

  // ---- Steps ----

  // Chooses the record from the window behind, sets the title and the buttons and fills the
  // controls; both set buttons end disabled.
  void Event_Open();
  // Every control from the record (the record is only read).
  void LoadPrefs(const VellPrefs& prefs);
  // A new record of what the controls show; no control changes.
  VellPrefs MakePrefs() const;
  // Any edit of a value control: both set buttons become enabled.
  void ValueChanged();

  void OKButton_Action();
  void SetAll_Action();
  void CancelButton_Action();

  // ---- Controls, by their names ----

  QTabWidget* PrefTabs() const;
  QPushButton* OKButton() const;
  // Element 0 is the only one; nullptr for any other index.
  QPushButton* CancelButton(int index = 0) const;
  QPushButton* SetAll() const;
  // The label named "StaticText" + number.
  QLabel* StaticText(int number) const;
  ColorButton* colourButton(const char* name) const;
  EditNumberField* numberField(const char* name) const;
  QLineEdit* textField(const char* name) const;
  QComboBox* popUp(const char* name) const;
  QCheckBox* PDFtilt() const;
  QComboBox* PDFsymbolmenu() const { return popUp("PDFsymbolmenu"); }
  QLineEdit* MADThresEditField() const { return textField("MADThresEditField"); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  // Puts every control at its box: the tabs and the controls that follow the window's right or
  // bottom edge at the distance the design size gives them, the rest where the layout puts
  // them, measured from the window whatever the height of the tab strip.
  void placeControls();
  // The site of the specimen window the dialog was opened over, or nullptr.
  SiteWindow* editedSite() const;
  // Asks every open window of the given kinds, front to back, to take its preferences again
  // and redraw.
  template <class KindTest>
  void resetWindows(KindTest isKind);

  QTabWidget* tabs_ = nullptr;
};
