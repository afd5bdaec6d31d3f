// The means list window: its numbered title, the rows it shows for the means added or read,
// the save item and the modified mark, saving and the question on closing, attaching to a fit
// plot and the selected means, cut, copy and paste, and the test for a common mean.

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/ShellTestSupport.h"
#include "app/WindowRegistry.h"
#include "canvas/ColorButton.h"
#include "canvas/EQCanvas.h"
#include "canvas/SelectableText.h"
#include "dialogs/OpenFileAsWindow.h"
#include "formats/MeanText.h"
#include "formats/MeansFile.h"
#include "stats/Bingham.h"
#include "stats/CombinedMean.h"
#include "stats/CommonMeanReference.h"
#include "stats/CommonMeanTest.h"
#include "stats/FisherMean.h"
#include "stats/FitListHelpers.h"
#include "support/EvenAdvances.h"
#include "support/FileOpsFake.h"
#include "windows/DocumentOpener.h"
#include "windows/fits/LSQEQPlotHooks.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/means/MeansListWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using namespace shelltest;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Answers each question as told and keeps what it was asked and shown.
class ScriptedPrompter : public Prompter {
 public:
  Answer answer = Answer::Cancel;
  std::vector<std::string> questions;
  std::vector<std::string> captions;  // ok, cancel and no captions of the last question
  std::vector<std::string> messages;
  void message(const std::string& text) override { messages.push_back(text); }
  void beep() override {}
  Answer ask(const std::string& text, const std::string& ok, const std::string& cancel,
             const std::string& no) override {
    questions.push_back(text);
    captions = {ok, cancel, no};
    return answer;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
};

// A mean whose text form reads back as a mean: N 10, R 9.5 and kappa 18 in both frames.
meanDirection fisherMean(const std::string& locality, double dec, double inc = 0) {
  meanDirection m;
  m.type = "Fisher Hemisphere";
  m.sourceType = "L";
  m.localityAbbrev = locality;
  m.userAbbrev = "ab";
  m.userComment = "normal";
  m.nUsed = 10;
  m.GeoDeclination = m.StrDeclination = dec;
  m.GeoInclination = m.StrInclination = inc;
  m.Geo_a95 = m.Geo_a95_2 = m.Str_a95 = m.Str_a95_2 = 3.5;
  m.geoKappaMax = m.geoKappaMin = m.strKappaMax = m.strKappaMin = 18;
  m.geo_R = m.str_R = 9.5;
  m.latitude = 45;
  m.longitude = 10;
  return m;
}

// One record of a means file.
std::string record(const meanDirection& m, const std::string& prefs,
                   const std::string& ending = "\n") {
  const auto l = MeanText::lines(m);
  return l[0] + ending + l[1] + ending + l[2] + ending + prefs + ending;
}

// A Fisher mean entered by hand, as the new mean dialog writes it: N, R and kappa 0.
meanDirection fisherMeanEnteredByHand() {
  meanDirection m;
  m.type = "Fisher";
  m.sourceType = "N";
  m.localityAbbrev = "vell";
  m.userAbbrev = "h1";
  m.GeoDeclination = m.StrDeclination = 12;
  return m;
}

QString rowText(const meanDirection& m) {
  const auto l = MeansFile::meanLines(m);
  return QString::fromLatin1((l[0] + "\n" + l[1] + "\n" + l[2]).c_str());
}

class MeansListWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    setPrompter(&ask);
    MeansListWindow::install(*app);
    ColorButton::setPicker([this](const QColor&, const QString&, QWidget*) { return picked; });
    QApplication::clipboard()->clear();
  }
  void TearDown() override {
    // Lists left changed close unsaved.
    ask.answer = Prompter::Answer::Cancel;
    ColorButton::setPicker({});
    DocumentOpener::setMeansFileOpener({});
    LSQEQPlotHooks::setMaker({});
    setFileOps(nullptr);
    ShellTest::TearDown();
    setPrompter(nullptr);
  }

  // The enabling pass with the window in front.
  void enableWith(VellWindow* w) {
    WindowRegistry::instance().bringToFront(w);
    ASSERT_EQ(app->frontWindow(), w);
    app->EnableMenuItems();
  }
  // Runs the save dialog answered with the path, or cancelled when it is empty.
  void answerSaveDialog(const QString& path) {
    modal.set([path](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (!files || path.isEmpty()) return int(QDialog::Rejected);
      files->selectFile(path);
      return int(QDialog::Accepted);
    });
  }
  MeansListWindow* listWith(int means) {
    auto* w = new MeansListWindow;
    for (int k = 0; k < means; ++k) {
      const meanDirection m = fisherMean("S" + std::to_string(k), 10.0 * k);
      w->UserAddNewMean(&m);
    }
    return w;
  }
  MeansListWindow* readList(const std::string& bytes, const std::string& name = "A") {
    const fs::path file = dir / name;
    writeFile(file, bytes);
    auto* w = new MeansListWindow;
    EXPECT_TRUE(w->LoadFromFile(QString::fromStdString(file.string())));
    return w;
  }
  static void click(MeansListWindow* w, int row) {
    QTest::mouseClick(w->MeansText(row), Qt::LeftButton, {}, QPoint(5, 5));
  }
  static bool closeWindow(QPointer<MeansListWindow> w) {
    const bool closed = w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
  }
  // The common-mean test run on rows of a means file: for each case, the one message the
  // user is given, with the selection and the list left as they were.
  struct CommonMeanCase {
    const char* rule;
    std::vector<int> rows;
    std::string message;
  };
  void expectCommonMeanMessages(const std::string& file, int means,
                                const std::vector<CommonMeanCase>& cases) {
    for (const CommonMeanCase& c : cases) {
      SCOPED_TRACE(c.rule);
      MeansListWindow* w = readList(file);
      ASSERT_EQ(w->numMeans(), means);
      for (int row : c.rows) click(w, row);
      ask.messages.clear();
      enableWith(w);
      app->routeCommand("StatisticsTestforCommonMean");
      EXPECT_EQ(ask.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(w->list().selectedRows().size(), c.rows.size());
      EXPECT_FALSE(w->hasChanged());
    }
  }

  ScriptedPrompter ask;
  testsupport::TempDir dir;
  std::optional<QColor> picked;
};

// ---------------------------------------------------------------- opening and titles

TEST_F(MeansListWindowTest, ANewListTakesTheSmallestFreeNumberWhateverTheCase) {
  new FakeWindow(WindowKind::Other, "Means 1");
  new FakeWindow(WindowKind::Other, "MEANS 3");
  QPointer<MeansListWindow> two = new MeansListWindow;
  EXPECT_EQ(two->title(), "Means 2");
  EXPECT_EQ(two->windowKind(), WindowKind::MeansList);
  EXPECT_EQ(app->FindMeansWindows(), QList<VellWindow*>{two});
  EXPECT_EQ((new MeansListWindow)->title(), "Means 4");
  // The number of a closed list is free again.
  ASSERT_TRUE(closeWindow(two));
  EXPECT_EQ((new MeansListWindow)->title(), "Means 2");
}

TEST_F(MeansListWindowTest, FileNewMeansOpensAnEmptyListWithItsPlaceholder) {
  app->EarlyStartup();
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::FileNewMeans()->isEnabled());
  app->routeCommand("FileNewMeans");
  ASSERT_EQ(app->FindMeansWindows().size(), 1);
  auto* w = qobject_cast<MeansListWindow*>(app->FindMeansWindows().first());
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->numMeans(), 0);
  EXPECT_FALSE(w->hasChanged());
  EXPECT_TRUE(w->myMeansFile().isEmpty());
  ASSERT_EQ(w->rowCount(), 1);
  EXPECT_EQ(w->MeansText(0)->text(), "No Means Yet");
  EXPECT_EQ(w->symbolPopup(0)->currentText(), "Filled square");
  // Whole texts on this desktop's fonts: the longest symbol fits its pop-up, and the two
  // headings stand apart over their swatches.
  EXPECT_GE(w->symbolPopup(0)->width(), w->symbolPopup(0)->sizeHint().width());
  EXPECT_LE(w->StaticText2()->geometry().right(), w->LHColorButton(0)->geometry().right());
  EXPECT_LT(w->StaticText2()->geometry().right(), w->StaticText3()->geometry().left());
  EXPECT_EQ(w->StaticText1()->text(), "Add Means to plot:");
  EXPECT_EQ(w->PopupMenu1()->currentText(), "No LSQ Equal area plot open");
  EXPECT_FALSE(w->PopupMenu1()->isEnabled());
  // The placeholder is no mean: clicking it selects nothing and changes nothing.
  click(w, 0);
  EXPECT_FALSE(w->MeansText(0)->selected);
  EXPECT_TRUE(w->list().selectedRows().empty());
  EXPECT_FALSE(w->hasChanged());
}

