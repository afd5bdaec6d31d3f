// A new magnetic declination of a CIT site carried into its files: every specimen file, the
// fits (the open fit list or the .LSQ on disk) and last the .SAM; the open specimen windows of
// the site read their files back.

#include "core/FixedColumns.h"
#include "core/LSQStep.h"
#include "formats/CitFile.h"
#include "formats/SamFile.h"
#include "windows/fits/FitListModel.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/specimen/SampleListTestSupport.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>

using namespace specimentest;

namespace {

// The lines of a text file, whatever its line ends; the empty piece after a last line end is
// dropped, empty lines inside are kept.
std::vector<std::string> fileLines(const fs::path& file) {
  std::string text = testsupport::readFile(file);
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    joined += text[i] == '\r' ? '\n' : text[i];
  }
  std::vector<std::string> lines = testsupport::splitLines(joined, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A fit line of specimen X1 whose geographic and tilt-corrected declinations are both dec.
std::string fitLine(double dec) {
  LSQStep fit = LSQStep::fromLine("X1            L      350.0  10.0 340.0   5.0 A-C     3   1.0");
  fit.geoDec = fit.strDec = dec;
  fit.rebuildText();
  return fit.text;
}

// A CIT specimen whose steps have these geographic (and tilt-corrected) declinations.
std::string specimenWith(const std::string& name, const std::vector<double>& decs,
                         double plateStr = 0) {
  auto f = [](double v) { return rightAlign(NumberText::format(v, "-###.0"), 6); };
  std::vector<std::string> lines = {
      leftAlign(name, 13) + " hand-made",
      rightAlign("0.0", 7) + f(plateStr) + f(60) + f(0) + f(0) + f(11)};
  for (std::size_t k = 0; k < decs.size(); ++k)
    lines.push_back(stepLine("TT " + std::to_string(10 * (k + 1)), decs[k], 20.0));
  return testsupport::joinLines(lines, "\r\n");
}

class DeclinationChange : public SampleListTest {
 protected:
  // A CIT site SITE.SAM in its own folder, declared at this declination, listing the
  // specimens, with a fit file of these lines when any are given.
  fs::path site(const std::string& folder,
                const std::vector<std::pair<std::string, std::string>>& specimens,
                double declination, const std::vector<std::string>& fits = {}) {
    const fs::path where = dir / folder;
    fs::create_directories(where);
    std::vector<std::string> lines = {"CIT", "Hand-made locality", coordinates(declination)};
    for (const auto& [name, content] : specimens) {
      lines.push_back(siteRow(name));
      if (!content.empty()) testsupport::writeFile(where / name, content);
    }
    if (!fits.empty())
      testsupport::writeFile(where / "SITE.LSQ", testsupport::joinLines(fits, "\r") + "\r");
    return writeSite("SITE.SAM", lines, where);
  }

  // The specimen as its file now holds it, read with the site's declination.
  Sample readBack(const fs::path& file, double magdec) {
    Sample s;
    s.magdec = magdec;
    std::string error;
    EXPECT_TRUE(CitFile::load(s, file, theIoPorts(), &error)) << file << " " << error;
    return s;
  }

  // The declination field of the site file's coordinate line (columns 12-17).
  static std::string samDeclination(const fs::path& sam) {
    const std::vector<std::string> lines = fileLines(sam);
    return lines.size() > 2 ? FixedColumns::mid(lines[2], 12, 6) : std::string();
  }
  static std::string declinationField(double dec) {
    return rightAlign(NumberText::format(dec, "-###.0"), 6);
  }
};

struct TurnCase {
  double oldDec;
  double newDec;
  double declination;  // of every step and fit
  double shifted;
  const char* rule;
};

// The difference turns every step and fit declination, which is brought into 0-360 by as
// many turns as it takes.
const TurnCase kTurns[] = {
    {0.0, 20.0, 350.0, 10.0, "past 360 comes down once"},
    {10.0, 0.0, 5.0, 355.0, "below 0 goes up once"},
    {0.0, 20.0, 340.0, 360.0, "exactly 360 stays 360"},
    {-300.0, 300.0, 350.0, 230.0, "past two turns comes down twice"},
    {300.0, -300.0, 10.0, 130.0, "below 0 by more than a turn goes up twice"},
};

}  // namespace

TEST_F(DeclinationChange, StepsFitsAndTheSiteFileTurnByTheDifference) {
  int run = 0;
  for (const TurnCase& c : kTurns) {
    const std::string folder = "run" + std::to_string(run++);
    const fs::path sam = site(folder, {{"S1", specimenWith("S1", {c.declination, 100.0})}},
                              c.oldDec, {fitLine(c.declination)});
    const std::string samBefore = testsupport::readFile(sam);
    SiteWindow* w = open(sam);
    ASSERT_TRUE(w->changeMagDec(c.newDec)) << c.rule;

    const Sample s = readBack(sam.parent_path() / "S1", c.newDec);
    ASSERT_EQ(s.numSteps, 3) << c.rule;
    EXPECT_DOUBLE_EQ(s.measure[1]->geoDec, c.shifted) << c.rule;
    EXPECT_DOUBLE_EQ(s.measure[1]->strDec, c.shifted) << c.rule;
    // Inclinations and core directions are no part of the change.
    EXPECT_DOUBLE_EQ(s.measure[1]->geoInc, 20.0) << c.rule;
    EXPECT_DOUBLE_EQ(s.measure[1]->coreDec, c.declination) << c.rule;

    const LSQStep fit = LSQStep::fromLine(fileLines(sam.parent_path() / "SITE.LSQ").at(0));
    EXPECT_DOUBLE_EQ(fit.geoDec, c.shifted) << c.rule;
    EXPECT_DOUBLE_EQ(fit.strDec, c.shifted) << c.rule;

    // The site file carries the new declination; its old version is kept.
    EXPECT_EQ(samDeclination(sam), declinationField(c.newDec)) << c.rule;
    EXPECT_EQ(testsupport::readFile(sam.string() + "-old"), samBefore) << c.rule;
    EXPECT_EQ(w->site().magdec, c.newDec) << c.rule;
    EXPECT_FALSE(w->site().isChanged) << c.rule;
    EXPECT_FALSE(w->isModified()) << c.rule;
    w->close();
  }
  EXPECT_TRUE(events.messages.empty());
}

// The strikes are stored relative to magnetic north, and every transform adds the site's
// declination to them: a new declination leaves them as they were.
TEST_F(DeclinationChange, TheStoredStrikesStayRelativeToMagneticNorth) {
  const fs::path sam = site("S", {{"S1", specimenWith("S1", {100.0}, 355.0)}}, 0.0);
  SiteWindow* w = open(sam);
  ASSERT_TRUE(w->changeMagDec(10.0));
  const Sample s = readBack(sam.parent_path() / "S1", 10.0);
  EXPECT_EQ(s.plateStr, 355.0f);
  EXPECT_EQ(s.bedStr, 0.0);
}

TEST_F(DeclinationChange, AClosedFitFileIsRewrittenKeepingThePreviousAsItsBackup) {
  const std::string line = "X1            L      350.0  10.0 340.0   5.0 A-C     3   1.0";
  const std::string other = "X2            L       5.0  -3.0  12.0   4.0 B-F     5   2.5";
  // Folder names that hold what the fit file's name is searched for must not matter.
  for (const std::string folder : {"plain", "a.LSQ b"}) {
    const fs::path sam = site(folder, {}, 0.0, {line + "   ", "", other});
    const fs::path where = sam.parent_path();
    const std::string before = testsupport::readFile(where / "SITE.LSQ");
    testsupport::writeFile(where / "SITEtmp.LST", "an older backup\r");
    fileOps.calls.clear();
    SiteWindow* w = open(sam);
    ASSERT_TRUE(w->changeMagDec(20.0)) << folder;

    // Only the two declination fields change; trailing blanks and empty lines go.
    const std::vector<std::string> lines = fileLines(where / "SITE.LSQ");
    ASSERT_EQ(lines.size(), 2u) << folder;
    EXPECT_EQ(lines[0], "X1            L       10.0  10.0 360.0   5.0 A-C     3   1.0") << folder;
    std::string turned = other;
    turned.replace(21, 5, " 25.0");
    turned.replace(32, 6, "  32.0");
    EXPECT_EQ(lines[1], turned) << folder;

    // The file as it was before the change is the one backup, as after a save of the list.
    EXPECT_EQ(testsupport::readFile(where / "SITEtmp.LST"), before) << folder;
    EXPECT_NE(std::find(fileOps.calls.begin(), fileOps.calls.end(), "remove SITEtmp.LST"),
              fileOps.calls.end())
        << folder << ": the older backup goes (no trash here)";
    EXPECT_FALSE(fs::exists(where / "SITE.LSQ-old")) << folder;
    w->close();
  }
}

TEST_F(DeclinationChange, AnOpenFitListIsTurnedSavedAndRebuilt) {
  const std::string line = "X1            L      350.0  10.0 340.0   5.0 A-C     3   1.0";
  const fs::path sam = site("S", {}, 0.0, {line});
  const fs::path fitFile = sam.parent_path() / "SITE.LSQ";
  SiteWindow* w = open(sam);
  ASSERT_TRUE(w->OpenLSQWindow());
  auto* list = qobject_cast<LSQListWindow*>(w->LSQwindow.data());
  ASSERT_NE(list, nullptr);
  // Unsaved edits of the list go out with the turned fits.
  list->LSQmeasure().fit(1).FitType = "L";
  list->markChanged();
  // The list is what is turned: the file on disk is not read again.
  const std::string listed = testsupport::readFile(fitFile);
  testsupport::writeFile(fitFile,
                         listed + "X9            L      100.0  10.0 100.0   5.0 A-C     3   1.0\r");
  const std::string onDisk = testsupport::readFile(fitFile);

  ASSERT_TRUE(w->changeMagDec(20.0));
  const std::string expected = "X1            L       10.0  10.0 360.0   5.0 A-C     3   1.0";
  EXPECT_EQ(fileLines(fitFile), std::vector<std::string>{expected});
  // The file it replaced stays as the list's backup.
  EXPECT_EQ(testsupport::readFile(sam.parent_path() / "SITEtmp.LST"), onDisk);
  EXPECT_EQ(list->rows()->cells(1)[4], FixedColumns::mid(expected, 21, 32));
  EXPECT_FALSE(list->hasChanged);
  EXPECT_FALSE(list->isModified());
  EXPECT_TRUE(events.messages.empty());
}

TEST_F(DeclinationChange, OpenSpecimensOfTheSiteReadTheirTurnedFilesBack) {
  registerRecordingDependants();
  const fs::path other = site("OTHER", {{"S3", specimenWith("S3", {200.0})}}, 0.0);
  const fs::path sam = site("S",
                            {{"S1", specimenWith("S1", {350.0})},
                             {"S2", specimenWith("S2", {100.0, 110.0})},
                             {"S3", specimenWith("S3", {300.0})}},
                            0.0);
  SiteWindow* otherSite = open(other);
  QPointer<SampleListWindow> otherS3 = openSpecimen(otherSite, "S3");
  ASSERT_TRUE(otherS3);
  SiteWindow* w = open(sam);
  QPointer<SampleListWindow> s1 = openSpecimen(w, "S1");
  QPointer<SampleListWindow> s2 = openSpecimen(w, "S2");
  ASSERT_TRUE(s1 && s2);
  ASSERT_TRUE(s1->OpenOrthoWindow());
  // An unsaved edit of a window goes out with the turned steps, and its mark is cleared.
  s2->thisSample().comment = "edited";
  s2->isChanged = true;
  s2->setModified(true);
  log.clear();

  ASSERT_TRUE(w->changeMagDec(20.0));
  ASSERT_TRUE(s1 && s2);
  EXPECT_DOUBLE_EQ(s1->thisSample().measure[1]->geoDec, 10.0);
  EXPECT_EQ(s1->thisSample().magdec, 20.0);
  EXPECT_DOUBLE_EQ(s2->thisSample().measure[1]->geoDec, 120.0);
  EXPECT_DOUBLE_EQ(s2->thisSample().measure[2]->geoDec, 130.0);
  EXPECT_EQ(s2->thisSample().comment, "edited");
  EXPECT_FALSE(s2->isChanged);
  EXPECT_FALSE(s2->isModified());
  // The rows show the steps read back.
  EXPECT_EQ(row(s1, 0).toStdString(), "A " + s1->thisSample().measure[1]->text);
  EXPECT_EQ(log, std::vector<std::string>{"Ortho reload"});

  // The site's S3 has no window of its own: its file is turned; the other site's is not.
  EXPECT_DOUBLE_EQ(readBack(sam.parent_path() / "S3", 20.0).measure[1]->geoDec, 320.0);
  ASSERT_TRUE(otherS3);
  EXPECT_DOUBLE_EQ(otherS3->thisSample().measure[1]->geoDec, 200.0);
  EXPECT_EQ(testsupport::readFile(other.parent_path() / "S3"), specimenWith("S3", {200.0}));
}

// The change reloads the site's own window of a specimen in place: a window of another
// folder's specimen of the same name, in front of it, neither takes its place nor is turned.
TEST_F(DeclinationChange, AWindowOfAnotherFoldersNamesakeIsLeftAsItIs) {
  const fs::path sam = site("S", {{"S3", specimenWith("S3", {300.0})}}, 0.0);
  const fs::path other = site("OTHER", {{"S3", specimenWith("S3", {200.0})}}, 0.0);
  SiteWindow* w = open(sam);
  QPointer<SampleListWindow> own = openSpecimen(w, "S3");
  SiteWindow* otherSite = open(other);
  QPointer<SampleListWindow> namesake = openSpecimen(otherSite, "S3");
  ASSERT_TRUE(own && namesake);
  ASSERT_NE(own, namesake);

  ASSERT_TRUE(w->changeMagDec(20.0));
  ASSERT_TRUE(own && namesake);
  EXPECT_TRUE(own->isVisible());
  EXPECT_EQ(own->mySiteWindow(), w);
  EXPECT_DOUBLE_EQ(own->thisSample().measure[1]->geoDec, 320.0);
  EXPECT_EQ(namesake->mySiteWindow(), otherSite);
  EXPECT_DOUBLE_EQ(namesake->thisSample().measure[1]->geoDec, 200.0);
  EXPECT_EQ(testsupport::readFile(other.parent_path() / "S3"), specimenWith("S3", {200.0}));
  EXPECT_TRUE(events.messages.empty());
}

TEST_F(DeclinationChange, EverySpecimenFileIsRewrittenKeepingItsOldVersion) {
  const std::string s1 = specimenWith("S1", {10.0});
  const std::string s2 = specimenWith("S2", {20.0});
  const std::string empty = specimenWith("EMPTY", {});
  const fs::path sam = site("S", {{"S1", s1}, {"GONE", ""}, {"EMPTY", empty}, {"S2", s2}}, 0.0);
  const fs::path where = sam.parent_path();
  SiteWindow* w = open(sam);
  ASSERT_TRUE(w->changeMagDec(5.0));

  for (const auto& [name, before] : {std::pair{"S1", s1}, std::pair{"S2", s2}}) {
    EXPECT_EQ(testsupport::readFile(where / (std::string(name) + "-old")), before) << name;
    Sample turned = readBack(where / name, 5.0);
    Sample original;
    original.magdec = 0.0;
    std::string error;
    ASSERT_TRUE(
        CitFile::load(original, where / (std::string(name) + "-old"), theIoPorts(), &error));
    original.fullname = name;
    for (long long n = 1; n < original.numSteps; ++n) {
      original.measure[n]->geoDec += 5.0;
      original.measure[n]->strDec += 5.0;
      original.measure[n]->rebuildText();
    }
    // What the CIT writer makes of the specimen turned in memory.
    ASSERT_TRUE(CitFile::saveCIT(original, dir / "made", theIoPorts(), error)) << error;
    EXPECT_EQ(testsupport::readFile(where / name), testsupport::readFile(dir / "made")) << name;
    EXPECT_DOUBLE_EQ(turned.measure[1]->geoDec, original.measure[1]->geoDec) << name;
  }
  // A specimen without step lines is left as it is, and the change goes on past it.
  EXPECT_EQ(testsupport::readFile(where / "EMPTY"), empty);
  EXPECT_FALSE(fs::exists(where / "EMPTY-old"));
  EXPECT_FALSE(fs::exists(where / "GONE"));
  EXPECT_EQ(events.messages, std::vector<std::string>{"No data for sample EMPTY"});
  EXPECT_EQ(samDeclination(sam), declinationField(5.0));
}

TEST_F(DeclinationChange, ARowNamingNoFileOfTheFolderIsPassedOver) {
  // A name with a folder in it names no file of the site's folder, even where one exists.
  fs::create_directories(dir / "S" / "sub");
  const std::string inside = specimenWith("X", {10.0});
  testsupport::writeFile(dir / "S" / "sub" / "X", inside);
  const fs::path sam = site("S", {{"sub/X", ""}, {"S1", specimenWith("S1", {10.0})}}, 0.0);
  SiteWindow* w = open(sam);
  ASSERT_TRUE(w->changeMagDec(5.0));
  EXPECT_EQ(testsupport::readFile(dir / "S" / "sub" / "X"), inside);
  EXPECT_DOUBLE_EQ(readBack(dir / "S" / "S1", 5.0).measure[1]->geoDec, 15.0);
}

struct StopCase {
  const char* failing;    // the FileOpsFake operation that fails
  const char* renameTo;   // a failing rename only to this name
  const char* copyTo;     // a failing copy only to this name
  bool withWindow;        // S1 open in a sample list window
  bool withList;          // the fit list open
  const char* stoppedAt;  // the file named in the message
  bool specimensTurned;   // the specimen files were rewritten before the stop
  const char* rule;
};

const StopCase kStops[] = {
    {"copy", "", "", false, false, "S1", false, "a specimen file that cannot be written"},
    {"copy", "", "", true, false, "S1", false, "an open specimen that cannot be saved"},
    {"copy", "", "S2copy", false, false, "S2", false,
     "the second specimen file, the first staying turned"},
    {"rename", "SITEtmp.LST", "", false, false, "SITE.LSQ", true,
     "a fit file that cannot be kept as the backup"},
    {"rename", "SITEtmp.LST", "", false, true, "SITE.LSQ", true,
     "an open fit list that cannot save"},
    {"rename", "SITE.SAM-old", "", false, false, "SITE.SAM", true, "the site file itself"},
};

TEST_F(DeclinationChange, AFileThatCannotBeWrittenStopsTheChangeWithOneMessage) {
  int run = 0;
  for (const StopCase& c : kStops) {
    const std::string folder = "run" + std::to_string(run++);
    const std::string s1 = specimenWith("S1", {10.0});
    const std::string s2 = specimenWith("S2", {20.0});
    const fs::path sam = site(folder, {{"S1", s1}, {"S2", s2}}, 0.0, {fitLine(30.0)});
    const fs::path where = sam.parent_path();
    const std::string samBefore = testsupport::readFile(sam);
    const std::string fitsBefore = testsupport::readFile(where / "SITE.LSQ");
    SiteWindow* w = open(sam);
    QPointer<SampleListWindow> window = c.withWindow ? openSpecimen(w, "S1") : nullptr;
    if (c.withList) {
      ASSERT_TRUE(w->OpenLSQWindow()) << c.rule;
    }
    events.messages.clear();

    fileOps.failing = {c.failing};
    fileOps.failRenameTo = c.renameTo;
    fileOps.failCopyTo = c.copyTo;
    EXPECT_FALSE(w->changeMagDec(10.0)) << c.rule;
    fileOps.failing.clear();
    fileOps.failRenameTo.clear();
    fileOps.failCopyTo.clear();

    ASSERT_EQ(events.messages.size(), 1u) << c.rule;
    const std::string& message = events.messages[0];
    EXPECT_NE(message.find(std::string("stopped at ") + c.stoppedAt + "."), std::string::npos)
        << c.rule << ": " << message;
    EXPECT_NE(message.find(" SITE.SAM still holds the old declination."), std::string::npos)
        << c.rule << ": " << message;
    // The site file is written last: it still holds the old declination.
    EXPECT_EQ(testsupport::readFile(sam), samBefore) << c.rule;
    // Nothing after the stop runs; what was done before it stays done.
    EXPECT_EQ(testsupport::readFile(where / "S2") != s2, c.specimensTurned) << c.rule;
    if (std::string(c.stoppedAt) == "S2") {
      EXPECT_NE(testsupport::readFile(where / "S1"), s1) << c.rule;
    }
    if (std::string(c.stoppedAt) != "SITE.SAM") {
      EXPECT_EQ(testsupport::readFile(where / "SITE.LSQ"), fitsBefore) << c.rule;
    }
    EXPECT_TRUE(w->site().isChanged) << c.rule;
    EXPECT_TRUE(w->isModified()) << c.rule;
    // A specimen window whose file could not be written keeps its specimen as it was.
    if (window) {
      EXPECT_DOUBLE_EQ(window->thisSample().measure[1]->geoDec, 10.0) << c.rule;
      EXPECT_FALSE(window->isModified()) << c.rule;
    }
    // A fit list that could not save holds the turned fits, marked for saving.
    if (auto* list = qobject_cast<LSQListWindow*>(w->LSQwindow.data())) {
      EXPECT_DOUBLE_EQ(list->LSQmeasure().fit(1).geoDec, 40.0) << c.rule;
      EXPECT_TRUE(list->hasChanged) << c.rule;
      EXPECT_TRUE(list->isModified()) << c.rule;
    }
    if (window) window->close();
    if (w->LSQwindow) w->LSQwindow->close();
    w->close();
  }
}

TEST_F(DeclinationChange, AnotherKindOfSiteRefusesADeclinationTypedInTheMode) {
  const fs::path sam = writeSite("A.SAM", {"APP", "Locality", coordinates(12.3)});
  SiteWindow* w = open(sam);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
  w->_EditSample_Action();
  ASSERT_FALSE(w->SiteMagDec()->isReadOnly());
  w->SiteMagDec()->setFocus();
  w->SiteMagDec()->selectAll();
  QTest::keyClicks(w->SiteMagDec(), "20");
  QTest::keyClick(w->SiteMagDec(), Qt::Key_Tab);

  EXPECT_EQ(events.messages,
            std::vector<std::string>{"can only change the magnetic declination for CIT files."});
  EXPECT_TRUE(events.questions.empty());
  EXPECT_EQ(w->SiteMagDec()->text(), QString("12.3") + QChar(0xB0));
  EXPECT_FALSE(w->changemag());
  EXPECT_EQ(w->site().magdec, 12.3);
  // Leaving the field again without a change says nothing more.
  w->SiteMagDec()->setFocus();
  w->SiteList()->setFocus();
  EXPECT_EQ(events.messages.size(), 1u);
}

TEST_F(DeclinationChange, OnACitSiteATypedDeclinationIsConfirmedFirst) {
  const struct {
    Prompter::Answer answer;
    bool applied;
    const char* rule;
  } cases[] = {
      {Prompter::Answer::OK, true, "Save carries the typed value into every file"},
      {Prompter::Answer::Cancel, false, "Discard brings the site's own value back"},
  };
  int run = 0;
  for (const auto& c : cases) {
    const std::string s1 = specimenWith("S1", {100.0});
    const fs::path sam = site("run" + std::to_string(run++), {{"S1", s1}}, 12.3);
    const fs::path where = sam.parent_path();
    SiteWindow* w = open(sam);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
    w->_EditSample_Action();
    ASSERT_FALSE(w->SiteMagDec()->isReadOnly()) << c.rule;
    w->SiteMagDec()->setFocus();
    w->SiteMagDec()->selectAll();
    QTest::keyClicks(w->SiteMagDec(), "20.3");
    EXPECT_TRUE(w->changemag()) << c.rule;
    // Typing alone changes nothing of the site's declination.
    EXPECT_EQ(w->site().magdec, 12.3) << c.rule;
    events.questions.clear();
    events.captions.clear();
    events.answers = {c.answer};
    QTest::keyClick(w->SiteMagDec(), Qt::Key_Return);

    EXPECT_EQ(events.questions,
              std::vector<std::string>{"This modification will PERMANENTLY change the declination "
                                       "for all samples and all Least Squares Fits files.  "
                                       "Proceed?"})
        << c.rule;
    EXPECT_EQ(events.captions, std::vector<std::string>{"Save/Discard"}) << c.rule;
    EXPECT_FALSE(w->changemag()) << c.rule;
    EXPECT_TRUE(events.messages.empty()) << c.rule;
    if (c.applied) {
      EXPECT_EQ(w->SiteMagDec()->text(), "20.3") << c.rule;
      EXPECT_DOUBLE_EQ(w->site().magdec, 20.3) << c.rule;
      EXPECT_DOUBLE_EQ(readBack(where / "S1", 20.3).measure[1]->geoDec, 108.0) << c.rule;
      EXPECT_EQ(samDeclination(sam), declinationField(20.3)) << c.rule;
      EXPECT_FALSE(w->isModified()) << c.rule;
    } else {
      EXPECT_EQ(w->SiteMagDec()->text(), "12.3") << c.rule;
      EXPECT_EQ(w->site().magdec, 12.3) << c.rule;
      EXPECT_EQ(testsupport::readFile(where / "S1"), s1) << c.rule;
      EXPECT_FALSE(fs::exists(where / "SITE.SAM-old")) << c.rule;
      EXPECT_TRUE(w->isModified()) << c.rule;
    }
    w->close();
  }
}

// ---- A declination typed out of range, on a copy of the example site ----

namespace {

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = testsupport::readFile(entry.path());
  return files;
}

// The numbers of a text as a reader that splits on blanks sees them.
std::vector<double> blankSplit(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> numbers;
  for (std::string word; in >> word;) numbers.push_back(NumberText::val(word));
  return numbers;
}

// The two fits of the site's .LSQ: specimen, geographic and tilt-corrected direction.
struct ExampleFit {
  const char* specimen;
  double geoDec, geoInc, strDec, strInc;
};
const ExampleFit kExampleFits[] = {
    {"RB01a", 215.0, -45.0, 220.0, -30.0},
    {"RB02a", 212.0, -48.0, 218.0, -33.0},
};

class ExampleSiteDeclination : public DeclinationChange {
 protected:
  // The example site copied into a folder of the temporary folder, with a .LSQ of two fits;
  // its .SAM.
  fs::path exampleSite(const std::string& folder) {
    const fs::path where = dir / folder;
    fs::create_directories(where);
    for (const auto& entry : fs::directory_iterator(fs::path(VELLACOR_EXAMPLES_DIR) / "redbeds"))
      fs::copy_file(entry.path(), where / entry.path().filename());
    std::vector<std::string> lines;
    for (const ExampleFit& f : kExampleFits) {
      LSQStep fit;
      fit.sample = f.specimen;
      fit.FitType = "L";
      fit.FitID = "C1 ";
      fit.geoDec = f.geoDec;
      fit.geoInc = f.geoInc;
      fit.strDec = f.strDec;
      fit.strInc = f.strInc;
      fit.Steps = "B-F";
      fit.numSteps = 5;
      fit.MAD = 1.5;
      fit.rebuildText();
      lines.push_back(fit.text);
    }
    testsupport::writeFile(where / "redbeds.LSQ", testsupport::joinLines(lines, "\r") + "\r");
    return where / "redbeds.SAM";
  }

