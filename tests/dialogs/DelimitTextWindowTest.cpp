// The column-mapping dialog of a delimited text file opened as a site: its layout, the rows
// it builds from a header, the presets, the scrolling of many rows, its answers, and the whole
// import that a site window runs, with unreadable and hostile files.
#include "DialogTestSupport.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/ScrollableCanvas.h"
#include "core/FileOps.h"
#include "core/Sample.h"
#include "dialogs/DelimitTextWindow.h"
#include "dialogs/DelimiterWindow.h"
#include "formats/CitFile.h"
#include "formats/DelimitedText.h"
#include "formats/HostileText.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using dialogtest::ScriptedRuns;
using Mapping = DelimitTextWindow::Mapping;

namespace {

// The system's own text for an error, in the user's language.
std::string systemText(int error) {
  // Expected messages are built from the same system text for the error number, so they match in
  // whatever language the test runs.
  return std::generic_category().message(error);
}

class MappingDialog : public ::testing::Test {
 protected:
  // dialogtest::dropSharedDelimiterWindow runs before and after each test so that no test inherits
  // the shared delimiter window left by another.
  void SetUp() override { dialogtest::dropSharedDelimiterWindow(); }
  void TearDown() override { dialogtest::dropSharedDelimiterWindow(); }

  fs::path file(const std::string& bytes, const std::string& name = {}) {
    // An unnamed file is table1.txt, table2.txt and so on from the counter, so each call writes a
    // new file; a given name lets a test control the name that appears in a message.
    const fs::path p = dir / (name.empty() ? "table" + std::to_string(++files) + ".txt" : name);
    testsupport::writeFile(p, bytes);
    return p;
  }
  // A dialog loaded with a file whose delimiter is found in it (no question is expected).
  std::unique_ptr<DelimitTextWindow> loaded(const std::string& bytes) {
    auto d = std::make_unique<DelimitTextWindow>();
    // The empty script lasts only through loadFile, so the returned dialog can later be run under
    // a script of its own.
    ScriptedRuns none;
    EXPECT_TRUE(d->loadFile(file(bytes)));
    return d;
  }

  static DelimitTextWindow& mapping(QDialog& d) {
    // Shared by the scripted answers that press OK or Cancel; the expectation names the dialog
    // that should have run.
    auto* w = qobject_cast<DelimitTextWindow*>(&d);
    EXPECT_NE(w, nullptr) << "the mapping dialog runs";
    return *w;
  }
  static void typeAndOK(QDialog& d, const QString& text) {
    auto* w = qobject_cast<DelimiterWindow*>(&d);
    ASSERT_NE(w, nullptr) << "the delimiter dialog runs";
    // The field is cleared first because keyClicks appends to any text already there.
    w->EditField1()->clear();
    QTest::keyClicks(w->EditField1(), text);
    QTest::mouseClick(w->OKButton(), Qt::LeftButton);
  }
  static void pressOK(QDialog& d) { QTest::mouseClick(mapping(d).OKButton(), Qt::LeftButton); }
  static void pressCancel(QDialog& d) {
    QTest::mouseClick(mapping(d).CancelButton(), Qt::LeftButton);
  }

