// Values against stratigraphic level: ranges, the level scale and its ticks, frames, the band
// column and the polyline in level order, and the text table.
#include "plot/StratGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

using namespace StratGeometry;
using PlotFrame::Mapping;
using PlotFrame::PixelFrame;

namespace {

Points makePoints(std::initializer_list<std::array<double, 4>> rows) {
  Points p;
  for (const auto& r : rows) {
    p.xd_Data.push_back(r[0]);
    p.yd_Data.push_back(r[1]);
    p.pt_vis.push_back(static_cast<std::int64_t>(r[2]));
    p.shape.push_back(static_cast<std::int64_t>(r[3]));
  }
  return p;
}

IntArray order(std::initializer_list<long long> idx) {
  IntArray a;
  for (long long i : idx) a.ints.push_back(i);
  a.number = static_cast<long long>(idx.size());
  return a;
}

Mapping mappingOf(const PixelFrame& f, const Ranges& r, const Scales& sc) {
  Mapping m;
  m.frame = f;
  m.x_Min = r.x_Min;
  m.y_Min = r.y_Min;
  m.scale_x = sc.scale_x;
  m.scale_y = sc.scale_y;
  return m;
}

TEST(StratRanges, VisiblePointsOnlyAndFixedValueLimitsKept) {
  Points p = makePoints({{10, 3, 1, 0}, {-5, 1, 0, 0}, {30, 7, 2, 0}, {20, 5, 1, 0}});
  Ranges r;
  bounds(p, false, r);
  EXPECT_EQ(r.x_Min, 10.0);
  EXPECT_EQ(r.x_Max, 30.0);  // the last point counts as well as the first
  EXPECT_EQ(r.y_Min, 3.0);
  EXPECT_EQ(r.y_Max, 7.0);

  Ranges fixed{-90, 270, 0, 0};
  bounds(p, true, fixed);
  EXPECT_EQ(fixed.x_Min, -90.0);
  EXPECT_EQ(fixed.x_Max, 270.0);
  EXPECT_EQ(fixed.y_Max, 7.0);

  Points hidden = makePoints({{10, 3, 0, 0}});
  bounds(hidden, false, r);
  EXPECT_EQ(r.y_Min, kEmptyMin);
  EXPECT_EQ(r.y_Max, kEmptyMax);
  EXPECT_EQ(r.x_Min, kEmptyMin);
}

TEST(StratScales, LevelsZeroToThousandOnFourHundredPixels) {
  PixelFrame f{0, 200, 415, 15};
  Scales sc = scalesFor(f, Ranges{0, 1, 0, 1000}, 72);
  EXPECT_DOUBLE_EQ(sc.scale_y, 0.4);
  EXPECT_EQ(sc.ticks.Power, 2);
  EXPECT_DOUBLE_EQ(sc.ticks.sk, 40.0);
  EXPECT_FALSE(sc.levelEmpty);

  Mapping m = mappingOf(f, Ranges{0, 1, 0, 1000}, sc);
  auto ticks = levelTicks(m, Ranges{0, 1, 0, 1000}, sc.ticks.Power, 0.0, 0, 1000);
  ASSERT_EQ(ticks.size(), 10u);  // 0, 100, ..., 900: none on the top edge itself
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    EXPECT_EQ(ticks[k].h, static_cast<double>(k));
    EXPECT_EQ(ticks[k].row, 415 - 40 * static_cast<std::int64_t>(k));
  }
  // Labels sit half a text height lower, so the top multiple still gets one.
  auto labels = levelTicks(m, Ranges{0, 1, 0, 1000}, sc.ticks.Power, 6.5, 0, 1000);
  ASSERT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels.back().h, 10.0);
  EXPECT_EQ(tickLabel(labels.back().h), "10");

  Scales small = scalesFor(f, Ranges{0, 1, 0, 1}, 72);
  EXPECT_EQ(small.ticks.Power, -1);
  EXPECT_DOUBLE_EQ(small.ticks.sk, 40.0);
}

TEST(StratScales, TheTickIntervalScalesWithTheResolution) {
  Scales sc = scalesFor(PixelFrame{0, 800, 1700, 50}, Ranges{0, 1, 0, 1000}, 300);
  EXPECT_DOUBLE_EQ(sc.scale_y, 1.65);
  EXPECT_EQ(sc.ticks.Power, 2);  // 165 pixels lie within 39 .. 390
}

