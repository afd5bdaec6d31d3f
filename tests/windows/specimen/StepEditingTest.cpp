// Editing a specimen's steps in its list window: Copy puts step lines on the clipboard, Paste
// inserts them as new steps worked out for this specimen, Cut removes the selected steps after
// asking (both refused on APP and JRA sites, whose files keep every measurement), and the Edit
// and File items follow what the window and the clipboard hold.

#include "windows/specimen/SampleListTestSupport.h"

#include "app/MenuItems.h"
#include "core/Angles.h"
#include "core/Globals.h"
#include "core/LabFileEdits.h"
#include "formats/TwoGFixtures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace specimentest {
namespace {

using Log = std::vector<std::string>;
using States = std::vector<long long>;

class StepEditingTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    registerRecordingDependants();
    site = open(citSite("Site",
                        {{"S1", citSpecimen("S1", errors(10))},
                         {"S2", citSpecimen("S2", errors(5), {30, 40, 120, 30})},
                         {"S3", citSpecimen("S3", errors(5))}},
                        12));
    w = openSpecimen(site, "S1");
    ASSERT_TRUE(w);
  }
  void toFront(SampleListWindow* window) {
    WindowRegistry::instance().bringToFront(window);
    ASSERT_EQ(app->frontWindow(), window);
  }
  bool enabled(QAction* item) {
    app->EnableMenuItems();
    return item->isEnabled();
  }
  static void setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
  }
  static std::string clipboard() {
    return QGuiApplication::clipboard()->text().toLatin1().toStdString();
  }
  static std::string text(const SampleListWindow* window, long long step) {
    return window->thisSample().measure[static_cast<std::size_t>(step)]->text;
  }

  SiteWindow* site = nullptr;
  QPointer<SampleListWindow> w;
};

// Copy writes the selected steps in step order, one 84-column line each, every line ended;
// the clipboard carries line feeds. The origin is never copied; with nothing selected the
// clipboard is emptied.
TEST_F(StepEditingTest, CopyPutsTheSelectedStepLinesOnTheClipboard) {
  w->changeState(5, 2);
  w->changeState(2, 2);
  w->changeState(11, 2);  // the origin
  EXPECT_EQ(w->copySelected(), 2);
  EXPECT_EQ(clipboard(), text(w, 2) + "\n" + text(w, 5) + "\n");
  EXPECT_EQ(text(w, 2).size(), 84u);
  // Copy changes nothing of the window.
  EXPECT_FALSE(w->isChanged);
  EXPECT_EQ(selectedRows(w), (std::vector<int>{1, 4, 10}));

  w->changeState(2, 1);
  w->changeState(5, 1);
  w->changeState(11, 1);
  toFront(w);
  app->routeCommand("EditCopy");
  EXPECT_EQ(clipboard(), "");
}