  dialogtest::ScopedPrompter prompter;
  testsupport::TempDir dir;
  int files = 0;
};

std::vector<QString> captions(const DelimitTextWindow& d) {
  std::vector<QString> out;
  for (int i = 0; i < d.rowCount(); ++i) out.push_back(d.FieldText(i)->text());
  return out;
}

// Where a control stands in the dialog: the layout counts from the window's top left, also for
// the rows, which lie on the scrolling canvas.
QRect inWindow(const QWidget* control, const QWidget* window) {
  // mapTo adds the offsets of the canvas and any scrolling, so a row at canvas y 13 reads as
  // window y 41.
  return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// A pop-up at the laid-out place, wide enough for the laid-out width and its longest item,
// and within the canvas.
void expectPopupAt(const DelimitTextWindow& d, int member, int top) {
  // x 225 lines the pop-up up with the Maps to: heading; its right edge must stay within the
  // canvas, left of the scroll bar at 478.
  const QComboBox* popup = d.FieldsPopup(member);
  const QRect r = inWindow(popup, &d);
  EXPECT_EQ(r.topLeft(), QPoint(225, top)) << "row " << member + 1;
  EXPECT_EQ(r.height(), 20);
  EXPECT_GE(r.width(), 187);
  EXPECT_GE(r.width(), popup->sizeHint().width()) << "every item shows whole";
  EXPECT_LE(popup->geometry().right(), d.FieldControlCanvas()->width());
}

std::vector<int> presets(const DelimitTextWindow& d) {
  std::vector<int> out;
  for (int i = 0; i < d.rowCount(); ++i) out.push_back(d.FieldsPopup(i)->currentIndex());
  return out;
}

// The header and one data line of n columns named c1 .. cn.
std::string columns(int n) {
  // For n = 3 this gives c1,c2,c3 and then 1,2,3, each line ending in a newline.
  std::string header, data;
  for (int i = 1; i <= n; ++i) {
    header += (i > 1 ? "," : "") + ("c" + std::to_string(i));
    data += (i > 1 ? "," : "") + std::to_string(i);
  }
  return header + "\n" + data + "\n";
}

// ---------------------------------------------------------------- the dialog as it opens

TEST_F(MappingDialog, OpensWithItsLayoutAndTheBarLinkedWithoutRange) {
  DelimitTextWindow d;
  EXPECT_EQ(d.windowTitle(), "Input Fields");
  // The 478-wide canvas plus the 16-wide bar at x 478 fill the width of 494; the buttons at y 308
  // lie below the canvas, which ends at 280.
  EXPECT_EQ(d.size(), QSize(494, 348));
  EXPECT_EQ(d.minimumSize(), QSize(64, 64));
  EXPECT_EQ(d.StaticText1()->text(), "Input Field Label");
  EXPECT_EQ(d.StaticText2()->text(), "Maps to:");
  EXPECT_EQ(d.StaticText2()->pos(), QPoint(225, 4));
  EXPECT_LE(d.StaticText1()->geometry().right(), d.StaticText2()->x()) << "headings apart";
  EXPECT_EQ(d.FieldControlCanvas()->geometry(), QRect(0, 28, 478, 252));
  EXPECT_EQ(d.FieldControlCanvas()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(d.ScrollBar1()->geometry(), QRect(478, 28, 16, 252));
  EXPECT_EQ(d.OKButton()->text(), "OK");
  EXPECT_EQ(d.OKButton()->pos(), QPoint(405, 308));
  EXPECT_TRUE(d.OKButton()->isDefault());
  EXPECT_EQ(d.CancelButton()->text(), "Cancel");
  EXPECT_EQ(d.CancelButton()->pos(), QPoint(300, 308));

  // Opened with the dialog: the bar scrolls the canvas, which has nothing beyond its height.
  EXPECT_TRUE(d.FieldControlCanvas()->isOpen());
  // The canvas and bar are linked both ways: the canvas names the bar and the bar lists this one
  // canvas.
  EXPECT_EQ(d.FieldControlCanvas()->vScrollBar.data(), d.ScrollBar1());
  ASSERT_EQ(d.ScrollBar1()->mCanvas.size(), 1);
  EXPECT_EQ(d.ScrollBar1()->mCanvas.front().data(), d.FieldControlCanvas());
  EXPECT_TRUE(d.ScrollBar1()->mIsVertival);
  // Maximum 0 means no scroll range until rows outgrow the visible height; with tracking off,
  // valueChanged comes only when the thumb is released.
  EXPECT_EQ(d.ScrollBar1()->maximum(), 0);
  EXPECT_EQ(d.ScrollBar1()->singleStep(), 1);
  EXPECT_FALSE(d.ScrollBar1()->hasTracking());

  ASSERT_EQ(d.rowCount(), 1) << "the first row comes from the layout";
  EXPECT_EQ(d.FieldText(0)->text(), "Label:");
  // The first row stands 13 pixels down the canvas, which begins at y 28, giving 41 in the window;
  // its label runs from x 7 to 205, short of the pop-up at 225.
  EXPECT_EQ(inWindow(d.FieldText(0), &d), QRect(7, 41, 198, 20));
  EXPECT_EQ(d.FieldText(0)->parentWidget(), d.FieldControlCanvas());
  expectPopupAt(d, 0, 41);
  EXPECT_EQ(d.FieldsPopup(0)->parentWidget(), d.FieldControlCanvas());
  EXPECT_LE(d.StaticText2()->geometry().bottom(), 28) << "the headings stand above the rows";
  EXPECT_EQ(d.FieldText(1), nullptr);
  // Before any OK there is no mapping and no field count.
  EXPECT_FALSE(d.mappings.has_value());
  EXPECT_EQ(d.numFields, 0);
}

TEST_F(MappingDialog, ThePopUpOffersTheTargetFieldsAndTheDividersCannotBeChosen) {
  DelimitTextWindow d;
  QComboBox* popup = d.FieldsPopup(0);
  const auto& items = DelimitedText::fieldItems();
  // The 33 items match DelimitedText::fieldItems in order, starting with unused.
  ASSERT_EQ(popup->count(), 33);
  for (int k = 0; k < popup->count(); ++k)
    EXPECT_EQ(popup->itemText(k).toStdString(), items[k]) << "item " << k;
  EXPECT_EQ(popup->currentIndex(), 0);
  EXPECT_EQ(popup->currentText(), "unused");

  auto* model = qobject_cast<QStandardItemModel*>(popup->model());
  ASSERT_NE(model, nullptr);
  for (int k = 0; k < popup->count(); ++k) {
    // Items 5 and 19 are the dividers and are disabled in the model.
    const bool divider = k == 5 || k == 19;
    EXPECT_EQ(model->item(k)->isEnabled(), !divider) << "item " << k;
  }
  // The keys step over a divider.
  popup->setCurrentIndex(4);
  QTest::keyClick(popup, Qt::Key_Down);
  EXPECT_EQ(popup->currentIndex(), 6);
  popup->setCurrentIndex(20);
  QTest::keyClick(popup, Qt::Key_Up);
  EXPECT_EQ(popup->currentIndex(), 18);
}

// ---------------------------------------------------------------- rows

TEST_F(MappingDialog, OneRowPerColumnEachTwentyEightPixelsBelowTheLast) {
  auto d = loaded("Sample,Dec,Inc\nA1,10.5,20.3\n");
  EXPECT_EQ(d->delim, ",");
  EXPECT_EQ(d->numFields, 3);
  EXPECT_EQ(captions(*d), (std::vector<QString>{"1: Sample", "2: Dec", "3: Inc"}));
  // Row tops are 41 plus 28 for each row above: 41, 69, 97.
  const int tops[] = {41, 69, 97};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(inWindow(d->FieldText(i), d.get()), QRect(7, tops[i], 198, 20)) << "row " << i + 1;
    expectPopupAt(*d, i, tops[i]);
    EXPECT_EQ(d->FieldText(i)->parentWidget(), d->FieldControlCanvas());
    EXPECT_EQ(d->FieldsPopup(i)->count(), 33) << "every row offers every field";
  }
  // The canvas's scroll height is 28 per row plus 36, here 120.
  EXPECT_EQ(d->FieldControlCanvas()->scHeight, 28 * 3 + 36);
  // caption counts columns from 1, so caption(2) is the second row's text.
  EXPECT_EQ(d->caption(2), "2: Dec");
}

TEST_F(MappingDialog, HeadersThatGiveOneRowOrAnEmptyLast) {
  const struct {
    const char* rule;
    std::string bytes;
    QString typed;  // asked for when the file does not tell its delimiter
    long long fields;
    std::vector<QString> rows;
    std::vector<int> presets;
  } cases[] = {
      {"a header without the delimiter is one row",
       "Sample Name\n",
       ",",
       1,
       {"1: Sample Name"},
       {6}},
      {"a trailing delimiter adds an empty last row",
       "a,b,\n1,2,3\n",
       "",
       3,
       {"1: a", "2: b", "3: "},
       {0, 0, 0}},
      {"the header is the first non-empty line",
       "\n\nx;md\n1;2\n",
       ";",
       2,
       {"1: x", "2: md"},
       {30, 4}},
      {"an empty file has no field but shows the first row", "", ";", 0, {"1: "}, {0}},
      {"line ends only", "\r\n\r\r\n", ";", 0, {"1: "}, {0}},
  };
  for (const auto& c : cases) {
    std::vector<ScriptedRuns::Action> script;
    // Only cases with a typed delimiter script the delimiter dialog; the number of runs must equal
    // the script, so a file whose delimiter is found must not ask.
    if (!c.typed.isEmpty()) script.push_back([&c](QDialog& w) { typeAndOK(w, c.typed); });
    ScriptedRuns runs(script);
    DelimitTextWindow d;
    ASSERT_TRUE(d.loadFile(file(c.bytes))) << c.rule;
    EXPECT_EQ(runs.runs(), script.size()) << c.rule;
    // An empty file, or one of line ends only, gives 0 fields yet a single empty row 1: with
    // preset 0.
    EXPECT_EQ(d.numFields, c.fields) << c.rule;
    EXPECT_EQ(captions(d), c.rows) << c.rule;
    EXPECT_EQ(presets(d), c.presets) << c.rule;
  }
}

TEST_F(MappingDialog, AnEmptyFileWithATypedDelimiterGivesAnEmptyMappingOnOK) {
  ScriptedRuns runs({[](QDialog& w) { typeAndOK(w, ","); }});
  DelimitTextWindow d;
  ASSERT_TRUE(d.loadFile(file("")));
  EXPECT_EQ(d.rowCount(), 1);
  // With 0 fields the shown row is not mapped, whatever it shows, so OK gives an empty mapping
  // rather than none.
  d.FieldsPopup(0)->setCurrentIndex(23);  // whatever the first row shows
  d.OKButton_Action();
  ASSERT_TRUE(d.mappings.has_value());
  EXPECT_TRUE(d.mappings->empty());
}

TEST_F(MappingDialog, EachRowIsPresetFromItsLabelAsAWhole) {
  auto d = loaded(
      "Core_X,core x,X, X,\"X\",-,J,Geogr._North,Demag ID (type+level)\n"
      "1,2,3,4,5,6,7,8,9\n");
  // Core_X, core x and X all take preset 30, while X with a leading space and the quoted X stay
  // unused at 0, as does Geogr._North; the label is matched as a whole, not by a part of it.
  EXPECT_EQ(presets(*d), (std::vector<int>{30, 30, 30, 0, 0, 19, 23, 0, 22}));
  // The label - takes item 19, which is the divider itself.
  EXPECT_EQ(d->FieldsPopup(5)->currentText(), "-") << "a column labelled \"-\" shows the divider";
  EXPECT_EQ(d->FieldsPopup(6)->currentText(), "Moment");
}

TEST_F(MappingDialog, ColumnLabelsAreShownAsTextNeverAsMarkup) {
  auto d = loaded("<b>Dec</b>,<img src=\"x.png\">\n1,2\n");
  // Plain-text format stops the label from reading the tags in a column name as rich text.
  EXPECT_EQ(d->FieldText(0)->textFormat(), Qt::PlainText);
  EXPECT_EQ(d->FieldText(0)->text(), "1: <b>Dec</b>");
  EXPECT_EQ(d->FieldText(1)->text(), "2: <img src=\"x.png\">");
  EXPECT_EQ(d->FieldText(1)->textFormat(), Qt::PlainText);
}

TEST_F(MappingDialog, LabelsKeepTheFilesBytes) {
  auto d = loaded(
      "D\xe9"
      "clinaison,Inc\n1,2\n");
  // fromLatin1 maps each byte to one character, so the label shows the file's byte as one
  // character, and caption returns the same bytes.
  EXPECT_EQ(d->FieldText(0)->text(), QString::fromLatin1("1: D\xe9"
                                                         "clinaison"));
  EXPECT_EQ(d->caption(1),
            "1: D\xe9"
            "clinaison");
}

// ---------------------------------------------------------------- scrolling

TEST_F(MappingDialog, TheBarRangesOverTheRowsBeyondTheVisibleHeight) {
  const struct {
    int columns;
    int maximum;
  } cases[] = {{2, 0}, {7, 0}, {8, 8}, {9, 36}, {20, 28 * 20 + 36 - 252}};
  for (const auto& c : cases) {
    auto d = loaded(columns(c.columns));
    ASSERT_EQ(d->rowCount(), c.columns);
    EXPECT_EQ(d->ScrollBar1()->maximum(), c.maximum) << c.columns << " columns";
    // 0.7 of 252 is 176.4, and the page step keeps 176.
    EXPECT_EQ(d->ScrollBar1()->pageStep(), 176) << "0.7 of the visible height";
    // Showing and painting the dialog keeps the range that the rows give.
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    (void)d->grab();
    EXPECT_EQ(d->ScrollBar1()->maximum(), c.maximum) << c.columns << " columns, shown";
  }
}

TEST_F(MappingDialog, MovingTheBarScrollsTheRows) {
  auto d = loaded(columns(9));
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
  // A bar value of 36 sets the canvas's scTop to -36, moving every row up 36 pixels.
  d->ScrollBar1()->setValue(36);
  EXPECT_EQ(d->FieldControlCanvas()->scTop, -36);
  EXPECT_EQ(inWindow(d->FieldText(0), d.get()).top(), 41 - 36);
  EXPECT_EQ(inWindow(d->FieldsPopup(8), d.get()).top(), 41 + 8 * 28 - 36);
  // The ninth row's pop-up then spans canvas y 201 to 220, inside the visible 252.
  EXPECT_LT(d->FieldsPopup(8)->geometry().bottom(), d->FieldControlCanvas()->height())
      << "the last row in sight";
  d->ScrollBar1()->setValue(0);
  EXPECT_EQ(inWindow(d->FieldText(8), d.get()).top(), 41 + 8 * 28);
}

TEST_F(MappingDialog, TheRowsStayWithinReachWhenTheDialogIsResized) {
  auto d = loaded(columns(9));
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
  d->ScrollBar1()->setValue(20);
  d->resize(494, 248);  // 100 pixels less canvas
  QCoreApplication::processEvents();
  // The canvas loses the same 100 pixels as the window: 252 - 100 = 152.
  EXPECT_EQ(d->FieldControlCanvas()->height(), 152);
  EXPECT_EQ(d->ScrollBar1()->geometry(), QRect(478, 28, 16, 152));
  // The range shrinks to 288 - 152 = 136, still above the current value of 20.
  EXPECT_EQ(d->ScrollBar1()->maximum(), 28 * 9 + 36 - 152);
  EXPECT_EQ(d->ScrollBar1()->value(), 20) << "the view stays where it was";
  EXPECT_EQ(inWindow(d->FieldText(0), d.get()).top(), 41 - 20);
  EXPECT_EQ(d->OKButton()->pos(), QPoint(405, 208)) << "the buttons keep to the bottom";
  EXPECT_EQ(d->CancelButton()->pos(), QPoint(300, 208));
  d->ScrollBar1()->setValue(d->ScrollBar1()->maximum());
  ScrollableCanvas* canvas = d->FieldControlCanvas();
  // At the end, scHeight 288 plus scTop -136 equals the visible 152.
  EXPECT_EQ(canvas->scHeight + canvas->scTop, canvas->height()) << "scrolled to the end";
  EXPECT_LT(d->FieldsPopup(8)->geometry().bottom(), canvas->height()) << "the last row shows";

  d->resize(594, 548);  // taller than the rows need
  QCoreApplication::processEvents();
  // The canvas grows to 452, more than the 288 the rows need, so the range drops to 0 and the
  // earlier value of 20 no longer holds.
  EXPECT_EQ(d->ScrollBar1()->maximum(), 0);
  EXPECT_EQ(inWindow(d->FieldText(0), d.get()).top(), 41) << "all rows show from the top";
  // The bar follows the right edge at 594 - 16 = 578, and OK keeps 89 pixels from the right and 40
  // from the bottom, as at the first size.
  EXPECT_EQ(d->ScrollBar1()->geometry(), QRect(578, 28, 16, 452));
  EXPECT_EQ(d->OKButton()->pos(), QPoint(505, 508));
  EXPECT_GT(d->CancelButton()->y(), canvas->geometry().bottom()) << "no row under a button";
}

TEST_F(MappingDialog, TheRowsCanvasNeverZooms) {
  auto d = loaded(columns(9));
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
  ScrollableCanvas* canvas = d->FieldControlCanvas();
  // A drag with the plots' zoom key, and a double click, over the canvas between the rows.
  const QPoint from(215, 45), to(470, 200);
  QTest::mousePress(canvas, Qt::LeftButton, Qt::AltModifier, from);
  QTest::mouseMove(canvas, to);
  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::AltModifier, to);
  QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, from);
  // Neither the drag nor the double click changes the scroll height, the offset or the range, so
  // the rows stay where they were laid out.
  EXPECT_EQ(canvas->scHeight, 28 * 9 + 36);
  EXPECT_EQ(canvas->scTop, 0);
  EXPECT_EQ(d->ScrollBar1()->maximum(), 36);
  EXPECT_EQ(inWindow(d->FieldText(0), d.get()).topLeft(), QPoint(7, 41));
}

