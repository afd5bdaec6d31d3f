/*
 * Tests the reading and writing of LSQ fit files, the fixed-column lists of line and plane fits.
 * Reading goes through LsqFile::LoadLSQFromFile with HostFake in place of the window, which says
 * whether the site is open, gives specimen levels and logs progress, and with AskingPrompter,
 * which records each question and answers from a queue. A plane line without arc columns makes the
 * reader load the specimen's CIT file to rebuild the arcs, or ask whether to keep the fit. Saving
 * and the declination rewrite go through FaultyFileOps, which logs every file call and can refuse
 * chosen ones, so the tests check the backup name, the trash and that each failing step still
 * leaves a readable fit file.
 */
#include "formats/LsqFile.h"

#include "core/Angles.h"
#include "core/FitRows.h"
#include "core/Globals.h"
#include "core/LSQStep.h"
#include "core/Sample.h"
#include "core/TextLines.h"
#include "core/demagStep.h"
#include "formats/CitFile.h"
#include "formats/HostileText.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::joinLines;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Without arc columns a fit line is 60 characters, the sample name filling the first 14; kPlaneFit
// adds four arc limits that bring it to 88.
const std::string kLineFit = "BR04a         L  A1  123.4 -45.7 130.0 -40.0 C-H     6   2.3";
const std::string kPlaneFit =
    "BR04b         P  B   210.0  12.5 215.2   8.0 D-K     8   4.1   12.3 -100.5   15.0  250.2";
// Texts the reader shows or asks; the recalculated message follows the count of repaired fits.
const std::string kRecalculated = " plane or circle fits had their arc limits recalculated.";
const std::string kLeftOut = "Fit left out! If you save the .LSQ file, fit will be lost forever";
const std::string kCannotRecover =
    "Cannot recover arc bounds; will not be able to use this fit for Fisher Line+Plane";

// A prompter that answers its questions in turn (Cancel once the answers are used up).
class AskingPrompter : public PrompterFake {
 public:
  struct Question {
    std::string text, ok, cancel;
  };
  std::vector<Question> questions;
  std::vector<Answer> answers;

  // Records the question with its button texts and returns the next queued answer; with the queue
  // empty it answers Cancel, which for the arc question means Leave Out.
  Answer ask(const std::string& text, const std::string& ok, const std::string& cancel,
             const std::string&) override {
    questions.push_back({text, ok, cancel});
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
};

// The window's side of reading: a site that may be found, its levels, and the progress shown.
class HostFake : public LsqFile::LoadHost {
 public:
  int findSiteOnAsk = 1;  // the site is found on this ask (0: never)
  int siteAsks = 0;
  std::map<std::string, double> levels;
  std::vector<std::string> levelsAsked;
  std::vector<std::string> progressShown;

  // Counts every ask and reports the site open from ask findSiteOnAsk on, so fits read before that
  // get no level.
  bool mySAMwindow() override {
    ++siteAsks;
    return findSiteOnAsk > 0 && siteAsks >= findSiteOnAsk;
  }
  // Logs each name asked for and gives 0 for a name without a level.
  double StratLevelOf(const std::string& specimen) override {
    levelsAsked.push_back(specimen);
    auto it = levels.find(specimen);
    return it == levels.end() ? 0.0 : it->second;
  }
  // Fixed coordinates the list is expected to copy once the site is found.
  double latitude() override { return 48.7; }
  double longitude() override { return -87.0; }
  void progress(const std::string& message) override { progressShown.push_back(message); }
};

// A FileOps that refuses the calls it is given ("rename A B", "trash A", ...), and may plant an
// empty folder under a name right after a rename, so that nothing can be written there.
class FaultyFileOps : public FileOpsFake {
 public:
  using FileOpsFake::FileOpsFake;
  // Calls to refuse, written as they are logged, such as "rename SITE.LSQ SITEtmp.LST"; only file
  // names appear, so one set works in any temporary folder.
  std::set<std::string> refuse;
  fs::path plantFolderAfterRename;

  // A refused rename changes nothing; after a real one, the planted folder takes the freed name
  // once, so the file create that follows fails.
  bool renameFile(const fs::path& from, const fs::path& to, std::string& error) override {
    if (refused("rename " + name(from) + " " + name(to), error)) return false;
    if (!FileOpsFake::renameFile(from, to, error)) return false;
    if (!plantFolderAfterRename.empty()) {
      fs::create_directory(plantFolderAfterRename);
      plantFolderAfterRename.clear();
    }
    return true;
  }
  bool removeFile(const fs::path& p, std::string& error) override {
    return !refused("remove " + name(p), error) && FileOpsFake::removeFile(p, error);
  }
  bool moveToTrash(const fs::path& p, std::string& error) override {
    return !refused("trash " + name(p), error) && FileOpsFake::moveToTrash(p, error);
  }
  std::unique_ptr<TextWriter> createTextFile(const fs::path& p, std::string& error) override {
    if (refused("create " + name(p), error)) return nullptr;
    return FileOpsFake::createTextFile(p, error);
  }

 private:
  static std::string name(const fs::path& p) { return p.filename().string(); }
  // A refused call is logged with " (refused)" and sets the error text; calls that go through are
  // logged by FileOpsFake, so the lists the tests compare hold both.
  bool refused(const std::string& call, std::string& error) {
    if (!refuse.count(call)) return false;
    calls.push_back(call + " (refused)");
    error = "refused";
    return true;
  }
};

// A CIT specimen file of steps along the vertical great circle striking north-south, at the
// given inclinations (declination 0 above the horizon, 180 below it does not occur here).
std::string citSpecimen(const std::string& name, const std::vector<double>& inclinations,
                        double moment = 2.5e-3) {
  // Steps get ids TT 100, TT 200 and so on and the same direction in all three frames, so both
  // frames give one arc; a moment of 0 serves the case of steps without a direction.
  std::vector<std::string> lines = {name + "            test specimen",
                                    "    0.0   0.0   0.0   0.0   0.0     1"};
  int level = 0;
  for (double inc : inclinations) {
    demagStep s;
    s.id = "TT " + std::to_string(level += 100);
    s.geoDec = 0.0;
    s.geoInc = inc;
    s.strDec = 0.0;
    s.strInc = inc;
    s.coreDec = 0.0;
    s.coreInc = inc;
    s.moment = moment;
    s.rebuildText();
    lines.push_back(s.text);
  }
  return joinLines(lines, "\r\n");
}

// A plane fit line without arc columns, pole to the east.
std::string shortPlaneLine(const std::string& sample, const std::string& steps, long long count,
                           const std::string& type = "P") {
  // A pole at declination 90, inclination -1 lies nearly horizontal to the east, normal to the
  // north-south vertical plane that citSpecimen's steps lie in; no limits are set, so rebuildText
  // writes the 60-column line.
  LSQStep f;
  f.sample = sample;
  f.FitType = type;
  f.FitID = "gc1";
  f.geoDec = 90.0;
  f.geoInc = -1.0;
  f.strDec = 90.0;
  f.strInc = -1.0;
  f.Steps = steps;
  f.numSteps = count;
  f.MAD = 2.0;
  f.rebuildText();
  return f.text;
}

class LsqFileTest : public ::testing::Test {
 protected:
  // Writes the bytes under dir and returns the path; the default name SITE.LSQ has the backup
  // SITEtmp.LST.
  fs::path fitFile(const std::string& bytes, const std::string& name = "SITE.LSQ") {
    const fs::path p = dir / name;
    writeFile(p, bytes);
    return p;
  }
  LsqFile::LoadResult load(const fs::path& file) {
    return LsqFile::LoadLSQFromFile(list, file, host, ports);
  }

