// The fit stratigraphic window driven through its fit list: one window per list, its opening
// choices and title, the layout of its panes at opening and resize, which pop-up reloads which
// pane, the equal-levels message, and the quantities reaching the panes.

#include "FitListTestSupport.h"

#include "app/ModalRun.h"
#include "app/PdfPrintPort.h"
#include "app/PrintPort.h"
#include "app/WindowRegistry.h"
#include "canvas/CanvasPorts.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/EditNumberField.h"
#include "canvas/PixelDrawing.h"
#include "canvas/StratCanvas.h"
#include "core/NumberText.h"
#include "plot/StratTable.h"
#include "windows/fits/LSQStratWindow.h"
#include "windows/fits/StratCopySpecialWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include <QComboBox>
#include <QCoreApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fittest {
namespace {

using shelltest::BoxSeen;
using shelltest::noteBoxes;
using shelltest::ScopedDesktopPrompter;

constexpr double kLabWidth = 40;  // the label width the layouts are checked with

class LSQStratWindowTest : public FitListTest {
 protected:
  void SetUp() override {
    FitListTest::SetUp();
    setCanvasPrompter(&scripted);
    LSQStratWindow::install();
  }
  void TearDown() override {
    FitListTest::TearDown();
    LSQStratHooks::setMaker({});
    setCanvasPrompter(nullptr);
  }

  // A list of n line fits (specimens F1 .. Fn), each at its own level 1 .. n.
  LSQListWindow* listOf(int n, const std::string& name = "SITE.LSQ", const fs::path& folder = {}) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
      std::string line = kLineFit;
      line.replace(0, 5, ("F" + std::to_string(i) + "    ").substr(0, 5));
      lines.push_back(line);
    }
    LSQListWindow* list = openList(writeFits(lines, name, folder));
    for (int i = 1; i <= n; ++i) list->LSQmeasure().fit(i).stratLevel = i;
    return list;
  }

  static LSQStratWindow* stratOf(LSQListWindow* list) {
    return qobject_cast<LSQStratWindow*>(list->myLSQStratWindow.data());
  }
  static LSQStratWindow* openStrat(LSQListWindow* list) {
    EXPECT_TRUE(list->openLSQStratWindow());
    return stratOf(list);
  }

  static int contentWidth(LSQStratWindow* w) { return w->centralWidget()->width(); }
  // Resizes the window so that its content takes the size; pane 0's label width set first.
  static void resizeContent(LSQStratWindow* w, int width, int height) {
    w->StratCanvas1(0)->labWidth = kLabWidth;
    w->resize(width, height + w->menuBar()->sizeHint().height());
    QCoreApplication::processEvents();
    w->StratCanvas1(0)->labWidth = kLabWidth;
    ASSERT_EQ(contentWidth(w), width);
    ASSERT_EQ(w->centralWidget()->height(), height);
  }

  static std::vector<int> paneLefts(LSQStratWindow* w) {
    return {w->StratCanvas1(0)->x(), w->StratCanvas1(1)->x(), w->StratCanvas1(2)->x()};
  }
  static std::vector<int> paneWidths(LSQStratWindow* w) {
    return {w->StratCanvas1(0)->width(), w->StratCanvas1(1)->width(), w->StratCanvas1(2)->width()};
  }
  static std::vector<int> popupLefts(LSQStratWindow* w) {
    return {w->PaneViewPopup(0)->x(), w->PaneViewPopup(1)->x(), w->PaneViewPopup(2)->x()};
  }
  static std::vector<int> popupWidths(LSQStratWindow* w) {
    return {w->PaneViewPopup(0)->width(), w->PaneViewPopup(1)->width(),
            w->PaneViewPopup(2)->width()};
  }
  // Each horizontal bar lies exactly under its pane.
  static void expectBarsUnderPanes(LSQStratWindow* w) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w->HorzScrollBar(i)->x(), w->StratCanvas1(i)->x()) << i;
      EXPECT_EQ(w->HorzScrollBar(i)->width(), w->StratCanvas1(i)->width()) << i;
    }
  }

  bool enabledWithStratInFront(LSQStratWindow* w, QAction* item) {
    WindowRegistry::instance().bringToFront(w);
    EXPECT_EQ(WindowRegistry::instance().frontWindow(), w);
    app->EnableMenuItems();
    return item->isEnabled();
  }

  long long messagesOf(const std::string& text) const {
    return std::count(scripted.messages.begin(), scripted.messages.end(), text);
  }
};

using V = std::vector<int>;

TEST_F(LSQStratWindowTest, OneWindowPerListBroughtForwardWithoutReloadingIt) {
  LSQListWindow* list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  ASSERT_NE(w, nullptr);
  // A new window: the three opening views, geographic, planes by their poles, labels on 0.
  EXPECT_EQ(w->PaneViewPopup(0)->currentText(), "Declination");
  EXPECT_EQ(w->PaneViewPopup(1)->currentText(), "Inclination");
  EXPECT_EQ(w->PaneViewPopup(2)->currentText(), "MAD");
  EXPECT_EQ(w->CoordinatePopup()->currentText(), "Geographic");
  EXPECT_EQ(w->PolesPopupMenu()->currentText(), "Plot planes poles");
  EXPECT_TRUE(w->StratCanvas1(0)->ShowAxisLabels);
  EXPECT_FALSE(w->StratCanvas1(1)->ShowAxisLabels);
  EXPECT_EQ(w->StratCanvas1(0)->Graph_Title, "Declination");

  // Asked again: the same window, its choices kept, not reloaded (a fit changed behind its
  // back still shows its old value).
  w->PaneViewPopup(1)->setCurrentIndex(3);
  list->LSQmeasure().fit(1).geoDec = 40.0;
  EXPECT_TRUE(list->openLSQStratWindow());
  EXPECT_EQ(stratOf(list), w);
  EXPECT_EQ(w->PaneViewPopup(1)->currentText(), "VGP Latitude");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 123.4);
  // A change of the list reaches it.
  list->refresh();
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 40.0);
}

TEST_F(LSQStratWindowTest, TheTitleNamesTheFitFileAndItsFolder) {
  const fs::path cores = dir / "Deep" / "Cores";
  fs::create_directories(cores);
  LSQStratWindow* w = openStrat(listOf(2, "SITE1.LSQ", cores));
  EXPECT_EQ(w->title(), "Cores:SITE1.LSQ Strat Plot");
}

TEST_F(LSQStratWindowTest, ItsMenuItemsFollowItsList) {
  LSQListWindow* list = listOf(1);
  LSQStratWindow* w = openStrat(list);
  // With no fit left the window still offers its seven commands: its list's windows, Page
  // Setup and its output, Save under the caption of a picture's Save As.
  list->LSQmeasure().clear();
  list->refresh();
  for (QAction* item : {MenuItems::WindowLSQEQarea(), MenuItems::WindowLSQList(),
                        MenuItems::FilePrint(), MenuItems::FilePageSetup(), MenuItems::EditCopy(),
                        MenuItems::EditCopySpecial(), MenuItems::FileSaveAs()})
    EXPECT_TRUE(enabledWithStratInFront(w, item)) << item->text().toStdString();
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save As...");

  // Window > Least Squares List shows a hidden list again.
  list->hide();
  EXPECT_TRUE(w->_WindowLSQList_Action());
  EXPECT_TRUE(list->isVisible());
}