// ---------------------------------------------------------------- answers

TEST_F(MappingDialog, OKMapsEachChosenFieldToTheCaptionOfItsLastRow) {
  const struct {
    const char* rule;
    std::string bytes;
    std::vector<std::pair<int, int>> choices;  // row member, item the user chooses
    Mapping expected;
  } cases[] = {
      {"two columns at Moment: the later stands",
       "Sample_Name,Moment,Dec,j\n1,2,3,4\n",
       {},
       {{"sample name", "1: Sample_Name"}, {"moment", "4: j"}, {"unused", "3: Dec"}}},
      {"every row unused: one entry with the last caption",
       "a,b,c\n1,2,3\n",
       {},
       {{"unused", "3: c"}}},
      {"the user's choice counts",
       "a,b,c\n1,2,3\n",
       {{0, 24}, {1, 25}, {2, 23}},
       {{"geographic declination", "1: a"},
        {"geographic inclination", "2: b"},
        {"moment", "3: c"}}},
      {"a column labelled - is stored under -",
       "-,Dec\n1,2\n",
       {},
       {{"-", "1: -"}, {"unused", "2: Dec"}}},
      {"keys are the lower-case item texts",
       "name,cc,demag\n1,2,3\n",
       {},
       {{"sample name", "1: name"},
        {"volume/mass", "2: cc"},
        {"demag id (type+level)", "3: demag"}}},
  };
  for (const auto& c : cases) {
    auto d = loaded(c.bytes);
    // Each choice sets a row's item before OK; with no choices the presets stand.
    for (const auto& [member, item] : c.choices) d->FieldsPopup(member)->setCurrentIndex(item);
    ScriptedRuns runs({pressOK});
    // Modal::run hands the dialog to the scripted pressOK, which accepts and hides it.
    EXPECT_EQ(Modal::run(*d), int(QDialog::Accepted)) << c.rule;
    EXPECT_FALSE(d->isVisible()) << c.rule;
    ASSERT_TRUE(d->mappings.has_value()) << c.rule;
    // Keys are lower-case item texts and each keeps the caption of the last row with that item: in
    // the first case Moment and j both map to moment and 4: j stands, while unused keeps 3: Dec.
    EXPECT_EQ(*d->mappings, c.expected) << c.rule;
  }
}

