// The system font of the layouts at 12 in points or pixels, and the placing of a control with it.

#include "app/SystemFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

namespace {

TEST(SystemFont, TwelveInTheUnitAskedOnTheApplicationsFamily) {
  struct Case {
    const char* rule;
    FontUnit unit;
    int points;  // -1: not set in points
    int pixels;  // -1: not set in pixels
  } cases[] = {
      {"points: the text follows the desktop's points", FontUnit::Points, 12, -1},
      {"pixels: the text keeps the layout's pixels", FontUnit::Pixels, -1, 12},
  };
  for (const Case& c : cases) {
    const QFont font = systemFont12(c.unit);
    EXPECT_EQ(font.pointSize(), c.points) << c.rule;
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.rule;
    EXPECT_EQ(font.family(), QApplication::font().family()) << c.rule;
  }
}

TEST(SystemFont, APlacedControlTakesItsNamePlaceAndFont) {
  QWidget parent;
  auto* label =
      placeControl(new QLabel("ID:", &parent), "IDText", QRect(3, 244, 47, 20), FontUnit::Pixels);
  EXPECT_EQ(label->objectName(), "IDText");
  EXPECT_EQ(label->geometry(), QRect(3, 244, 47, 20));
  EXPECT_EQ(label->font().pixelSize(), 12);
}

}  // namespace