TEST_F(LSQStratWindowTest, UnderAClosedListItKeepsItsPanesAndReloadsNothing) {
  QPointer<LSQListWindow> list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  QPointer<LSQStratWindow> kept = w;
  list->close();
  ASSERT_TRUE(gone(list));
  ASSERT_FALSE(kept.isNull());
  EXPECT_FALSE(enabledWithStratInFront(w, MenuItems::WindowLSQList()));
  EXPECT_FALSE(enabledWithStratInFront(w, MenuItems::WindowLSQEQarea()));
  EXPECT_TRUE(enabledWithStratInFront(w, MenuItems::FilePageSetup()));
  EXPECT_TRUE(enabledWithStratInFront(w, MenuItems::EditCopy())) << "what is shown can be copied";
  // The pop-up takes the choice; the pane keeps what it showed.
  w->PaneViewPopup(0)->setCurrentIndex(1);
  EXPECT_EQ(w->PaneViewPopup(0)->currentText(), "Inclination");
  EXPECT_EQ(w->StratCanvas1(0)->Graph_Title, "Declination");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 123.4);
  EXPECT_FALSE(w->_WindowLSQList_Action());
}

TEST_F(LSQStratWindowTest, ClosingReportsToTheListAndTheNextRequestMakesANewWindow) {
  LSQListWindow* list = listOf(2);
  QPointer<LSQStratWindow> first = openStrat(list);
  first->close();
  EXPECT_TRUE(list->myLSQStratWindow.isNull());
  EXPECT_TRUE(gone(first));
  LSQStratWindow* second = openStrat(list);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->PaneViewPopup(1)->currentText(), "Inclination");
}

// The layout rule: the width beside the label margin and the bar shared equally at opening,
// then in proportion at every resize from the level strip's edge; the pop-ups follow their
// panes and keep their widths; each horizontal bar under its pane; the vertical bar at the
// right edge once the window has been resized.
TEST_F(LSQStratWindowTest, PanesShareTheWidthAtOpeningAndAtEveryResize) {
  LSQStratWindow* w = openStrat(listOf(3));
  const int h = w->centralWidget()->height();
  ASSERT_EQ(contentWidth(w), 413);
  // Opening: from the window's left edge, the strip not counted; the bar where it was put.
  EXPECT_EQ(paneWidths(w), (V{157, 117, 117}));
  EXPECT_EQ(paneLefts(w), (V{0, 159, 278}));
  EXPECT_EQ(popupLefts(w), (V{5, 164, 283}));
  EXPECT_EQ(popupWidths(w), (V{147, 107, 107}));
  EXPECT_EQ(w->VertScrollBar()->x(), 398);
  expectBarsUnderPanes(w);

  struct Step {
    const char* rule;
    int width;
    int height;
    V widths;
    V lefts;
    int vertBar;
  };
  const Step steps[] = {
      {"height only: scale 1, panes move to the strip's edge",
       413,
       h + 40,
       {157, 117, 117},
       {2, 161, 280},
       397},
      {"wider: shared in proportion, the label margin kept",
       613,
       h + 40,
       {223, 183, 183},
       {2, 227, 412},
       597},
      {"back to the first width", 413, h + 40, {157, 117, 117}, {2, 161, 280}, 397},
      {"narrowest: only pane 0's label margin is left", 64, h + 40, {40, 0, 0}, {2, 44, 46}, 48},
      {"from nothing beside the margin: the equal shares again",
       413,
       h + 40,
       {157, 117, 117},
       {2, 161, 280},
       397},
  };
  for (const Step& s : steps) {
    resizeContent(w, s.width, s.height);
    EXPECT_EQ(paneWidths(w), s.widths) << s.rule;
    EXPECT_EQ(paneLefts(w), s.lefts) << s.rule;
    V popups;
    for (int left : s.lefts) popups.push_back(left + 5);
    EXPECT_EQ(popupLefts(w), popups) << s.rule;
    EXPECT_EQ(popupWidths(w), (V{147, 107, 107})) << s.rule;
    EXPECT_EQ(w->VertScrollBar()->x(), s.vertBar) << s.rule;
    expectBarsUnderPanes(w);
  }
}

TEST_F(LSQStratWindowTest, TallerStretchesPanesStripAndBarAndKeepsTheBottomBarsAtTheEdge) {
  LSQStratWindow* w = openStrat(listOf(3));
  const int h = w->centralWidget()->height();
  const QRect coordinates = w->CoordinatePopup()->geometry();
  const QRect poles = w->PolesPopupMenu()->geometry();
  resizeContent(w, 413, h + 100);
  EXPECT_EQ(w->StratCanvas1(0)->geometry(), QRect(2, 62, 157, 539));
  EXPECT_EQ(w->StratCanvas1(1)->geometry().bottom(), w->StratCanvas1(0)->geometry().bottom());
  EXPECT_EQ(w->StratCanvas1(1)->y(), 61);
  EXPECT_EQ(w->axisCanvas()->height(), 540);
  EXPECT_EQ(w->VertScrollBar()->height(), 557);
  EXPECT_EQ(w->HorzScrollBar(1)->y(), h + 100 - 31);
  EXPECT_EQ(w->PaneViewPopup(1)->y(), 38);
  EXPECT_EQ(w->CoordinatePopup()->geometry(), coordinates);
  EXPECT_EQ(w->PolesPopupMenu()->geometry(), poles);
  EXPECT_EQ(coordinates.topLeft(), QPoint(8, 6));
  EXPECT_EQ(poles.top(), 6);
}

// Every row of the pop-ups shows whole at the opening layout: the pane pop-ups their opening
// rows, the two pop-ups above the panes each of their rows; and none overlaps another.
TEST_F(LSQStratWindowTest, ThePopupsShowTheirCaptionsWhole) {
  LSQStratWindow* w = openStrat(listOf(3));
  auto fits = [](QComboBox* popup, int row) {
    // What the desktop's style says a pop-up holding that row alone needs.
    QComboBox alone;
    alone.setFont(popup->font());
    alone.addItem(popup->itemText(row));
    return alone.sizeHint().width() <= popup->width();
  };
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(fits(w->PaneViewPopup(i), i)) << w->PaneViewPopup(i)->itemText(i).toStdString();
  for (QComboBox* popup : {w->CoordinatePopup(), w->PolesPopupMenu()})
    for (int row = 0; row < popup->count(); ++row)
      EXPECT_TRUE(fits(popup, row)) << popup->itemText(row).toStdString();
  EXPECT_LT(w->CoordinatePopup()->geometry().right(), w->PolesPopupMenu()->x());
  EXPECT_LE(w->PolesPopupMenu()->geometry().right(), w->VertScrollBar()->geometry().right());
}