TEST_F(MappingDialog, CancelEscapeAndTheCloseBoxLeaveNoMappingAndKeepTheDelimiter) {
  const struct {
    const char* how;
    ScriptedRuns::Action answer;
  } ways[] = {
      {"Cancel", pressCancel},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box", [](QDialog& d) { d.close(); }},
  };
  for (const auto& way : ways) {
    // The tab delimiter is found in the file, so no delimiter question comes.
    auto d = loaded("Sample\tMoment\nA1\t1e-5\n");
    ScriptedRuns runs({way.answer});
    EXPECT_EQ(Modal::run(*d), int(QDialog::Rejected)) << way.how;
    EXPECT_FALSE(d->mappings.has_value()) << way.how;
    // Rejecting the mapping leaves delim as it was found.
    EXPECT_EQ(d->delim, "\t") << way.how;
  }
}

// ---------------------------------------------------------------- files it cannot take

TEST_F(MappingDialog, AFileThatCannotBeReadIsToldAndNothingIsBuilt) {
  fs::create_directory(dir / "PI47 export");
  const struct {
    const char* rule;
    fs::path path;
    std::string message;
  } cases[] = {
      {"a folder", dir / "PI47 export", "Cannot read PI47 export: " + systemText(EISDIR)},
      {"a missing file", dir / "gone.txt", "Cannot read gone.txt: " + systemText(ENOENT)},
      {"more than 1000 columns", file(columns(1001), "wide.txt"),
       "Cannot read wide.txt: too many columns"},
      {"a million-character header of half a million columns",
       file(
           [] {
             std::string line;
             for (int i = 0; i < 500000; ++i) line += "a,";
             return line + "\n" + line + "\n";
           }(),
           "huge.txt"),
       "Cannot read huge.txt: too many columns"},
  };
  for (const auto& c : cases) {
    prompter.messages.clear();
    // No question is scripted for these files.
    ScriptedRuns none;
    DelimitTextWindow d;
    EXPECT_FALSE(d.loadFile(c.path)) << c.rule;
    EXPECT_EQ(prompter.messages, std::vector<std::string>{c.message}) << c.rule;
    // Nothing is built: the dialog keeps its first layout row, Label:, and 0 fields.
    EXPECT_EQ(captions(d), std::vector<QString>{"Label:"}) << c.rule;
    EXPECT_EQ(d.numFields, 0) << c.rule;
  }
}

