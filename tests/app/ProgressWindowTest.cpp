/*
 * Tests the shared progress window. While it is open, each call to shared() returns the same
 * window with its default title, modality, range and text. Closing the window takes it out of the
 * WindowRegistry, so the next call to shared() builds a fresh window with the default text and a
 * range of 0 to 100.
 */
#include "ShellTestSupport.h"

#include "app/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>

using namespace shelltest;

namespace {

class ProgressWindowTest : public ShellTest {};

TEST_F(ProgressWindowTest, OpensWithItsDefaults) {
  ProgressWindow* window = ProgressWindow::shared();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Loading");
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(window->ProgressBar1()->value(), 0);
  EXPECT_EQ(window->ProgressBar1()->maximum(), 100);
  EXPECT_EQ(window->MessageText()->text(), "Loading...");
  EXPECT_EQ(ProgressWindow::shared(), window);
  window->close();
}

TEST_F(ProgressWindowTest, EachLoadGetsAFreshWindow) {
  ProgressWindow* first = ProgressWindow::shared();
  first->ProgressBar1()->setMaximum(0);
  for (int line = 1; line <= 3; ++line) {
    first->MessageText()->setText(QString("Loading line %1...").arg(line));
    // Repainted for each line, as a load does between lines.
    first->repaint();
  }
  EXPECT_EQ(first->MessageText()->text(), "Loading line 3...");
  EXPECT_EQ(first->ProgressBar1()->minimum(), first->ProgressBar1()->maximum());  // busy
  first->close();
  // Closing alone must take the window out of the registry, since the next shared() call depends
  // on that.
  EXPECT_FALSE(WindowRegistry::instance().contains(first));

  ProgressWindow* second = ProgressWindow::shared();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->MessageText()->text(), "Loading...");
  EXPECT_EQ(second->ProgressBar1()->maximum(), 100);
  second->close();
}

}  // namespace