  TempDir dir;
  AskingPrompter prompter;
  // The trash lies inside the temporary folder, so what is moved there can be read back as files.
  FaultyFileOps fileOps{dir / "Trash"};
  IoPorts ports{prompter, fileOps};
  HostFake host;
  FitList list;
  std::string error;
};

// The dot product is clamped because rounding can push it just past ±1, where acos gives NaN; the
// result is in degrees.
double angleBetween(const myVector& a, const myVector& b) {
  const double c = std::clamp(a.unit().dot(b.unit()), -1.0, 1.0);
  return std::acos(c) / Utilities::kDegToRad;
}

myVector direction(double dec, double inc) {
  myVector v;
  v.load(dec, inc);
  return v;
}

}  // namespace

// ---- reading ----

TEST_F(LsqFileTest, ReadsLineAndPlaneFitsIntoFieldsAndRows) {
  // A full line fills every field, keeping the blank padding of the sample, ID and step code; the
  // line fit gets symbol 0 and no limits, the plane fit symbol 1 and the four limits from its arc
  // columns.
  const LsqFile::LoadResult r = load(fitFile(joinLines({kLineFit, kPlaneFit}, "\r\n")));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.changed);
  ASSERT_EQ(list.numLSQ(), 2);
  EXPECT_EQ(list.name, "SITE.LSQ");

  const LSQStep& line = list.fit(1);
  EXPECT_EQ(line.sample, "BR04a         ");
  EXPECT_EQ(line.FitType, "L");
  EXPECT_EQ(line.FitID, "A1 ");
  EXPECT_DOUBLE_EQ(line.geoDec, 123.4);
  EXPECT_DOUBLE_EQ(line.geoInc, -45.7);
  EXPECT_DOUBLE_EQ(line.strDec, 130.0);
  EXPECT_DOUBLE_EQ(line.strInc, -40.0);
  EXPECT_EQ(line.Steps, "C-H    ");
  EXPECT_EQ(line.numSteps, 6);
  EXPECT_DOUBLE_EQ(line.MAD, 2.3);
  EXPECT_EQ(line.On, 1);
  EXPECT_EQ(line.symbol, 0);
  EXPECT_EQ(line.geoPhiStart, 0.0);

  const LSQStep& plane = list.fit(2);
  EXPECT_EQ(plane.FitType, "P");
  EXPECT_EQ(plane.FitID, "B  ");
  EXPECT_EQ(plane.symbol, 1);
  EXPECT_DOUBLE_EQ(plane.geoPhiStart, 12.3);
  EXPECT_DOUBLE_EQ(plane.geoPhiEnd, -100.5);
  EXPECT_DOUBLE_EQ(plane.strPhiStart, 15.0);
  EXPECT_DOUBLE_EQ(plane.strPhiEnd, 250.2);

  // Cell 4 holds the directions and the step code and cell 7 the arc limits, each as the
  // characters stand in the line.
  EXPECT_EQ(FitRows::cells(line, 1)[4], " 123.4 -45.7 130.0 -40.0 C-H    ");
  EXPECT_EQ(FitRows::cells(plane, 2)[4], " 210.0  12.5 215.2   8.0 D-K    ");
  EXPECT_EQ(FitRows::cells(plane, 2)[7], "  12.3 -100.5   15.0  250.2 ");
  // A plane line with its arc columns needs no specimen file and asks nothing.
  EXPECT_TRUE(prompter.questions.empty());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(LsqFileTest, FitsReadAreWrittenBackByteForByte) {
  // Fits read without change are written as their own text, each line ending in LF, the last one
  // included.
  const fs::path file = fitFile(joinLines({kLineFit, kPlaneFit}));
  ASSERT_TRUE(load(file).ok);
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(file), kLineFit + "\n" + kPlaneFit + "\n");
}