// The panes hold their points and labels whole at the opening layout. Fits at levels 0 to 3
// with MADs as a fit computes them (the MAD pane takes its range from them): every symbol lies
// inside its pane, the value labels under a pane stay inside it, apart from each other, and
// apart from the labels of the pane beside it ("90" of the inclinations, then the smallest
// MAD) by at least a blank of the label font.
TEST_F(LSQStratWindowTest, ThePanesHoldTheirPointsAndLabelsWhole) {
  LSQListWindow* list = listOf(4);
  const double mads[] = {6.590682949, 8.038843102, 7.254681, 6.9};
  for (int i = 1; i <= 4; ++i) {
    list->LSQmeasure().fit(i).stratLevel = i - 1;
    list->LSQmeasure().fit(i).MAD = mads[i - 1];
  }
  LSQStratWindow* w = openStrat(list);
  ASSERT_EQ(contentWidth(w), 413);
  ASSERT_EQ(w->PaneViewPopup(2)->currentText(), "MAD");

  double blank = 0;
  {
    QImage scratch(8, 8, QImage::Format_ARGB32);
    QPainter g(&scratch);
    PixelDrawing::setTextFont(g, "Monaco");
    PixelDrawing::setTextSize(g, 9);
    blank = PixelDrawing::textWidth(g, " ");
  }
  ASSERT_GT(blank, 0);

  struct Ink {
    int left = -1;  // first and last inked column under the frame, in the window
    int right = -1;
    int widestGap = 0;  // the widest run of blank columns between them
  };
  std::vector<Ink> inks;
  for (int i = 0; i < 3; ++i) {
    StratCanvas* pane = w->StratCanvas1(i);
    const QImage img = pane->grab().toImage();
    // Symbols: each visible point's square lies inside the pane.
    for (std::size_t k = 1; k < pane->xd_Data.size(); ++k) {
      const std::int64_t x = pane->XS(pane->xd_Data[k]);
      const std::int64_t y = pane->YS(pane->yd_Data[k]);
      EXPECT_GE(x - pane->symbolSize, 0) << "pane " << i << " point " << k;
      EXPECT_LT(x + pane->symbolSize, pane->width()) << "pane " << i << " point " << k;
      EXPECT_LT(y + pane->symbolSize, pane->height()) << "pane " << i << " point " << k;
    }
    // The value labels: the rows under the frame, below the lowest symbols.
    Ink ink;
    int lastInk = -1;
    for (int x = 0; x < img.width(); ++x) {
      bool inked = false;
      for (int y = int(pane->y_bottom) + int(pane->symbolSize) + 1; y < img.height(); ++y)
        inked = inked || img.pixelColor(x, y) != QColor(Qt::white);
      if (!inked) continue;
      if (ink.left < 0) ink.left = x;
      if (lastInk >= 0) ink.widestGap = std::max(ink.widestGap, x - lastInk - 1);
      lastInk = x;
    }
    ASSERT_GE(ink.left, 0) << "pane " << i << " has labels";
    EXPECT_GT(ink.left, 0) << "pane " << i << ": its left label reaches the edge";
    EXPECT_LT(lastInk, img.width() - 1) << "pane " << i << ": its right label reaches the edge";
    EXPECT_GE(ink.widestGap, blank) << "pane " << i << ": its two labels run together";
    ink.left += pane->x();
    ink.right = lastInk + pane->x();
    inks.push_back(ink);
  }
  for (std::size_t i = 1; i < inks.size(); ++i)
    EXPECT_GE(inks[i].left - inks[i - 1].right - 1, blank)
        << "the labels of panes " << i - 1 << " and " << i << " run together";
}

TEST_F(LSQStratWindowTest, APanesViewReloadsItAloneAndTheOtherPopupsReloadAll) {
  LSQListWindow* list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  // A fit changed behind the window's back shows only where a pane reloads.
  list->LSQmeasure().fit(1).geoInc = 10.0;
  list->LSQmeasure().fit(1).geoDec = 20.0;
  w->PaneViewPopup(2)->setCurrentIndex(1);
  EXPECT_EQ(w->StratCanvas1(2)->Graph_Title, "Inclination");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(2)->xd_Data[1], 10.0);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(1)->xd_Data[1], -45.7) << "pane 1 is not reloaded";
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 123.4) << "pane 0 is not reloaded";

  // "Core" turns back to "Geographic" and reloads every pane.
  w->CoordinatePopup()->setCurrentIndex(2);
  EXPECT_EQ(w->CoordinatePopup()->currentText(), "Geographic");
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 20.0);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(1)->xd_Data[1], 10.0);
  EXPECT_EQ(w->StratCanvas1(0)->ViewLine, "Geographic coordinates");

  w->CoordinatePopup()->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 130.0);
  EXPECT_EQ(w->StratCanvas1(2)->ViewLine, "Stratigraphic coordinates");

  list->LSQmeasure().fit(1).strDec = 50.0;
  w->PolesPopupMenu()->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->xd_Data[1], 50.0) << "the placement reloads every pane";
}

TEST_F(LSQStratWindowTest, FitsGoByLevelOrByTheirPlaceWithOneMessageAWindow) {
  LSQListWindow* list = listOf(3);
  list->LSQmeasure().fit(1).stratLevel = 12.5;
  list->LSQmeasure().fit(2).stratLevel = 10;
  list->LSQmeasure().fit(3).stratLevel = 10;
  LSQStratWindow* w = openStrat(list);
  EXPECT_EQ(messagesOf(StratPanes::kNoStratMessage), 0) << "levels that differ need no message";
  const StratCanvas* pane = w->StratCanvas1(1);
  EXPECT_EQ(pane->yd_Data, (std::vector<double>{0, 12.5, 10, 10}));
  ASSERT_EQ(pane->yOrder.number, 3);
  EXPECT_EQ(pane->yOrder.ints[3], 1) << "the highest level comes last";

  // Equal levels: by place in the list, with the message once in the window's life.
  for (int i = 1; i <= 3; ++i) list->LSQmeasure().fit(i).stratLevel = 4;
  list->refresh();
  list->refresh();
  EXPECT_EQ(messagesOf(StratPanes::kNoStratMessage), 1);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(w->StratCanvas1(p)->yd_Data, (std::vector<double>{0, 1, 2, 3})) << p;
    EXPECT_EQ(w->StratCanvas1(p)->yOrder.ints, (std::vector<long long>{0, 1, 2, 3})) << p;
  }
  // A new window may say it again.
  w->close();
  openStrat(list);
  EXPECT_EQ(messagesOf(StratPanes::kNoStratMessage), 2);
}