TEST_F(MappingDialog, ThousandColumnsAreTheMost) {
  // 1000 columns are accepted and laid out: the last row's top is 41 + 999 * 28 = 28013, and the
  // range is 28036 - 252 = 27784.
  auto d = loaded(columns(1000));
  EXPECT_EQ(d->numFields, 1000);
  ASSERT_EQ(d->rowCount(), 1000);
  EXPECT_EQ(d->FieldText(999)->text(), "1000: c1000");
  EXPECT_EQ(inWindow(d->FieldText(999), d.get()).top(), 41 + 999 * 28);
  EXPECT_EQ(d->ScrollBar1()->maximum(), 28 * 1000 + 36 - 252);
}

TEST_F(MappingDialog, NoFileIsNoImport) {
  ScriptedRuns none;
  DelimitTextWindow d;
  // An empty path fails quietly, with no message, both in loadFile and in the whole import.
  EXPECT_FALSE(d.loadFile({}));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_FALSE(DelimitTextWindow::LoadTextSiteFromFile({}, nullptr).ok);
}

TEST_F(MappingDialog, HostileFilesGiveRowsOrAQuestionButNoFault) {
  std::vector<hostile::Content> contents =
      hostile::variants("Sample,Dec,Inc\nA1,10.5,20.3\n", "Sample");
  contents.push_back({"a million-character line", std::string(1000000, 'x') + "\n"});
  for (const auto& c : contents) {
    // Whatever the file, a typed delimiter is offered when asked.
    ScriptedRuns runs({[](QDialog& w) { typeAndOK(w, ","); }});
    DelimitTextWindow d;
    ASSERT_TRUE(d.loadFile(file(c.bytes))) << c.what;
    EXPECT_GE(d.rowCount(), 1) << c.what;
    // Each file gives one row per field, or the single first row when there are none, and never
    // more than 1000 fields.
    EXPECT_EQ(d.rowCount(), std::max<long long>(d.numFields, 1)) << c.what;
    EXPECT_LE(d.numFields, 1000) << c.what;
  }
  // None of these files raises a message.
  EXPECT_TRUE(prompter.messages.empty());
}