  // The site window in the locality editing mode.
  SiteWindow* openForEditing(const fs::path& sam) {
    SiteWindow* w = open(sam);
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
    w->_EditSample_Action();
    EXPECT_FALSE(w->SiteMagDec()->isReadOnly());
    return w;
  }

  enum class Leave { Tab, Return, Click };
  // Types the text over the declination field's and leaves the field.
  static void typeDeclination(SiteWindow* w, const char* text, Leave leave) {
    w->SiteMagDec()->setFocus();
    w->SiteMagDec()->selectAll();
    QTest::keyClicks(w->SiteMagDec(), text);
    if (leave == Leave::Tab)
      QTest::keyClick(w->SiteMagDec(), Qt::Key_Tab);
    else if (leave == Leave::Return)
      QTest::keyClick(w->SiteMagDec(), Qt::Key_Return);
    else
      w->SiteList()->setFocus();
  }

  // The site file holds the site's declination in its columns, and every step and fit
  // declination is within 0-360 and in its columns, read by the program's own readers and by
  // a reader that splits on blanks alike; each is the original turned by the total difference.
  void expectEveryDeclinationInRange(const fs::path& sam,
                                     const std::map<std::string, std::string>& before,
                                     double magdec, double total) {
    const fs::path where = sam.parent_path();
    Site site;
    std::string error;
    ASSERT_TRUE(SamFile::LoadSiteFromFile(site, sam, theIoPorts(), &error)) << error;
    EXPECT_EQ(site.magdec, magdec);
    // The site's declination has a column more than its neighbours, for a sign below -99.9.
    EXPECT_EQ(samDeclination(sam), declinationField(magdec));

    for (const Site::Row& row : site.rows) {
      testsupport::writeFile(dir / "original", before.at(row.name));
      const Sample original = readBack(dir / "original", 15.5);
      const Sample now = readBack(where / row.name, magdec);
      ASSERT_EQ(now.numSteps, original.numSteps) << row.name;
      for (long long n = 1; n < now.numSteps; ++n) {
        const demagStep& a = *original.measure[static_cast<size_t>(n)];
        const demagStep& b = *now.measure[static_cast<size_t>(n)];
        for (double dec : {b.geoDec, b.strDec}) {
          EXPECT_GE(dec, 0.0) << row.name << " " << b.id;
          EXPECT_LE(dec, 360.0) << row.name << " " << b.id;
        }
        EXPECT_NEAR(b.geoDec, testsupport::byWholeTurns(a.geoDec + total), 0.051)
            << row.name << " " << b.id;
        EXPECT_NEAR(b.strDec, testsupport::byWholeTurns(a.strDec + total), 0.051)
            << row.name << " " << b.id;
        const std::vector<double> split = blankSplit(b.text.substr(6));
        ASSERT_GE(split.size(), 4u) << b.text;
        EXPECT_EQ(split[0], b.geoDec) << b.text;
        EXPECT_EQ(split[1], b.geoInc) << b.text;
        EXPECT_EQ(split[2], b.strDec) << b.text;
        EXPECT_EQ(split[3], b.strInc) << b.text;
      }
    }

    const std::vector<std::string> fitLines = fileLines(where / "redbeds.LSQ");
    ASSERT_EQ(fitLines.size(), 2u);
    for (std::size_t k = 0; k < fitLines.size(); ++k) {
      const ExampleFit& f = kExampleFits[k];
      const LSQStep fit = LSQStep::fromLine(fitLines[k]);
      EXPECT_EQ(fit.sample, leftAlign(f.specimen, 14));
      EXPECT_NEAR(fit.geoDec, testsupport::byWholeTurns(f.geoDec + total), 0.051) << fitLines[k];
      EXPECT_NEAR(fit.strDec, testsupport::byWholeTurns(f.strDec + total), 0.051) << fitLines[k];
      EXPECT_EQ(fit.geoInc, f.geoInc) << fitLines[k];
      EXPECT_EQ(fit.strInc, f.strInc) << fitLines[k];
      const std::vector<double> split = blankSplit(fitLines[k].substr(21));
      ASSERT_GE(split.size(), 4u) << fitLines[k];
      EXPECT_EQ(split[0], fit.geoDec) << fitLines[k];
      EXPECT_EQ(split[1], fit.geoInc) << fitLines[k];
      EXPECT_EQ(split[2], fit.strDec) << fitLines[k];
      EXPECT_EQ(split[3], fit.strInc) << fitLines[k];
    }
  }
};

}  // namespace