TEST(StratScales, EmptyLevelRangeUsesOnePixelPerUnit) {
  PixelFrame f{0, 200, 415, 15};
  Ranges r{0, 1, 5, 5};
  Scales sc = scalesFor(f, r, 72);
  EXPECT_TRUE(sc.levelEmpty);
  EXPECT_EQ(sc.scale_y, 1.0);
  EXPECT_EQ(sc.ticks, (PlotFrame::TickSpacing{0, 1.0}));
  auto ticks = levelTicks(mappingOf(f, r, sc), r, 0, 0.0, 0, 1000);
  ASSERT_EQ(ticks.size(), 400u);  // every whole level unit from the points up to the top
  EXPECT_EQ(ticks.front().row, 415);
}

TEST(StratScales, NoVisiblePointDrawsNoTicksAndNeverOverflows) {
  PixelFrame f{0, 200, 415, 15};
  Ranges r{kEmptyMin, kEmptyMax, kEmptyMin, kEmptyMax};
  Scales sc = scalesFor(f, r, 72);
  EXPECT_TRUE(sc.levelEmpty);
  EXPECT_TRUE(std::isfinite(sc.scale_x));
  Mapping m = mappingOf(f, r, sc);
  EXPECT_TRUE(levelTicks(m, r, 0, 0.0, 0, 1000).empty());
  EXPECT_TRUE(levelTicks(m, r, 0, 6.0, 0, 1000).empty());
}

TEST(StratScales, DegenerateFramesAndRangesEnd) {
  Ranges r{0, 1, 0, 1000};
  for (PixelFrame f : {PixelFrame{0, 200, 15, 15}, PixelFrame{0, 200, 10, 15}}) {
    Scales sc = scalesFor(f, r, 72);
    EXPECT_EQ(sc.ticks.Power, 0);
    EXPECT_TRUE(levelTicks(mappingOf(f, r, sc), r, sc.ticks.Power, 0.0, 0, 1000).empty());
  }
  // A value range without width gives no value scale; so does one beyond the doubles.
  EXPECT_EQ(scalesFor(PixelFrame{0, 200, 415, 15}, Ranges{4, 4, 0, 1}, 72).scale_x, 0.0);
  EXPECT_EQ(scalesFor(PixelFrame{0, 200, 415, 15}, Ranges{-1e308, 1e308, 0, 1}, 72).scale_x, 0.0);
  // Levels beyond whole-number precision end their tick run.
  Ranges huge{0, 1, 1e17, 1e17};
  PixelFrame f{0, 200, 415, 15};
  Scales sc = scalesFor(f, huge, 72);
  EXPECT_LE(levelTicks(mappingOf(f, huge, sc), huge, 0, 0.0, 0, 1000).size(), 1u);
}

TEST(StratScales, TicksOfAFarZoomedFrameComeOnlyForTheVisibleRows) {
  PixelFrame f{0, 200, 16000000, 15};
  Ranges r{0, 1, 0, 1000};
  Scales sc = scalesFor(f, r, 72);
  auto ticks = levelTicks(mappingOf(f, r, sc), r, sc.ticks.Power, 0.0, 0, 400);
  ASSERT_FALSE(ticks.empty());
  EXPECT_LE(ticks.size(), 100u);
  for (const auto& t : ticks) {
    EXPECT_GE(t.row, -100);
    EXPECT_LE(t.row, 500);
  }
}

TEST(StratFrames, ScreenFrameAndSlice) {
  // The sides stand a symbol's half size (3 at 72 dpi) and a pixel inside the area.
  Area a{0, 0, 300, 400};
  EXPECT_EQ(screenFrame(a, 300, 400, false, 72, 40, 10), (PixelFrame{4, 296, 365, 15}));
  EXPECT_EQ(screenFrame(a, 300, 400, true, 72, 40.7, 10), (PixelFrame{46, 296, 365, 15}));
  // The area never shrinks below the canvas.
  Area small{0, 0, 100, 100};
  EXPECT_EQ(screenFrame(small, 300, 400, false, 72, 40, 10), (PixelFrame{4, 296, 365, 15}));
  EXPECT_EQ(small.scWidth, 300);
  EXPECT_EQ(small.scHeight, 400);
  Area zoomed{-50, -100, 600, 800};
  EXPECT_EQ(screenFrame(zoomed, 300, 400, false, 72, 40, 10), (PixelFrame{-46, 546, 630, -70}));
  // At 300 dpi a symbol's half size is 12.
  Area fine{0, 0, 300, 400};
  const PixelFrame f300 = screenFrame(fine, 300, 400, false, 300, 40, 10);
  EXPECT_EQ(f300.x_bottom, 13);
  EXPECT_EQ(f300.x_top, 287);

  // 300 dpi page, slice 0..800 without labels.
  PixelFrame slice = sliceFrame(0, 800, 3000, 40, 10, 300, false, 200);
  EXPECT_EQ(slice.x_bottom, 15);
  EXPECT_EQ(slice.x_top, 785);
  EXPECT_EQ(slice.y_top, 45);
  EXPECT_EQ(slice.y_bottom, 2840);  // 3000 - 80 - 79.17, cut
  EXPECT_EQ(sliceFrame(800, 1600, 3000, 40, 10, 300, true, 200).x_bottom, 800 + 200 + 25);
  // At 72 dpi 19 points under the two ascents would put the coordinates line's baseline on the
  // bottom edge: the frame rises by the line's descent (3.2, a whole 4 rows) and a blank row.
  EXPECT_EQ(sliceFrame(0, 200, 500, 12, 3.2, 72, false, 30).y_bottom, 500 - 24 - 19 - 4 - 1);
}

