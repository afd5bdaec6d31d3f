// A copy of the real CIT site bl9-1, used as a palaeomagnetist would: the laboratory writes its
// operator, date and time after the fields of every step line, and none of the ways the
// program writes a specimen anew (an orientation edit and Save, a cut and Save, a new
// declination for the site) loses them.

#include "windows/specimen/SampleListTestSupport.h"

#include "app/ModalRun.h"
#include "canvas/CanvasPorts.h"
#include "canvas/EditNumberField.h"
#include "dialogs/StrikeDipWindow.h"

#include <QTest>

#include <map>

namespace specimentest {
namespace {

// The lines of a file with at least one character, whatever their line ends.
std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> out;
  std::string line;
  for (char c : testsupport::readFile(file)) {
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (!line.empty()) out.push_back(line);
    line.clear();
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

// The text after the numbers of each step line of a specimen file, by step identifier.
std::map<std::string, std::string> textsAfterNumbers(const fs::path& file) {
  std::map<std::string, std::string> out;
  const std::vector<std::string> lines = linesOf(file);
  for (std::size_t k = 2; k < lines.size(); ++k)
    out[lines[k].substr(0, 6)] = testsupport::textAfterNumbers(lines[k]);
  return out;
}

class LaboratoryTextTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    VELLACOR_REQUIRE_TESTDATA();
    setCanvasPrompter(&events);
    Modal::setRunner([](QDialog& d) {
      auto* editor = qobject_cast<StrikeDipWindow*>(&d);
      EXPECT_TRUE(editor);
      if (!editor) return int(QDialog::Rejected);
      d.show();
      // A bedding dip of 30, then "Change".
      EditNumberField* dip = editor->enterfield(2);
      dip->setFocus();
      dip->selectAll();
      QTest::keyClicks(dip, "30");
      editor->SaveButton_Action();
      d.hide();
      return int(QDialog::Accepted);
    });
    folder = copyTestSite("bl9-1");
  }
  void TearDown() override {
    Modal::setRunner({});
    setCanvasPrompter(nullptr);
    SampleListTest::TearDown();
  }

  fs::path folder;
};

TEST_F(LaboratoryTextTest, EditCutAndANewDeclinationKeepEveryOperatorAndDate) {
  std::map<std::string, std::map<std::string, std::string>> before;
  for (int k = 1; k <= 9; ++k) {
    const std::string name = "BL900" + std::to_string(k) + "-1";
    before[name] = textsAfterNumbers(folder / name);
    ASSERT_FALSE(before[name].empty()) << name;
  }
  EXPECT_EQ(before["BL9001-1"]["AF    "], " verhooge 2010-03-16 12:35:19 ");

  SiteWindow* site = open(folder / "bl9-1.sam");
  SampleListWindow* w = openSpecimen(site, "BL9001-1");
  ASSERT_TRUE(w);

  // Edit Sample... with a bedding dip of 30, then Save.
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("EditSample");
  ASSERT_EQ(w->thisSample().bedDip, 30.0);
  ASSERT_TRUE(w->SaveSample());
  // Cut the second step, then Save.
  const std::string cut = w->thisSample().measure[2]->id;
  w->changeState(2, 2);
  events.answers = {Prompter::Answer::OK};
  ASSERT_TRUE(w->_EditCut_Action());
  ASSERT_TRUE(w->SaveSample());
  before["BL9001-1"].erase(cut);
  // A new declination for the site: the open specimen from its window, the others from their
  // files.
  ASSERT_TRUE(site->changeMagDec(site->site().magdec + 5.0));

  for (const auto& [name, texts] : before) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(folder / (name + "-old")));
    const std::vector<std::string> lines = linesOf(folder / name);
    ASSERT_EQ(lines.size(), texts.size() + 2);
    for (std::size_t k = 2; k < lines.size(); ++k) {
      SCOPED_TRACE(lines[k]);
      const auto it = texts.find(lines[k].substr(0, 6));
      ASSERT_NE(it, texts.end());
      // The fields in the columns the writer gives them, the laboratory's text after them.
      EXPECT_EQ(lines[k].substr(84), it->second);
    }
  }
}

