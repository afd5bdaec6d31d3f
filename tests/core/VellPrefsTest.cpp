/*
 * Checks the plot-preference record: a new record holds zeros, setDefault overwrites every
 * preference with fixed values, copy makes the target equal to the source without tying the two
 * together, and isSameAs compares only some of the fields. scrambled() moves every field away from
 * its default, so a field that setDefault or copy skipped would keep the odd value and fail a
 * check. Each isSameAs case defaults two records, changes one field of the second and asks both
 * ways round, so the comparison must give the same answer in either direction.
 */
#include "core/VellPrefs.h"

#include <gtest/gtest.h>

namespace {

// A record whose every preference differs from its default.
VellPrefs scrambled() {
  VellPrefs p;
  // No default colour is (1, 2, 3): the defaults use only the component values 0, 150, 200 and
  // 255.
  RGBColor odd{1, 2, 3};
  for (RGBColor* c :
       {&p.EQBackColor,       &p.EQCircColor,       &p.EQLHLineColor,     &p.EQTickColor,
        &p.EQUHLineColor,     &p.JJ0BackColor,      &p.JJ0DerColor,       &p.JJ0LineColor,
        &p.JJ0SelColor,       &p.JJ0TickColor,      &p.JJ0VisColor,       &p.LHSelColor,
        &p.LHVisColor,        &p.OrthoDeclSelColor, &p.OrthoDeclVisColor, &p.OrthoInclSelColor,
        &p.OrthoInclVisColor, &p.UHSelColor,        &p.UHVisColor,        &p.ZijBackColor,
        &p.ZijDeclLineColor,  &p.ZijInclLineColor,  &p.ZijTickColor,      &p.PDFuhcolor,
        &p.PDFlhcolor})
    *c = odd;
  // The integer defaults are 0, 1, 4, 6 and 7, so -99 matches none of them.
  for (long long* i :
       {&p.LabelEQCopy, &p.LabelEQPrint, &p.LabelEQScreen, &p.LabelEQSizeCopy, &p.LabelEQSizePrint,
        &p.LabelEQSizeScreen, &p.OrthoScreenLabel, &p.OrthoScreenLabelSize, &p.OrthoCopyLabel,
        &p.OrthoCopyLabelSize, &p.OrthoPrintLabel, &p.OrthoPrintLabelSize, &p.PDFsymbol})
    *i = -99;
  // The double defaults are 30 and 7, so 0.25 differs from each.
  for (double* d : {&p.MADThreshold, &p.PointEQScreenSize, &p.PointEQCopySize, &p.PointEQPrintSize,
                    &p.OrthoScreenPointSize, &p.OrthoCopyPointSize, &p.OrthoPrintPointSize})
    *d = 0.25;
  // PDFtilt defaults to true, so false is its changed value.
  p.PDFtilt = false;
  return p;
}

// A sample of each kind of field (colour, double, integer, bool) stands for the whole record.
TEST(VellPrefs, NewRecordHoldsZeros) {
  VellPrefs p;
  EXPECT_EQ(p.UHVisColor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.MADThreshold, 0.0);
  EXPECT_EQ(p.PDFsymbol, 0);
  EXPECT_FALSE(p.PDFtilt);
}

// Every field set in scrambled() is checked here, so a field that setDefault forgot would still
// hold (1, 2, 3), -99, 0.25 or false.
TEST(VellPrefs, SetDefaultOverwritesEveryPreference) {
  VellPrefs p = scrambled();
  p.setDefault();
  EXPECT_EQ(p.EQBackColor, RGBColor(255, 255, 255));
  EXPECT_EQ(p.EQCircColor, RGBColor(255, 255, 255));
  EXPECT_EQ(p.EQLHLineColor, RGBColor(200, 200, 255));
  EXPECT_EQ(p.EQTickColor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.EQUHLineColor, RGBColor(255, 255, 150));
  EXPECT_EQ(p.JJ0BackColor, RGBColor(255, 255, 255));
  EXPECT_EQ(p.JJ0DerColor, RGBColor(200, 200, 255));
  EXPECT_EQ(p.JJ0LineColor, RGBColor(150, 0, 0));
  EXPECT_EQ(p.JJ0SelColor, RGBColor(255, 0, 0));
  EXPECT_EQ(p.JJ0TickColor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.JJ0VisColor, RGBColor(255, 200, 200));
  EXPECT_EQ(p.LabelEQCopy, 1);
  EXPECT_EQ(p.LabelEQPrint, 1);
  EXPECT_EQ(p.LabelEQScreen, 0);
  EXPECT_EQ(p.LabelEQSizeCopy, 6);
  EXPECT_EQ(p.LabelEQSizePrint, 4);
  EXPECT_EQ(p.LabelEQSizeScreen, 6);
  EXPECT_EQ(p.LHSelColor, RGBColor(0, 0, 255));
  EXPECT_EQ(p.LHVisColor, RGBColor(200, 200, 255));
  EXPECT_EQ(p.MADThreshold, 30.0);
  EXPECT_EQ(p.OrthoDeclSelColor, RGBColor(0, 0, 255));
  EXPECT_EQ(p.OrthoDeclVisColor, RGBColor(200, 200, 255));
  EXPECT_EQ(p.OrthoInclSelColor, RGBColor(255, 0, 0));
  EXPECT_EQ(p.OrthoInclVisColor, RGBColor(255, 200, 200));
  EXPECT_EQ(p.UHSelColor, RGBColor(255, 255, 0));
  EXPECT_EQ(p.UHVisColor, RGBColor(255, 255, 150));
  EXPECT_EQ(p.ZijBackColor, RGBColor(255, 255, 255));
  EXPECT_EQ(p.ZijDeclLineColor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.ZijInclLineColor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.ZijTickColor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.PointEQScreenSize, 7.0);
  EXPECT_EQ(p.PointEQCopySize, 7.0);
  EXPECT_EQ(p.PointEQPrintSize, 7.0);
  EXPECT_EQ(p.OrthoScreenPointSize, 7.0);
  EXPECT_EQ(p.OrthoScreenLabel, 0);
  EXPECT_EQ(p.OrthoScreenLabelSize, 6);
  EXPECT_EQ(p.OrthoCopyLabel, 1);
  EXPECT_EQ(p.OrthoCopyLabelSize, 6);
  EXPECT_EQ(p.OrthoCopyPointSize, 7.0);
  EXPECT_EQ(p.OrthoPrintLabel, 1);
  EXPECT_EQ(p.OrthoPrintLabelSize, 4);
  EXPECT_EQ(p.OrthoPrintPointSize, 7.0);
  EXPECT_EQ(p.PDFuhcolor, RGBColor(0, 0, 0));
  EXPECT_EQ(p.PDFlhcolor, RGBColor(0, 0, 0));
  EXPECT_TRUE(p.PDFtilt);
  EXPECT_EQ(p.PDFsymbol, 7);
}

// The target is defaulted first so that it differs from the scrambled source in every field, and
// only copy can make the two equal.
TEST(VellPrefs, CopyTakesAllAndSharesNothing) {
  VellPrefs source = scrambled();
  VellPrefs target;
  target.setDefault();
  target.copy(source);
  // This relies on VellPrefs having an equality operator that compares the whole record.
  EXPECT_EQ(target, source);
  // After the source is changed, the target must keep the values it copied, (1, 2, 3) and 0.25; it
  // must not follow the source.
  source.UHVisColor = {9, 9, 9};
  source.MADThreshold = 12;
  EXPECT_EQ(target.UHVisColor, RGBColor(1, 2, 3));
  EXPECT_EQ(target.MADThreshold, 0.25);
}

// what labels the failure message, change alters the second record, and same is the answer
// isSameAs must give after that change.
struct SameAsCase {
  const char* what;
  void (*change)(VellPrefs&);
  bool same;
};

class VellPrefsSameAs : public ::testing::TestWithParam<SameAsCase> {};

// Both calls must agree, so the comparison cannot depend on which record is the receiver.
TEST_P(VellPrefsSameAs, ComparesOnlyThePlotLook) {
  VellPrefs a, b;
  a.setDefault();
  b.setDefault();
  GetParam().change(b);
  EXPECT_EQ(a.isSameAs(b), GetParam().same) << GetParam().what;
  EXPECT_EQ(b.isSameAs(a), GetParam().same) << GetParam().what;
}

// The EQ and Zij colours and MADThreshold are ignored, so changing them still gives true. Any
// other field counts, even a single colour component changed by one step, as with PDFlhcolor blue
// from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, VellPrefsSameAs,
    ::testing::Values(
        SameAsCase{"nothing", [](VellPrefs&) {}, true},
        SameAsCase{"EQBackColor",
                   [](VellPrefs& p) {
                     p.EQBackColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"EQCircColor",
                   [](VellPrefs& p) {
                     p.EQCircColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"EQLHLineColor",
                   [](VellPrefs& p) {
                     p.EQLHLineColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"EQTickColor",
                   [](VellPrefs& p) {
                     p.EQTickColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"EQUHLineColor",
                   [](VellPrefs& p) {
                     p.EQUHLineColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"ZijBackColor",
                   [](VellPrefs& p) {
                     p.ZijBackColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"ZijDeclLineColor",
                   [](VellPrefs& p) {
                     p.ZijDeclLineColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"ZijInclLineColor",
                   [](VellPrefs& p) {
                     p.ZijInclLineColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"ZijTickColor",
                   [](VellPrefs& p) {
                     p.ZijTickColor = {1, 1, 1};
                   },
                   true},
        SameAsCase{"MADThreshold", [](VellPrefs& p) { p.MADThreshold = 5; }, true},
        SameAsCase{"PointEQPrintSize", [](VellPrefs& p) { p.PointEQPrintSize = 8; }, false},
        SameAsCase{"PDFtilt", [](VellPrefs& p) { p.PDFtilt = false; }, false},
        SameAsCase{"PDFsymbol", [](VellPrefs& p) { p.PDFsymbol = 1; }, false},
        SameAsCase{"PDFlhcolor blue", [](VellPrefs& p) { p.PDFlhcolor.b = 1; }, false},
        SameAsCase{"UHVisColor green", [](VellPrefs& p) { p.UHVisColor.g = 0; }, false},
        SameAsCase{"OrthoDeclSelColor red", [](VellPrefs& p) { p.OrthoDeclSelColor.r = 9; }, false},
        SameAsCase{"JJ0TickColor",
                   [](VellPrefs& p) {
                     // The default tick colour is black, so only the blue component moves.
                     p.JJ0TickColor = {0, 0, 1};
                   },
                   false},
        SameAsCase{"OrthoPrintLabelSize", [](VellPrefs& p) { p.OrthoPrintLabelSize = 5; }, false},
        SameAsCase{"LabelEQScreen", [](VellPrefs& p) { p.LabelEQScreen = 2; }, false},
        SameAsCase{"OrthoScreenPointSize", [](VellPrefs& p) { p.OrthoScreenPointSize = 7.5; },
                   false}));

// Each false case changes exactly one component by 1, so all three components must take part in
// the comparison.
TEST(AreColorsEqual, ComparesTheThreeComponents) {
  EXPECT_TRUE(Utilities::AreColorsEqual({10, 20, 30}, {10, 20, 30}));
  EXPECT_FALSE(Utilities::AreColorsEqual({10, 20, 30}, {11, 20, 30}));
  EXPECT_FALSE(Utilities::AreColorsEqual({10, 20, 30}, {10, 21, 30}));
  EXPECT_FALSE(Utilities::AreColorsEqual({10, 20, 30}, {10, 20, 31}));
}

// On screen the labels are off (0), and in copies and prints they are on (1).
TEST(VellPrefs, DefaultsAskForLabelsOnlyInCopiesAndPrints) {
  VellPrefs p;
  p.setDefault();
  EXPECT_EQ(p.LabelEQScreen, 0);
  EXPECT_EQ(p.OrthoScreenLabel, 0);
  EXPECT_EQ(p.LabelEQCopy, 1);
  EXPECT_EQ(p.LabelEQPrint, 1);
  EXPECT_EQ(p.OrthoCopyLabel, 1);
  EXPECT_EQ(p.OrthoPrintLabel, 1);
  // With the defaults this compares a print label size of 4 with a screen size of 6.
  EXPECT_LT(p.LabelEQSizePrint, p.LabelEQSizeScreen);
}

}  // namespace