TEST_F(LsqFileTest, RepairsAShortPlaneLineOfARealCitSpecimen) {
  // Uses the bundled PI47-1a CIT file and is skipped when the test data are absent.
  VELLACOR_REQUIRE_TESTDATA();
  fs::copy_file(testsupport::testDataDir() / "cit" / "PI47" / "PI47-1a", dir / "PI47-1a");
  // Steps C to H of the specimen, whose inclination falls from 56.2 to 48.5 near declination
  // 85: a plane striking east-west, pole slightly up to the north.
  LSQStep f;
  f.sample = "PI47-1a";
  f.FitType = "P";
  f.FitID = "gc1";
  f.geoDec = 357.0;
  f.geoInc = -2.0;
  f.strDec = 357.0;
  f.strInc = -2.0;
  f.Steps = "C-H";
  f.numSteps = 6;
  f.MAD = 1.5;
  f.rebuildText();
  ASSERT_EQ(f.text.size(), 60u);

  const LsqFile::LoadResult r = load(fitFile(joinLines({kLineFit, f.text})));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.recalculated, 1);
  EXPECT_TRUE(r.changed);
  // The arcs could be rebuilt, so no question is asked and only the count message is shown.
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"1" + kRecalculated});
  EXPECT_TRUE(prompter.questions.empty());
  ASSERT_EQ(list.numLSQ(), 2);

  const LSQStep& repaired = list.fit(2);
  ASSERT_EQ(repaired.text.size(), 88u);
  // The repair appends the arc columns after the 60 characters read, leaving them untouched.
  EXPECT_EQ(repaired.text.substr(0, 60), f.text);
  // The arc starts at the last step's place on the circle and ends opposite the first's.
  const myVector pole = direction(357.0, -2.0);
  const myVector last = direction(89.4, 48.5);   // step H
  const myVector first = direction(85.1, 56.2);  // step C
  // phi2g turns an angle around the pole into a direction on the circle; the end limit lies 180
  // degrees from the place opposite the first step, so it is turned back first.
  const myVector start = Utilities::phi2g(repaired.geoPhiStart * Utilities::kDegToRad, pole);
  const myVector end = Utilities::phi2g((repaired.geoPhiEnd - 180.0) * Utilities::kDegToRad, pole);
  // A step off the circle lies |90 - its angle to the pole| from it, so the arc point nearest the
  // step must be exactly that far away.
  EXPECT_NEAR(angleBetween(start, last), std::fabs(90.0 - angleBetween(last, pole)), 1e-3);
  EXPECT_NEAR(angleBetween(end, first), std::fabs(90.0 - angleBetween(first, pole)), 1e-3);
  // No bedding tilt in this specimen: both frames give one arc.
  EXPECT_NEAR(repaired.strPhiStart, repaired.geoPhiStart, 1e-9);
  EXPECT_NEAR(repaired.strPhiEnd, repaired.geoPhiEnd, 1e-9);
  // The line carries the limits as the writer would write them.
  const LSQStep reread = LSQStep::fromLine(repaired.text);
  // The line holds rounded values, so the limits read back from it are compared within 0.05.
  EXPECT_NEAR(reread.geoPhiStart, repaired.geoPhiStart, 0.05);
  EXPECT_NEAR(reread.strPhiEnd, repaired.strPhiEnd, 0.05);
}

TEST_F(LsqFileTest, ArcRecoveryProblemsAskWhetherToLoadTheFit) {
  writeFile(dir / "S1", citSpecimen("S1", {10.0, 30.0, 50.0}));
  writeFile(dir / "sub" / "S1", citSpecimen("S1", {10.0, 30.0, 50.0}));
  writeFile(dir / "Z0", citSpecimen("Z0", {10.0, 30.0, 50.0}, 0.0));
  struct Case {
    std::string sample, steps;
    long long count;
    std::string problem;  // "" when the limits are recovered
    const char* rule;
  } cases[] = {
      {"S1", "A-C", 3, "", "steps and count agree"},
      {"S1", "A-D", 3, "", "the origin step never counts"},
      {"S1", "A-Z", 26, "Problem building arc limits from letter codes for ",
       "a letter beyond the specimen's steps"},
      {"S1", "A-C", 5, "Mismatch in number of points used for ", "a count the code does not give"},
      {"S2", "A-C", 3, "Sample file unloadable for ", "no specimen file"},
      {"sub/S1", "A-C", 3, "Sample file unloadable for ", "a name is no path into a subfolder"},
      {"Z0", "A-C", 3, "Arc not recovered for ", "steps without a direction"},
  };
  // S1 has steps A to C and its origin D, so A-C and A-D both name three measured points; A-Z
  // names letters S1 lacks, sub/S1 is refused because a name must not reach into a folder, and
  // Z0's zero moments give no direction.
  for (const Case& c : cases) {
    FitList fits;
    AskingPrompter asking;
    // The only queued answer is OK, the Load button, so a fit with a problem is kept.
    asking.answers = {Prompter::Answer::OK};
    const IoPorts p{asking, fileOps};
    const std::string line = shortPlaneLine(c.sample, c.steps, c.count);
    const LsqFile::LoadResult r = LsqFile::LoadLSQFromFile(fits, fitFile(line + "\n"), host, p);
    ASSERT_TRUE(r.ok) << c.rule;
    ASSERT_EQ(fits.numLSQ(), 1) << c.rule;
    if (c.problem.empty()) {
      EXPECT_TRUE(asking.questions.empty()) << c.rule;
      // Recovered limits lengthen the line to 88 columns and count as one recalculated fit.
      EXPECT_EQ(fits.fit(1).text.size(), 88u) << c.rule;
      EXPECT_EQ(r.recalculated, 1) << c.rule;
    } else {
      ASSERT_EQ(asking.questions.size(), 1u) << c.rule;
      // The question joins the fixed warning, a CR, the problem text and the fit line itself.
      EXPECT_EQ(asking.questions[0].text, kCannotRecover + "\r" + c.problem + line) << c.rule;
      EXPECT_EQ(asking.questions[0].ok, "Load");
      EXPECT_EQ(asking.questions[0].cancel, "Leave Out");
      // "Load" keeps the fit as read: no limits, its short line.
      EXPECT_EQ(fits.fit(1).text, line) << c.rule;
      EXPECT_EQ(fits.fit(1).geoPhiStart, 0.0) << c.rule;
      EXPECT_FALSE(r.changed) << c.rule;
    }
  }
}

// A question is UTF-8 text: the fit line it quotes, file text in Latin-1, comes in converted.
TEST_F(LsqFileTest, TheArcQuestionQuotesTheFitLineAsUtf8) {
  AskingPrompter asking;
  const IoPorts p{asking, fileOps};
  const std::string line = shortPlaneLine("Gr\xE8s", "A-C", 3);  // no specimen file
  std::string shown = line;
  // The byte 0xE8 of the line becomes the two bytes C3 A8 in the quoted text, and no other byte
  // changes.
  shown.replace(shown.find('\xE8'), 1, "\xC3\xA8");
  FitList fits;
  ASSERT_TRUE(LsqFile::LoadLSQFromFile(fits, fitFile(line + "\n"), host, p).ok);
  ASSERT_EQ(asking.questions.size(), 1u);
  EXPECT_EQ(asking.questions[0].text,
            kCannotRecover + "\r" + "Sample file unloadable for " + shown);
}

