// The windows that open partly below a 1600 x 1000 screen where the platform first puts them
// (the fit list, the fit equal-area window, the specimen list, the means list, the reversal
// test, the stratigraphic and the current-fit windows) are kept inside the screen's available
// area when they are shown, at their own size.

#include "windows/fits/FitListTestSupport.h"

#include "windows/fits/CurrentFitWindow.h"
#include "windows/fits/LSQStratWindow.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/means/MeansListWindow.h"
#include "windows/means/RevTestWindow.h"
#include "windows/specimen/SampleListWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <functional>

using namespace fittest;

namespace {

struct WindowCase {
  const char* window;
  std::function<VellWindow*()> make;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.window;
}

class WindowOnScreen : public FitListTest, public ::testing::WithParamInterface<WindowCase> {};

// Shown again where the platform would put it, its frame reaching past the bottom and the
// right of the available area, the window is moved back inside and keeps its size.
TEST_P(WindowOnScreen, ShownPartlyBelowTheScreenItIsMovedInside) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  VellWindow* w = GetParam().make();
  ASSERT_NE(w, nullptr);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const QSize size = w->size();
  ASSERT_LE(w->frameGeometry().width(), available.width());
  ASSERT_LE(w->frameGeometry().height(), available.height());
  w->hide();
  w->move(available.right() - w->frameGeometry().width() / 2,
          available.bottom() - w->frameGeometry().height() / 3);
  w->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(w->frameGeometry()); }))
      << GetParam().window;
  EXPECT_EQ(w->size(), size) << GetParam().window;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowOnScreen,
    ::testing::Values(WindowCase{"fit list", [] { return new LSQListWindow; }},
                      WindowCase{"fit equal-area window", [] { return new LSQ_EQ_Plot_Window; }},
                      WindowCase{"specimen list", [] { return new SampleListWindow; }},
                      WindowCase{"means list", [] { return new MeansListWindow; }},
                      WindowCase{"reversal test", [] { return new RevTestWindow; }},
                      WindowCase{"stratigraphic window", [] { return new LSQStratWindow; }},
                      WindowCase{"current fit", [] { return new CurrentFitWindow; }}));

}  // namespace
