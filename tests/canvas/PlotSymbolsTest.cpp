// The nine plot symbols, their colours, sizes and what they leave as the current colour.
#include "CanvasTestSupport.h"
#include "canvas/PixelDrawing.h"
#include "canvas/PlotSymbols.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

using canvastest::countColour;
using canvastest::hasColourAt;

namespace {

// Three clearly different colours, so each pixel shows whether it came from the foreground, the
// outline or nothing.
const QColor kMain(220, 0, 0), kOutline(0, 0, 230), kWhite(255, 255, 255);

// The drawn image together with the foreground colour the symbol call leaves behind, since later
// drawing inherits that colour.
struct Drawn {
  QImage img;
  QColor after;  // the foreground colour after the call
};

// Draws one symbol on a white 21 by 21 image, anchored at its centre (10, 10), with `main` as the
// foreground; with half size s = 3 the box runs from 7 to 13 on each axis.
Drawn draw(std::int64_t type, std::int64_t s, bool filled, QColor main = kMain,
           QColor outline = kOutline) {
  Drawn d{QImage(21, 21, QImage::Format_ARGB32), {}};
  d.img.fill(kWhite);
  QPainter g(&d.img);
  PixelDrawing::setForeColor(g, main);
  Utilities::drawSymbol(g, type, s, filled, 10, 10, outline);
  d.after = PixelDrawing::foreColor(g);
  return d;
}

TEST(PlotSymbols, SquaresAndCircle) {
  Drawn d = draw(0, 3, true);
  EXPECT_TRUE(hasColourAt(d.img, 10, 10, kMain));
  EXPECT_TRUE(hasColourAt(d.img, 7, 7, kOutline));
  EXPECT_TRUE(hasColourAt(d.img, 13, 13, kOutline));  // box of 7: x - 3 to x + 3
  EXPECT_TRUE(hasColourAt(d.img, 14, 10, kWhite));
  EXPECT_EQ(d.after, kOutline);

  d = draw(0, 3, false);
  EXPECT_TRUE(hasColourAt(d.img, 10, 10, kWhite));
  EXPECT_TRUE(hasColourAt(d.img, 7, 13, kMain));
  EXPECT_EQ(d.after, kMain);

  d = draw(1, 3, true);
  EXPECT_TRUE(hasColourAt(d.img, 10, 10, kMain));
  EXPECT_TRUE(hasColourAt(d.img, 10, 7, kOutline));
  EXPECT_TRUE(hasColourAt(d.img, 7, 7, kWhite));  // outside the oval
  EXPECT_EQ(d.after, kOutline);

  // Symbol 2 keeps its centre white either way; only its border's colour follows `filled`.
  for (bool filled : {true, false}) {
    SCOPED_TRACE(filled);
    d = draw(2, 3, filled);
    EXPECT_TRUE(hasColourAt(d.img, 7, 7, filled ? kOutline : kMain));
    EXPECT_TRUE(hasColourAt(d.img, 10, 10, kWhite));
    EXPECT_EQ(d.after, filled ? kOutline : kMain);
  }
}

// For these figures `filled` is ignored: both images match, both colours appear and the foreground
// ends as the main colour.
TEST(PlotSymbols, FiguresAreFilledAndBorderedWhateverFilledSays) {
  for (std::int64_t type : {3, 5, 6, 8}) {
    SCOPED_TRACE(type);
    const Drawn filled = draw(type, 3, true), open = draw(type, 3, false);
    EXPECT_EQ(filled.img, open.img);
    EXPECT_GT(countColour(filled.img, kMain), 0);
    EXPECT_GT(countColour(filled.img, kOutline), 0);
    EXPECT_EQ(filled.after, kMain);
  }
  // The triangles span the box: apex up for 5 and 8, down for 6.
  auto rows = [](const QImage& img) {
    // Starting values lie outside the 0..20 range, so the first inked pixel sets both.
    int top = 99, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::pair{top, bottom};
  };
  // Type 5's apex rises above the box top at row 7, type 6's reaches below row 13.
  EXPECT_LT(rows(draw(5, 3, true).img).first, 10 - 3);
  EXPECT_GT(rows(draw(6, 3, true).img).second, 10 + 3);
  EXPECT_LE(rows(draw(8, 3, true).img).second, 11);  // the base runs through the anchor
}

TEST(PlotSymbols, PointAndAsterisks) {
  Drawn d = draw(4, 3, true);
  // Type 4 is a single main-colour pixel at the anchor.
  EXPECT_EQ(countColour(d.img, kMain), 1);
  EXPECT_TRUE(hasColourAt(d.img, 10, 10, kMain));
  d = draw(7, 3, true);
  // The asterisk's arms reach s = 3 pixels from the anchor, drawn only in the main colour; row 14
  // lies just past the lower arm.
  for (auto [x, y] : {std::pair{10, 7}, {10, 13}, {7, 10}, {13, 10}, {7, 7}, {13, 13}, {7, 13}})
    EXPECT_TRUE(hasColourAt(d.img, x, y, kMain)) << x << "," << y;
  EXPECT_EQ(countColour(d.img, kOutline), 0);
  EXPECT_TRUE(hasColourAt(d.img, 10, 14, kWhite));
}

// With half size 0 these types shrink to the anchor pixel alone.
TEST(PlotSymbols, HalfSizeZeroIsOnePixel) {
  for (std::int64_t type : {0, 2, 4, 7}) {
    SCOPED_TRACE(type);
    const Drawn d = draw(type, 0, false);
    EXPECT_EQ(countColour(d.img, kMain), 1);
    EXPECT_TRUE(hasColourAt(d.img, 10, 10, kMain));
  }
}

// Unknown types leave all 441 pixels white and the foreground as it was.
TEST(PlotSymbols, UnknownTypesDrawNothing) {
  for (std::int64_t type : {-1, 9, 100}) {
    const Drawn d = draw(type, 3, true);
    EXPECT_EQ(countColour(d.img, kWhite), 21 * 21);
    EXPECT_EQ(d.after, kMain);
  }
}

// The first star at x = 10 with s = 3 ends at column 13, so any main-colour pixel from column 20
// on would mean the second star (x = 28, s = 6) took the earlier colour.
TEST(PlotSymbols, SuccessiveStarsKeepTheirOwnColours) {
  QImage img(40, 21, QImage::Format_ARGB32);
  img.fill(kWhite);
  QPainter g(&img);
  PixelDrawing::setForeColor(g, kMain);
  Utilities::drawSymbol(g, 3, 3, true, 10, 10, kOutline);
  PixelDrawing::setForeColor(g, QColor(0, 150, 0));
  Utilities::drawSymbol(g, 3, 6, true, 28, 10, QColor(90, 90, 90));
  // Ending the painter flushes the drawing before the pixels are read.
  g.end();
  EXPECT_TRUE(hasColourAt(img, 10, 10, kMain));
  EXPECT_TRUE(hasColourAt(img, 28, 10, QColor(0, 150, 0)));
  int mainRight = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 20; x < 40; ++x) mainRight += hasColourAt(img, x, y, kMain);
  EXPECT_EQ(mainRight, 0);
}

}  // namespace