// The equal-levels message is a box of the strat window, which the window manager keeps above
// it: as the window opens, and when its list, in front, has it reload.
TEST_F(LSQStratWindowTest, TheEqualLevelsMessageIsABoxOfTheStratWindow) {
  ScopedDesktopPrompter desktop;
  std::vector<BoxSeen> seen;
  modal.set(noteBoxes(seen));
  const auto levelAll = [](LSQListWindow* list, double level) {
    for (int i = 1; i <= 3; ++i) list->LSQmeasure().fit(i).stratLevel = level;
  };
  struct Case {
    const char* rule;
    std::function<LSQStratWindow*(LSQListWindow*)> reach;
  } cases[] = {
      {"as it opens",
       [&](LSQListWindow* list) {
         levelAll(list, 4);
         return openStrat(list);
       }},
      {"reloaded by its list in front of it",
       [&](LSQListWindow* list) {
         LSQStratWindow* w = openStrat(list);
         levelAll(list, 4);
         WindowRegistry::instance().bringToFront(list);
         list->refresh();
         return w;
       }},
  };
  for (const Case& c : cases) {
    seen.clear();
    LSQListWindow* list = listOf(3);
    LSQStratWindow* w = c.reach(list);
    ASSERT_TRUE(w) << c.rule;
    ASSERT_EQ(seen.size(), 1u) << c.rule;
    EXPECT_EQ(seen[0].text.toStdString(), StratPanes::kNoStratMessage) << c.rule;
    EXPECT_EQ(seen[0].parent.data(), w) << c.rule;
    EXPECT_TRUE(seen[0].parentShown) << c.rule;
    EXPECT_TRUE(seen[0].transientForParent) << c.rule;
    w->close();
    list->close();
  }
}

TEST_F(LSQStratWindowTest, AnEmptyListGivesEmptyPanesThenFitsPlotAgain) {
  LSQListWindow* list = listOf(2);
  LSQStratWindow* w = openStrat(list);
  std::vector<LSQStep> kept;
  for (int i = 1; i <= 2; ++i) kept.push_back(list->LSQmeasure().fit(i));
  list->LSQmeasure().clear();
  list->refresh();
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(w->StratCanvas1(p)->xd_Data.size(), 1u) << p;
    EXPECT_TRUE(w->StratCanvas1(p)->isVisible()) << p;
  }
  EXPECT_TRUE(scripted.messages.empty()) << "no fit, no message";

  for (const LSQStep& fit : kept) list->addRow(fit);
  EXPECT_EQ(w->StratCanvas1(1)->yd_Data, (std::vector<double>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(w->StratCanvas1(1)->xd_Data[2], -45.7);
}

// What the panes receive from the list: each view's rule applied to the list's fits.
TEST_F(LSQStratWindowTest, ThePanesPlotTheChosenQuantityOfEveryFit) {
  LSQListWindow* list = listOf(4);
  const double decs[] = {10, 270, 270.5, 359};
  for (int i = 1; i <= 4; ++i) list->LSQmeasure().fit(i).geoDec = decs[i - 1];
  LSQStratWindow* w = openStrat(list);
  // Declinations run from -90 to 270.
  EXPECT_EQ(w->StratCanvas1(0)->xd_Data, (std::vector<double>{0, 10, 270, -89.5, -1}));
  EXPECT_TRUE(w->StratCanvas1(0)->fixXlimits);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->x_Min, -90);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(0)->x_Max, 270);
  // MAD takes its range from the values.
  EXPECT_FALSE(w->StratCanvas1(2)->fixXlimits);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(2)->xd_Data[1], 2.3);
  // The angle as bars: split at 90.
  w->PaneViewPopup(2)->setCurrentIndex(6);
  EXPECT_TRUE(w->StratCanvas1(2)->Bars);
  EXPECT_DOUBLE_EQ(w->StratCanvas1(2)->barSplit, 90);
  w->PaneViewPopup(2)->setCurrentIndex(0);
  EXPECT_FALSE(w->StratCanvas1(2)->Bars) << "leaving the bar view turns the bars off";
}

// The angle from the mean is measured from the mean of the selected fits taken in normal
// polarity for the site; with none selected there is no reference and every angle is 0.
TEST_F(LSQStratWindowTest, AnglesFromTheMeanOfTheSelectedFits) {
  LSQListWindow* list = listOf(2);
  FitList& fits = list->LSQmeasure();
  fits.hasSite = true;
  fits.latitude = 45;
  fits.longitude = 0;
  fits.fit(1).geoDec = 180;
  fits.fit(1).geoInc = -60;
  fits.fit(2).geoDec = 0;
  fits.fit(2).geoInc = 60;
  fits.fit(2).On = 1;
  LSQStratWindow* w = openStrat(list);
  w->PaneViewPopup(0)->setCurrentIndex(5);

  struct Case {
    const char* rule;
    long long firstState;
    double first;
    double second;
  };
  const Case cases[] = {
      {"a reversed mean is turned to normal polarity: the mean itself lies at 180", 2, 180, 0},
      {"no fit selected: no reference, every angle 0", 1, 0, 0},
  };
  for (const Case& c : cases) {
    fits.fit(1).On = c.firstState;
    list->refresh();
    EXPECT_EQ(w->StratCanvas1(0)->Graph_Title, "Distance from Mean Direction") << c.rule;
    EXPECT_NEAR(w->StratCanvas1(0)->xd_Data[1], c.first, 1e-5) << c.rule;
    EXPECT_NEAR(w->StratCanvas1(0)->xd_Data[2], c.second, 1e-5) << c.rule;
  }
}

TEST_F(LSQStratWindowTest, AMissingSitePositionGivesMissingPoles) {
  LSQListWindow* list = listOf(2);
  list->LSQmeasure().hasSite = true;
  list->LSQmeasure().latitude = -999;
  list->LSQmeasure().longitude = 20;
  LSQStratWindow* w = openStrat(list);
  w->PaneViewPopup(0)->setCurrentIndex(3);
  w->PaneViewPopup(1)->setCurrentIndex(4);
  for (int p = 0; p < 2; ++p)
    EXPECT_EQ(w->StratCanvas1(p)->xd_Data, (std::vector<double>{0, -999, -999})) << p;
  // With the site known the poles are real.
  list->LSQmeasure().latitude = 45;
  list->refresh();
  EXPECT_GT(w->StratCanvas1(0)->xd_Data[1], -90.0);
  EXPECT_LE(w->StratCanvas1(0)->xd_Data[1], 90.0);
}

TEST_F(LSQStratWindowTest, PlacingPlanesOnTheirArcsLeavesTheListsFitsAlone) {
  LSQListWindow* list = openList(writeFits({kLineFit, kPlaneFit}));
  const LSQStep before = list->LSQmeasure().fit(2);
  LSQStratWindow* w = openStrat(list);
  EXPECT_EQ(w->StratCanvas1(0)->shape[2], 1) << "a plane by its pole";
  w->PolesPopupMenu()->setCurrentIndex(1);
  EXPECT_EQ(w->StratCanvas1(0)->shape[2], 2) << "a plane by its best point";
  w->CoordinatePopup()->setCurrentIndex(1);
  list->refresh();
  const LSQStep& after = list->LSQmeasure().fit(2);
  EXPECT_EQ(after.geoDec, before.geoDec);
  EXPECT_EQ(after.geoInc, before.geoInc);
  EXPECT_EQ(after.strDec, before.strDec);
  EXPECT_EQ(after.strInc, before.strInc);
}