TEST_F(LsqFileTest, LeavingOutAFitDropsItAndMarksTheListChanged) {
  // The default prompter has no answers, so the arc question is answered Cancel and the fit left
  // out; the other two keep their order and the list counts as changed because it now differs from
  // the file.
  const std::string missing = shortPlaneLine("NOFILE", "A-C", 3);
  const LsqFile::LoadResult r = load(fitFile(joinLines({kLineFit, missing, kPlaneFit})));
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(list.numLSQ(), 2);
  EXPECT_EQ(list.fit(1).text, kLineFit);
  EXPECT_EQ(list.fit(2).text, kPlaneFit);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.recalculated, 0);
  // A warning is shown for the dropped fit, then the count of recalculated fits even when it is 0.
  EXPECT_EQ(prompter.messages, (std::vector<std::string>{kLeftOut, "0" + kRecalculated}));
}

TEST_F(LsqFileTest, LeavingOutTheOnlyFitLeavesAnEmptyUnchangedList) {
  // With nothing left the list is reported unchanged and only the warning is shown, without the
  // count.
  const LsqFile::LoadResult r = load(fitFile(shortPlaneLine("NOFILE", "A-C", 3) + "\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(list.numLSQ(), 0);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(prompter.messages, std::vector<std::string>{kLeftOut});
}

// Symbol 1 is expected for types P and D, symbol 0 for L, the type compared case-blind.
TEST_F(LsqFileTest, SymbolsFollowTheFitType) {
  const std::string dLine =
      "X1            D  d1  100.0  10.0 100.0  10.0 A-C     3   1.0"
      "   12.3   40.0   15.0   50.0";
  const std::string lowerL = "X2            l      100.0  10.0 100.0  10.0 A-C     3   1.0";
  ASSERT_TRUE(load(fitFile(joinLines({kLineFit, kPlaneFit, dLine, lowerL}))).ok);
  ASSERT_EQ(list.numLSQ(), 4);
  EXPECT_EQ(list.fit(1).symbol, 0);
  EXPECT_EQ(list.fit(2).symbol, 1);
  EXPECT_EQ(list.fit(3).symbol, 1);
  EXPECT_EQ(list.fit(4).symbol, 0);  // letter case ignored
  // A "D" fit takes no limits from the file, and none are recalculated for it.
  EXPECT_EQ(list.fit(3).geoPhiStart, 0.0);
  EXPECT_TRUE(prompter.questions.empty());
}

TEST_F(LsqFileTest, SiteIsAskedForOncePerLineUntilFound) {
  // The site is found on the second ask and not asked for again, so three lines give two asks;
  // levels are looked up by the name with its blanks removed, and progress is shown for each line
  // numbered from 1.
  host.findSiteOnAsk = 2;
  host.levels = {{"AB12", 3.5}, {"BR04b", 7.25}};
  const std::string spaced = "AB 12         L      100.0  10.0 100.0  10.0 A-C     3   1.0";
  ASSERT_TRUE(load(fitFile(joinLines({kLineFit, spaced, kPlaneFit}))).ok);
  EXPECT_EQ(host.siteAsks, 2);
  // The first fit was read before the site was known.
  EXPECT_EQ(list.fit(1).stratLevel, 0.0);
  EXPECT_EQ(list.fit(2).stratLevel, 3.5);  // blanks removed from the name
  EXPECT_EQ(list.fit(3).stratLevel, 7.25);
  EXPECT_EQ(host.levelsAsked, (std::vector<std::string>{"AB12", "BR04b"}));
  EXPECT_TRUE(list.hasSite);
  EXPECT_EQ(list.latitude, 48.7);
  EXPECT_EQ(list.longitude, -87.0);
  EXPECT_EQ(host.progressShown, (std::vector<std::string>{"Loading line 1...", "Loading line 2...",
                                                          "Loading line 3..."}));
}

TEST_F(LsqFileTest, WithoutASiteLevelsStayZero) {
  // A site never found is asked for once per line; no level is asked and hasSite stays false.
  host.findSiteOnAsk = 0;
  ASSERT_TRUE(load(fitFile(joinLines({kLineFit, kPlaneFit}))).ok);
  EXPECT_EQ(host.siteAsks, 2);
  EXPECT_TRUE(host.levelsAsked.empty());
  EXPECT_FALSE(list.hasSite);
  EXPECT_EQ(list.fit(2).stratLevel, 0.0);
}

TEST_F(LsqFileTest, EmptyAndBlankLinesAreNoFits) {
  // Empty lines and lines of blanks are skipped wherever they are, with no change flagged and no
  // message shown.
  struct Case {
    std::string bytes;
    long long fits;
    const char* rule;
  } cases[] = {
      {"", 0, "an empty file"},
      {"\r\n\n\r", 0, "only line endings"},
      {kLineFit + "\r\n\r\n\r\n", 1, "empty lines at the end"},
      {kLineFit + "\n      \n", 1, "a last line of blanks"},
      {"   \n" + kLineFit + "\n", 1, "a line of blanks before a fit"},
  };
  for (const Case& c : cases) {
    FitList fits;
    AskingPrompter quiet;
    const LsqFile::LoadResult r =
        LsqFile::LoadLSQFromFile(fits, fitFile(c.bytes), host, IoPorts{quiet, fileOps});
    ASSERT_TRUE(r.ok) << c.rule;
    EXPECT_EQ(fits.numLSQ(), c.fits) << c.rule;
    EXPECT_FALSE(r.changed) << c.rule;
    EXPECT_TRUE(quiet.messages.empty()) << c.rule;
  }
}

TEST_F(LsqFileTest, NoFileAndUnreadableFiles) {
  // An empty path fails without error text, having nothing to name; a missing file fails naming
  // it, a folder fails with some text, and neither adds a fit.
  LsqFile::LoadResult r = load(fs::path());
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.empty());  // nothing to show

  r = load(dir / "GONE.LSQ");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("GONE.LSQ"), std::string::npos) << r.error;

  fs::create_directory(dir / "FOLDER.LSQ");
  r = load(dir / "FOLDER.LSQ");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(list.numLSQ(), 0);
}

TEST_F(LsqFileTest, HostileFilesReadWithoutHarm) {
  // S1's file lets the short plane line be repaired; each hostile variant must load, with no fit
  // text over 88 characters or holding a line-ending character.
  writeFile(dir / "S1", citSpecimen("S1", {10.0, 30.0, 50.0}));
  const std::string valid = joinLines({kLineFit, kPlaneFit, shortPlaneLine("S1", "A-C", 3)});
  for (const hostile::Content& c : hostile::variants(valid, "BR04a")) {
    FitList fits;
    AskingPrompter quiet;
    const LsqFile::LoadResult r =
        LsqFile::LoadLSQFromFile(fits, fitFile(c.bytes), host, IoPorts{quiet, fileOps});
    EXPECT_TRUE(r.ok) << c.what << ": " << r.error;
    for (long long k = 1; k <= fits.numLSQ(); ++k) {
      const std::string& text = fits.fit(k).text;
      EXPECT_LE(text.size(), 88u) << c.what;
      EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << c.what;
    }
  }
}