// ---------------------------------------------------------------- the site's import

TEST_F(MappingDialog, TheImportGivesTheMappingAndTheDelimiterOrItsEnd) {
  // All four headings are recognised, so OK maps every column and only the mapping dialog runs.
  const fs::path comma = file("Sample_Name,Core_Declination,Core_Inclination,Moment\nA1,1,2,3\n");
  {
    ScriptedRuns runs({pressOK});
    const auto result = DelimitTextWindow::LoadTextSiteFromFile(comma, nullptr);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(runs.titles, std::vector<QString>{"Input Fields"});
    ASSERT_TRUE(result.mappings.has_value());
    EXPECT_EQ(*result.mappings, (Mapping{{"sample name", "1: Sample_Name"},
                                         {"core declination", "2: Core_Declination"},
                                         {"core inclination", "3: Core_Inclination"},
                                         {"moment", "4: Moment"}}));
    EXPECT_EQ(result.delimiter, ",");
  }
  {
    ScriptedRuns runs({pressCancel});
    const auto result = DelimitTextWindow::LoadTextSiteFromFile(comma, nullptr);
    EXPECT_TRUE(result.ok) << "a cancelled mapping is still an answer";
    EXPECT_FALSE(result.mappings.has_value());
    EXPECT_EQ(result.delimiter, ",");
  }
  {
    // Sample;Z holds no comma; the titles show the delimiter dialog ran first, answered with a
    // semicolon, and then the mapping.
    ScriptedRuns runs({[](QDialog& w) { typeAndOK(w, ";"); }, pressOK});
    const auto result = DelimitTextWindow::LoadTextSiteFromFile(file("Sample;Z\n"), nullptr);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(runs.titles, (std::vector<QString>{"Delimeter", "Input Fields"}));
    EXPECT_EQ(result.delimiter, ";");
    ASSERT_TRUE(result.mappings.has_value());
    // Z maps to core z, while the bare Sample stays unused.
    EXPECT_EQ(*result.mappings, (Mapping{{"unused", "1: Sample"}, {"core z", "2: Z"}}));
  }
  // The imports so far raised no message; each failure that follows raises one.
  EXPECT_TRUE(prompter.messages.empty());
  {
    fs::create_directory(dir / "site");
    ScriptedRuns none;
    const auto result = DelimitTextWindow::LoadTextSiteFromFile(dir / "site", nullptr);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Cannot read site: " + systemText(EISDIR)});
  }
  {
    ScriptedRuns none;
    const fs::path wide = file(columns(1001), "1001 columns.csv");
    EXPECT_FALSE(DelimitTextWindow::LoadTextSiteFromFile(wide, nullptr).ok);
    // back() checks the newest message, since the folder case left one before it.
    EXPECT_EQ(prompter.messages.back(), "Cannot read 1001 columns.csv: too many columns");
  }
}