// ---- Table, picture, print and save ----

// Any colour but the white of a new picture.
bool ink(QRgb p) {
  return qRed(p) != 255 || qGreen(p) != 255 || qBlue(p) != 255;
}

// The longest unbroken run of ink down column x.
int longestRunDown(const QImage& im, int x) {
  int best = 0, run = 0;
  for (int y = 0; y < im.height(); ++y) {
    run = ink(im.pixel(x, y)) ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

std::string clipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

// Each pane's frame stands 15 pixels inside the edges of the band it is drawn in: an unbroken
// line of ink down more than half the picture at the frame's last column (right - 16) and, for
// panes without the level labels, at its first (left + 15); nothing as long is drawn between
// the frame and the band's right edge, nor right of the last band (the titles may run on).
void expectBands(const QImage& picture, const std::vector<std::pair<int, int>>& bands) {
  const int half = picture.height() / 2;
  auto longest = [&](int from, int to) {
    int best = 0;
    for (int x = from; x < std::min(to, picture.width()); ++x)
      best = std::max(best, longestRunDown(picture, x));
    return best;
  };
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto [left, right] = bands[i];
    EXPECT_GT(longestRunDown(picture, right - 16), half) << left << "-" << right;
    EXPECT_LT(longest(right - 15, right), half) << left << "-" << right;
    if (i > 0) {
      EXPECT_GT(longestRunDown(picture, left + 15), half) << left << "-" << right;
    }
  }
  EXPECT_LT(longest(bands.back().second, picture.width()), half)
      << "the share of the window the panes do not cover stays empty";
}

class LSQStratOutputTest : public LSQStratWindowTest {
 protected:
  void TearDown() override {
    Modal::setRunner({});
    setPrintPort(nullptr);
    LSQStratWindowTest::TearDown();
  }

  // Levels 30, 10, 20 in list order; fit 2 hidden; fits 1 and 3 at 10/20 MAD 1.5 and
  // 280/-45 MAD 2, none selected.
  LSQListWindow* threeFits() {
    LSQListWindow* list = listOf(3);
    const struct {
      double level, dec, inc, mad;
      long long On;
    } rows[] = {{30, 10, 20, 1.5, 1}, {10, 50, 60, 9, 0}, {20, 280, -45, 2, 1}};
    for (int i = 1; i <= 3; ++i) {
      LSQStep& f = list->LSQmeasure().fit(i);
      f.stratLevel = rows[i - 1].level;
      f.geoDec = rows[i - 1].dec;
      f.geoInc = rows[i - 1].inc;
      f.MAD = rows[i - 1].mad;
      f.On = rows[i - 1].On;
    }
    return list;
  }

  // Two fits at levels 0 and the extent given: pane 0's level axis spans the extent.
  LSQStratWindow* spanning(double extent) {
    LSQListWindow* list = listOf(2);
    list->LSQmeasure().fit(1).stratLevel = 0;
    list->LSQmeasure().fit(2).stratLevel = extent;
    return openStrat(list);
  }

  // Runs Copy Special with the sheet answered by `answer`, which returns the button to press.
  bool copySpecial(LSQStratWindow* w,
                   const std::function<QPushButton*(StratCopySpecialWindow&)>& answer) {
    Modal::setRunner([&answer](QDialog& d) {
      auto* sheet = qobject_cast<StratCopySpecialWindow*>(&d);
      if (!sheet) {
        ADD_FAILURE() << "not the copy special sheet";
        return int(QDialog::Rejected);
      }
      answer(*sheet)->click();
      return d.result();
    });
    const bool handled = w->_EditCopySpecial_Action();
    Modal::setRunner({});
    return handled;
  }
};

const char* const kHeadings = "Level\tGeo. Declination\tGeo. Inclination\tGeo. MAD";

TEST_F(LSQStratOutputTest, TheTableListsTheFitsInListOrderAndCopiesWithThePicture) {
  LSQStratWindow* w = openStrat(threeFits());
  // Rows in list order (not by level), a hidden fit an empty line, every line ended by "\r".
  const std::string table = std::string(kHeadings) + "\r\r30\t10\t20\t1.5\r\r20\t-80\t-45\t2\r";
  EXPECT_EQ(w->makeDataTable(), table);

  QApplication::clipboard()->setText("kept");
  EXPECT_TRUE(w->_EditCopy_Action());
  const QMimeData* entry = QApplication::clipboard()->mimeData();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->hasImage()) << "the picture and the table are one clipboard entry";
  std::string lineFeeds = table;
  std::replace(lineFeeds.begin(), lineFeeds.end(), '\r', '\n');
  EXPECT_EQ(entry->text().toStdString(), lineFeeds) << "the clipboard's lines end in line feeds";

  // The heading of each view; the angles, with no fit selected, all 0 from a mean of 0, 0.
  struct Case {
    const char* rule;
    int view;
    const char* heading;
    const char* firstFit;
  };
  const Case cases[] = {
      {"the angle names the mean it is measured from", 5, "Geo. Angle from dec 0, inc 0",
       "30\t10\t20\t0"},
      {"the bar view is headed by what it shows, not by its item", 6,
       "Geo. Angle from Mean Direction", "30\t10\t20\t0"},
      {"a pole's latitude", 3, "Geo. VGP Latitude", nullptr},
  };
  for (const Case& c : cases) {
    w->PaneViewPopup(2)->setCurrentIndex(c.view);
    const std::string t = w->makeDataTable();
    EXPECT_EQ(t.substr(0, t.find('\r')),
              std::string("Level\tGeo. Declination\tGeo. Inclination\t") + c.heading)
        << c.rule;
    if (c.firstFit) {
      EXPECT_NE(t.find(std::string("\r\r") + c.firstFit + "\r"), std::string::npos) << c.rule;
    }
  }
  w->CoordinatePopup()->setCurrentIndex(1);
  const std::string tilted = w->makeDataTable();
  EXPECT_EQ(tilted.rfind("Level\tStrat. Declination\tStrat. Inclination\tStrat. VGP Latitude\r", 0),
            0u)
      << "tilt-corrected coordinates change every prefix";
}

TEST_F(LSQStratOutputTest, CopyDrawsEachPaneInItsShareOfTheWindow) {
  LSQStratWindow* w = openStrat(threeFits());
  ASSERT_EQ(paneWidths(w), (V{157, 117, 117}));
  ASSERT_TRUE(w->_EditCopy_Action());
  const QImage picture = QApplication::clipboard()->image();
  EXPECT_EQ(picture.size(), QSize(413, 533)) << "the window's size";
  expectBands(picture, {{0, 157}, {157, 274}, {274, 391}});
  // The screen is left as it was.
  EXPECT_EQ(w->StratCanvas1(1)->dpi, 72);
}