// Once a fit's step code has set a specimen's steps, the fit's count of points is checked
// against the steps selected. A specimen of twelve measured steps, A to L, and its origin M.
TEST_F(LsqFileTest, PointsMismatchWhenTheStepsSelectedAreNotTheFitsCount) {
  // Twelve measured steps A to L put the origin at M, hence 13 steps; A-DF-HJ-L names A-D, F-H and
  // J-L, 4 + 3 + 3 = 10 points, while the code cut to A-DF-HJ names 4 + 3 + 1 = 8.
  writeFile(dir / "S12", citSpecimen("S12", {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
  struct Case {
    std::string steps;
    long long count;
    bool mismatch;
    const char* rule;
  } cases[] = {
      {"A-DF-HJ-L", 10, false, "a code that names the fit's points"},
      {"A-DF-HJ", 10, true, "a code cut to seven columns names fewer steps"},
      {"B-D", 5, true, "a count the code does not give"},
      {"B-E", 3, true, "one step more than the count, the origin not among them"},
      {"B-DM", 4, false, "the origin included: named and counted"},
      {"B-DM", 3, false, "forced through the origin: named, not counted"},
      {"B-DM", 2, true, "one step fewer than the origin allows"},
  };
  // B-DM names B, C, D and the origin M: a count of 4 includes the origin, 3 leaves it out as a
  // fit forced through it, and 2 matches neither.
  for (const Case& c : cases) {
    Sample specimen;
    ASSERT_TRUE(CitFile::load(specimen, dir / "S12", ports));
    ASSERT_EQ(specimen.numSteps, 13);
    LSQStep fit;
    fit.sample = "S12";
    fit.FitType = "L";
    fit.Steps = c.steps;
    fit.numSteps = c.count;
    fit.rebuildText();
    // selectFromString marks the steps the code names; pointsMismatch compares them with numSteps
    // and gives the message with the fit's line, or an empty string when they agree.
    ASSERT_TRUE(specimen.selectFromString(fit.Steps)) << c.rule;
    EXPECT_EQ(LsqFile::pointsMismatch(fit, specimen),
              c.mismatch ? "Mismatch in number of points used for " + fit.text.str() : "")
        << c.rule;
  }
}

// A specimen name fills the first 14 columns of its fit's line, and all 14 are read back: a
// name of 14 characters comes back whole, and finds its specimen's level and file. Every line
// written before holds a blank after a shorter name, so its name reads as it always has: the
// 14 columns, blanks and all.
TEST_F(LsqFileTest, ANameIsReadFromTheFourteenColumnsItIsWrittenIn) {
  struct Case {
    std::string name;
    std::string read;
    const char* rule;
  } cases[] = {
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "fourteen characters come back whole"},
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM ", "thirteen characters and the blank, as before"},
      {"BR04a", "BR04a         ", "a short name and its blanks, as before"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMN", "a longer name keeps what the columns hold"},
  };
  for (const Case& c : cases) {
    LSQStep f;
    f.sample = c.name;
    f.FitType = "L";
    f.FitID = "A1 ";
    f.Steps = "C-H";
    f.numSteps = 6;
    f.rebuildText();
    FitList written;
    written.append(f);
    const fs::path file = dir / "NAMES.LSQ";
    fs::remove(file);
    ASSERT_TRUE(LsqFile::SaveFile(written, file, ports, error)) << error;
    // The first 15 characters are the 14 name columns and the type letter, so a 16-character name
    // loses its last two.
    EXPECT_EQ(readFile(file).substr(0, 15), c.read + "L") << c.rule;

    FitList read;
    HostFake site;
    ASSERT_TRUE(LsqFile::LoadLSQFromFile(read, file, site, ports).ok) << c.rule;
    ASSERT_EQ(read.numLSQ(), 1) << c.rule;
    EXPECT_EQ(read.fit(1).sample, c.read) << c.rule;
    EXPECT_EQ(FitRows::cells(read.fit(1), 1)[1], c.read.substr(0, c.read.find_last_not_of(' ') + 1))
        << c.rule;
    // The level is asked for under the 14 columns with their blanks removed.
    EXPECT_EQ(site.levelsAsked, std::vector<std::string>{Utilities::compactSpaces(c.read)})
        << c.rule;
    // Written again, the line is the one read.
    ASSERT_TRUE(LsqFile::SaveFile(read, file, ports, error)) << error;
    // The second save writes the line rebuildText made, so the name read back is the one first
    // written.
    EXPECT_EQ(readFile(file), f.text.str() + "\n") << c.rule;
  }

  // The arcs of a plane fit of a 14-character specimen are recovered from its own file.
  writeFile(dir / "ABCDEFGHIJKLMN", citSpecimen("ABCDEFGHIJKLMN", {10.0, 30.0, 50.0}));
  const LsqFile::LoadResult r =
      load(fitFile(shortPlaneLine("ABCDEFGHIJKLMN", "A-C", 3) + "\n", "PLANE.LSQ"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.recalculated, 1);
  EXPECT_TRUE(prompter.questions.empty());
}

// ---- writing ----

// A save keeps the file it replaces beside the list under the backup name, whatever the list
// and the file hold.
TEST_F(LsqFileTest, AfterASaveTheBackupHoldsThePreviousFile) {
  const struct {
    const char* rule;
    std::string previous;
    std::vector<std::string> fits;
  } cases[] = {
      {"fits replace fits", kLineFit + "\n" + kPlaneFit + "\r", {kPlaneFit}},
      {"an empty list keeps the fits it replaces as the backup", kLineFit + "\n", {}},
      {"the first save of a new list keeps the empty file it was made as", "", {kLineFit}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // The backup of PI47-.LSQ is PI47-tmp.LST: the .LSQ in the name gives way to tmp.LST.
    const fs::path file = fitFile(c.previous, "PI47-.LSQ");
    FitList fits;
    std::string expected;
    for (const std::string& line : c.fits) {
      fits.append(LSQStep::fromLine(line));
      expected += line + "\n";
    }
    ASSERT_TRUE(LsqFile::SaveFile(fits, file, ports, error)) << error;
    EXPECT_EQ(readFile(file), expected);
    EXPECT_EQ(readFile(dir / "PI47-tmp.LST"), c.previous);
    // Each case removes the backup, so the next save finds no older one to trash.
    fs::remove(dir / "PI47-tmp.LST");
  }
}

// There is only ever one backup: a second save sends the older one to the trash.
TEST_F(LsqFileTest, SavingTwiceKeepsOnlyTheNewestBackup) {
  const fs::path file = fitFile(kLineFit + "\n");
  list.append(LSQStep::fromLine(kPlaneFit));
  // The first save finds no older backup, so it only renames and creates; the second sends the
  // first backup to the trash before renaming.
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(file), kPlaneFit + "\n");
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), kLineFit + "\n");

  list.append(LSQStep::fromLine(kLineFit));
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(file), kPlaneFit + "\n" + kLineFit + "\n");
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), kPlaneFit + "\n");
  // The original went to the trash, through the port.
  EXPECT_EQ(readFile(dir / "Trash" / "SITEtmp.LST"), kLineFit + "\n");
  EXPECT_EQ(fileOps.calls,
            (std::vector<std::string>{"rename SITE.LSQ SITEtmp.LST", "create SITE.LSQ",
                                      "trash SITEtmp.LST", "rename SITE.LSQ SITEtmp.LST",
                                      "create SITE.LSQ"}));
}