// A site window of a delimited text file: the dialog is shown over it.
TEST_F(MappingDialog, TheImportRunsOverTheSiteWindow) {
  // The plain widget stands for the site window that is given to the import as the dialog's
  // parent.
  QWidget site;
  QWidget* parentSeen = nullptr;
  ScriptedRuns runs({[&parentSeen](QDialog& d) {
    parentSeen = d.parentWidget();
    pressOK(d);
  }});
  EXPECT_TRUE(DelimitTextWindow::LoadTextSiteFromFile(file(columns(2)), &site).ok);
  EXPECT_EQ(parentSeen, &site);
  EXPECT_TRUE(site.findChildren<DelimitTextWindow*>().isEmpty()) << "the dialog is gone after";
}

// ---------------------------------------------------------------- a real specimen's export

// The specimen fields and step fields of the system's delimited export, with their headings.
const std::vector<std::pair<std::string, std::string>> kExportFields = {
    {"fullname", "Sample_Name"},
    {"LocalityName", "Locality_Name"},
    {"latitude", "Latitude"},
    {"longitude", "Longitude"},
    {"magdec", "Magnetic_Declination"},
    {"bedDip", "Bedding_Dip"},
    {"bedStr", "Bedding_Strike"},
    {"comment", "Comment"},
    {"numSteps", "Number_of_Demag_Steps"},
    {"plateDip", "Core_Plate_Dip"},
    {"plateStr", "Core_Plate_Strike"},
    {"stratLevel", "Stratigraphic_Level"},
    {"volume", "Volume/Mass"},
    {"id", "ID"},
    {"DemagType", "Demag_Type"},
    {"DemagLevel", "Demag_Level"},
    {"coreDec", "Core_Declination"},
    {"coreInc", "Core_Inclination"},
    {"coreNorth", "Core_X"},
    {"coreEast", "Core_Y"},
    {"coreDown", "Core_Z"},
    {"errs", "Errs"},
    {"geoDec", "Geogr._Declination"},
    {"geoInc", "Geogr._Inclination"},
    {"geoNorth", "Geogr._North"},
    {"geoEast", "Geogr._East"},
    {"geoDown", "Geogr._Down"},
    {"strDec", "Strat._Declination"},
    {"strInc", "Strat._Inclination"},
    {"strNorth", "Strat._North"},
    {"strEast", "Strat._East"},
    {"strDown", "Strat._Down"},
    {"moment", "Moment"},
};