TEST_F(LSQStratOutputTest, PrintSetsUpThePageOnceAndRestoresThePanes) {
  LSQStratWindow* w = openStrat(threeFits());
  const PlotFrame::PixelFrame screen = w->StratCanvas1(0)->frame();
  app->PageSettings = QPageLayout();

  PdfPrintPort refused(toQString(dir / "refused.pdf"));
  refused.setConfirm(false);
  setPrintPort(&refused);
  EXPECT_FALSE(w->_FilePrint_Action()) << "a cancelled page setup prints nothing";
  EXPECT_EQ(refused.printDialogs, 0);
  EXPECT_FALSE(app->PageSettings.isValid());

  PdfPrintPort port(toQString(dir / "page.pdf"));
  setPrintPort(&port);
  EXPECT_TRUE(w->_FilePrint_Action());
  EXPECT_TRUE(w->_FilePrint_Action());
  EXPECT_EQ(port.pageSetups, 1) << "the page setup is asked once and kept for the run";
  EXPECT_EQ(port.printDialogs, 2);
  EXPECT_GT(QFile(toQString(dir / "page.pdf")).size(), 0);
  // Each pane drew at the printer's resolution and came back to the screen's.
  EXPECT_EQ(w->StratCanvas1(0)->dpi, 72);
  const PlotFrame::PixelFrame after = w->StratCanvas1(0)->frame();
  EXPECT_EQ(after.x_bottom, screen.x_bottom);
  EXPECT_EQ(after.y_bottom, screen.y_bottom);
  EXPECT_EQ(after.x_top, screen.x_top);
  EXPECT_EQ(after.y_top, screen.y_top);
}

