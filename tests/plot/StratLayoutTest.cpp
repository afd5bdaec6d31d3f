#include "plot/StratLayout.h"

#include <gtest/gtest.h>

#include <vector>

using StratLayout::PaneBox;

namespace {

constexpr int kVertBar = 16;  // width of the vertical scroll bar
constexpr int kAxis = 2;      // width of the level strip

std::vector<int> lefts(const std::vector<PaneBox>& panes) {
  std::vector<int> v;
  for (const PaneBox& b : panes) v.push_back(b.left);
  return v;
}
std::vector<int> widths(const std::vector<PaneBox>& panes) {
  std::vector<int> v;
  for (const PaneBox& b : panes) v.push_back(b.width);
  return v;
}
std::vector<int> popupLefts(const std::vector<PaneBox>& panes) {
  std::vector<int> v;
  for (const PaneBox& b : panes) v.push_back(b.popupLeft);
  return v;
}
std::vector<int> popupWidths(const std::vector<PaneBox>& panes) {
  std::vector<int> v;
  for (const PaneBox& b : panes) v.push_back(b.popupWidth);
  return v;
}

using V = std::vector<int>;

TEST(StratLayout, TheOpeningSharesTheWidthEquallyFromTheLeftEdge) {
  auto panes = StratLayout::openingLayout(413, 40, kVertBar, 3);
  EXPECT_EQ(widths(panes), (V{157, 117, 117}));  // (413 - 40 - 16 - 4) / 3 = 117, plus the margin
  EXPECT_EQ(lefts(panes), (V{0, 159, 278}));
  EXPECT_EQ(popupLefts(panes), (V{5, 164, 283}));
  EXPECT_EQ(popupWidths(panes), (V{147, 107, 107}));
}

TEST(StratLayout, TheOpeningTruncatesTheLabelWidthAndNeverGivesANegativeShare) {
  auto panes = StratLayout::openingLayout(413, 31.9, kVertBar, 3);
  EXPECT_EQ(widths(panes), (V{31 + 120, 120, 120}));
  auto narrow = StratLayout::openingLayout(64, 60, kVertBar, 3);
  EXPECT_EQ(widths(narrow), (V{60, 0, 0}));
  EXPECT_EQ(popupWidths(narrow), (V{50, 0, 0}));
}

TEST(StratLayout, ResizesShareTheWindowInProportionAndComeBackExactly) {
  auto opening = StratLayout::openingLayout(413, 40, kVertBar, 3);

  // Only the height changed: scale exactly 1, the panes move right by the level strip.
  auto same = StratLayout::resizeLayout(413, opening, 40, kVertBar, kAxis);
  EXPECT_EQ(widths(same.panes), (V{157, 117, 117}));
  EXPECT_EQ(lefts(same.panes), (V{2, 161, 280}));
  EXPECT_EQ(popupLefts(same.panes), (V{7, 166, 285}));
  EXPECT_EQ(popupWidths(same.panes), (V{147, 107, 107}));
  EXPECT_EQ(same.vertScrollBarLeft, 397);

  // Wider: scale 551 / 351, pane 0's label margin kept out of the proportion.
  auto wide = StratLayout::resizeLayout(613, same.panes, 40, kVertBar, kAxis);
  EXPECT_EQ(widths(wide.panes), (V{223, 183, 183}));
  EXPECT_EQ(lefts(wide.panes), (V{2, 227, 412}));
  EXPECT_EQ(popupWidths(wide.panes), (V{147, 107, 107}));
  EXPECT_EQ(wide.vertScrollBarLeft, 597);

  // Back: 183 * 351 / 549 is exactly 117, and stays 117 (real arithmetic could give 116).
  auto back = StratLayout::resizeLayout(413, wide.panes, 40, kVertBar, kAxis);
  EXPECT_EQ(widths(back.panes), (V{157, 117, 117}));
  EXPECT_EQ(lefts(back.panes), (V{2, 161, 280}));
}

TEST(StratLayout, TheNarrowestWindowLeavesPaneZeroItsLabelMargin) {
  auto opening = StratLayout::openingLayout(413, 40, kVertBar, 3);
  auto narrow = StratLayout::resizeLayout(64, opening, 40, kVertBar, kAxis);
  EXPECT_EQ(widths(narrow.panes), (V{40, 0, 0}));
  EXPECT_EQ(lefts(narrow.panes), (V{2, 44, 46}));
  // The pop-ups keep their widths and overlap one another.
  EXPECT_EQ(popupLefts(narrow.panes), (V{7, 49, 51}));
  EXPECT_EQ(popupWidths(narrow.panes), (V{147, 107, 107}));
  EXPECT_EQ(narrow.vertScrollBarLeft, 48);

  // Nothing beside the margin is left to scale: the opening rule's widths, from the strip.
  auto wideAgain = StratLayout::resizeLayout(413, narrow.panes, 40, kVertBar, kAxis);
  EXPECT_EQ(widths(wideAgain.panes), (V{157, 117, 117}));
  EXPECT_EQ(lefts(wideAgain.panes), (V{2, 161, 280}));
  EXPECT_EQ(wideAgain.vertScrollBarLeft, 397);
}

TEST(StratLayout, AWindowLeavingNoWidthGivesThePanesNoneRatherThanANegativeOne) {
  auto opening = StratLayout::openingLayout(413, 40, kVertBar, 3);
  // A label margin wider than the window leaves: 64 - 16 - 2 - 60 - 4 < 0.
  auto r = StratLayout::resizeLayout(64, opening, 60, kVertBar, kAxis);
  EXPECT_EQ(widths(r.panes), (V{60, 0, 0}));
  EXPECT_EQ(lefts(r.panes), (V{2, 64, 66}));
}

TEST(StratLayout, ALabelMarginMeasuredSinceTheOpeningIsKeptOutOfTheScale) {
  auto opening = StratLayout::openingLayout(413, 40, kVertBar, 3);
  // The pane's last drawing measured 31.4 pixels for its labels.
  auto r = StratLayout::resizeLayout(413, opening, 31.4, kVertBar, kAxis);
  // Available 413 - 16 - 2 - 31 - 4 = 360 over 391 - 31 = 360: scale 1 again.
  EXPECT_EQ(widths(r.panes), (V{157, 117, 117}));
}

}  // namespace