TEST_F(LsqFileTest, AFitWithAValueThatIsNotFiniteIsNeverWritten) {
  // "INF" or "NAN" in a fit line reads back as 0: the save is refused, naming the value, and
  // the file and its backup stay as they were.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* named;
    const std::string& line;
    // A pointer to a double member of LSQStep lets one table spoil a different field in each case.
    double LSQStep::*field;
    double value;
  } cases[] = {
      {"the geographic declination is infinite in the fit of BR04a", kLineFit, &LSQStep::geoDec,
       inf},
      {"the geographic inclination is not a number", kLineFit, &LSQStep::geoInc, nan},
      {"the tilt-corrected declination is infinite", kLineFit, &LSQStep::strDec, -inf},
      {"the tilt-corrected inclination is not a number", kLineFit, &LSQStep::strInc, nan},
      {"the MAD is not a number in the fit of BR04a", kLineFit, &LSQStep::MAD, nan},
      {"the tilt-corrected arc end is infinite in the fit of BR04b", kPlaneFit, &LSQStep::strPhiEnd,
       inf},
  };
  const fs::path file = fitFile(kLineFit + "\n");
  writeFile(dir / "SITEtmp.LST", "older\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    FitList fits;
    fits.append(LSQStep::fromLine(kPlaneFit));
    LSQStep spoilt = LSQStep::fromLine(c.line);
    spoilt.*c.field = c.value;
    // The value is set after reading and the line rebuilt, so the fit reaches SaveFile with a
    // non-finite field in it.
    spoilt.rebuildText();
    fits.append(spoilt);
    // The save fails with nothing on disk changed: the file and the older backup keep their text.
    EXPECT_FALSE(LsqFile::SaveFile(fits, file, ports, error));
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(readFile(file), kLineFit + "\n");
    EXPECT_EQ(readFile(dir / "SITEtmp.LST"), "older\n");
  }

  // As read from a line whose geographic declination overflows.
  const std::string line = kLineFit.substr(0, 20) + " 1e999" + kLineFit.substr(26);
  const fs::path overflowing = fitFile(line + "\n", "OVER.LSQ");
  ASSERT_TRUE(load(overflowing).ok);
  ASSERT_TRUE(std::isinf(list.fit(1).geoDec));
  EXPECT_FALSE(LsqFile::SaveFile(list, overflowing, ports, error));
  EXPECT_NE(error.find("the geographic declination is infinite"), std::string::npos) << error;
  EXPECT_EQ(readFile(overflowing), line + "\n");
}

TEST_F(LsqFileTest, WithoutATrashTheOldBackupIsDeleted) {
  // noTrash is made without a trash folder, so the trash call fails and the older backup is
  // removed instead before the rename; the empty list then writes an empty file.
  FaultyFileOps noTrash;
  const IoPorts p{prompter, noTrash};
  const fs::path file = fitFile(kLineFit + "\n");
  writeFile(dir / "SITEtmp.LST", "older\n");
  ASSERT_TRUE(LsqFile::SaveFile(list, file, p, error)) << error;
  EXPECT_EQ(readFile(file), "");  // an empty list writes an empty file
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), kLineFit + "\n");
  EXPECT_EQ(noTrash.calls,
            (std::vector<std::string>{"trash SITEtmp.LST", "remove SITEtmp.LST",
                                      "rename SITE.LSQ SITEtmp.LST", "create SITE.LSQ"}));
}

// A save in a scratch folder records the calls a good save makes; each is then refused in a fresh
// folder, and the fit file must hold either the old or the new text, with an error text exactly
// when the save fails.
TEST_F(LsqFileTest, EveryFileFaultLeavesAReadableFitFile) {
  const std::string original = kLineFit + "\n";
  const std::string saved = kPlaneFit + "\n";
  list.append(LSQStep::fromLine(kPlaneFit));

  // The calls of a save that goes well, each refused in turn.
  std::vector<std::string> calls;
  {
    TempDir probe;
    FaultyFileOps ops(probe / "Trash");
    writeFile(probe / "SITE.LSQ", original);
    writeFile(probe / "SITEtmp.LST", "older\n");
    ASSERT_TRUE(LsqFile::SaveFile(list, probe / "SITE.LSQ", IoPorts{prompter, ops}, error));
    calls = ops.calls;
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"trash SITEtmp.LST", "rename SITE.LSQ SITEtmp.LST",
                                             "create SITE.LSQ"}));
  for (const std::string& call : calls) {
    TempDir folder;
    FaultyFileOps ops(folder / "Trash");
    ops.refuse = {call};
    writeFile(folder / "SITE.LSQ", original);
    writeFile(folder / "SITEtmp.LST", "older\n");
    const bool ok = LsqFile::SaveFile(list, folder / "SITE.LSQ", IoPorts{prompter, ops}, error);
    EXPECT_EQ(readFile(folder / "SITE.LSQ"), ok ? saved : original) << call;
    EXPECT_EQ(ok, error.empty()) << call;
  }

  // Neither trash nor delete: the old backup stays and nothing is renamed.
  {
    TempDir folder;
    FaultyFileOps ops(folder / "Trash");
    ops.refuse = {"trash SITEtmp.LST", "remove SITEtmp.LST"};
    writeFile(folder / "SITE.LSQ", original);
    writeFile(folder / "SITEtmp.LST", "older\n");
    EXPECT_FALSE(LsqFile::SaveFile(list, folder / "SITE.LSQ", IoPorts{prompter, ops}, error));
    EXPECT_NE(error.find("SITEtmp.LST"), std::string::npos) << error;
    EXPECT_EQ(readFile(folder / "SITE.LSQ"), original);
    EXPECT_EQ(readFile(folder / "SITEtmp.LST"), "older\n");
  }
}