// A declination that does not read as a finite number from -360 to 360 is refused before the
// confirmation: one message naming the text and the range, the field shows the site's
// declination again, and not one file of the site is touched.
TEST_F(ExampleSiteDeclination, ADeclinationOutOfRangeIsRefusedAndNothingIsRewritten) {
  const struct {
    const char* typed;
    Leave leave;
    bool markedBefore;  // the site marked changed before the declination was typed
    const char* rule;
  } cases[] = {
      {"1555", Leave::Tab, false, "a point missed, left by Tab"},
      {"1555", Leave::Return, false, "left by Return"},
      {"1e308", Leave::Click, false, "a huge number"},
      {"1e400", Leave::Tab, false, "a number too large for a double reads as infinity"},
      {"-1e400", Leave::Tab, false, "and as minus infinity"},
      {"360.1", Leave::Tab, false, "just above the range"},
      {"-361x", Leave::Tab, false, "the number at the start of the text is what counts"},
      {"1555", Leave::Tab, true, "an earlier change keeps the site marked"},
  };
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const fs::path sam = exampleSite("refused" + std::to_string(run++));
    const std::map<std::string, std::string> before = folderFiles(sam.parent_path());
    SiteWindow* w = openForEditing(sam);
    // Entering the mode marks the site (its numbers are rewritten as plain text); as after a
    // save in the mode, the mark is cleared here unless an earlier edit is to keep it.
    ASSERT_TRUE(w->site().isChanged);
    if (!c.markedBefore) {
      w->site().isChanged = false;
      w->SetWindowModified(false);
    }
    events.messages.clear();
    events.questions.clear();
    // Were the value asked about, the answer would carry it into every file.
    events.answers = {Prompter::Answer::OK};
    typeDeclination(w, c.typed, c.leave);

    EXPECT_EQ(events.messages,
              std::vector<std::string>{std::string("Cannot take \"") + c.typed +
                                       "\" as the magnetic declination: it must be a number "
                                       "from -360 to 360. Nothing was changed."});
    EXPECT_TRUE(events.questions.empty());
    EXPECT_EQ(w->SiteMagDec()->text(), "15.5");
    EXPECT_EQ(w->site().magdec, 15.5);
    EXPECT_FALSE(w->changemag());
    EXPECT_EQ(w->site().isChanged, c.markedBefore);
    EXPECT_EQ(w->isModified(), c.markedBefore);
    EXPECT_EQ(folderFiles(sam.parent_path()), before);
    events.answers.clear();
    w->close();
  }
}