TEST_F(MappingDialog, ARealSpecimensExportMapsEveryHeadingButTheUnknownOnes) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path source = testsupport::testDataDir() / "cit" / "PI47" / "PI47-1a";
  ASSERT_TRUE(fs::exists(source));
  // A copy in the temporary folder is loaded, leaving the test data untouched.
  fs::copy_file(source, dir / "PI47-1a");
  PrompterFake quiet;
  FileOps fileOps;
  Sample sample;
  ASSERT_TRUE(CitFile::load(sample, dir / "PI47-1a", IoPorts{quiet, fileOps}));

  // Every line of the export, the header included, ends with the delimiter.
  std::vector<std::string> names;
  std::string text;
  // Each heading is followed by a tab, the last one included, so the header has 34 fields, the
  // last empty.
  for (const auto& [name, heading] : kExportFields) {
    names.push_back(name);
    text += heading + "\t";
  }
  text += "\n";
  SiteValues site{"PI47", 45.5, 10.25, 2.0};
  // exportLines writes the specimen's values for the field names in the same order, tab-separated,
  // with the given site values.
  const std::vector<std::string> lines = sample.exportLines(names, "\t", site);
  ASSERT_GT(lines.size(), 2u);
  for (const std::string& line : lines) text += line + "\n";
  const fs::path exported = file(text, "PI47-1a.txt");

  ScriptedRuns runs({[](QDialog& d) {
    auto* w = qobject_cast<DelimitTextWindow*>(&d);
    ASSERT_NE(w, nullptr) << "the delimiter is found in the file";
    // One row per heading, and the empty field after the last delimiter.
    ASSERT_EQ(w->rowCount(), static_cast<int>(kExportFields.size()) + 1);
    for (std::size_t i = 0; i < kExportFields.size(); ++i) {
      const std::string& heading = kExportFields[i].second;
      // Eight headings have no matching item: ID, Errs and the _North, _East and _Down columns of
      // both the geographic and the stratigraphic sets; Core_X and the like are recognised.
      const bool unknown =
          heading == "ID" || heading == "Errs" || heading.find("_North") != std::string::npos ||
          heading.find("_East") != std::string::npos || heading.find("_Down") != std::string::npos;
      EXPECT_EQ(w->FieldsPopup(int(i))->currentIndex() == 0, unknown) << heading;
    }
    // The 34th row is the empty field after the header's last tab.
    EXPECT_EQ(w->FieldText(w->rowCount() - 1)->text(), "34: ");
    pressOK(d);
  }});
  const auto result = DelimitTextWindow::LoadTextSiteFromFile(exported, nullptr);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.delimiter, "\t") << "the header and the data lines agree on tabs";
  ASSERT_TRUE(result.mappings.has_value());
  const Mapping& m = *result.mappings;
  // Of 33 headings, 8 are unknown and share the unused key with the empty last row, so the mapping
  // has 25 recognised keys plus unused, 26 in all.
  EXPECT_EQ(m.size(), 33u - 8u + 1u) << "25 recognised headings and the unknown ones under unused";
  EXPECT_EQ(m.at("sample name"), "1: Sample_Name");
  EXPECT_EQ(m.at("moment"), "33: Moment");
  EXPECT_EQ(m.at("core x"), "19: Core_X");
  // unused holds the caption of the last unused row, the empty 34th.
  EXPECT_EQ(m.at("unused"), "34: ");
}

}  // namespace