// The planted folder takes SITE.LSQ after the rename, so creating the new file fails; the backup
// is renamed back, leaving no SITEtmp.LST because the older backup was already trashed, and the
// next save works from there.
TEST_F(LsqFileTest, AFailedWriteGivesTheBackupItsNameBack) {
  const fs::path file = fitFile(kLineFit + "\n");
  writeFile(dir / "SITEtmp.LST", "older\n");
  list.append(LSQStep::fromLine(kPlaneFit));
  // Once the file has its backup name, something takes its place that cannot be written.
  fileOps.plantFolderAfterRename = file;
  EXPECT_FALSE(LsqFile::SaveFile(list, file, ports, error));
  EXPECT_NE(error.find("SITE.LSQ"), std::string::npos) << error;
  EXPECT_EQ(readFile(file), kLineFit + "\n");
  EXPECT_FALSE(fs::exists(dir / "SITEtmp.LST"));
  // The next save goes well and keeps the same file as its backup.
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(file), kPlaneFit + "\n");
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), kLineFit + "\n");
}

TEST_F(LsqFileTest, AVanishedFileIsWrittenAnewWithoutTouchingTheBackup) {
  // With no file to replace there is no backup step: only create is called, and the older backup
  // is neither trashed nor replaced.
  const fs::path file = dir / "SITE.LSQ";
  writeFile(dir / "SITEtmp.LST", "older\n");
  list.append(LSQStep::fromLine(kLineFit));
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(file), kLineFit + "\n");
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), "older\n");
  EXPECT_EQ(fileOps.calls, std::vector<std::string>{"create SITE.LSQ"});
}

TEST_F(LsqFileTest, ANameWithoutLsqKeepsItsBackupBesideIt) {
  // The fit file of a site APPLE.APP; its backup must not be the file itself.
  const fs::path file = fitFile(kLineFit + "\n", "LSQLE.APP");
  list.append(LSQStep::fromLine(kPlaneFit));
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(file), kPlaneFit + "\n");
  EXPECT_EQ(readFile(dir / "LSQLE.APPtmp.LST"), kLineFit + "\n");
}

TEST_F(LsqFileTest, TheBackupLiesInTheFileFolderWhateverTheFolderIsCalled) {
  // Only the file name is changed to form the backup, so a .LSQ in the folder's name does not
  // matter; an empty list writes an empty file.
  const fs::path file = dir / "a.LSQ b" / "SITE.LSQ";
  writeFile(file, kLineFit + "\n");
  ASSERT_TRUE(LsqFile::SaveFile(list, file, ports, error)) << error;
  EXPECT_EQ(readFile(dir / "a.LSQ b" / "SITEtmp.LST"), kLineFit + "\n");
  EXPECT_EQ(readFile(file), "");
}

TEST(LsqFileNames, BackupNames) {
  struct Case {
    const char* name;
    const char* backup;
    const char* rule;
  } cases[] = {
      {"SITE.LSQ", "SITEtmp.LST", "the first .LSQ replaced"},
      {"site.lsq", "sitetmp.LST", "in any letter case"},
      {"A.LSQ.LSQ", "Atmp.LST.LSQ", "only the first"},
      {"LSQLE.APP", "LSQLE.APPtmp.LST", "a name without .LSQ gets tmp.LST appended"},
      {"", "tmp.LST", "an empty name"},
  };
  // backupName swaps the first .LSQ, in any letter case, for tmp.LST and keeps what follows, so
  // A.LSQ.LSQ gives Atmp.LST.LSQ.
  for (const Case& c : cases) EXPECT_EQ(LsqFile::backupName(c.name), c.backup) << c.rule;
}

TEST(LsqFileNames, FitFileNamesFromTheSiteName) {
  struct Case {
    const char* site;
    const char* fitFile;
    const char* rule;
  } cases[] = {
      {"Site1.SAM", "Site1.LSQ", "a site file's .SAM becomes .LSQ"},
      {"pi47-.sam", "pi47-.LSQ", "in any letter case"},
      {"A.SAM.SAM", "A.LSQ.SAM", "the first .SAM"},
      {"ROCKSAM", "ROCKSAM.LSQ", "a name ending in SAM without .SAM is not the site file's"},
      {"APPLE.APP", "LSQLE.APP", "the first APP of an APP site"},
      {"site.app", "site.LSQ", "in any letter case"},
      {"mn1", "mn1.LSQ", "any other name gets .LSQ"},
      {"SA", "SA.LSQ", "a short name"},
  };
  // The first .SAM, in any letter case, becomes .LSQ; for APP site names the first APP becomes
  // LSQ, which is how APPLE.APP gives LSQLE.APP and site.app gives site.LSQ; any other name gets
  // .LSQ appended.
  for (const Case& c : cases) EXPECT_EQ(LsqFile::fitFileName(c.site), c.fitFile) << c.rule;
}

// ---- change of declination ----

