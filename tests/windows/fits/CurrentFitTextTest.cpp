// The current-fit window shows its whole fit: at its first size it grows, in the font it is
// drawn in, until the fit's three lines fit above its buttons, and it stays on the screen.

#include "windows/fits/FitListTestSupport.h"
#include "windows/specimen/SampleListTestSupport.h"

#include "windows/fits/CurrentFitWindow.h"
#include "windows/fits/LSQtype.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

using namespace fittest;

namespace {

struct FitTextCase {
  const char* rule;
  bool realSite;         // PI47 of the laboratory files; otherwise a hand-made specimen
  const char* specimen;  // the specimen's name in its site
  const char* type;      // "L", "P" or "C"
  std::vector<long long> steps;
  const char* firstLine;  // how the fit's first line starts
};

void PrintTo(const FitTextCase& c, std::ostream* os) {
  *os << c.rule;
}

class CurrentFitText : public FitListTest, public ::testing::WithParamInterface<FitTextCase> {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    CurrentFitWindow::registerWindow();
  }
  void TearDown() override {
    FitListTest::TearDown();
    SampleDependentWindow::setFactory(SampleDependantKind::CurrentFit, {});
  }

  // The site of the case: PI47 copied, or SITE.SAM with the specimen AB12 of 25 steps.
  SiteWindow* siteOf(const FitTextCase& c) {
    if (c.realSite) return openSite(copyTestSite("PI47") / "PI47-.sam");
    testsupport::writeFile(dir / "AB12",
                           specimentest::citSpecimen("AB12", specimentest::errors(25)));
    return openSite(writeSite("SITE.SAM", {specimentest::siteRow("AB12")}));
  }
};

// The fit's lines stand whole in the window: opened before any step is picked, it grows with
// the fit until the text box is as large as its text needs, the buttons below it and the type
// above it, and the window, frame included, stays on the screen.
TEST_P(CurrentFitText, TheFitShowsWholeAboveTheButtons) {
  const FitTextCase& c = GetParam();
  if (c.realSite && !fs::exists(testsupport::testDataDir() / "cit" / "PI47"))
    GTEST_SKIP() << "no laboratory files";
  SiteWindow* site = siteOf(c);
  ASSERT_NE(site, nullptr);
  auto* list = qobject_cast<SampleListWindow*>(site->OpenSampleWindow(c.specimen));
  ASSERT_NE(list, nullptr);
  modal.set([&c](QDialog& d) {
    auto* t = qobject_cast<LSQtype*>(&d);
    if (!t) return int(QDialog::Rejected);
    const std::string type = c.type;
    (type == "C" ? t->CircleButton() : type == "P" ? t->PlaneButton() : t->LineButton())->click();
    t->OKButton()->click();
    return d.result();
  });
  list->OpenCurrentFitWindow();
  auto* w = qobject_cast<CurrentFitWindow*>(list->myFitWindow());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // Laid out with no fit yet; then the steps are picked one by one, and the fit follows.
  QCoreApplication::processEvents();
  for (long long step : c.steps) list->changeState(step, 2);
  QCoreApplication::processEvents();

  const QLabel* info = w->LSQinfo();
  ASSERT_TRUE(info->text().startsWith(c.firstLine)) << info->text().toStdString();
  EXPECT_EQ(info->text().count('\n'), 2) << "three lines";
  EXPECT_GE(info->width(), info->sizeHint().width()) << c.rule;
  EXPECT_GE(info->height(), info->sizeHint().height()) << c.rule;
  EXPECT_LT(w->TitleText()->geometry().bottom(), info->y()) << c.rule;
  for (const QWidget* below : std::vector<const QWidget*>{w->ChangeButton(), w->StaticText1(),
                                                          w->LSQIDField(), w->SaveButton()}) {
    EXPECT_GT(below->y(), info->geometry().bottom())
        << c.rule << ": " << below->objectName().toStdString();
    EXPECT_LE(below->geometry().right(), w->centralWidget()->width() - 1) << c.rule;
  }
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(w->frameGeometry())) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Fits, CurrentFitText,
    ::testing::Values(FitTextCase{"a 10-point line of PI47-1a (D and L to T)",
                                  true,
                                  "PI47-1a",
                                  "L",
                                  {4, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                  " Your 10-point line using points DL-T has an error of "},
                      FitTextCase{
                          "the longest phrase: a circle through every other of 25 steps",
                          false,
                          "AB12",
                          "C",
                          {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25},
                          " Your 13-point circle using points ACEGIKMOQSUWY has an error of "}));

}  // namespace