// With step 4 the last selected of ten measured steps, two pasted lines become steps 5 and 6:
// the later steps move on with their states, the origin becomes step 13, every row is
// lettered again, the pasted steps are shown and worked out for this specimen from their core
// columns, the window is marked changed and each dependant reloads once.
TEST_F(StepEditingTest, PastedLinesBecomeStepsAfterTheLastSelectedOne) {
  SampleListWindow* other = openSpecimen(site, "S2");
  ASSERT_TRUE(other);
  other->changeState(1, 2);
  other->changeState(3, 2);
  ASSERT_EQ(other->copySelected(), 2);

  EXPECT_TRUE(w->OpenOrthoWindow());
  EXPECT_TRUE(w->OpenEQareaWindow());
  EXPECT_TRUE(w->OpenJJ0Window());
  EXPECT_FALSE(w->OpenCurrentFitWindow());
  w->changeState(2, 2);
  w->changeState(4, 2);
  w->changeState(8, 0);
  log.clear();
  toFront(w);
  ASSERT_TRUE(enabled(MenuItems::EditPaste()));
  app->routeCommand("EditPaste");

  ASSERT_EQ(w->thisSample().numSteps, 13);
  ASSERT_EQ(rowCount(w), 13);
  EXPECT_EQ(states(w), (States{1, 2, 1, 2, 1, 1, 1, 1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(row(w, 12), "M Origin");
  for (int r = 0; r < 13; ++r)
    EXPECT_EQ(row(w, r),
              QString(QChar('A' + r)) + " " + QString::fromLatin1(text(w, r + 1).c_str()));
  // The pasted steps: identifiers and core directions of S2's steps 1 and 3, the other
  // directions from this specimen's orientation (its declination is the site's 12).
  const Sample& s = w->thisSample();
  for (auto [step, from] : {std::pair{5, 1}, std::pair{6, 3}}) {
    SCOPED_TRACE(step);
    const demagStep& pasted = *s.measure[step];
    const demagStep& source = *other->thisSample().measure[from];
    EXPECT_EQ(pasted.id, source.id);
    EXPECT_EQ(pasted.coreDec, source.coreDec);
    EXPECT_EQ(pasted.coreInc, source.coreInc);
    const myVector geo =
        s.core2geo(pasted.coreDec, pasted.coreInc, s.plateStr, s.plateDip, 12, false);
    EXPECT_EQ(pasted.geoDec, Utilities::decRound(geo.declination()));
    EXPECT_EQ(pasted.geoInc, Utilities::decRound(geo.inclination()));
    EXPECT_NE(pasted.geoDec, source.geoDec);  // S2's core plate is turned another way
  }
  // The steps keep their states and the rows show them: B and D selected, J hidden.
  EXPECT_EQ(selectedRows(w), (std::vector<int>{1, 3}));
  EXPECT_TRUE(italic(w, 9));
  expectRowsShowStates(w);
  EXPECT_TRUE(w->isChanged);
  EXPECT_TRUE(w->isModified());
  EXPECT_EQ(log, (Log{"Ortho reload", "EQarea reload", "CurrentFit reload", "JJ0 reload"}));
  // Nothing is written until the specimen is saved.
  EXPECT_FALSE(fs::exists(dir / "Site" / "S1-old"));
}

// Paste is offered while every line that a line end closes is a step line. The clipboard
// carries line feeds, and CR and CR-LF texts are taken as well; the lines Copy writes (and
// laboratory CIT lines) have the moment's exponent at column 36 and pass, a three-digit
// exponent running into column 40 does not.
TEST_F(StepEditingTest, PasteIsOfferedOnlyForStepLines) {
  const std::string line = text(w, 1);
  const std::string real =
      "NRM    085.0  56.1 085.0  56.1 9.06E-05 002.1 203.3  41.9 0.088765 0.281465 0.178830";
  const std::string threeDigits =
      "TT 475 352.6 -77.8 352.6 -77.8 5.92e-007  10.5 057.4 -01.1 0.123456 0.123456 0.123456";
  std::string fourthPointAt30 = line;
  fourthPointAt30[28] = '0';
  fourthPointAt30[29] = '.';
  struct Case {
    const char* rule;
    std::string clipboard;
    bool offered;
  };
  const Case cases[] = {
      {"no text", "", false},
      {"one line without a line end", line, false},
      {"two copied lines, line feeds", line + "\n" + line + "\n", true},
      {"carriage returns", line + "\r" + real + "\r", true},
      {"carriage returns and line feeds", line + "\r\n" + real + "\r\n", true},
      {"the text after the last line end is not looked at", line + "\nnot a step", true},
      {"a line that is no step line", line + "\nnot a step\n", false},
      {"a three-digit exponent", threeDigits + "\n", false},
      {"the fourth point at column 30", fourthPointAt30 + "\n", false},
  };
  toFront(w);
  for (const Case& c : cases) {
    setClipboard(c.clipboard);
    EXPECT_EQ(enabled(MenuItems::EditPaste()), c.offered) << c.rule;
    // Paste takes only what it is offered.
    const long long before = w->thisSample().numSteps;
    w->_EditPaste_Action();
    EXPECT_EQ(w->thisSample().numSteps > before, c.offered) << c.rule;
  }
}

// A change of the clipboard brings the items up to date at once, so that Ctrl+V acts on what
// the clipboard holds now.
TEST_F(StepEditingTest, AClipboardChangeUpdatesPaste) {
  toFront(w);
  setClipboard("nothing to paste");
  app->EnableMenuItems();
  EXPECT_FALSE(MenuItems::EditPaste()->isEnabled());
  setClipboard(text(w, 1) + "\n");
  EXPECT_TRUE(MenuItems::EditPaste()->isEnabled());
  setClipboard("nothing to paste");
  EXPECT_FALSE(MenuItems::EditPaste()->isEnabled());
}

// Cut copies the selected steps, warns about the fits and asks, naming how many; after "Cut"
// the rest are lettered again in plain rows and the window is marked changed; "Cancel" leaves
// the specimen but the copy stays on the clipboard. Only the origin selected: nothing asked.
TEST_F(StepEditingTest, CuttingSelectedSteps) {
  SampleListWindow* six = openSpecimen(site, "S3");  // A-E and the origin
  ASSERT_TRUE(six);
  const std::string b = text(six, 2);
  const std::string d = text(six, 4);
  const std::string e = text(six, 5);
  const std::string question =
      "Warning: This will mess up IDs used in any existing least-squares fits for this sample" +
      Utilities::eof_all + "Cut 2 steps?";

  six->changeState(2, 2);
  six->changeState(4, 2);
  six->changeState(3, 0);
  events.answers = {Prompter::Answer::Cancel};
  six->_EditCut_Action();
  EXPECT_EQ(events.questions, std::vector<std::string>{question});
  EXPECT_EQ(events.captions, std::vector<std::string>{"Cut/Cancel"});
  EXPECT_EQ(six->thisSample().numSteps, 6);
  EXPECT_FALSE(six->isChanged);
  EXPECT_EQ(clipboard(), b + "\n" + d + "\n");

  EXPECT_TRUE(six->OpenOrthoWindow());
  log.clear();
  events.answers = {Prompter::Answer::OK};
  toFront(six);
  app->routeCommand("EditCut");
  ASSERT_EQ(rowCount(six), 4);
  EXPECT_EQ(six->thisSample().numSteps, 4);
  EXPECT_EQ(row(six, 2), "C " + QString::fromLatin1(e.c_str()));
  EXPECT_EQ(row(six, 3), "D Origin");
  EXPECT_EQ(states(six), (States{1, 0, 1, 1}));
  // The hidden step's row stays grey and italic.
  EXPECT_TRUE(italic(six, 1));
  EXPECT_TRUE(selectedRows(six).empty());
  expectRowsShowStates(six);
  EXPECT_TRUE(six->isChanged);
  EXPECT_TRUE(six->isModified());
  EXPECT_EQ(log, Log{"Ortho reload"});

  events.questions.clear();
  six->changeState(4, 2);
  six->_EditCut_Action();
  EXPECT_TRUE(events.questions.empty());
  EXPECT_EQ(six->thisSample().numSteps, 4);
  EXPECT_EQ(on(six, 4), 2);
}

// Whenever Paste or Cut lists the steps again, each row shows the state its step holds, and no
// step's state changes by a paste: a selected step's row stays selected (the origin's too,
// which Cut never takes) and a hidden step's row stays italic, so that the next Copy, Cut or
// Paste takes what the list shows.
TEST_F(StepEditingTest, AListedAgainShowsTheStatesOfItsSteps) {
  SampleListWindow* other = openSpecimen(site, "S2");
  ASSERT_TRUE(other);
  other->changeState(2, 2);
  ASSERT_EQ(other->copySelected(), 1);
  struct Case {
    const char* rule;
    const char* command;
    States before;
    States after;
  };
  const Case cases[] = {
      {"a paste after the last selected step", "EditPaste", States{1, 2, 0, 1, 1, 1, 1, 1, 1, 2, 2},
       States{1, 2, 0, 1, 1, 1, 1, 1, 1, 2, 1, 2}},
      {"a paste with the origin alone selected", "EditPaste",
       States{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, States{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
      {"a cut of the selected steps, the origin staying", "EditCut",
       States{1, 2, 0, 1, 2, 1, 1, 1, 1, 1, 2}, States{1, 0, 1, 1, 1, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // A fresh S1 in the window, then the states.
    w->LoadSampleFromFile(toQString(dir / "Site" / "S1"), site);
    ASSERT_EQ(w->thisSample().numSteps, static_cast<long long>(c.before.size()));
    for (std::size_t k = 0; k < c.before.size(); ++k)
      w->changeState(static_cast<long long>(k + 1), c.before[k]);
    other->copySelected();
    events.answers = {Prompter::Answer::OK};
    toFront(w);
    app->routeCommand(c.command);
    EXPECT_EQ(states(w), c.after);
    expectRowsShowStates(w);
  }
}

// The user's road on a copy of the real site bl9-1: in BL9001-1 B (AF 100) typed and copied; in
// BL9002-1 C (AF 200) typed and the step pasted, twice. The list shows C selected all along and
// each paste goes in right after it, as the list says; G typed adds G to what the list shows,
// and Cut asks about and removes exactly the two steps shown; pasting them back, nothing being
// selected, puts them before the origin.
TEST_F(StepEditingTest, WhatTheListShowsSelectedIsWhatPasteAndCutTake) {
  if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata";
  SiteWindow* bl9 = open(copyTestSite("bl9-1") / "bl9-1.sam");
  SampleListWindow* from = openSpecimen(bl9, "BL9001-1");
  ASSERT_TRUE(from);
  auto typeIn = [](SampleListWindow* window, const char* keys) {
    QTest::keyClicks(window->DemagList(), keys);
  };
  auto ids = [](const SampleListWindow* window) {
    std::vector<std::string> out;
    for (long long n = 1; n <= window->thisSample().numSteps; ++n)
      out.push_back(window->thisSample().measure[static_cast<std::size_t>(n)]->id);
    return out;
  };
  auto shown = [&ids](const SampleListWindow* window) {
    std::vector<std::string> out;
    for (int r : selectedRows(window)) out.push_back(ids(window)[static_cast<std::size_t>(r)]);
    return out;
  };
  using Ids = std::vector<std::string>;

  typeIn(from, "B");
  toFront(from);
  app->routeCommand("EditCopy");
  ASSERT_EQ(clipboard().substr(0, 6), "AF 100");

  SampleListWindow* into = openSpecimen(bl9, "BL9002-1");
  ASSERT_TRUE(into);
  typeIn(into, "C");
  toFront(into);
  ASSERT_TRUE(enabled(MenuItems::EditPaste()));
  app->routeCommand("EditPaste");
  EXPECT_EQ(shown(into), Ids{"AF 200"});
  expectRowsShowStates(into);
  EXPECT_TRUE(enabled(MenuItems::EditCut()));
  app->routeCommand("EditPaste");
  EXPECT_EQ(ids(into), (Ids{"AF    ", "AF 100", "AF 200", "AF 100", "AF 100", "AF 300", "AF 450",
                            "AF 600", "AF 800", "ORIGIN"}));
  EXPECT_EQ(shown(into), Ids{"AF 200"});
  expectRowsShowStates(into);

  typeIn(into, "G");
  EXPECT_EQ(shown(into), (Ids{"AF 200", "AF 450"}));
  events.answers = {Prompter::Answer::OK};
  app->routeCommand("EditCut");
  EXPECT_EQ(events.questions,
            std::vector<std::string>{
                "Warning: This will mess up IDs used in any existing least-squares fits for this "
                "sample" +
                Utilities::eof_all + "Cut 2 steps?"});
  EXPECT_EQ(ids(into),
            (Ids{"AF    ", "AF 100", "AF 100", "AF 100", "AF 300", "AF 600", "AF 800", "ORIGIN"}));
  EXPECT_TRUE(shown(into).empty());
  expectRowsShowStates(into);

  app->routeCommand("EditPaste");
  EXPECT_EQ(ids(into), (Ids{"AF    ", "AF 100", "AF 100", "AF 100", "AF 300", "AF 600", "AF 800",
                            "AF 200", "AF 450", "ORIGIN"}));
  expectRowsShowStates(into);
}

// On an APP or a JRA site Cut and Paste of steps are refused with the message, since the
// laboratory's file keeps every measurement as measured (its writer adds and removes no line);
// the items stay offered so that the refusal explains itself. The specimen, its rows, the
// clipboard and the file are as they were, and the window holds nothing to save.
TEST_F(StepEditingTest, CutAndPasteAreRefusedWhereTheLaboratorysFileKeepsEveryStep) {
  for (const LabSite& lab : {appSite(), jraSite()}) {
    SCOPED_TRACE(lab.tag);
    fs::path data;
    SampleListWindow* s1 = openSpecimen(openLabSite(lab, data), "S1");
    ASSERT_TRUE(s1);
    const std::string file = testsupport::readFile(data);
    QStringList before;
    for (int r = 0; r < rowCount(s1); ++r) before << row(s1, r);
    const long long steps = s1->thisSample().numSteps;
    events.messages.clear();
    events.questions.clear();

    setClipboard("held before");
    s1->changeState(1, 2);
    toFront(s1);
    ASSERT_TRUE(enabled(MenuItems::EditCut()));
    app->routeCommand("EditCut");
    EXPECT_EQ(events.messages, std::vector<std::string>{
                                   LabFileEdits::refusal(lab.type, LabFileEdits::Edit::CutSteps)});
    EXPECT_TRUE(events.questions.empty());
    EXPECT_EQ(clipboard(), "held before");

    events.messages.clear();
    setClipboard(text(w, 1) + "\n");
    ASSERT_TRUE(enabled(MenuItems::EditPaste()));
    app->routeCommand("EditPaste");
    EXPECT_EQ(events.messages, std::vector<std::string>{LabFileEdits::refusal(
                                   lab.type, LabFileEdits::Edit::PasteSteps)});

    EXPECT_EQ(s1->thisSample().numSteps, steps);
    EXPECT_EQ(on(s1, 1), 2);  // the selection stands
    for (int r = 0; r < rowCount(s1); ++r) EXPECT_EQ(row(s1, r), before.value(r)) << r;
    EXPECT_EQ(rowCount(s1), before.size());
    EXPECT_FALSE(s1->isChanged);
    EXPECT_FALSE(s1->isModified());
    EXPECT_EQ(testsupport::readFile(data), file);
    EXPECT_FALSE(fs::exists(data.string() + "-old"));
    s1->close();
  }
}

// A CIT and a 2G site write their files whole: Cut and Paste go ahead there as before, with
// the cut's question and no other message.
TEST_F(StepEditingTest, CitAnd2GSitesStillCutAndPaste) {
  std::vector<std::pair<const char*, SampleListWindow*>> windows = {{"CIT", w}};
  if (!testsupport::testDataDir().empty()) {
    fs::path copy;
    windows.push_back(
        {"2G",
         openSpecimen(open2GSite(twog::realFile("Kodama/165A.dat"), "Kodama", copy), "165A.dat")});
  }
  for (auto [kind, window] : windows) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(window);
    const long long steps = window->thisSample().numSteps;
    const std::string second = window->thisSample().measure[2]->id;
    events.messages.clear();
    events.questions.clear();
    events.answers = {Prompter::Answer::OK};
    window->changeState(2, 2);
    toFront(window);
    app->routeCommand("EditCut");
    EXPECT_EQ(events.questions.size(), 1u);
    EXPECT_EQ(window->thisSample().numSteps, steps - 1);
    EXPECT_NE(window->thisSample().measure[2]->id, second);
    ASSERT_TRUE(enabled(MenuItems::EditPaste()));
    app->routeCommand("EditPaste");
    EXPECT_EQ(window->thisSample().numSteps, steps);
    EXPECT_TRUE(window->isChanged);
    EXPECT_TRUE(events.messages.empty());
  }
}

// A step pasted into a 2G specimen keeps the time its text gives after the thirteenth value,
// whatever its length, and a save writes that time into the step's record of the .DAT file,
// padded with NULs: never the step's own values. Each case pastes after the last measured step
// of a copy of the real Kodama/165A.dat, saves it and reads the file's last record.
TEST_F(StepEditingTest, APasted2GStepsTimeReachesItsFile) {
  if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata";
  fs::path dat;
  SampleListWindow* twoG =
      openSpecimen(open2GSite(twog::realFile("Kodama/165A.dat"), "Kodama", dat), "165A.dat");
  ASSERT_TRUE(twoG);
  const std::string fileTime = twoG->thisSample().measure[2]->time;
  ASSERT_EQ(fileTime.size(), 18u);
  const std::string columns = text(w, 1);  // an 84-column line of the CIT specimen S1

  auto lastMeasured = [&] { return twoG->thisSample().numSteps - 1; };
  auto copyStep = [&](SampleListWindow* window, long long step) {
    window->changeState(step, 2);
    toFront(window);
    app->routeCommand("EditCopy");
    window->changeState(step, 1);
  };
  struct Case {
    const char* rule;
    std::function<void()> fillClipboard;
    std::string time;
  };
  const Case cases[] = {
      {"a step read from the file keeps its 18 characters", [&] { copyStep(twoG, 2); }, fileTime},
      {"a step that came from a CIT specimen has no time to give",
       [&] {
         copyStep(w, 1);
         toFront(twoG);
         app->routeCommand("EditPaste");  // it arrives without a time
         copyStep(twoG, lastMeasured());
       },
       ""},
      {"a short time", [&] { setClipboard(columns + " 1 2 3 4 5 6 7 8 9 10 11 12 13 13:20\n"); },
       "13:20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    c.fillClipboard();
    toFront(twoG);
    ASSERT_TRUE(enabled(MenuItems::EditPaste()));
    app->routeCommand("EditPaste");
    EXPECT_EQ(twoG->thisSample().measure[static_cast<std::size_t>(lastMeasured())]->time, c.time);
    app->routeCommand("FileSaveAs");
    ASSERT_FALSE(twoG->isChanged);
    const std::string bytes = testsupport::readFile(dat);
    const twog::Walk walk = twog::walk(bytes);
    ASSERT_EQ(static_cast<long long>(walk.records.size()), lastMeasured());
    EXPECT_EQ(bytes.substr(walk.records.back() + twog::kRecTime, 18), twog::nulField(c.time, 18));
  }
}

// The items of the list window: Save only while there is something to save, Cut and Copy
// while a row is selected (not a step's state), Edit Sample..., Next and Previous and Close,
// Export... and the site's fit list and locality window, and a new fit through the site.
TEST_F(StepEditingTest, TheItemsFollowTheWindow) {
  toFront(w);
  app->EnableMenuItems();
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");
  EXPECT_FALSE(MenuItems::FileSaveAs()->isEnabled());
  EXPECT_EQ(MenuItems::EditSample()->text(), "Edit Sample...");
  EXPECT_TRUE(MenuItems::EditSample()->isEnabled());
  for (QAction* item : {MenuItems::SampleNextSample(), MenuItems::SamplePreviousSample(),
                        MenuItems::FileClose(), MenuItems::WindowLSQList(), MenuItems::FileExport(),
                        MenuItems::WindowLocalityEqualArea(), MenuItems::SampleLSQFit()})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  EXPECT_FALSE(MenuItems::EditCut()->isEnabled());
  EXPECT_FALSE(MenuItems::EditCopy()->isEnabled());

  w->changeState(3, 2);
  EXPECT_TRUE(enabled(MenuItems::EditCut()));
  EXPECT_TRUE(enabled(MenuItems::EditCopy()));
  w->copySelected();
  app->routeCommand("EditPaste");
  ASSERT_TRUE(w->isChanged);
  // After a paste step 3 is still selected and its row shows it: Cut and Copy stay offered.
  EXPECT_EQ(on(w, 3), 2);
  EXPECT_EQ(selectedRows(w), std::vector<int>{2});
  EXPECT_TRUE(enabled(MenuItems::EditCut()));
  EXPECT_TRUE(MenuItems::EditCopy()->isEnabled());
  EXPECT_TRUE(MenuItems::FileSaveAs()->isEnabled());

  app->routeCommand("FileSaveAs");
  EXPECT_FALSE(w->isChanged);
  EXPECT_FALSE(w->isModified());
  EXPECT_FALSE(enabled(MenuItems::FileSaveAs()));

  // The site window gives the shared items its own captions again.
  WindowRegistry::instance().bringToFront(site);
  app->EnableMenuItems();
  EXPECT_EQ(MenuItems::EditSample()->text(), "Edit Locality");
}

}  // namespace
}  // namespace specimentest
