#pragma once
// The window of a means list: one row per mean, each showing the mean's three text lines, the
// colours a plot draws it in on the lower and the upper hemisphere and its plot symbol. The
// user selects rows by clicking their text; the selected means go to the fit plot the list is
// attached to (the pop-up at the foot), to the clipboard and to the test for a common mean.
//
// The rows are the core's MeansList; the window binds five controls to each row and keeps no
// state of its own besides its file, its plot and the row height. It opens empty from
// File > New Means, or reads a means file (LoadFromFile); it saves through the means file's
// writer, which keeps the previous version beside the file.

#include "core/MeansList.h"
#include "core/meanDirection.h"
#include "windows/fits/PlottingMeansList.h"

#include <QPointer>
#include <QString>

#include <vector>

class App;
class ColorButton;
class LSQ_EQ_Plot_Window;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class SelectableText;

class MeansListWindow : public PlottingMeansList {
  Q_OBJECT

 public:
  // Builds the window, titles it "Means n" (the smallest n no open window's title has) and
  // shows it, empty.
  explicit MeansListWindow(QWidget* parent = nullptr);
  ~MeansListWindow() override;

  // Makes File > New Means open a new list and the open-as dialog's "Means File" read a file
  // into a new list.
  static void install(App& app);

  // The content area as laid out (the rows may widen it where the row font needs more room).
  static constexpr int kWidth = 701;
  static constexpr int kHeight = 290;
  // Where the first row starts on the list's canvas, below the column headings.
  static constexpr int kFirstRowTop = 27;

  // ---- State ----

  const MeansList& list() const { return list_; }
  long long numMeans() const { return static_cast<long long>(list_.numMeans()); }
  bool hasChanged() const { return list_.hasChanged(); }
  // The file the list was read from or last saved to; empty for a new list.
  QString myMeansFile() const { return file_; }
  // The fit plot the list is attached to; none while detached or once that plot closed.
  LSQ_EQ_Plot_Window* attachedLSQEQPlot() const;
  // The line height of the rows' font, measured when the window opens; a row is three lines.
  double CanvasTextHeight = 0;

  // ---- Rows ----

  // Reads a means file into this new, empty list: the title becomes the file's name, the rows
  // are filled, the file is kept and the list is unchanged. When the file cannot be read the
  // reason is shown and false returned; the rows read before stay.
  bool LoadFromFile(const QString& path);

  // Appends a row for the mean (the first mean fills row 0), marks the list changed and sets
  // the modified mark. Nothing for no mean. The row keeps the mean's text, not the mean.
  void UserAddNewMean(const meanDirection* mean);

  // Writes the list to its file, asking for one first (the title proposed) when it has none.
  // False when the user cancelled the file dialog or the write failed (the reason is shown);
  // the list then keeps its changes, its file and its mark.
  bool saveFile();

  std::vector<SelectedMean> selectedMeans() const override;
  // Redraws the attached plot at once; nothing while detached.
  void updateAttached();

  // ---- Controls ----

  QScrollArea* MeansCanvas() const { return area_; }
  QWidget* canvasContent() const { return canvas_; }
  QLabel* StaticText4() const { return headings_; }
  QLabel* StaticText2() const { return down_; }
  QLabel* StaticText3() const { return up_; }
  QFrame* Rectangle1() const { return panel_; }
  QLabel* StaticText1() const { return panelLabel_; }
  QComboBox* PopupMenu1() const { return plots_; }
  // The controls of row i (0 while the list is empty: the placeholder row); nullptr for a
  // row that is not shown.
  QFrame* HiliteRect(int i) const;
  SelectableText* MeansText(int i) const;
  ColorButton* LHColorButton(int i) const;
  ColorButton* UHColorButton(int i) const;
  QComboBox* symbolPopup(int i) const;
  // The number of rows shown: the means, or the placeholder alone.
  int rowCount() const { return static_cast<int>(rows_.size()); }

  // ---- Handlers ----

  void MeansText_Changed(int row);
  void symbolPopup_Change(int row);
  void LHColorButton_ColorChanged(int row);
  void UHColorButton_ColorChanged(int row);
  // The pop-up's items rebuilt: a prompt and one item for each open fit plot, its title (with
  // the folder of its fit file where titles are equal), the attached plot's item chosen.
  void Event_Activate();
  // The user chose an item of the attach pop-up: the list leaves its plot (which redraws) and
  // joins the plot of that item, if it is still open.
  void PopupMenu1_Change();

  // ---- Menu commands ----

  bool _FileSaveAs_Action();
  // Edit > "Add Mean Direction...": a mean typed in by hand becomes the new last row.
  bool _EditSample_Action();
  bool _editcut_Action();
  bool _editcopy_Action();
  bool _editpaste_Action();
  // Statistics > "Test for Common Mean" on the selected means: its verdict, or, where two
  // means are to be weighed and one has no kappa, which of them it cannot weigh, or, where the
  // ratio is 0 / 0 all the same, why the test cannot be computed.
  bool _StatisticsTestforCommonMean_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::MeansList; }
  void Event_EnableMenuItems() override;
  // A changed list asks "Save changes to <title>?" (No, OK); OK saves, and a save that does
  // not happen keeps the window open. A list that closes leaves its plot.
  bool Event_CancelClose(bool appQuitting) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    QFrame* rect = nullptr;
    SelectableText* text = nullptr;
    ColorButton* lower = nullptr;
    ColorButton* upper = nullptr;
    QComboBox* symbol = nullptr;
  };

  void buildControls();
  void layoutControls();
  Row makeRow(int index);
  // Shows the list's rows: row controls made or closed to match, each placed and filled from
  // its row, the canvas sized to hold them all.
  void syncRows();
  // The height of a row's text: fixed when the first mean fills row 0.
  int rowHeight() const;
  void noteFirstRow(bool read);
  int firstSelectedRow() const;

  MeansList list_;
  QString file_;
  QPointer<LSQ_EQ_Plot_Window> plot_;
  int rowHeight_ = 0;
  int extraWidth_ = 0;  // what the row font needs beyond the laid-out text width
  bool syncing_ = false;

  QWidget* content_ = nullptr;
  QScrollArea* area_ = nullptr;
  QWidget* canvas_ = nullptr;
  QLabel* headings_ = nullptr;
  QLabel* down_ = nullptr;
  QLabel* up_ = nullptr;
  QFrame* panel_ = nullptr;
  QLabel* panelLabel_ = nullptr;
  QComboBox* plots_ = nullptr;
  std::vector<Row> rows_;
};