// ---------------------------------------------------------------- rows

TEST_F(MeansListWindowTest, AddedRowsCycleSymbolsAndTakeTheirHues) {
  MeansListWindow* w = listWith(8);
  ASSERT_EQ(w->rowCount(), 8);
  // Rows 0, 1 and 7: the first takes the placeholder's black, later ones hue n / 7.15 of the
  // row count n, with the lower colour saturated and the upper one paler.
  struct Case {
    int row;
    const char* symbol;
    std::optional<double> hue;
  } cases[] = {{0, "Filled square", std::nullopt},
               {1, "Filled circle", 2 / 7.15},
               {7, "Filled square", 8 / 7.15 - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(w->symbolPopup(c.row)->currentText(), c.symbol);
    const QColor lower = w->LHColorButton(c.row)->myColor;
    const QColor upper = w->UHColorButton(c.row)->myColor;
    if (!c.hue) {
      EXPECT_EQ(lower, QColor(Qt::black));
      EXPECT_EQ(upper, QColor(Qt::black));
      continue;
    }
    EXPECT_NEAR(lower.hsvHueF(), *c.hue, 0.005);
    EXPECT_NEAR(upper.hsvHueF(), *c.hue, 0.005);
    EXPECT_NEAR(lower.hsvSaturationF(), 1.0, 0.005);
    EXPECT_NEAR(upper.hsvSaturationF(), 0.6, 0.005);
    EXPECT_NEAR(lower.valueF(), 0.9, 0.005);
  }
  EXPECT_NEAR(w->LHColorButton(1)->myColor.hsvHueF(), 0.280, 0.001);
  // Each row shows its mean's text, three lines, one pixel below the row above it.
  const meanDirection second = fisherMean("S1", 10);
  EXPECT_EQ(w->MeansText(1)->text(), rowText(second));
  const int h = int(std::floor(3 * w->CanvasTextHeight - 4));
  EXPECT_GT(w->CanvasTextHeight, 0);
  // The third line's figures and capitals stand inside the row; only descenders may be cut.
  const QFontMetrics rowMetrics(w->MeansText(0)->font());
  // The rows' fixed columns line up: every character a mean's text can hold advances alike.
  EXPECT_EQ(testsupport::unevenCharacters(w->MeansText(0)->font()).toStdString(), "");
  EXPECT_GE(h, 2 * rowMetrics.lineSpacing() + rowMetrics.ascent());
  EXPECT_EQ(w->HiliteRect(0)->geometry().top(), MeansListWindow::kFirstRowTop);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w->MeansText(i)->height(), h);
    if (i > 0) {
      EXPECT_EQ(w->HiliteRect(i)->y(), w->HiliteRect(i - 1)->y() + h + 1);
    }
  }
  // The canvas holds the last row, so that it scrolls into view.
  EXPECT_GE(w->canvasContent()->height(), w->HiliteRect(7)->geometry().bottom());
  // Adding marks the list changed and sets the modified mark; no mean adds nothing.
  EXPECT_TRUE(w->hasChanged());
  EXPECT_TRUE(w->isModified());
  w->UserAddNewMean(nullptr);
  EXPECT_EQ(w->numMeans(), 8);
}

TEST_F(MeansListWindowTest, ReadRowsAreTallerAndContinueTheCounting) {
  std::string bytes;
  for (int k = 0; k < 5; ++k) bytes += record(fisherMean("R" + std::to_string(k), k), "");
  MeansListWindow* w = readList(bytes);
  ASSERT_EQ(w->numMeans(), 5);
  EXPECT_EQ(w->MeansText(0)->height(), int(std::floor(3 * w->CanvasTextHeight + 4)));
  EXPECT_FALSE(w->hasChanged());
  EXPECT_FALSE(w->isModified());
  // The sixth row is row 5 of six: symbol 5.
  const meanDirection m = fisherMean("N", 50);
  w->UserAddNewMean(&m);
  EXPECT_EQ(w->symbolPopup(5)->currentText(), "Up triangle");
  EXPECT_EQ(w->HiliteRect(5)->y(), w->HiliteRect(4)->y() + w->MeansText(4)->height() + 1);
}

TEST_F(MeansListWindowTest, RowsFollowTheWindowsWidthAndScrollWhenItIsNarrow) {
  MeansListWindow* w = listWith(2);
  auto rightGap = [w](QWidget* control) {
    return w->HiliteRect(1)->width() - control->geometry().left();
  };
  const int lowerGap = rightGap(w->LHColorButton(1));
  const int symbolGap = rightGap(w->symbolPopup(1));
  const int rowWidth = w->HiliteRect(1)->width();
  // Wider: the rows widen, and the swatches and the pop-up keep to the right edge.
  w->resize(w->width() + 200, w->height());
  EXPECT_EQ(w->HiliteRect(1)->width(), rowWidth + 200);
  EXPECT_EQ(rightGap(w->LHColorButton(1)), lowerGap);
  EXPECT_EQ(rightGap(w->symbolPopup(1)), symbolGap);
  // Narrower than laid out: the rows keep their width and the list scrolls sideways to them.
  w->resize(400, w->height());
  const int visible = w->MeansCanvas()->viewport()->width();
  EXPECT_GT(w->HiliteRect(1)->width(), visible);
  EXPECT_LE(w->symbolPopup(1)->geometry().right(), w->HiliteRect(1)->width());
  EXPECT_EQ(w->MeansCanvas()->horizontalScrollBar()->maximum(),
            w->canvasContent()->width() - visible);
  EXPECT_TRUE(w->Rectangle1()->geometry().bottom() <= w->centralWidget()->height());
}

// ---------------------------------------------------------------- the save item and the mark