TEST(LsqFileShift, OnlyTheTwoDeclinationFieldsOfALineChange) {
  const std::string line = "X1            L      350.0  10.0 340.0   5.0 A-C     3   1.0";
  // 350 + 20 wraps to 10.0, while 340 + 20 is written as 360.0, not 0.0.
  EXPECT_EQ(LsqFile::shiftLine(line, 20.0),
            "X1            L       10.0  10.0 360.0   5.0 A-C     3   1.0");
  const std::string planeLine = kPlaneFit + "   ";
  // Only columns 22 to 26 and 33 to 38, the two declinations, may differ, and the trailing blanks
  // of the input are dropped; -215.2 brings the tilt-corrected declination to 0.
  for (double difference : {20.0, -10.0, 160.0, 0.0, -215.2}) {
    const std::string shifted = LsqFile::shiftLine(planeLine, difference);
    ASSERT_EQ(shifted.size(), kPlaneFit.size()) << difference;  // trailing blanks removed
    for (size_t i = 0; i < shifted.size(); ++i) {
      const size_t column = i + 1;
      if ((column >= 22 && column <= 26) || (column >= 33 && column <= 38)) continue;
      EXPECT_EQ(shifted[i], kPlaneFit[i]) << "column " << column << ", difference " << difference;
    }
    const LSQStep f = LSQStep::fromLine(shifted);
    EXPECT_NEAR(f.geoDec, Utilities::azimuth(210.0 + difference), 0.05) << difference;
    EXPECT_NEAR(f.strDec, Utilities::azimuth(215.2 + difference), 0.05) << difference;
  }
}

TEST(LsqFileShift, AShortLineReadsAsBlanks) {
  // Missing columns read as blanks and so as 0, and the declinations become the shift itself; even
  // an empty line gives the 38 columns through the second declination.
  EXPECT_EQ(LsqFile::shiftLine("X1", 10.0),
            "X1" + std::string(20, ' ') + "10.0" + std::string(8, ' ') + "10.0");
  EXPECT_EQ(LsqFile::shiftLine("", 0.0).size(), 38u);
}

class LsqFileShiftFile : public ::testing::Test {
 protected:
  const std::string line1 = "X1            L      350.0  10.0 340.0   5.0 A-C     3   1.0";
  const std::string line2 = kPlaneFit;
  // An empty first line, a line of blanks, an empty line and trailing blanks, joined with CRLF,
  // test what the rewrite drops and trims.
  std::string original() const { return joinLines({"", line1, "   ", "", line2 + "  "}, "\r\n"); }
  std::string shifted() const {
    return LsqFile::shiftLine(line1, 20.0) + "\n" + LsqFile::shiftLine(line2, 20.0) + "\n";
  }
  TempDir dir;
  PrompterFake prompter;
  std::string error;
};

// The rewrite for a new declination keeps the file it replaces as a save of the list does:
// under the backup name, the older backup in the trash. A "-old" version is no part of it.
TEST_F(LsqFileShiftFile, RewritesTheFileKeepingThePreviousAsItsBackup) {
  // A folder whose name holds .LSQ shows that the backup name comes from the file name alone;
  // SITE.LSQ-old must be left as it was.
  for (const std::string folder : {"site", "a.LSQ b"}) {
    const fs::path file = dir / folder / "SITE.LSQ";
    writeFile(file, original());
    writeFile(dir / folder / "SITE.LSQ-old", "oldest\n");
    writeFile(dir / folder / "SITEtmp.LST", "a backup of the list\n");
    FaultyFileOps ops(dir / folder / "Trash");
    ASSERT_TRUE(LsqFile::shiftFitFile(file, 20.0, IoPorts{prompter, ops}, error)) << error;
    // Empty lines and lines of blanks are dropped.
    EXPECT_EQ(readFile(file), shifted()) << folder;
    EXPECT_EQ(readFile(dir / folder / "SITEtmp.LST"), original()) << folder;
    EXPECT_EQ(readFile(dir / folder / "Trash" / "SITEtmp.LST"), "a backup of the list\n");
    EXPECT_EQ(readFile(dir / folder / "SITE.LSQ-old"), "oldest\n") << folder;
  }
}

// A missing fit file is no error, and nothing is created, neither a file, a backup nor a trash.
TEST_F(LsqFileShiftFile, NoFitFileNothingToDo) {
  FaultyFileOps ops;
  EXPECT_TRUE(LsqFile::shiftFitFile(dir / "SITE.LSQ", 20.0, IoPorts{prompter, ops}, error));
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(LsqFileShiftFile, EveryFileFaultLeavesTheFitFileAsItWas) {
  std::vector<std::string> calls;
  {
    TempDir probe;
    FaultyFileOps ops(probe / "Trash");
    writeFile(probe / "SITE.LSQ", original());
    writeFile(probe / "SITEtmp.LST", "backup\n");
    ASSERT_TRUE(LsqFile::shiftFitFile(probe / "SITE.LSQ", 20.0, IoPorts{prompter, ops}, error));
    calls = ops.calls;
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"trash SITEtmp.LST", "rename SITE.LSQ SITEtmp.LST",
                                             "create SITE.LSQ"}));
  // Each recorded call is refused in turn, then trash and remove together; a failure must leave
  // the original text and, unless remove was refused, nothing under the backup name.
  std::vector<std::set<std::string>> faults;
  for (const std::string& call : calls) faults.push_back({call});
  faults.push_back({"trash SITEtmp.LST", "remove SITEtmp.LST"});
  for (const std::set<std::string>& refuse : faults) {
    TempDir folder;
    FaultyFileOps ops(folder / "Trash");
    ops.refuse = refuse;
    writeFile(folder / "SITE.LSQ", original());
    writeFile(folder / "SITEtmp.LST", "backup\n");
    const bool ok = LsqFile::shiftFitFile(folder / "SITE.LSQ", 20.0, IoPorts{prompter, ops}, error);
    const std::string what = *refuse.begin();
    EXPECT_EQ(ok, error.empty()) << what;
    EXPECT_EQ(readFile(folder / "SITE.LSQ"), ok ? shifted() : original()) << what;
    if (!ok && !refuse.count("remove SITEtmp.LST")) {
      // Nothing of the failed rewrite stays under the backup name.
      EXPECT_FALSE(fs::exists(folder / "SITEtmp.LST")) << what;
    }
  }
}

TEST_F(LsqFileShiftFile, WhenThePreviousVersionCannotTakeTheNameBackTheErrorSaysWhereItIs) {
  FaultyFileOps ops(dir / "Trash");
  // Creating the new file fails and the backup cannot take its name back, so the previous text
  // lies only under SITEtmp.LST, which the error must name.
  ops.refuse = {"create SITE.LSQ", "rename SITEtmp.LST SITE.LSQ"};
  writeFile(dir / "SITE.LSQ", original());
  EXPECT_FALSE(LsqFile::shiftFitFile(dir / "SITE.LSQ", 20.0, IoPorts{prompter, ops}, error));
  EXPECT_NE(error.find("SITEtmp.LST"), std::string::npos) << error;
  EXPECT_EQ(readFile(dir / "SITEtmp.LST"), original());
}
