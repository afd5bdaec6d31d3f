#pragma once
// "Input Fields": the dialog that maps the columns of a delimited text file, opened as a whole
// site, to the system's fields. It settles the file's delimiter (found in the file, or asked
// for through the shared DelimiterWindow), reads the header line and shows one row per column:
// the column's number and label, and a pop-up of the target fields preset from the label.
// OK builds `mappings`: the lower-case text of each row's chosen item to that row's caption,
// a later row overwriting an earlier one with the same item ("unused" rows included).
//
// One dialog serves one import: create it, loadFile, run it modally, read `mappings` (absent
// after Cancel, Escape or the close box) and `delim`, drop it. LoadTextSiteFromFile does all
// of that.
//
// The rows are controls on a scrolling canvas whose virtual height they set; the bar beside it
// scrolls them. Captions and mapping texts are the file's bytes (Latin-1).

#include <QDialog>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CanvasScrollBar;
class QComboBox;
class QLabel;
class QPushButton;
class ScrollableCanvas;

class DelimitTextWindow : public QDialog {
  Q_OBJECT

 public:
  // Target field (lower-case item text) to the caption of the row that chose it.
  using Mapping = std::map<std::string, std::string>;

  explicit DelimitTextWindow(QWidget* parent = nullptr);
  ~DelimitTextWindow() override;

  // What the import of a delimited text file as a site gives its site window.
  struct Import {
    // The site reader's answer: true once the mapping dialog was shown and answered (OK or
    // Cancel); false when no file was given, no delimiter was given, or the file could not be
    // read (the user has been told why).
    bool ok = false;
    // The dialog's mapping; absent when it was cancelled (the site appends an empty entry).
    std::optional<Mapping> mappings;
    // The delimiter found or typed.
    std::string delimiter;
  };

  // The whole import of a site window: a new dialog for the file, its delimiter and rows, the
  // modal showing over parent, and its answer.
  static Import LoadTextSiteFromFile(const std::filesystem::path& file, QWidget* parent);

  // ---- Fields ----
  std::optional<Mapping> mappings;  // set by OK
  long long numFields = 0;          // fields of the header line; OK reads this many rows
  std::string delim;                // found or typed; empty when the delimiter was not given

  // Prepares the dialog for the file: the delimiter (found, or asked for over this dialog or
  // its parent), then the rows of the header, its first non-empty line. False, with no row
  // built, for no file, a delimiter not given, or a file that cannot be read or has more
  // columns than DelimitedText::kMaxColumns (after the message "Cannot read <name>: <why>").
  bool loadFile(const std::filesystem::path& f);

  // Builds the rows from the fields of the header line (none for the empty line, which still
  // leaves the first row showing "1: "). Runs once per dialog.
  bool loadLine(const std::vector<std::string>& header);

  // ---- Controls ----
  QLabel* StaticText1() const { return heading1_; }
  QLabel* StaticText2() const { return heading2_; }
  ScrollableCanvas* FieldControlCanvas() const { return canvas_; }
  CanvasScrollBar* ScrollBar1() const { return bar_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The rows' controls, member 0 being the first row (from the layout); nullptr out of range.
  int rowCount() const { return static_cast<int>(labels_.size()); }
  QLabel* FieldText(int member) const;
  QComboBox* FieldsPopup(int member) const;
  // Row i's caption (i from 1) as bytes: "i: " and the column label.
  std::string caption(int row) const;

  void OKButton_Action();
  void CancelButton_Action();
  // Escape and the close box answer as Cancel does.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void addRow();
  void FieldControlCanvas_Open();

  QLabel* heading1_ = nullptr;
  QLabel* heading2_ = nullptr;
  ScrollableCanvas* canvas_ = nullptr;
  CanvasScrollBar* bar_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::vector<QLabel*> labels_;
  std::vector<QComboBox*> popups_;
  std::vector<std::string> captions_;
  bool loaded_ = false;
};