TEST_F(MeansListWindowTest, SaveItemFollowsChangesButNotSelection) {
  MeansListWindow* w = new MeansListWindow;
  enableWith(w);
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save As...");
  EXPECT_FALSE(MenuItems::FileSaveAs()->isEnabled());

  const meanDirection m = fisherMean("A", 0);
  w->UserAddNewMean(&m);
  enableWith(w);
  EXPECT_TRUE(MenuItems::FileSaveAs()->isEnabled());

  const QString file = QString::fromStdString((dir / "list.txt").string());
  answerSaveDialog(file);
  app->routeCommand("FileSaveAs");
  EXPECT_EQ(w->myMeansFile(), file);
  EXPECT_EQ(w->title(), "list.txt");
  EXPECT_FALSE(w->isModified());
  enableWith(w);
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");
  EXPECT_FALSE(MenuItems::FileSaveAs()->isEnabled());

  // Selecting is no change; a colour or a symbol is one, but sets no modified mark.
  click(w, 0);
  enableWith(w);
  EXPECT_FALSE(MenuItems::FileSaveAs()->isEnabled());
  click(w, 0);

  struct Change {
    const char* rule;
    std::function<void()> make;
  } changes[] = {
      {"a new lower colour",
       [&] {
         picked = QColor(10, 20, 30);
         QTest::mouseClick(w->LHColorButton(0), Qt::LeftButton);
       }},
      {"a new upper colour",
       [&] {
         picked = QColor(40, 50, 60);
         QTest::mouseClick(w->UHColorButton(0), Qt::LeftButton);
       }},
      {"a new symbol", [&] { w->symbolPopup(0)->setCurrentIndex(3); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.rule);
    answerSaveDialog({});  // the list has its file: no dialog
    ASSERT_TRUE(w->saveFile());
    c.make();
    EXPECT_TRUE(w->hasChanged());
    EXPECT_FALSE(w->isModified());
    enableWith(w);
    EXPECT_TRUE(MenuItems::FileSaveAs()->isEnabled());
  }
  EXPECT_EQ(w->list().row(0).style, (MeanStyle{3, RGBColor(40, 50, 60), RGBColor(10, 20, 30)}));
  // A cancelled colour picker changes nothing.
  ASSERT_TRUE(w->saveFile());
  picked.reset();
  QTest::mouseClick(w->LHColorButton(0), Qt::LeftButton);
  EXPECT_FALSE(w->hasChanged());
}

// ---------------------------------------------------------------- closing

TEST_F(MeansListWindowTest, AnUnchangedListClosesWithoutAQuestion) {
  // Read, selected and copied: none of it is a change to save.
  QPointer<MeansListWindow> w = readList(record(fisherMean("A", 0), "#!Prefs,0,0,0,0,0,0,0") +
                                         record(fisherMean("B", 9), "#!Prefs,0,0,0,0,0,0,0"));
  click(w, 0);
  w->_editcopy_Action();
  EXPECT_TRUE(closeWindow(w));
  EXPECT_TRUE(ask.questions.empty());
  EXPECT_FALSE(w);
}

TEST_F(MeansListWindowTest, ClosingAChangedListAsksAndSavesOrKeepsIt) {
  struct Case {
    const char* rule;
    Prompter::Answer answer;
    QString saveTo;                 // the save dialog's answer; empty: cancelled
    std::set<std::string> failing;  // file operations that fail
    bool closes;
    bool saved;
  };
  const QString file = QString::fromStdString((dir / "kept").string());
  const Case cases[] = {
      {"No closes without saving", Prompter::Answer::Cancel, file, {}, true, false},
      {"OK saves, then closes", Prompter::Answer::OK, file, {}, true, true},
      {"OK with the save dialog cancelled keeps the list",
       Prompter::Answer::OK,
       "",
       {},
       false,
       false},
      {"OK with a failed write keeps the list",
       Prompter::Answer::OK,
       file,
       {"rename"},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // The list a case kept open goes unsaved.
    ask.answer = Prompter::Answer::Cancel;
    closeAllWindows();
    fs::remove(file.toStdString());
    FileOpsFake ops;
    ops.failing = c.failing;
    setFileOps(&ops);
    ask.questions.clear();
    ask.messages.clear();
    ask.answer = c.answer;
    answerSaveDialog(c.saveTo);
    QPointer<MeansListWindow> w = listWith(2);
    ASSERT_EQ(w->title(), "Means 1");
    auto* plot = new LSQ_EQ_Plot_Window;
    plot->setTitle("SITE.LSQ");
    w->Event_Activate();
    w->PopupMenu1()->setCurrentIndex(1);
    w->PopupMenu1_Change();
    ASSERT_EQ(w->attachedLSQEQPlot(), plot);

    EXPECT_EQ(closeWindow(w), c.closes);
    EXPECT_EQ(ask.questions, std::vector<std::string>{"Save changes to Means 1?"});
    EXPECT_EQ(ask.captions, (std::vector<std::string>{"OK", "No", ""}));
    EXPECT_EQ(fs::exists(file.toStdString()), c.saved);
    if (c.closes) {
      EXPECT_FALSE(w);
      // The plot no longer holds the list.
      EXPECT_TRUE(std::none_of(plot->MeansWindows.begin(), plot->MeansWindows.end(),
                               [](const auto& p) { return p != nullptr; }));
    } else {
      ASSERT_TRUE(w);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(w->hasChanged());
      EXPECT_TRUE(w->isModified());
      EXPECT_EQ(w->attachedLSQEQPlot(), plot);
      EXPECT_EQ(ask.messages.size(), c.failing.empty() ? 0u : 1u);
    }
    setFileOps(nullptr);
  }
}

// ---------------------------------------------------------------- the file

TEST_F(MeansListWindowTest, PreferencesLinesGiveTheRowsTheirStyles) {
  const meanDirection a = fisherMean("A", 0), b = fisherMean("B", 30);
  struct Case {
    const char* rule;
    std::string prefs;
    const char* symbol;
    QColor upper, lower;
  } cases[] = {
      {"the line's symbol, upper and lower colours", "#!Prefs,2,255,0,0,0,0,255", "Open square",
       Qt::red, Qt::blue},
      {"the word in any case", "#!prefs,3,0,255,0,0,0,0", "Star", Qt::green, Qt::black},
      {"symbols taken modulo seven", "#!Prefs,9,0,0,0,0,0,0", "Open square", Qt::black, Qt::black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    MeansListWindow* w = readList(record(a, c.prefs) + record(b, c.prefs));
    ASSERT_EQ(w->numMeans(), 2);
    EXPECT_EQ(w->title(), "A");
    for (int row : {0, 1}) {
      EXPECT_EQ(w->symbolPopup(row)->currentText(), c.symbol);
      EXPECT_EQ(w->UHColorButton(row)->myColor, c.upper);
      EXPECT_EQ(w->LHColorButton(row)->myColor, c.lower);
    }
    EXPECT_EQ(w->MeansText(1)->text(), rowText(b));
    EXPECT_FALSE(w->hasChanged());
  }
  // Seven fields are no preferences line: the read row keeps its own defaults.
  MeansListWindow* w =
      readList(record(a, "#!Prefs,2,255,0,0,0,0,255") + record(b, "#!Prefs,4,255,0,0,0,0"));
  EXPECT_EQ(w->symbolPopup(1)->currentText(), "Filled circle");
}

TEST_F(MeansListWindowTest, EveryLineEndingReadsTheSame) {
  const meanDirection a = fisherMean("A", 0), b = fisherMean("B", 30);
  for (const char* ending : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(ending)));
    MeansListWindow* w = readList(record(a, "#!Prefs,2,255,0,0,0,0,255", ending) +
                                  record(b, "#!Prefs,5,0,0,0,0,0,0", ending));
    ASSERT_EQ(w->numMeans(), 2);
    EXPECT_EQ(w->MeansText(0)->text(), rowText(a));
    EXPECT_EQ(w->MeansText(1)->text(), rowText(b));
    EXPECT_EQ(w->symbolPopup(1)->currentText(), "Up triangle");
  }
}

TEST_F(MeansListWindowTest, SavingKeepsEveryLineAndTheBackup) {
  const std::string first = record(fisherMean("A", 0), "#!Prefs,2,255,0,0,0,0,255") +
                            record(fisherMean("B", 30), "#!Prefs,6,1,2,3,4,5,6");
  const fs::path trash = dir / "trash";
  FileOpsFake ops(trash);
  setFileOps(&ops);
  MeansListWindow* w = readList(first);
  const fs::path a = dir / "A";
  // Read, then written: the same bytes, and the version read kept as the backup.
  ASSERT_TRUE(w->saveFile());
  EXPECT_EQ(readFile(a), first);
  EXPECT_EQ(readFile(dir / "A.tmp"), first);
  // The next save keeps this one as the backup; the older one goes to the trash.
  const meanDirection c = fisherMean("C", 60);
  w->UserAddNewMean(&c);
  ASSERT_TRUE(w->saveFile());
  EXPECT_EQ(readFile(dir / "A.tmp"), first);
  EXPECT_NE(readFile(a), first);
  EXPECT_TRUE(fs::exists(trash / "A.tmp"));
  EXPECT_FALSE(w->isModified());
}

TEST_F(MeansListWindowTest, AFailedSaveLeavesTheFileAsItWas) {
  const std::string first = record(fisherMean("A", 0), "#!Prefs,0,0,0,0,0,0,0");
  struct Case {
    const char* step;
    std::function<void(FileOpsFake&)> fail;
  } cases[] = {
      {"writing the new version", [&](FileOpsFake&) { fs::create_directory(dir / "A.new"); }},
      {"moving the older backup away",
       [&](FileOpsFake& ops) {
         writeFile(dir / "A.tmp", "older\n");
         ops.failing = {"trash", "remove"};
       }},
      {"renaming the file to its backup", [](FileOpsFake& ops) { ops.failing = {"rename"}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    FileOpsFake ops(dir / "trash");
    setFileOps(&ops);
    MeansListWindow* w = readList(first);
    const meanDirection more = fisherMean("M", 10);
    w->UserAddNewMean(&more);
    c.fail(ops);
    ask.messages.clear();
    EXPECT_FALSE(w->saveFile());
    EXPECT_EQ(readFile(dir / "A"), first);
    EXPECT_TRUE(w->hasChanged());
    EXPECT_TRUE(w->isModified());
    ASSERT_EQ(ask.messages.size(), 1u);
    EXPECT_NE(ask.messages[0].find("A"), std::string::npos) << ask.messages[0];
    setFileOps(nullptr);
    fs::remove_all(dir / "A.new");
    fs::remove(dir / "A.tmp");
  }
}

TEST_F(MeansListWindowTest, ALocalityStartingAsADirectiveIsKeptReadable) {
  const meanDirection m = fisherMean("#!ab", 0);
  MeansListWindow* w = new MeansListWindow;
  w->UserAddNewMean(&m);
  const meanDirection other = fisherMean("ok", 5);
  w->UserAddNewMean(&other);
  for (int line = 0; line < 3; ++line)
    EXPECT_TRUE(w->MeansText(0)->text().split('\n')[line].startsWith("#_ab")) << line;
  answerSaveDialog(QString::fromStdString((dir / "hash").string()));
  ASSERT_TRUE(w->saveFile());
  auto* back = new MeansListWindow;
  ASSERT_TRUE(back->LoadFromFile(QString::fromStdString((dir / "hash").string())));
  ASSERT_EQ(back->numMeans(), 2);
  EXPECT_EQ(back->MeansText(0)->text(), w->MeansText(0)->text());
  EXPECT_EQ(back->MeansText(1)->text(), w->MeansText(1)->text());
}

TEST_F(MeansListWindowTest, AFileThatCannotBeReadIsReported) {
  auto* w = new MeansListWindow;
  EXPECT_FALSE(w->LoadFromFile(QString::fromStdString((dir / "missing").string())));
  ASSERT_EQ(ask.messages.size(), 1u);
  EXPECT_NE(ask.messages[0].find("missing"), std::string::npos);
  EXPECT_EQ(w->title(), "missing");
  EXPECT_EQ(w->numMeans(), 0);
  EXPECT_TRUE(w->myMeansFile().isEmpty());
}

TEST_F(MeansListWindowTest, OpeningAMeansFileMakesANewList) {
  writeFile(dir / "M.txt", record(fisherMean("A", 0), "#!Prefs,1,0,0,0,0,0,0"));
  bool offered = false;
  modal.set([&offered](QDialog& d) {
    auto* w = qobject_cast<OpenFileAsWindow*>(&d);
    if (!w) return int(QDialog::Rejected);
    offered = w->MeansButton()->isVisibleTo(w) && w->MeansButton()->isEnabled();
    QTest::mouseClick(w->MeansButton(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(w->OKButton(), Qt::LeftButton);
    return w->result();
  });
  ASSERT_TRUE(DocumentOpener::open(QString::fromStdString((dir / "M.txt").string())));
  EXPECT_TRUE(offered);
  ASSERT_EQ(app->FindMeansWindows().size(), 1);
  auto* w = qobject_cast<MeansListWindow*>(app->FindMeansWindows().first());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->title(), "M.txt");
  EXPECT_EQ(w->numMeans(), 1);
  EXPECT_EQ(w->symbolPopup(0)->currentText(), "Filled circle");
}

// ---------------------------------------------------------------- attaching

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(MeansListWindowTest, WithoutAPlotThePopupOffersNone) {
  MeansListWindow* w = listWith(1);
  w->Event_Activate();
  EXPECT_EQ(w->PopupMenu1()->count(), 1);
  EXPECT_EQ(w->PopupMenu1()->currentText(), "No LSQ Equal Area Plots");
  EXPECT_FALSE(w->PopupMenu1()->isEnabled());
}

// The room the pop-up gives its current text, beside its arrow.
int textRoom(QComboBox* popup) {
  QStyleOptionComboBox option;
  option.initFrom(popup);
  option.currentText = popup->currentText();
  return popup->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup)
      .width();
}

// Whole texts on this desktop's fonts: the attach pop-up shows the whole of what it reads,
// in the layout, with no plot open, and with a plot of a long file name chosen.
TEST_F(MeansListWindowTest, TheAttachPopupShowsItsWholeText) {
  MeansListWindow* w = listWith(1);
  auto* plot = new LSQ_EQ_Plot_Window;
  plot->setTitle("A long name of a fit list of many sites.LSQ");
  plot->hide();
  const struct {
    const char* state;
    std::function<void()> reach;
    QString shown;
  } cases[] = {
      {"the layout", [] {}, "No LSQ Equal area plot open"},
      {"a plot chosen",
       [&] {
         w->Event_Activate();
         w->PopupMenu1()->setCurrentIndex(1);
       },
       plot->title()},
      {"no plot open",
       [&] {
         delete plot;
         w->Event_Activate();
       },
       "No LSQ Equal Area Plots"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    c.reach();
    QComboBox* popup = w->PopupMenu1();
    ASSERT_EQ(popup->currentText(), c.shown);
    EXPECT_GE(textRoom(popup), popup->fontMetrics().horizontalAdvance(c.shown));
    EXPECT_LE(popup->geometry().right(), w->width()) << "the pop-up stays inside the window";
  }
}

TEST_F(MeansListWindowTest, MovingToAnotherPlotRedrawsTheOldOne) {
  MeansListWindow* w = listWith(2);
  auto* a = new LSQ_EQ_Plot_Window;
  a->setTitle("A.LSQ");
  auto* b = new LSQ_EQ_Plot_Window;
  b->setTitle("B.LSQ");
  // Plots paint once the desktop has shown them.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
  WindowRegistry::instance().bringToFront(w);
  w->Event_Activate();
  QStringList items;
  for (int i = 0; i < w->PopupMenu1()->count(); ++i) items << w->PopupMenu1()->itemText(i);
  EXPECT_EQ(items.first(), "Choose LSQ file:");
  EXPECT_TRUE(items.contains("A.LSQ"));
  EXPECT_TRUE(items.contains("B.LSQ"));
  EXPECT_TRUE(w->PopupMenu1()->isEnabled());
  EXPECT_EQ(w->PopupMenu1()->currentIndex(), 0);

  w->PopupMenu1()->setCurrentIndex(items.indexOf("A.LSQ"));
  w->PopupMenu1_Change();
  EXPECT_EQ(w->attachedLSQEQPlot(), a);
  ASSERT_EQ(a->MeansWindows.size(), 1u);
  EXPECT_EQ(a->MeansWindows[0], w);

  // Activating again keeps the attachment and shows it.
  w->Event_Activate();
  EXPECT_EQ(w->PopupMenu1()->currentText(), "A.LSQ");
  EXPECT_EQ(w->attachedLSQEQPlot(), a);

  PaintCounter aPaints;
  a->EQareaPlot()->installEventFilter(&aPaints);
  w->PopupMenu1()->setCurrentIndex(items.indexOf("B.LSQ"));
  w->PopupMenu1_Change();
  EXPECT_GT(aPaints.paints, 0);
  EXPECT_TRUE(a->MeansWindows.empty());
  ASSERT_EQ(b->MeansWindows.size(), 1u);
  EXPECT_EQ(w->attachedLSQEQPlot(), b);

  // A click on a row's text redraws the plot; the prompt detaches.
  PaintCounter bPaints;
  b->EQareaPlot()->installEventFilter(&bPaints);
  click(w, 1);
  EXPECT_GT(bPaints.paints, 0);
  w->PopupMenu1()->setCurrentIndex(0);
  w->PopupMenu1_Change();
  EXPECT_EQ(w->attachedLSQEQPlot(), nullptr);
  EXPECT_TRUE(b->MeansWindows.empty());
}

// Two sites of one name open from different folders, each with its fit plot: the plots have one
// title, and the pop-up tells them apart by the folder of their fit files. Each item stands for
// its own plot: choosing it attaches that plot alone, and activation shows its item again.
TEST_F(MeansListWindowTest, EachItemAttachesItsOwnPlotThoughTheirTitlesAreEqual) {
  LSQ_EQ_Plot_Window::install();
  MeansListWindow* w = listWith(1);
  QList<QPointer<LSQ_EQ_Plot_Window>> plots;
  QStringList folders;
  for (const char* year : {"2019", "2020"}) {
    const fs::path file = dir / year / "PI47" / "PI47.LSQ";
    fs::create_directories(file.parent_path());
    writeFile(file, "");
    auto* list = new LSQListWindow;
    const QString path = QString::fromStdString(file.string());
    ASSERT_TRUE(list->LoadLSQFromFile(path));
    list->openLSQEQareaWindow();
    plots << qobject_cast<LSQ_EQ_Plot_Window*>(list->LSQEQareaWind.data());
    ASSERT_TRUE(plots.last());
    folders << QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  }
  ASSERT_EQ(plots[0]->title(), plots[1]->title()) << "one site name, one title";
  QComboBox* popup = w->PopupMenu1();
  w->Event_Activate();
  ASSERT_EQ(popup->count(), 3);
  QList<LSQ_EQ_Plot_Window*> attached;
  for (int item : {1, 2}) {
    SCOPED_TRACE(popup->itemText(item).toStdString());
    popup->setCurrentIndex(item);
    w->PopupMenu1_Change();
    LSQ_EQ_Plot_Window* plot = w->attachedLSQEQPlot();
    ASSERT_TRUE(plot);
    attached << plot;
    const int i = plots.indexOf(plot);
    EXPECT_EQ(plots[i]->MeansWindows.size(), 1u);
    EXPECT_TRUE(plots[1 - i]->MeansWindows.empty()) << "the other plot draws nothing of it";
    EXPECT_TRUE(popup->itemText(item).startsWith(plot->title())) << "the title comes first";
    EXPECT_TRUE(popup->itemText(item).contains(folders[i])) << "the folder tells the two apart";
    w->Event_Activate();
    EXPECT_EQ(popup->currentIndex(), item) << "activation chooses the attached plot's own item";
  }
  EXPECT_NE(attached[0], attached[1]) << "each item attaches its own plot";
  // A title that no other open plot has stands alone, as it is.
  plots[1]->close();
  w->Event_Activate();
  EXPECT_EQ(popup->itemText(1), plots[0]->title());
  EXPECT_EQ(popup->count(), 2);
}

TEST_F(MeansListWindowTest, AClosedPlotCountsAsNone) {
  MeansListWindow* w = listWith(1);
  QPointer<LSQ_EQ_Plot_Window> a = new LSQ_EQ_Plot_Window;
  a->setTitle("A.LSQ");
  w->Event_Activate();
  w->PopupMenu1()->setCurrentIndex(1);
  w->PopupMenu1_Change();
  ASSERT_EQ(w->attachedLSQEQPlot(), a);
  a->close();
  EXPECT_EQ(w->attachedLSQEQPlot(), nullptr);
  // Redrawing and choosing again do no harm.
  click(w, 0);
  w->Event_Activate();
  EXPECT_EQ(w->PopupMenu1()->currentText(), "No LSQ Equal Area Plots");
  w->PopupMenu1_Change();
  EXPECT_EQ(w->attachedLSQEQPlot(), nullptr);
}

TEST_F(MeansListWindowTest, UnreadableSelectedRowsAreLeftOut) {
  std::string bytes;
  for (int k = 0; k < 6; ++k)
    bytes += k == 2
                 ? std::string("not\na\nmean\n#!Prefs,0,0,0,0,0,0,0\n")
                 : record(fisherMean("S" + std::to_string(k), 10.0 * k), "#!Prefs,4,1,2,3,4,5,6");
  MeansListWindow* w = readList(bytes);
  ASSERT_EQ(w->numMeans(), 6);
  EXPECT_TRUE(w->selectedMeans().empty());
  for (int row : {0, 2, 5}) click(w, row);
  const std::vector<SelectedMean> means = w->selectedMeans();
  ASSERT_EQ(means.size(), 2u);
  EXPECT_EQ(means[0].row, 0u);
  EXPECT_EQ(means[1].row, 5u);
  EXPECT_DOUBLE_EQ(means[1].mean.GeoDeclination, 50);
  EXPECT_EQ(means[1].style, (MeanStyle{4, RGBColor(1, 2, 3), RGBColor(4, 5, 6)}));
  // A selected row shows the highlight; selecting is no change.
  EXPECT_EQ(w->HiliteRect(2)->palette().color(QPalette::Window), w->MeansText(2)->FGColor);
  EXPECT_EQ(w->HiliteRect(1)->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_FALSE(w->hasChanged());
}

// ---------------------------------------------------------------- cut, copy and paste

TEST_F(MeansListWindowTest, CopyAndCutTakeTheFirstSelectedRow) {
  MeansListWindow* w = listWith(5);
  click(w, 1);
  click(w, 3);
  enableWith(w);
  EXPECT_TRUE(MenuItems::EditCopy()->isEnabled());
  EXPECT_TRUE(MenuItems::EditCut()->isEnabled());
  EXPECT_TRUE(MenuItems::StatisticsTestforCommonMean()->isEnabled());

  const QString row1 = w->MeansText(1)->text();
  const QString row3 = w->MeansText(3)->text();
  app->routeCommand("EditCopy");
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied, row1 + "\n#!Prefs,1," +
                        QString("%1,%2,%3,%4,%5,%6")
                            .arg(w->UHColorButton(1)->myColor.red())
                            .arg(w->UHColorButton(1)->myColor.green())
                            .arg(w->UHColorButton(1)->myColor.blue())
                            .arg(w->LHColorButton(1)->myColor.red())
                            .arg(w->LHColorButton(1)->myColor.green())
                            .arg(w->LHColorButton(1)->myColor.blue()));
  EXPECT_EQ(w->numMeans(), 5);

  app->routeCommand("EditCut");
  EXPECT_EQ(w->numMeans(), 4);
  EXPECT_EQ(w->rowCount(), 4);
  EXPECT_EQ(QApplication::clipboard()->text(), copied);
  // The later rows move up and keep their selection.
  EXPECT_EQ(w->MeansText(2)->text(), row3);
  EXPECT_TRUE(w->MeansText(2)->selected);
  EXPECT_EQ(w->HiliteRect(2)->y(), w->HiliteRect(1)->y() + w->MeansText(1)->height() + 1);
  app->routeCommand("EditCut");
  EXPECT_EQ(w->numMeans(), 3);
  EXPECT_TRUE(w->list().selectedRows().empty());
  enableWith(w);
  EXPECT_FALSE(MenuItems::EditCopy()->isEnabled());
  EXPECT_FALSE(MenuItems::EditCut()->isEnabled());
}

TEST_F(MeansListWindowTest, PasteIsOfferedForOneRecordWithAnyLineEnds) {
  const meanDirection m = fisherMean("P", 20);
  const std::string lines = record(m, "#!Prefs,2,255,0,0,0,0,255", "\n");
  const std::string one = lines.substr(0, lines.size() - 1);  // no line end after the fourth
  auto with = [&](const char* ending) {
    std::string text = one;
    std::string out;
    for (char ch : text) out += ch == '\n' ? std::string(ending) : std::string(1, ch);
    return out;
  };
  struct Case {
    const char* rule;
    std::string text;
    bool offered;
  } cases[] = {
      {"line feeds", with("\n"), true},
      {"carriage returns", with("\r"), true},
      {"both", with("\r\n"), true},
      {"a final line end", with("\n") + "\n", false},
      {"two records", with("\n") + "\n" + with("\n"), false},
      {"no text", "", false},
  };
  MeansListWindow* w = new MeansListWindow;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QApplication::clipboard()->setText(QString::fromLatin1(c.text.c_str()));
    enableWith(w);
    EXPECT_EQ(MenuItems::EditPaste()->isEnabled(), c.offered);
    const long long before = w->numMeans();
    w->_editpaste_Action();
    EXPECT_EQ(w->numMeans(), before + (c.offered ? 1 : 0));
  }
  // Each paste appended the mean with the record's style; the first filled row 0.
  ASSERT_EQ(w->numMeans(), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(w->MeansText(row)->text(), rowText(m));
    EXPECT_EQ(w->symbolPopup(row)->currentText(), "Open square");
    EXPECT_EQ(w->UHColorButton(row)->myColor, QColor(Qt::red));
    EXPECT_EQ(w->LHColorButton(row)->myColor, QColor(Qt::blue));
    EXPECT_FALSE(w->MeansText(row)->selected);
  }
  EXPECT_EQ(w->HiliteRect(0)->y(), MeansListWindow::kFirstRowTop);
  EXPECT_TRUE(w->hasChanged());
  EXPECT_TRUE(w->isModified());
}

TEST_F(MeansListWindowTest, PasteRefusesWhatIsNotAMeanRecord) {
  const auto l = MeanText::lines(fisherMean("P", 20));
  const std::string mean = l[0] + "\n" + l[1] + "\n" + l[2] + "\n";
  struct Case {
    const char* rule;
    std::string text;
  } cases[] = {
      {"seven fields", mean + "#!Prefs,2,255,0,0,0,0"},
      {"another directive", mean + "#!Other,2,255,0,0,0,0,255"},
      {"no directive", mean + "Prefs,2,255,0,0,0,0,255"},
      {"lines that are no mean", "a\nb\nc\n#!Prefs,2,255,0,0,0,0,255"},
  };
  MeansListWindow* w = new MeansListWindow;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    QApplication::clipboard()->setText(QString::fromLatin1(c.text.c_str()));
    w->_editpaste_Action();
    EXPECT_EQ(w->numMeans(), 0);
    EXPECT_FALSE(w->hasChanged());
    EXPECT_EQ(w->MeansText(0)->text(), "No Means Yet");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(c.text.c_str()));
  }
}

TEST_F(MeansListWindowTest, CuttingTheOnlyRowAndPastingRestoresIt) {
  MeansListWindow* w = readList(record(fisherMean("A", 0), "#!Prefs,3,9,8,7,6,5,4"));
  click(w, 0);
  w->_editcut_Action();
  EXPECT_EQ(w->numMeans(), 0);
  EXPECT_EQ(w->MeansText(0)->text(), "No Means Yet");
  // A cut is a change to save.
  EXPECT_TRUE(w->hasChanged());
  EXPECT_TRUE(w->isModified());
  w->_editpaste_Action();
  ASSERT_EQ(w->numMeans(), 1);
  EXPECT_EQ(w->symbolPopup(0)->currentText(), "Star");
  EXPECT_EQ(w->UHColorButton(0)->myColor, QColor(9, 8, 7));
  EXPECT_EQ(w->LHColorButton(0)->myColor, QColor(6, 5, 4));
  EXPECT_EQ(w->MeansText(0)->height(), int(std::floor(3 * w->CanvasTextHeight - 4)));
}

TEST_F(MeansListWindowTest, ACutMeanIsAChangeToSave) {
  const std::string a = record(fisherMean("A", 0), "#!Prefs,0,0,0,0,0,0,0");
  const std::string b = record(fisherMean("B", 9), "#!Prefs,1,0,0,0,0,0,0");
  struct Case {
    const char* rule;
    bool quitting;  // closed by File > Quit rather than by its close box
  } cases[] = {{"closing asks", false}, {"quitting asks", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    closeAllWindows();
    QPointer<MeansListWindow> w = readList(a + b, "cut");
    click(w, 0);
    app->routeCommand("EditCut");
    EXPECT_TRUE(w->hasChanged());
    EXPECT_TRUE(w->isModified());
    enableWith(w);
    EXPECT_TRUE(MenuItems::FileSaveAs()->isEnabled()) << "Save is offered";
    EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");

    ask.questions.clear();
    ask.answer = Prompter::Answer::OK;  // save
    answerSaveDialog({});               // the list has its file: no dialog
    EXPECT_FALSE(w->Event_CancelClose(c.quitting));
    EXPECT_EQ(ask.questions, std::vector<std::string>{"Save changes to cut?"});
    EXPECT_EQ(readFile(dir / "cut"), b) << "the file without the cut mean";
    EXPECT_FALSE(w->isModified());
    ask.answer = Prompter::Answer::Cancel;
  }
  // Read again, the list is what it showed.
  MeansListWindow* again = readList(readFile(dir / "cut"), "cut again");
  ASSERT_EQ(again->numMeans(), 1);
  EXPECT_EQ(again->MeansText(0)->text(), rowText(fisherMean("B", 9)));
}

TEST_F(MeansListWindowTest, APastedMeanReadsAsTheCopiedOne) {
  // Means of every kind, as a means file holds them; the first R reads N.
  const std::vector<std::string> records = {
      "F    FLLGF1    6  11.8  50.6   3.72   3.72    .00 270.7 270.7  6.0\n"
      "F    FLLTF1    6  14.8  45.6   3.91   3.91    .00 245.3 245.3  6.0\n"
      "F       .0     .0 Fisher mean of six lines\n"
      "#!Prefs,0,0,0,0,0,0,0\n",
      "BL9  BLLGab1  12 123.4 -45.6   7.89  12.50 -12.34  18.5   3.2 11.1\n"
      "BL9  BLLTab1  12 345.6   2.1    .50 179.99  90.00   4.5    .0 10.9\n"
      "BL9  -33.5  151.2 Bingham of lines\n"
      "#!Prefs,3,1,2,3,4,5,6\n",
      "BL9  WNNGxy   12 123.4 -45.6   7.89  12.50 -12.34  18.5   3.2 11.1\n"
      "BL9  WNNTxy   12 345.6   2.1    .50 179.99  90.00   4.5    .0 10.9\n"
      "BL9  -33.5  151.2 non-parametric, by hand\n"
      "#!Prefs,4,9,9,9,8,8,8\n",
      "Rome Polep        12.5 -81.2   3.25\n"
      "Rome Polep        12.5 -81.2   3.25\n"
      "Rome from the literature\n"
      "#!Prefs,6,10,20,30,40,50,60\n",
  };
  std::string file;
  for (const std::string& r : records) file += r;
  MeansListWindow* from = readList(file, "from");
  auto* into = new MeansListWindow;
  for (int row = 0; row < static_cast<int>(records.size()); ++row) {
    SCOPED_TRACE(records[static_cast<std::size_t>(row)]);
    click(from, row);
    WindowRegistry::instance().bringToFront(from);
    app->routeCommand("EditCopy");
    click(from, row);
    WindowRegistry::instance().bringToFront(into);
    app->routeCommand("EditPaste");
    ASSERT_EQ(into->numMeans(), row + 1);
    EXPECT_EQ(into->MeansText(row)->text(), from->MeansText(row)->text());
    EXPECT_EQ(into->symbolPopup(row)->currentIndex(), from->symbolPopup(row)->currentIndex());
  }
  answerSaveDialog(QString::fromStdString((dir / "into").string()));
  ASSERT_TRUE(into->saveFile());
  EXPECT_EQ(readFile(dir / "into"), file) << "saved as the list it was copied from";
}

// ---------------------------------------------------------------- the common mean test

TEST_F(MeansListWindowTest, CommonMeanTestTellsTheVerdictOfTheSelectedMeans) {
  struct Case {
    const char* rule;
    std::vector<double> declinations;
    const char* verdict;
  } cases[] = {
      {"two means 10 degrees apart: F 0.0722 below c 0.1811",
       {0, 10},
       "these populations share a common mean direction"},
      {"two means 20 degrees apart: F 0.2865 above c",
       {0, 20},
       "these populations do not share a common mean direction"},
      {"three means: F 0.0957 below c 0.1129",
       {0, 10, 20},
       "these populations share a common mean direction"},
      {"no mean: F 0 is not below a negative c",
       {},
       "these populations do not share a common mean direction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    auto* w = new MeansListWindow;
    for (std::size_t k = 0; k < c.declinations.size(); ++k) {
      meanDirection m = fisherMean("M" + std::to_string(k), c.declinations[k]);
      // The kappa the Fisher statistic gives N 10 and R 9.5: the test takes R 9.5 back from it.
      m.geoKappaMax = m.strKappaMax = MeanStats::FishKappa(m.nUsed, m.geo_R);
      w->UserAddNewMean(&m);
      click(w, int(k));
    }
    ask.messages.clear();
    enableWith(w);
    // The item is the window's whatever the selection.
    EXPECT_TRUE(MenuItems::StatisticsTestforCommonMean()->isEnabled());
    app->routeCommand("StatisticsTestforCommonMean");
    EXPECT_EQ(ask.messages, std::vector<std::string>{c.verdict});
    EXPECT_EQ(w->list().selectedRows().size(), c.declinations.size());
  }
}

TEST_F(MeansListWindowTest, CommonMeanTestNamesTheMeansItCannotWeigh) {
  // Two means are weighed by their kappas: a mean without one gets no verdict but a message
  // that names it as its row shows it (site, code, ID, comment, in the file's Latin-1 as the
  // screen shows it). Rows as a means file holds
  // them; a non-parametric mean and one entered by hand are written with kappa 0, a Bingham
  // mean with its two negative concentrations.
  const meanDirection byHand = fisherMeanEnteredByHand();
  const std::string file =
      "F    FLLGF1    6  11.8  50.6   3.72   3.72    .00 270.7 270.7  6.0\n"
      "F    FLLTF1    6  14.8  45.6   3.91   3.91    .00 245.3 245.3  6.0\n"
      "F       .0     .0 Fisher mean of six lines\n"
      "#!Prefs,0,0,0,0,0,0,0\n"
      "BL9  WLNGxy   10   4.7    .1   3.77   3.98 155.45    .0    .0  9.9\n"
      "BL9  WLNTxy   10   4.7    .1   3.77   3.98 155.45    .0    .0  9.9\n"
      "BL9  -33.5  151.2 non-parametric of lines\n"
      "#!Prefs,4,9,9,9,8,8,8\n"
      "BL9  WLNGxz   10  44.7    .1   3.77   3.98 155.45    .0    .0  9.9\n"
      "BL9  WLNTxz   10  44.7    .1   3.77   3.98 155.45    .0    .0  9.9\n"
      "BL9  -33.5  151.2 \n"
      "#!Prefs,4,9,9,9,8,8,8\n"
      "BL9  WLNGxy   10   4.7    .1   3.77   3.98 155.45    .0    .0  9.9\n"
      "BL9  WLNTxy   10   4.7    .1   3.77   3.98 155.45    .0    .0  9.9\n"
      "BL9  -33.5  151.2 non-parametric of lines\n"
      "#!Prefs,4,9,9,9,8,8,8\n"
      "BL9  BLLGab1  10   4.7    .1   3.75   3.96 155.45 -71.3 -64.1  9.9\n"
      "BL9  BLLTab1  10   4.7    .1   3.75   3.96 155.45 -71.3 -64.1  9.9\n"
      "BL9  -33.5  151.2 Bingham of lines, S\xe8te\n"
      "#!Prefs,3,1,2,3,4,5,6\n" +
      record(byHand, "#!Prefs,0,0,0,0,0,0,0");
  const std::string weighs =
      "The test for a common mean of two means weighs each by its kappa: it cannot weigh ";
  const std::string nonParametric = "BL9 WLN xy (non-parametric of lines)";
  const std::vector<CommonMeanCase> cases = {
      {"a non-parametric mean beside a Fisher mean",
       {0, 1},
       weighs + nonParametric + ", which has none."},
      {"two non-parametric means, one without a comment",
       {1, 2},
       weighs + nonParametric + " and BL9 WLN xz, which have none."},
      {"the same mean twice",
       {1, 3},
       weighs + nonParametric + " and " + nonParametric + ", which have none."},
      {"a Bingham mean",
       {0, 4},
       weighs + "BL9 BLL ab1 (Bingham of lines, S\u00e8te), which has none."},
      {"a mean entered by hand", {5, 0}, weighs + "vell FNL h1, which has none."},
      {"three means need each one's N - R, which only kappa gives back",
       {1, 2, 3},
       "The test for a common mean of three or more means needs each mean's N - R, which only "
       "its kappa recovers from its text: it cannot weigh " +
           nonParametric + ", BL9 WLN xz and " + nonParametric + ", which have none."},
      {"one Fisher mean: no ratio to weigh",
       {0},
       "these populations share a common mean direction"},
  };
  expectCommonMeanMessages(file, 6, cases);
}

TEST_F(MeansListWindowTest, CommonMeanTestGivesNoVerdictWhereItsRatioIsNotANumber) {
  // Rows as a means file holds them. Fisher means of six lines whose R reads as N and whose kappa
  // filled its field (any kappa that large): R stays N, and one direction twice gives 0 / 0.
  // Means entered by hand (N, R and kappa 0): no kappa to weigh them. Means of a statistic this
  // program does not write (other code letters), R read as N and kappa 270.7: N - R comes from
  // kappa, and one direction twice shares a common mean.
  auto sixLines = [](const char* code, const char* id, const char* declination,
                     const char* kappas) {
    return std::string("F    ") + code + "G" + id + "    6 " + declination +
           "  50.6   3.72   3.72    .00 " + kappas + "  6.0\n" + "F    " + code + "T" + id +
           "    6 " + declination + "  45.6   3.91   3.91    .00 " + kappas + "  6.0\n" +
           "F       .0     .0 six lines\n#!Prefs,0,0,0,0,0,0,0\n";
  };
  const meanDirection byHand = fisherMeanEnteredByHand();
  std::string file;
  for (const char* id : {"F1", "F2"}) file += sixLines("FLL", id, " 11.8", "99999 99999");
  file += sixLines("FLL", "F3", " 41.8", "99999 99999");
  for (int k = 0; k < 3; ++k) file += record(byHand, "#!Prefs,0,0,0,0,0,0,0");
  for (const char* id : {"U1", "U2"}) file += sixLines("?L?", id, " 11.8", "270.7 270.7");
  const std::string cannot =
      "The test for a common mean compares the spread between the means with the spread within "
      "them: it cannot be computed for these means, ";
  const std::vector<CommonMeanCase> cases = {
      {"two means of one direction, R read as N: 0 / 0",
       {0, 1},
       cannot + "which show neither (the R of each is its N, and they point one way)."},
      {"three means entered by hand: no kappa to weigh them",
       {3, 4, 5},
       "The test for a common mean of three or more means needs each mean's N - R, which only "
       "its kappa recovers from its text: it cannot weigh vell FNL h1, vell FNL h1 and vell FNL "
       "h1, which have none."},
      {"two such means apart: an infinite ratio",
       {0, 2},
       "these populations do not share a common mean direction"},
      {"two means entered by hand: no kappa to weigh them",
       {3, 4},
       "The test for a common mean of two means weighs each by its kappa: it cannot weigh vell "
       "FNL h1 and vell FNL h1, which have none."},
      {"a statistic this program does not write, one direction twice",
       {6, 7},
       "these populations share a common mean direction"},
  };
  expectCommonMeanMessages(file, 8, cases);
}

// Selected fits about a centre on the equator, the same in both frames: the centre and lines
// 7 degrees from it at azimuths spread evenly around it, then planes whose circles pass 7 degrees
// from it, their poles in turn on the equator and over the centre.
FitList fitsAbout(double declination, int lines, int planes) {
  FitList list;
  list.append(testsupport::makeFit({declination, 0, declination, 0}));
  for (int k = 0; k < lines - 1; ++k) {
    const double azimuth = 2.0 * 3.141592635 * k / (lines - 1);
    const double dec = declination + 7 * std::cos(azimuth), inc = 7 * std::sin(azimuth);
    list.append(testsupport::makeFit({dec, inc, dec, inc}));
  }
  for (int k = 0; k < planes; ++k) {
    const double dec = k % 2 ? declination : declination + 97, inc = k % 2 ? 83 : 0;
    list.append(testsupport::makeFit({dec, inc, dec, inc, 2, "P"}));
  }
  return list;
}

// The common-mean test's verdict by its formulas, from the means as computed (N, R and kappa
// unrounded); none when a ratio lies within 10 % of the critical value, where the text's
// rounding may tip it.
std::optional<bool> exactVerdict(const std::vector<meanDirection>& means) {
  const testsupport::CommonMeanRatios exact = testsupport::exactCommonMeanRatios(means);
  bool shared = true;
  for (double F : {exact.geoF, exact.strF}) {
    if (std::abs(F - exact.critical) <= 0.1 * exact.critical) return std::nullopt;
    shared = shared && F < exact.critical;
  }
  return shared;
}

TEST_F(MeansListWindowTest, CommonMeanTestGivesCombinedMeansWithAnOddPlaneCountTheirExactVerdict) {
  // A combined mean counts a plane one half: nine lines and a plane make N 9.5, which the means
  // file writes as 10. Means of every combined kind, written to a means file as the list saves
  // them, read back and tested: the verdict is that of the means as computed.
  struct Kind {
    const char* name;
    bool hemisphere, arcs;
  } kinds[] = {{"Fisher Line+Plane", false, false},
               {"Fisher Line+Arc", false, true},
               {"Fisher Hemisp. Line+Plane", true, false},
               {"Fisher Hemisp. Line+Arc", true, true}};
  struct Case {
    const char* rule;
    int lines, planes;
    std::vector<double> declinations;
  } cases[] = {
      {"9 lines and a plane, two means 3 degrees apart", 9, 1, {20, 23}},
      {"9 lines and a plane, two means 8 degrees apart", 9, 1, {20, 28}},
      {"4 lines and a plane, two means 12 degrees apart", 4, 1, {20, 32}},
      {"9 lines and a plane, three means 2 degrees apart", 9, 1, {20, 22, 24}},
      {"9 lines and a plane, three means 10 degrees apart", 9, 1, {20, 30, 40}},
      {"5 lines and 3 planes, three means 6 degrees apart", 5, 3, {20, 26, 32}},
  };
  int verdicts[2] = {0, 0};
  for (const Kind& kind : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << kind.name << ", " << c.rule);
      std::vector<meanDirection> computed;
      std::string file;
      std::vector<int> rows;
      for (double declination : c.declinations) {
        meanDirection m;
        ASSERT_TRUE(MeanStats::fishLinePl(m, fitsAbout(declination, c.lines, c.planes),
                                          kind.hemisphere, kind.arcs));
        ASSERT_EQ(m.type, kind.name);
        ASSERT_EQ(m.nUsed, c.lines + 0.5 * c.planes);
        m.sourceType = "L";
        m.localityAbbrev = "SITE";
        computed.push_back(m);
        file += record(m, "#!Prefs,0,0,0,0,0,0,0");
        rows.push_back(int(rows.size()));
      }
      const std::optional<bool> shared = exactVerdict(computed);
      ASSERT_TRUE(shared.has_value()) << "a ratio clear of the critical value";
      ++verdicts[*shared];
      expectCommonMeanMessages(file, int(rows.size()),
                               {{c.rule, rows, commonMeanVerdict(*shared)}});
    }
  }
  EXPECT_GT(verdicts[0], 0);
  EXPECT_GT(verdicts[1], 0);
}

TEST_F(MeansListWindowTest,
       CommonMeanTestGivesTheSameMeanTwiceNoVerdictThoughItsKappaFillsItsField) {
  // A Fisher mean of six identical directions: R 6 = N, kappa too large for its field (99999).
  // Selected twice, the spread between the two is no spread, whatever rounding leaves of it in
  // any direction: 0 / 0, which gets no verdict.
  const std::string noSpread =
      "The test for a common mean compares the spread between the means with the spread within "
      "them: it cannot be computed for these means, which show neither (the R of each is its N, "
      "and they point one way).";
  for (const auto& [dec, inc] : {std::pair{0.0, -70.5}, std::pair{11.8, 50.6}}) {
    SCOPED_TRACE(testing::Message() << dec << " / " << inc);
    meanDirection m;
    ASSERT_TRUE(MeanStats::fisher(
        m, testsupport::sameInBothFrames(
               {{dec, inc}, {dec, inc}, {dec, inc}, {dec, inc}, {dec, inc}, {dec, inc}})));
    m.sourceType = "L";
    m.localityAbbrev = "SITE";
    std::string file;
    for (int k = 0; k < 3; ++k) file += record(m, "#!Prefs,0,0,0,0,0,0,0");
    ASSERT_NE(file.find("99999 99999  6.0"), std::string::npos) << file;
    expectCommonMeanMessages(
        file, 3, {{"the same mean twice", {0, 1}, noSpread}, {"three times", {0, 1, 2}, noSpread}});
  }
}

TEST_F(MeansListWindowTest, CommonMeanTestOfThreeMeansNamesTheMeansItCannotWeigh) {
  // Three means or more need each one's N - R, which only a kappa gives back from a row's text:
  // a Bingham mean (two negative concentrations, R written as N) and a mean typed in (N, R and
  // kappa 0) are named, and there is no verdict. Three Fisher means get theirs.
  auto fisherAt = [](double declination, const char* id) {
    meanDirection m;
    EXPECT_TRUE(MeanStats::fisher(m, fitsAbout(declination, 10, 0)));
    m.sourceType = "L";
    m.localityAbbrev = "SITE";
    m.userAbbrev = id;
    return m;
  };
  meanDirection bingham;
  ASSERT_TRUE(MeanStats::bingstat(bingham, fitsAbout(21, 4, 0), 0));
  bingham.sourceType = "L";
  bingham.localityAbbrev = "SITE";
  bingham.userAbbrev = "b1";
  bingham.userComment = "lines";
  const std::string file = record(fisherAt(20, "f1"), "#!Prefs,0,0,0,0,0,0,0") +
                           record(fisherAt(21, "f2"), "#!Prefs,0,0,0,0,0,0,0") +
                           record(fisherAt(22, "f3"), "#!Prefs,0,0,0,0,0,0,0") +
                           record(bingham, "#!Prefs,0,0,0,0,0,0,0") +
                           record(fisherMeanEnteredByHand(), "#!Prefs,0,0,0,0,0,0,0");
  const std::string needs =
      "The test for a common mean of three or more means needs each mean's N - R, which only its "
      "kappa recovers from its text: it cannot weigh ";
  const std::vector<CommonMeanCase> cases = {
      {"two Fisher means and a Bingham mean",
       {0, 1, 3},
       needs + "SITE BLL b1 (lines), which has none."},
      {"two Fisher means and a mean typed in", {0, 4, 1}, needs + "vell FNL h1, which has none."},
      {"a Bingham mean and a mean typed in among four",
       {0, 1, 3, 4},
       needs + "SITE BLL b1 (lines) and vell FNL h1, which have none."},
      {"three Fisher means", {0, 1, 2}, "these populations share a common mean direction"},
  };
  expectCommonMeanMessages(file, 5, cases);
}

}  // namespace
