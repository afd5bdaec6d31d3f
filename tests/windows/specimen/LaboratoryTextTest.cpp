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

}  // namespace
}  // namespace specimentest