// Under a slice's frame: the value labels, the title and the coordinates line, whose baseline
// stands 2a + 19 below the frame. The room kept there is 2a + 19 * dpi / 72 where that leaves
// the line's descent (in whole rows) and a blank row under the baseline, and just that otherwise.
TEST(StratFrames, TheRoomUnderASliceHoldsTheCoordinatesLineWhole) {
  struct Case {
    const char* rule;
    double a, descent, dpi, reserve;
  };
  const Case cases[] = {
      {"72 dpi: 19 points leave no room under the line", 12, 3.2, 72, 24 + 19 + 4 + 1},
      {"a font without descent still keeps a blank row", 12, 0, 72, 24 + 19 + 1},
      {"300 dpi: 19 points hold the descent", 50, 12, 300, 100 + 19.0 * 300 / 72},
      {"100 dpi: 19 points just hold it", 16, 6, 100, 32 + 19.0 * 100 / 72},
  };
  for (const Case& c : cases) {
    const double reserve = sliceBottomReserve(c.a, c.descent, c.dpi);
    EXPECT_DOUBLE_EQ(reserve, c.reserve) << c.rule;
    EXPECT_GE(reserve - (2 * c.a + kLineOffset), std::ceil(c.descent) + 1) << c.rule;
  }
}

// A caption keeps its size where its band holds it; otherwise it takes the largest whole size
// that fits (widths here 10 pixels to a pixel of size, and a step at 8 that the proportional
// guess would miss), and 1 where nothing fits.
TEST(StratCaptions, ACaptionIsDrawnAsLargeAsItsBandHolds) {
  const auto linear = [](double s) { return 10 * s; };
  const auto stepped = [](double s) { return s > 7 ? 10 * s + 25 : 10 * s; };
  struct Case {
    const char* rule;
    double size, room;
    std::function<double(double)> widthAt;
    double fitted;
  };
  const Case cases[] = {
      {"a caption that fits keeps its size", 12, 130, linear, 12},
      {"exactly as wide as its room fits", 12, 120, linear, 12},
      {"a fractional size that fits stays as it is", 16.67, 200, linear, 16.67},
      {"narrower room: the largest whole size that fits", 12, 95, linear, 9},
      {"widths that do not grow evenly are measured, not guessed", 12, 100, stepped, 7},
      {"a fractional size too wide goes to a whole one", 16.67, 160, linear, 16},
      {"no room at all: the smallest size", 12, 0, linear, 1},
      {"nothing fits: the smallest size", 12, 5, linear, 1},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(fittedTextSize(c.size, c.room, c.widthAt), c.fitted) << c.rule;
}

// A caption stands centred under its frame, unless that would take it out of its pane's band:
// then it moves in just as far as it must.
TEST(StratCaptions, ACaptionStaysInItsBand) {
  struct Case {
    const char* rule;
    double centre, width, low, high, left;
  };
  const Case cases[] = {
      {"centred under the frame", 100, 40, 50, 150, 80},
      {"a frame off centre in its band (the level labels): moved in from the right", 130, 60, 50,
       150, 90},
      {"moved in from the left", 60, 40, 50, 150, 50},
      {"as wide as the band: its whole width", 100, 100, 50, 150, 50},
      {"wider than the band: from its left edge", 100, 120, 50, 150, 50},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(captionLeft(c.centre, c.width, c.low, c.high), c.left) << c.rule;
}

// The ends of the value range are labelled to two decimal places, rounded half away from
// zero, without trailing zeros: a computed MAD does not fill the pane with its digits.
TEST(StratRangeLabels, TwoDecimalPlacesAtMost) {
  const std::pair<double, const char*> cases[] = {
      {-90, "-90"},     {270, "270"},      {6.590683, "6.59"}, {8.038843, "8.04"},
      {2.7, "2.7"},     {0.125, "0.13"},   {-0.125, "-0.13"},  {-0.004, "0"},
      {179.996, "180"}, {12.3456, "12.35"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(rangeLabel(value), text) << value;
}

TEST(StratBands, SplitAtTheMidpointsBetweenLevels) {
  // Values 10, 120, 30 at levels 0, 100, 200 (given out of order), split at 90.
  Points p = makePoints({{120, 100, 1, 0}, {30, 200, 1, 2}, {10, 0, 2, 0}});
  IntArray yOrder = order({3, 1, 2});
  PixelFrame f{10, 110, 230, 10};
  Ranges r{0, 180, 0, 200};
  Scales sc = scalesFor(f, r, 72);
  bool any = false;
  auto bands = bandColumn(p, yOrder, mappingOf(f, r, sc), 90.0, any);
  EXPECT_TRUE(any);
  // Rows: level 0 -> 230, 100 -> 120, 200 -> 10.
  EXPECT_EQ(bands,
            (std::vector<Band>{
                {11, 175, 98, 55, true}, {11, 65, 98, 110, false}, {10, 10, 100, 55, true}}));
}

TEST(StratBands, SingleBarPointAndPolesOfPlanes) {
  PixelFrame f{10, 110, 230, 10};
  Ranges r{0, 180, 0, 200};
  Scales sc = scalesFor(f, r, 72);
  Mapping m = mappingOf(f, r, sc);
  bool any = false;
  Points one = makePoints({{120, 100, 1, 0}, {30, 200, 1, 1}});
  auto bands = bandColumn(one, order({1, 2}), m, 90.0, any);
  EXPECT_EQ(bands, (std::vector<Band>{{10, 10, 100, 110, false}}));

  Points poles = makePoints({{120, 100, 1, 1}, {30, 200, 2, 1}});
  EXPECT_TRUE(bandColumn(poles, order({1, 2}), m, 90.0, any).empty());
  EXPECT_FALSE(any);
  // An order that names no point draws nothing.
  EXPECT_TRUE(bandColumn(one, IntArray{}, m, 90.0, any).empty());
  EXPECT_TRUE(bandColumn(one, order({7, -1}), m, 90.0, any).empty());
}

TEST(StratPolyline, FollowsLevelOrderAndBridgesHiddenPoints) {
  // Four fits at levels 1..4 m stored out of order, one more hidden in between.
  Points p =
      makePoints({{100, 3, 1, 0}, {0, 1, 1, 0}, {200, 2.5, 0, 0}, {-50, 4, 1, 0}, {50, 2, 1, 0}});
  IntArray yOrder = order({2, 5, 3, 1, 4});
  PixelFrame f{0, 360, 330, 30};
  Ranges r{-90, 270, 1, 4};
  Scales sc = scalesFor(f, r, 72);
  bool any = false;
  auto segs = polyline(p, yOrder, mappingOf(f, r, sc), any);
  EXPECT_TRUE(any);
  EXPECT_EQ(segs,
            (std::vector<Segment>{{90, 330, 140, 230}, {140, 230, 190, 130}, {190, 130, 40, 30}}));
  Points none = makePoints({{1, 1, 0, 0}});
  EXPECT_TRUE(polyline(none, order({1}), mappingOf(f, r, sc), any).empty());
  EXPECT_FALSE(any);
}

TEST(StratPolyline, PointsOutsideTheFrameEndTheirSegments) {
  Points p = makePoints({{0, 1, 1, 0}, {400, 2, 1, 0}, {0, 3, 1, 0}, {0, 4, 1, 0}});
  PixelFrame f{0, 360, 330, 30};
  Ranges r{-90, 270, 1, 4};
  Scales sc = scalesFor(f, r, 72);
  bool any = false;
  auto segs = polyline(p, order({1, 2, 3, 4}), mappingOf(f, r, sc), any);
  EXPECT_EQ(segs, (std::vector<Segment>{{90, 130, 90, 30}}));
}

TEST(StratText, VisiblePointsInIndexOrder) {
  Points p = makePoints({{12.5, 3, 1, 0}, {40, 1, 0, 0}, {-7, 2, 2, 0}});
  EXPECT_EQ(dataText("Declination", "Geographic coordinates", p, "\r"),
            "Declination\rLevel\tGeographic coordinates\r3\t12.5\r2\t-7\r");
  Points none = makePoints({{12.5, 3, 0, 0}});
  EXPECT_EQ(dataText("D", "V", none, "\r"), "D\rLevel\tV\r");
}

}  // namespace