// Save As writes the window's picture in the format of the name chosen; a cancelled dialog
// writes nothing.
TEST_F(LSQStratOutputTest, SaveAsWritesTheWindowSizedPicture) {
  LSQStratWindow* w = openStrat(threeFits());
  struct Case {
    const char* name;
    const char* startsWith;  // the file's first bytes, where not a PNG read back
  };
  const Case cases[] = {{"strat.png", nullptr}, {"strat.svg", "<?xml"}, {"strat.pdf", "%PDF"}};
  for (const Case& c : cases) {
    const fs::path file = dir / c.name;
    Modal::setRunner([file](QDialog& d) {
      auto* f = qobject_cast<QFileDialog*>(&d);
      if (!f) return int(QDialog::Rejected);
      f->selectFile(toQString(file));
      return int(QDialog::Accepted);
    });
    EXPECT_TRUE(w->_FileSaveAs_Action()) << c.name;
    if (!c.startsWith) {
      const QImage saved(toQString(file));
      EXPECT_EQ(saved.size(), QSize(413, 533)) << c.name;
      expectBands(saved, {{0, 157}, {157, 274}, {274, 391}});
    } else {
      QFile f(toQString(file));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
      EXPECT_TRUE(f.read(5).startsWith(c.startsWith)) << c.name;
    }
  }
  Modal::setRunner([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(w->_FileSaveAs_Action());
  EXPECT_FALSE(fs::exists(dir / "strat.PNG"));
}

TEST_F(LSQStratOutputTest, CopySpecialOpensOnTheScreensScaleAndCancelKeepsTheClipboard) {
  LSQStratWindow* w = spanning(100);
  const StratCanvas* pane = w->StratCanvas1(0);
  const double screenFrame = double(pane->y_bottom - pane->y_top);
  ASSERT_GT(screenFrame, 20);
  QApplication::clipboard()->setText("kept");
  std::string dpi, units, width, height;
  bool okEnabled = true;
  EXPECT_TRUE(copySpecial(w, [&](StratCopySpecialWindow& d) {
    dpi = d.DPIEditField()->text().toStdString();
    units = d.MPCMEditField()->text().toStdString();
    width = d.WidthEditField()->text().toStdString();
    okEnabled = d.OKButton()->isEnabled();
    height = d.HeightText()->text().toStdString();
    EXPECT_DOUBLE_EQ(d.totalSection, 100) << "the extent of pane 0's levels";
    return d.CancelButton();
  }));
  EXPECT_EQ(dpi, "72");
  EXPECT_EQ(width, "");
  EXPECT_FALSE(okEnabled) << "no width yet";
  // The proposed scale draws the frame at 72 dots per inch as tall as on screen.
  ASSERT_EQ(NumberText::numberLength(units), units.size()) << "a number alone: " << units;
  EXPECT_NEAR(100 / NumberText::val(units) * 72 / 2.54, screenFrame, 1.0) << units;
  EXPECT_EQ(height.substr(0, height.find('\n')), "Resulting image of 100 units stratigraphy");
  EXPECT_EQ(clipboardText(), "kept") << "Cancel copies nothing";
}

// Every change of a field, typed or set, reruns the check of the height and the width.
TEST_F(LSQStratOutputTest, TheSheetChecksEveryChangeOfItsFields) {
  LSQStratWindow* w = spanning(1);
  const std::string tiny = "Resulting image of 1 units of strat is really tiny";
  struct Case {
    const char* rule;
    const char* dpi;
    const char* units;
    const char* width;
    bool okEnabled;
    std::string height;
  };
  const std::vector<Case> cases = {
      {"1 unit at 1 unit per cm and 50 dpi is 19.69 pixels: too small", "50", "1", "10", false,
       tiny},
      {"at 51 dpi 20.08 pixels pass", "51", "1", "10", true,
       "Resulting image of 1 units stratigraphy\nwill be 1 cm high"},
      {"no width, no OK; the height still shows", "51", "1", "", false,
       "Resulting image of 1 units stratigraphy\nwill be 1 cm high"},
      {"no scale is always too small", "72", "", "10", false, tiny},
  };
  for (const Case& c : cases) {
    copySpecial(w, [&](StratCopySpecialWindow& d) {
      d.DPIEditField()->setText(c.dpi);
      d.MPCMEditField()->setText(c.units);
      d.WidthEditField()->setText(c.width);
      EXPECT_EQ(d.OKButton()->isEnabled(), c.okEnabled) << c.rule;
      EXPECT_EQ(d.HeightText()->text().toStdString(), c.height) << c.rule;
      return d.CancelButton();
    });
  }
  // Typing reaches the check as setting does; letters are refused as they are typed.
  copySpecial(w, [&](StratCopySpecialWindow& d) {
    d.DPIEditField()->setText("51");
    d.MPCMEditField()->setText("1");
    QTest::keyClicks(d.WidthEditField(), "1x5");
    EXPECT_EQ(d.WidthEditField()->text(), "15");
    EXPECT_TRUE(d.OKButton()->isEnabled());
    d.WidthEditField()->clear();
    EXPECT_FALSE(d.OKButton()->isEnabled());
    return d.CancelButton();
  });
}

TEST_F(LSQStratOutputTest, CopySpecialDrawsAtTheChosenScaleAndWidth) {
  LSQStratWindow* w = spanning(100);
  // A window 600 wide with panes of 150: each takes a quarter of the picture.
  resizeContent(w, 600, w->centralWidget()->height());
  for (int i = 0; i < 3; ++i) w->StratCanvas1(i)->resize(150, w->StratCanvas1(i)->height());
  std::string height;
  EXPECT_TRUE(copySpecial(w, [&](StratCopySpecialWindow& d) {
    d.MPCMEditField()->setText("5");
    d.WidthEditField()->setText("15");
    height = d.HeightText()->text().toStdString();
    return d.OKButton();
  }));
  EXPECT_EQ(height.substr(height.find('\n') + 1), "will be 20 cm high");
  const QImage picture = QApplication::clipboard()->image();
  EXPECT_EQ(picture.width(), 425) << "15 cm at 72 dots per inch";
  expectBands(picture, {{0, 106}, {106, 212}, {212, 318}});
  // 100 units at 5 per cm and 72 dots per inch: a frame of 566.93 pixels, truncated, give or
  // take the truncation of its edges.
  EXPECT_NEAR(longestRunDown(picture, 106 + 15), 566, 1);
  std::string table = w->makeDataTable();
  std::replace(table.begin(), table.end(), '\r', '\n');
  EXPECT_EQ(clipboardText(), table) << "the table beside the picture";
}

// ---- The captions under the panes ----

// The box of the pixels in which one picture differs from another: the ink of what the first
// draws and the second leaves out.
struct InkBox {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty while right < left
  int letterFoot = -1;  // the row on which most inked columns end: the foot of the letters
  bool empty() const { return right < left; }
};

// The ink in columns from..to - 1 (every column where `to` is below 0).
InkBox inkBetween(const QImage& with, const QImage& without, int from = 0, int to = -1) {
  InkBox box;
  box.left = with.width();
  box.top = with.height();
  if (to < 0) to = with.width();
  std::map<int, int> columnEnds;  // lowest inked row of a column -> how many columns end there
  for (int x = std::max(from, 0); x < std::min(to, with.width()); ++x) {
    int lowest = -1;
    for (int y = 0; y < with.height(); ++y) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      lowest = y;
    }
    if (lowest >= 0) ++columnEnds[lowest];
  }
  int most = 0;
  for (const auto& [row, count] : columnEnds)
    if (count >= most) {
      most = count;
      box.letterFoot = row;  // the lower of two rows as frequent
    }
  return box;
}

// The captions of the panes in every picture of the window: 7 line fits on Declination,
// Inclination and MAD. In the pictures of File > Save As (PNG, and the SVG as drawn), Edit > Copy
// and Edit > Copy Special at 72 dpi as wide as the window, each caption (a pane's title, or the
// panes' common coordinates line, found as the ink that leaving it out removes) is whole:
// nothing on the picture's last row, and the foot of its letters at least the font's descent
// above the bottom edge, so that its descenders have room. Each title lies inside its pane's
// band, apart from its neighbours'. The coordinates line stands under the titles at its full
// size, as wide and as tall as the caption font inks it (measured from the font, within the
// pixel or two its edges' shading takes):
// - in panes narrower than the line (measured on this desktop), once for the picture, inside
//   the panes' span and clear of everything else the picture holds (the panes' value labels);
// - in panes that hold it, under each pane, inside its band.
// The text stays the system's: the SVG holds the line once, or once to a pane.
TEST_F(LSQStratOutputTest, EveryCaptionStandsWholeAndTheCoordinatesLineAtItsSize) {
  LSQStratWindow* w = openStrat(listOf(7));
  const QString coordinates = "Geographic coordinates";
  double lineWidth = 0, descent = 0;
  QRectF lineInk;
  {
    QImage scratch(8, 8, QImage::Format_ARGB32);
    QPainter g(&scratch);
    PixelDrawing::setTextFont(g, "Monaco");
    PixelDrawing::setTextSize(g, 12);
    lineWidth = PixelDrawing::textWidth(g, coordinates);
    descent = PixelDrawing::textHeight(g) - PixelDrawing::textAscent(g);
    lineInk = QFontMetricsF(g.font()).tightBoundingRect(coordinates);
  }
  ASSERT_GT(descent, 1);
  const QString titles[] = {"Declination", "Inclination", "MAD"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(w->StratCanvas1(i)->ViewLine, coordinates);
    ASSERT_EQ(w->StratCanvas1(i)->Graph_Title, titles[i]);
  }

  const fs::path png = dir / "captions.png";
  const fs::path svg = dir / "captions.svg";
  auto saveAs = [&](const fs::path& file) {
    Modal::setRunner([file](QDialog& d) {
      auto* f = qobject_cast<QFileDialog*>(&d);
      if (!f) return int(QDialog::Rejected);
      f->selectFile(toQString(file));
      return int(QDialog::Accepted);
    });
    EXPECT_TRUE(w->_FileSaveAs_Action()) << file;
    Modal::setRunner({});
  };
  struct Output {
    const char* name;
    StratTable::Edge edge;  // how the picture's bands are laid
    std::function<QImage()> picture;
  };
  const Output outputs[] = {
      {"File > Save As, PNG", StratTable::Edge::Real,
       [&] {
         saveAs(png);
         return QImage(toQString(png));
       }},
      {"File > Save As, SVG", StratTable::Edge::Real,
       [&] {
         saveAs(svg);
         // Drawn a pixel to a unit of its view box, as the window's picture is.
         QSvgRenderer svgFile(toQString(svg));
         QImage drawn(svgFile.viewBox().size(), QImage::Format_ARGB32);
         drawn.fill(Qt::white);
         QPainter g(&drawn);
         svgFile.render(&g, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
         return drawn;
       }},
      {"Edit > Copy", StratTable::Edge::Whole,
       [&] {
         EXPECT_TRUE(w->_EditCopy_Action());
         return QApplication::clipboard()->image();
       }},
      {"Edit > Copy Special at 72 dpi", StratTable::Edge::Whole,
       [&] {
         EXPECT_TRUE(copySpecial(w, [w](StratCopySpecialWindow& d) {
           d.DPIEditField()->setText("72");
           d.WidthEditField()->setText(
               QString::fromStdString(NumberText::str(contentWidth(w) * 2.54 / 72)));
           return d.OKButton();
         }));
         return QApplication::clipboard()->image();
       }},
  };

  // Caption k is pane k's title (k < 3) or, k = 3, the coordinates line of every pane.
  auto setCaptions = [&](int only) {
    for (int i = 0; i < 3; ++i) {
      StratCanvas* pane = w->StratCanvas1(i);
      pane->Graph_Title = i == only ? titles[i] : QString();
      pane->ViewLine = only == 3 ? coordinates : QString();
    }
  };
  // The line's ink at its full size: as wide and as tall as the font inks it (a size smaller
  // would take a pixel of height and a pixel or more from every letter's width).
  auto expectFullSize = [&](const InkBox& b, const std::string& what) {
    EXPECT_NEAR(b.right - b.left + 1, lineInk.width(), 2) << what << " is not at its full size";
    EXPECT_NEAR(b.bottom - b.top + 1, lineInk.height(), 1) << what << " is not at its full size";
  };
  auto expectWhole = [&](const InkBox& b, int H, const std::string& what) {
    EXPECT_LT(b.bottom, H - 1) << what << ": cut at the bottom edge";
    EXPECT_GE(H - 1 - b.letterFoot, descent - 1)
        << what << ": its letters stand on the bottom edge, no room for their descenders";
  };

  struct Layout {
    const char* rule;
    double paneWidth;  // in widths of the line
    bool once;
  };
  const Layout layouts[] = {
      {"panes two thirds as wide as the line: the line once, under them all", 2.0 / 3, true},
      {"panes twice as wide as the line: the line under each pane", 2, false},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.rule);
    const int narrow = int(lineWidth * layout.paneWidth);
    // Pane 0 also holds the margin of the level labels.
    const int extra = int(w->StratCanvas1(0)->labWidth) + 6;
    resizeContent(w, std::max(LSQStratWindow::kWidth, 3 * narrow + extra + 30),
                  LSQStratWindow::kHeight);
    for (int i = 0; i < 3; ++i) {
      StratCanvas* pane = w->StratCanvas1(i);
      pane->resize(narrow + (i == 0 ? extra : 0), pane->height());
    }
    ASSERT_LT(w->StratCanvas1(0)->width() + 2 * narrow, contentWidth(w));

    for (const Output& out : outputs) {
      SCOPED_TRACE(out.name);
      setCaptions(-1);
      const QImage bare = out.picture();
      ASSERT_FALSE(bare.isNull());
      const int H = bare.height();
      std::vector<int> widths;
      for (int i = 0; i < 3; ++i) widths.push_back(w->StratCanvas1(i)->width());
      const std::vector<StratTable::Band> bands =
          StratTable::paneBands(bare.width(), widths, contentWidth(w), out.edge);
      std::vector<QImage> drawn;
      for (int k = 0; k < 4; ++k) {
        setCaptions(k);
        drawn.push_back(out.picture());
        ASSERT_EQ(drawn.back().size(), bare.size());
      }
      setCaptions(-1);

      std::vector<InkBox> title;
      for (int i = 0; i < 3; ++i) {
        title.push_back(inkBetween(drawn[std::size_t(i)], bare));
        const InkBox& b = title.back();
        const StratTable::Band& band = bands[std::size_t(i)];
        const std::string what = "the title of pane " + std::to_string(i);
        ASSERT_FALSE(b.empty()) << what << " is drawn";
        expectWhole(b, H, what);
        EXPECT_GE(b.left, band.left) << what << " reaches out of its band";
        EXPECT_LT(b.right, band.right) << what << " reaches out of its band";
        if (i > 0) {
          EXPECT_GT(b.left, title[std::size_t(i - 1)].right + 1)
              << "the titles of panes " << i - 1 << " and " << i << " run together";
        }
      }

      const QImage& lines = drawn[3];
      if (layout.once) {
        const InkBox b = inkBetween(lines, bare);
        const std::string what = "the coordinates line";
        ASSERT_FALSE(b.empty()) << what << " is drawn";
        expectWhole(b, H, what);
        expectFullSize(b, what);
        EXPECT_GT(b.left, bands.front().left) << what << " reaches out of the panes";
        EXPECT_LT(b.right, bands.back().right - 1) << what << " reaches out of the panes";
        for (int i = 0; i < 3; ++i)
          EXPECT_LT(title[std::size_t(i)].bottom, b.top)
              << what << " runs into the title of pane " << i;
        int touched = 0;  // pixels of the bare picture in or around the line's box
        for (int y = std::max(b.top - 1, 0); y <= std::min(b.bottom + 1, H - 1); ++y)
          for (int x = std::max(b.left - 1, 0); x <= std::min(b.right + 1, bare.width() - 1); ++x)
            if (bare.pixel(x, y) != qRgb(255, 255, 255)) ++touched;
        EXPECT_EQ(touched, 0) << what << " touches what the panes draw";
      } else {
        for (int i = 0; i < 3; ++i) {
          const StratTable::Band& band = bands[std::size_t(i)];
          const InkBox b = inkBetween(lines, bare, int(band.left), int(band.right));
          const std::string what = "the coordinates line of pane " + std::to_string(i);
          ASSERT_FALSE(b.empty()) << what << " is drawn";
          expectWhole(b, H, what);
          // Cut at the band's edge, its ink there would be narrower than the font's.
          expectFullSize(b, what);
          EXPECT_GT(b.left, band.left) << what << " reaches out of its band";
          EXPECT_LT(b.right, band.right - 1) << what << " reaches out of its band";
          EXPECT_LT(title[std::size_t(i)].bottom, b.top) << what << " runs into its title";
        }
      }
    }
    for (int i = 0; i < 3; ++i) {
      w->StratCanvas1(i)->Graph_Title = titles[i];
      w->StratCanvas1(i)->ViewLine = coordinates;
    }
    saveAs(svg);
    QFile file(toQString(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count(">" + coordinates + "<"),
              layout.once ? 1 : 3);
  }
}

// A picture without a pixel of width, or one too large to make, is refused with a message and
// the clipboard keeps what it held.
TEST_F(LSQStratOutputTest, CopySpecialRefusesPicturesItCannotMake) {
  LSQStratWindow* w = spanning(1000);
  struct Case {
    const char* rule;
    const char* dpi;
    const char* message;  // its beginning
  };
  const Case cases[] = {
      {"half a dot per inch passes the check but copies at 0", "0.5",
       "Cannot make a picture of 0 \xC3\x97 "},
      {"10 cm at 3000 dpi over 1000 cm is far beyond the limit", "3000",
       "Cannot make a picture of 11811 \xC3\x97 "},
  };
  for (const Case& c : cases) {
    QApplication::clipboard()->setText("kept");
    scripted.messages.clear();
    EXPECT_TRUE(copySpecial(w, [&](StratCopySpecialWindow& d) {
      d.DPIEditField()->setText(c.dpi);
      d.MPCMEditField()->setText("1");
      d.WidthEditField()->setText("10");
      EXPECT_TRUE(d.OKButton()->isEnabled()) << c.rule;
      return d.OKButton();
    })) << c.rule;
    ASSERT_EQ(scripted.messages.size(), 1u) << c.rule;
    EXPECT_EQ(scripted.messages[0].rfind(c.message, 0), 0u)
        << c.rule << ": " << scripted.messages[0];
    EXPECT_EQ(scripted.messages[0].substr(scripted.messages[0].size() - 7), " pixels") << c.rule;
    EXPECT_EQ(clipboardText(), "kept") << c.rule;
  }
}

}  // namespace
}  // namespace fittest