// The change itself refuses such a declination too, whoever calls it.
TEST_F(ExampleSiteDeclination, TheChangeItselfRefusesADeclinationOutOfRange) {
  const fs::path sam = exampleSite("redbeds");
  const std::map<std::string, std::string> before = folderFiles(sam.parent_path());
  SiteWindow* w = open(sam);
  for (double value : {1555.0, -360.5, 1e308, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    events.messages.clear();
    EXPECT_FALSE(w->changeMagDec(value)) << value;
    ASSERT_EQ(events.messages.size(), 1u) << value;
    EXPECT_NE(events.messages[0].find("it must be a number from -360 to 360. Nothing was changed."),
              std::string::npos)
        << events.messages[0];
    EXPECT_EQ(w->site().magdec, 15.5) << value;
    EXPECT_FALSE(w->site().isChanged) << value;
    EXPECT_EQ(folderFiles(sam.parent_path()), before) << value;
  }
}

// From -300 to 300, each typed and confirmed: every declination of every file stays within
// 0-360 and in its columns, the whole difference of more than one turn taken off.
TEST_F(ExampleSiteDeclination, AChangeOfMoreThanATurnLeavesEveryDeclinationInRange) {
  const fs::path sam = exampleSite("redbeds");
  const std::map<std::string, std::string> before = folderFiles(sam.parent_path());
  SiteWindow* w = openForEditing(sam);
  const struct {
    const char* typed;
    double magdec;
  } steps[] = {{"-300", -300.0}, {"300", 300.0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.typed);
    events.messages.clear();
    events.questions.clear();
    events.answers = {Prompter::Answer::OK};
    typeDeclination(w, step.typed, Leave::Tab);
    EXPECT_EQ(events.questions.size(), 1u);
    EXPECT_TRUE(events.messages.empty());
    EXPECT_EQ(w->site().magdec, step.magdec);
    expectEveryDeclinationInRange(sam, before, step.magdec, step.magdec - 15.5);
  }
}

// "nan" and "inf" are no numbers to the number reader, which reads such a text as 0: the
// change they start is one to 0, asked about like any other, and no file holds a non-number.
TEST_F(ExampleSiteDeclination, NanAndInfReadAsZero) {
  int run = 0;
  for (const char* typed : {"nan", "inf", "-inf"}) {
    SCOPED_TRACE(typed);
    const fs::path sam = exampleSite("read" + std::to_string(run++));
    const std::map<std::string, std::string> before = folderFiles(sam.parent_path());
    SiteWindow* w = openForEditing(sam);
    events.messages.clear();
    events.questions.clear();
    events.answers = {Prompter::Answer::OK};
    typeDeclination(w, typed, Leave::Tab);
    EXPECT_EQ(events.questions.size(), 1u);
    EXPECT_TRUE(events.messages.empty());
    EXPECT_EQ(w->site().magdec, 0.0);
    expectEveryDeclinationInRange(sam, before, 0.0, -15.5);
    w->close();
  }
}