// Steps copied in one specimen and pasted into PI47-2a of a copy of the real site PI47, which
// is then saved: each pasted line of the file carries what the copied step held after its
// columns, a CIT step its laboratory's operator and date (or whatever text it had, numbers
// alone included), a 2G step nothing (its 2G values are no laboratory's text).
TEST_F(LaboratoryTextTest, APastedStepBringsItsLaboratorysTextAndNoOther) {
  const fs::path pi47 = copyTestSite("PI47");
  const fs::path mn1 = dir / "mn1";
  fs::create_directories(mn1);
  for (const auto& entry : fs::directory_iterator(testsupport::testDataDir() / "2g" / "mn1"))
    fs::copy_file(entry.path(), mn1 / entry.path().filename());
  writeSite("mn1.SAM", {"2G", "Minnesota", coordinates(0), siteRow("mn001-1a.dat")}, mn1);

  struct Case {
    const char* rule;
    fs::path site;
    const char* specimen;
    std::vector<std::string> after;  // of the two copied steps, in the specimen's file
    bool rewrite;                    // the source's file first gets `after` as the two steps' text
  };
  const Case cases[] = {
      {"a CIT step moves with its operator and date",
       pi47 / "PI47-.sam",
       "PI47-1a",
       {" hargrave 2015-09-19 18:28:49", " hargrave 2015-09-21 22:10:27"},
       false},
      {"a 2G step carries nothing after its columns",
       mn1 / "mn1.SAM",
       "mn001-1a.dat",
       {"", ""},
       false},
      {"a CIT step moves with a laboratory's text of numbers alone",
       pi47 / "PI47-.sam",
       "PI47-1a",
       {" 20150916", " 0.35 1.2E-4"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    if (c.rewrite) {
      // Steps 2 and 3 are the file's lines 4 and 5; each keeps its 84 columns.
      std::string file;
      std::vector<std::string> lines = linesOf(pi47 / c.specimen);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 3 || k == 4) lines[k] = lines[k].substr(0, 84) + c.after[k - 3];
        file += lines[k] + "\r\n";
      }
      testsupport::writeFile(pi47 / c.specimen, file);
    }
    fs::copy_file(pi47 / "PI47-2a", dir / "PI47-2a-before", fs::copy_options::overwrite_existing);
    SiteWindow* from = open(c.site);
    SampleListWindow* source = openSpecimen(from, QString::fromLatin1(c.specimen));
    ASSERT_TRUE(source);
    std::vector<std::string> ids;
    for (long long n : {2, 3}) {
      source->changeState(n, 2);
      ids.push_back(source->thisSample().measure[static_cast<std::size_t>(n)]->id);
    }
    ASSERT_TRUE(source->_EditCopy_Action());

    SiteWindow* to = from;
    if (c.site != pi47 / "PI47-.sam") to = open(pi47 / "PI47-.sam");
    SampleListWindow* into = openSpecimen(to, "PI47-2a");
    ASSERT_TRUE(into);
    const long long held = into->thisSample().numSteps - 1;
    ASSERT_TRUE(into->_EditPaste_Action());
    ASSERT_EQ(into->thisSample().numSteps - 1, held + 2);
    ASSERT_TRUE(into->SaveSample());

    const std::vector<std::string> lines = linesOf(pi47 / "PI47-2a");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(held) + 2 + 2);
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string& line = lines[lines.size() - 2 + k];
      SCOPED_TRACE(line);
      EXPECT_EQ(line.substr(0, 6), leftAlign(ids[k], 6));
      EXPECT_EQ(line.substr(84), c.after[k]);
    }
    shelltest::closeAllWindows();
    fs::remove(pi47 / "PI47-2a-old");
    fs::rename(dir / "PI47-2a-before", pi47 / "PI47-2a");
  }
}

}  // namespace
}  // namespace specimentest
