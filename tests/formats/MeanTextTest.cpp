/*
 * Checks the three-line text form of a mean: lines builds fixed-column lines, textLines joins them
 * with bare carriage returns, and loadTextLine or loadTextLines parses them back into a
 * meanDirection. The writing tests pin exact columns and widths for direction means and poles,
 * including how precision shrinks as values widen. The reading tests cover round trips, the code
 * letters that stand for statistic names, case-blind letters and the refusal rules, where a
 * refused text still leaves the fields parsed before the failing check. Most checks go through
 * readBack, so they hold only while writer and reader agree column for column.
 */
#include "formats/MeanText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using MeanText::lines;
using MeanText::loadTextLine;
using MeanText::loadTextLines;
using MeanText::textLines;

namespace {

// Nothing to set up: the shared end-of-line string is a constant.
class MeanTextForm : public ::testing::Test {};

// A Fisher mean with values that the form keeps exactly (one or two decimals as the masks).
meanDirection sampleMean() {
  meanDirection m;
  m.type = "Fisher Hemisphere";
  m.sourceType = "L";
  // The locality is exactly four characters, the width the reader pads or cuts to, so it reads
  // back equal; "ab1" likewise fills the three-character user field.
  m.localityAbbrev = "BL9 ";
  m.userAbbrev = "ab1";
  m.userComment = "normal polarity, 7 specimens";
  m.nUsed = 7;
  m.GeoDeclination = 12.3;
  m.GeoInclination = -45.6;
  m.Geo_a95 = 7.89;
  m.Geo_a95_2 = 8.12;
  m.Geo_a95_azimuth = -12.34;
  m.geoKappaMax = 123.4;
  m.geoKappaMin = 98.7;
  m.geo_R = 6.9;
  m.StrDeclination = 345.6;
  m.StrInclination = 2.1;
  m.Str_a95 = 0.5;
  m.Str_a95_2 = 179.99;
  m.Str_a95_azimuth = 90;
  m.strKappaMax = 4.5;
  m.strKappaMin = 0;
  m.str_R = 5.5;
  m.latitude = -33.5;
  m.longitude = 151.2;
  return m;
}

// Compares every field the text form carries except type, which the reader rebuilds from code
// letters and so may differ from the name written (see NamesOfStatisticsReadBack).
// EXPECT_DOUBLE_EQ is only met because sampleMean's values need no more decimals than their
// columns give.
void expectSameCarriedFields(const meanDirection& read, const meanDirection& written) {
  EXPECT_EQ(read.localityAbbrev, written.localityAbbrev);
  EXPECT_EQ(read.userAbbrev, written.userAbbrev);
  EXPECT_EQ(read.userComment, written.userComment);
  EXPECT_EQ(read.sourceType, written.sourceType);
  EXPECT_EQ(read.nUsed, written.nUsed);
  EXPECT_DOUBLE_EQ(read.GeoDeclination, written.GeoDeclination);
  EXPECT_DOUBLE_EQ(read.GeoInclination, written.GeoInclination);
  EXPECT_DOUBLE_EQ(read.Geo_a95, written.Geo_a95);
  EXPECT_DOUBLE_EQ(read.Geo_a95_2, written.Geo_a95_2);
  EXPECT_DOUBLE_EQ(read.Geo_a95_azimuth, written.Geo_a95_azimuth);
  EXPECT_DOUBLE_EQ(read.geoKappaMax, written.geoKappaMax);
  EXPECT_DOUBLE_EQ(read.geoKappaMin, written.geoKappaMin);
  EXPECT_DOUBLE_EQ(read.geo_R, written.geo_R);
  EXPECT_DOUBLE_EQ(read.StrDeclination, written.StrDeclination);
  EXPECT_DOUBLE_EQ(read.StrInclination, written.StrInclination);
  EXPECT_DOUBLE_EQ(read.Str_a95, written.Str_a95);
  EXPECT_DOUBLE_EQ(read.Str_a95_2, written.Str_a95_2);
  EXPECT_DOUBLE_EQ(read.Str_a95_azimuth, written.Str_a95_azimuth);
  EXPECT_DOUBLE_EQ(read.strKappaMax, written.strKappaMax);
  EXPECT_DOUBLE_EQ(read.strKappaMin, written.strKappaMin);
  EXPECT_DOUBLE_EQ(read.str_R, written.str_R);
  EXPECT_DOUBLE_EQ(read.latitude, written.latitude);
  EXPECT_DOUBLE_EQ(read.longitude, written.longitude);
}

// Writes m with textLines and parses it into a default record; on refusal the message shows the
// text written, and r is still returned, so later checks see whatever was stored before the
// failing check.
meanDirection readBack(const meanDirection& m) {
  meanDirection r;
  EXPECT_TRUE(loadTextLine(r, textLines(m))) << textLines(m);
  return r;
}

}  // namespace

// ---- writing ----

TEST_F(MeanTextForm, DirectionLinesKeepTheirColumns) {
  const auto l = lines(sampleMean());
  EXPECT_EQ(l[0], "BL9  HLLGab1   7  12.3 -45.6   7.89   8.12 -12.34 123.4  98.7  6.9");
  // Str_a95_azimuth 90 is written as "90.00", two decimals like the Geo azimuth, while the kappa
  // columns keep one.
  EXPECT_EQ(l[1], "BL9  HLLTab1   7 345.6   2.1    .50 179.99  90.00   4.5    .0  5.5");
  EXPECT_EQ(l[2], "BL9  -33.5  151.2 normal polarity, 7 specimens");
  // The three lines are joined by a single carriage return each, with none after the last.
  EXPECT_EQ(textLines(sampleMean()), l[0] + "\r" + l[1] + "\r" + l[2]);
}

TEST_F(MeanTextForm, PoleLineIsRepeated) {
  meanDirection m;
  m.type = "POLE";
  m.localityAbbrev = "Rome";
  m.userAbbrev = "p";
  m.VGPLongitude = 12.5;
  m.VGPLatitude = -81.2;
  m.VGP_A95 = 3.25;
  m.userComment = "from the literature";
  const auto l = lines(m);
  // "Polep" is the word Pole followed at once by the user abbreviation "p", padded to the
  // longitude column.
  EXPECT_EQ(l[0], "Rome Polep        12.5 -81.2   3.25");
  EXPECT_EQ(l[1], l[0]);
  // A pole's third line holds only the locality and the comment, with no site coordinates.
  EXPECT_EQ(l[2], "Rome from the literature");
}

// An empty source leaves a blank in column 6 rather than closing up the line: the code reads "H L"
// and both lines keep 66 characters.
TEST_F(MeanTextForm, EmptySourceLeavesABlankAndTheColumnsInPlace) {
  meanDirection m = sampleMean();
  m.sourceType.clear();
  const auto l = lines(m);
  EXPECT_EQ(l[0].substr(5, 4), "H LG");
  EXPECT_EQ(l[0].size(), 66u);
  EXPECT_EQ(l[1].size(), 66u);
  const meanDirection r = readBack(m);
  // The blank is read back as an empty source, not as a one-blank string.
  EXPECT_EQ(r.sourceType, "");
  expectSameCarriedFields(r, m);
}

TEST_F(MeanTextForm, MissingSiteMarkReadsBackAsMissing) {
  meanDirection m = sampleMean();
  // -999 is the missing mark. Latitude shows as "-999." and longitude as "-999.0", since the
  // latitude column has room for no decimal digit.
  m.latitude = -999;
  m.longitude = -999;
  const auto l = lines(m);
  EXPECT_EQ(l[2].substr(5, 5), "-999.");
  EXPECT_EQ(l[2].substr(11, 6), "-999.0");
  const meanDirection r = readBack(m);
  EXPECT_EQ(r.latitude, -999);
  EXPECT_EQ(r.longitude, -999);
  // Both fields read back as exactly -999, and the wider numbers did not shift the comment column.
  EXPECT_EQ(r.userComment, m.userComment);  // the comment did not move
}

TEST_F(MeanTextForm, PoleWithoutA95ReadsBackAsMissing) {
  meanDirection m;
  // A lower-case type still writes a pole, and reading gives back "pole".
  m.type = "pole";
  m.localityAbbrev = "VGP1";
  m.userAbbrev = "xyz";
  m.VGPLongitude = 359.9;
  m.VGPLatitude = -89.9;
  m.VGP_A95 = -999;
  m.userComment = "no A95";
  const auto l = lines(m);
  // With A95 at -999 the pole line is 35 characters long, the missing mark filling columns 29-34.
  EXPECT_EQ(l[0].size(), 35u);
  EXPECT_EQ(l[0].substr(29, 6), "-999.0");
  const meanDirection r = readBack(m);
  EXPECT_EQ(r.type, "pole");
  EXPECT_EQ(r.localityAbbrev, "VGP1");
  // The pole line's user field reads four characters, so the blank after "xyz" is kept, unlike
  // direction lines, where "ab1" reads back unchanged.
  EXPECT_EQ(r.userAbbrev, "xyz ");  // the blank after it comes along
  EXPECT_DOUBLE_EQ(r.VGPLongitude, 359.9);
  EXPECT_DOUBLE_EQ(r.VGPLatitude, -89.9);
  EXPECT_EQ(r.VGP_A95, -999);
  EXPECT_EQ(r.userComment, "no A95");
  EXPECT_EQ(r.sourceType, "");
}

// Each case sets one field in the sample to a wide value; the line must stay 66 characters and the
// value must read back with the precision its column still allows. For example an azimuth of
// -123.45 loses a decimal and reads -123.4, R of 123.45 rounds to 123.5, a count of 1000 is
// written as 999, and a kappa of 1e30 is capped at 99999.
TEST_F(MeanTextForm, WideValuesKeepTheirColumnsAndMagnitude) {
  struct Case {
    const char* what;
    // A pointer to member lets one table drive several different fields of the record.
    double meanDirection::*field;
    double value;
    double readBack;
  } cases[] = {
      {"negative azimuth keeps one decimal", &meanDirection::Geo_a95_azimuth, -123.45, -123.4},
      {"negative declination keeps no decimal", &meanDirection::GeoDeclination, -123.4, -123},
      {"kappa of four digits keeps no decimal", &meanDirection::geoKappaMax, 1234.56, 1234},
      {"kappa of five digits", &meanDirection::geoKappaMin, 54321.2, 54321},
      {"kappa of identical directions", &meanDirection::geoKappaMax, 1e30, 99999},
      {"R below 100", &meanDirection::geo_R, 99.94, 99.9},
      {"R of three digits", &meanDirection::geo_R, 123.45, 123.5},
      {"R of four digits", &meanDirection::geo_R, 1000, 1000},
      {"count of four digits", &meanDirection::nUsed, 1000, 999},
      {"missing alpha95", &meanDirection::Geo_a95, -999, -999},
      {"latitude below -100", &meanDirection::latitude, -123.4, -123},
  };
  for (const Case& c : cases) {
    meanDirection m = sampleMean();
    // Assigns the case's value through the member pointer, leaving the rest of the sample as
    // written.
    m.*c.field = c.value;
    const auto l = lines(m);
    EXPECT_EQ(l[0].size(), 66u) << c.what;
    const meanDirection r = readBack(m);
    EXPECT_DOUBLE_EQ(r.*c.field, c.readBack) << c.what << "\n" << l[0] << "\n" << l[2];
    // Its neighbours are untouched.
    EXPECT_DOUBLE_EQ(r.Geo_a95_2, m.Geo_a95_2) << c.what;
    // Geo_a95_2 and the comment lie after the widened columns; equal values show that no column
    // moved.
    EXPECT_EQ(r.userComment, m.userComment) << c.what;
  }
}

// Every carriage return or line feed inside a text field is written as a blank, so the joined text
// holds only its two separators and no line feed.
TEST_F(MeanTextForm, LineEndingInsideATextFieldBecomesABlank) {
  meanDirection m = sampleMean();
  m.localityAbbrev = "A\rB";
  m.userAbbrev = "\n";
  m.userComment = "two\rlines\nhere";
  m.sourceType = "\r";
  const std::string t = textLines(m);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 2);
  EXPECT_EQ(t.find('\n'), std::string::npos);
  const meanDirection r = readBack(m);
  // "A\rB" becomes "A B", then is padded to the four-character locality width.
  EXPECT_EQ(r.localityAbbrev, "A B ");
  EXPECT_EQ(r.userComment, "two lines here");
}

// Line separation needs no setup call: the end-of-line string is a constant, so a fresh record
// reads back straight away.
TEST_F(MeanTextForm, LinesAreSeparatedByACarriageReturnWithNothingSetUp) {
  const meanDirection m = sampleMean();
  const std::array<std::string, 3> l = lines(m);
  EXPECT_EQ(textLines(m), l[0] + "\r" + l[1] + "\r" + l[2]);
  meanDirection r;
  EXPECT_TRUE(loadTextLine(r, textLines(m)));
  expectSameCarriedFields(r, m);
}

// ---- reading back ----

TEST_F(MeanTextForm, RoundTripFieldForField) {
  // A second variant with empty source and comment and several -999 marks must round-trip as well
  // as the full sample.
  meanDirection missing = sampleMean();
  missing.sourceType.clear();
  missing.latitude = -999;
  missing.longitude = -999;
  missing.Geo_a95 = -999;
  missing.Str_a95_2 = -999;
  missing.userComment.clear();
  for (const meanDirection& m : {sampleMean(), missing}) {
    const meanDirection r = readBack(m);
    expectSameCarriedFields(r, m);
    // "HLL" always reads back as the full name, and sampleMean writes that same name, so the two
    // agree here.
    EXPECT_EQ(r.type, "Fisher Hemisphere");
    // Not carried: a new record's values.
    EXPECT_EQ(r.geostdev, 0);
    EXPECT_EQ(r.VGP_A95, 0);
    EXPECT_FALSE(r.GeoEigen.has_value());
    EXPECT_TRUE(r.fishPlaneFitPoints.empty());
  }
}

// Each row gives a name as written, the code letters it produces and the name read back. Name
// matching ignores case, several names share a code ("Bingham Line" and "Bingham best as line"
// both write BLL), and unrecognised names write "?L?". Reading gives a fixed name per code, some
// with a trailing blank, so "Fisher" written reads back as "Fisher ".
TEST_F(MeanTextForm, NamesOfStatisticsReadBack) {
  struct Case {
    const char* written;
    const char* code;
    const char* readBack;
  } cases[] = {
      {"Fisher", "FLL", "Fisher "},
      {"Fisher Hemisphere", "HLL", "Fisher Hemisphere"},
      {"Fisher Line+Arc", "FLA", "Fisher Line+Arc"},
      {"Fisher Line+Plane", "FLM", "Fisher Line+Plane"},
      {"Fisher Hemisp. Line+Arc", "HLA", "Fisher Hemisp. Line+Arc"},
      {"Fisher Hemisp. Line+Plane", "HLM", "Fisher Hemisp. Line+Plane"},
      {"Bingham", "BLN", "Bingham "},
      {"Bingham Line", "BLL", "Bingham "},
      {"Bingham best as line", "BLL", "Bingham "},
      {"Bingham Plane", "BLP", "Bingham Plane"},
      {"bingham BEST as plane", "BLP", "Bingham Plane"},
      {"Bingham Line + Plane", "BLM", "Bingham Line+Plane"},
      {"Watson", "WLN", "Non-parametric"},
      {"Non-Parametric Line", "WLN", "Non-parametric"},
      {"Non-Parametric best as plane", "WLN", "Non-parametric"},
      {"Fisher ", "?L?", "Unknown "},
      {"Something else", "?L?", "Unknown "},
      {"", "?L?", "Unknown "},
  };
  for (const Case& c : cases) {
    meanDirection m = sampleMean();
    m.type = c.written;
    // The middle letter is the sample's source "L"; only the first and third letters come from the
    // name.
    EXPECT_EQ(lines(m)[0].substr(5, 3), c.code) << c.written;
    EXPECT_EQ(readBack(m).type, c.readBack) << c.written;
  }
}

// Every kind of mean a list holds is pasted and saved through its parsed record: the text
// written again from what was read must be the text read, code letters included.
TEST_F(MeanTextForm, TextReadAndWrittenAgainIsTheSameText) {
  // A Fisher mean of six line fits as a means file holds it; its R is written as N.
  const std::array<std::string, 3> fisher = {
      "F    FLLGF1    6  11.8  50.6   3.72   3.72    .00 270.7 270.7  6.0",
      "F    FLLTF1    6  14.8  45.6   3.91   3.91    .00 245.3 245.3  6.0",
      "F       .0     .0 Fisher mean of six lines"};
  // An elliptical mean with wide values: a negative azimuth, a four-digit kappa, R of 100 on.
  const std::array<std::string, 3> ellipse = {
      "BL9  BLPGab1 120 123.4 -45.6   7.89  12.50 -123.4 1234.   3.2100.5",
      "BL9  BLPTab1 120 345.6   2.1    .50 179.99  90.00   4.5    .0 99.9",
      "BL9  -33.5  151.2 normal polarity"};
  auto withCode = [](std::array<std::string, 3> l, const char* code) {
    l[0].replace(5, 3, code);
    l[1].replace(5, 3, code);
    return l;
  };
  struct Case {
    const char* kind;
    std::array<std::string, 3> text;
  } cases[] = {
      {"Fisher of a fit list", fisher},
      {"Fisher entered by hand", withCode(fisher, "FNL")},
      {"Fisher without a source letter", withCode(fisher, "F L")},
      {"Fisher folded into one hemisphere", withCode(fisher, "HLL")},
      {"Fisher of lines and arcs", withCode(fisher, "FLA")},
      {"Fisher of lines and planes", withCode(fisher, "FLM")},
      {"hemisphere Fisher of lines and arcs", withCode(fisher, "HLA")},
      {"hemisphere Fisher of lines and planes", withCode(fisher, "HLM")},
      {"Bingham entered by hand", withCode(ellipse, "BNN")},
      {"Bingham of lines", withCode(ellipse, "BLL")},
      {"Bingham of planes", ellipse},
      {"Bingham of lines and planes", withCode(ellipse, "BLM")},
      {"non-parametric", withCode(ellipse, "WLN")},
      {"a statistic the writer does not name", withCode(ellipse, "?L?")},
      {"letters no statistic of this program writes", withCode(ellipse, "XLZ")},
      {"a pole",
       {"Rome Polep        12.5 -81.2   3.25", "Rome Polep        12.5 -81.2   3.25",
        "Rome from the literature"}},
  };
  // Reading then writing must give back the pasted text byte for byte, so the record read has to
  // keep its code letters, even "XLZ", which no name maps to.
  for (const Case& c : cases) {
    const std::string text = c.text[0] + "\r" + c.text[1] + "\r" + c.text[2];
    meanDirection m;
    ASSERT_TRUE(loadTextLine(m, text)) << c.kind;
    EXPECT_EQ(lines(m), c.text) << c.kind;
    EXPECT_EQ(textLines(m), text) << c.kind;
  }
}

// A name as read writes its original code again; once the type is changed, the new name's own code
// is written instead.
TEST_F(MeanTextForm, ANameChangedAfterReadingIsWrittenWithItsOwnCode) {
  meanDirection m = sampleMean();
  m.type = "Bingham Line";
  meanDirection r = readBack(m);
  EXPECT_EQ(lines(r)[0].substr(5, 3), "BLL") << "the name as read keeps the code";
  r.type = "Fisher Hemisphere";
  EXPECT_EQ(lines(r)[0].substr(5, 3), "HLL") << "a new name is written by its own code";
}

// Only the first letter of the source fits column 6, so "New" reads back as "N".
TEST_F(MeanTextForm, LongerSourceKeepsItsFirstLetter) {
  meanDirection m = sampleMean();
  m.sourceType = "New";
  EXPECT_EQ(readBack(m).sourceType, "N");
}

// The locality is cut to four characters and the user abbreviation padded to three.
TEST_F(MeanTextForm, AbbreviationsComeBackPaddedOrCut) {
  meanDirection m = sampleMean();
  m.localityAbbrev = "LONGNAME";
  m.userAbbrev = "a";
  const meanDirection r = readBack(m);
  EXPECT_EQ(r.localityAbbrev, "LONG");
  EXPECT_EQ(r.userAbbrev, "a  ");
}

// Text after the third carriage return, such as a preferences line, is ignored, so a full file
// record can be read.
TEST_F(MeanTextForm, OnlyTheFirstThreeLinesAreRead) {
  const meanDirection m = sampleMean();
  meanDirection r;
  EXPECT_TRUE(loadTextLine(r, textLines(m) + "\rsymbol and colours\rmore"));
  EXPECT_EQ(r.userComment, m.userComment);
}

// Only carriage returns separate lines: with line feeds the whole text is one line, and no tilt
// line is found, so it is refused.
TEST_F(MeanTextForm, OtherLineEndingsMakeOneLine) {
  const auto l = lines(sampleMean());
  meanDirection r;
  EXPECT_FALSE(loadTextLine(r, l[0] + "\n" + l[1] + "\n" + l[2]));
}

// The code letters "pOL" are still taken as a pole, and loadTextLines accepts empty second and
// third lines for it.
TEST_F(MeanTextForm, LettersAreReadWithoutRegardToCase) {
  meanDirection pole;
  pole.type = "pole";
  pole.localityAbbrev = "SITE";
  pole.VGPLongitude = 100;
  std::string p = lines(pole)[0];
  p[5] = 'p';
  p[6] = 'O';
  p[7] = 'L';
  meanDirection r;
  EXPECT_TRUE(loadTextLines(r, p, "", ""));
  EXPECT_EQ(r.type, "pole");
  EXPECT_EQ(r.VGPLongitude, 100);

  const auto l = lines(sampleMean());
  std::string l1 = l[0];
  std::string l2 = l[1];
  std::string l3 = l[2];
  // Lower-case frame letters, and a user abbreviation and locality that differ only in case
  // between lines, still match.
  l1[8] = 'g';
  l2[8] = 't';
  l2[9] = 'A';  // user abbreviation "Ab1" against "ab1"
  l3[0] = 'b';  // locality "bL9 " against "BL9 "
  meanDirection d;
  EXPECT_TRUE(loadTextLines(d, l1, l2, l3));
  EXPECT_EQ(d.type, "Fisher Hemisphere");
}

// A single pole line is enough; the missing lines leave the comment empty.
TEST_F(MeanTextForm, PoleNeedsOnlyItsFirstLine) {
  meanDirection r;
  EXPECT_TRUE(loadTextLine(r, "ABCD Pole         10.0 -20.0  30.00"));
  EXPECT_EQ(r.type, "pole");
  EXPECT_EQ(r.VGPLatitude, -20);
  EXPECT_EQ(r.VGP_A95, 30);
  EXPECT_EQ(r.userComment, "");
}

TEST_F(MeanTextForm, RefusedTextsKeepWhatWasReadBefore) {
  const auto l = lines(sampleMean());
  // Returns a copy of s with the character at index pos replaced.
  auto with = [](std::string s, std::size_t pos, char c) {
    s[pos] = c;
    return s;
  };
  struct Case {
    const char* what;
    std::string l1, l2, l3;
    bool geographicRead, tiltRead;
  } cases[] = {
      {"no G in column 9", with(l[0], 8, 'X'), l[1], l[2], false, false},
      {"line 2 missing", l[0], "", "", true, false},
      {"line 2 of another locality", l[0], with(l[1], 0, 'Q'), l[2], true, false},
      {"line 2 of another user", l[0], with(l[1], 11, 'Z'), l[2], true, false},
      {"line 2 without T", l[0], with(l[1], 8, 'G'), l[2], true, false},
      {"line 3 of another locality", l[0], l[1], with(l[2], 3, 'X'), true, true},
      {"line 3 missing", l[0], l[1], "", true, true},
  };
  for (const Case& c : cases) {
    meanDirection r;
    EXPECT_FALSE(loadTextLines(r, c.l1, c.l2, c.l3)) << c.what;
    EXPECT_EQ(r.localityAbbrev, "BL9 ") << c.what;
    EXPECT_EQ(r.GeoDeclination, c.geographicRead ? 12.3 : 0.0) << c.what;
    EXPECT_EQ(r.StrDeclination, c.tiltRead ? 345.6 : 0.0) << c.what;
    EXPECT_EQ(r.latitude, 0.0) << c.what;
    EXPECT_TRUE(r.type.empty()) << c.what;
  }
}

// Random bytes from a fixed seed, a numeric run far longer than any column, an embedded NUL and
// truncated records. The result of loading is not checked; the text must only be handled without a
// fault and leave the sampled numbers finite.
TEST_F(MeanTextForm, HostileTextIsRefusedOrReadSafely) {
  std::mt19937 random(7);
  std::string noise(5000, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  const std::string overlong = "BL9  FLLG" + std::string(100000, '9');
  const std::string texts[] = {
      "",
      "\r\r\r",
      "B",
      "BL9  FL",
      "BL9  FLLG",
      "BL9  FLLGab1\rBL9  FLLTab1\rBL9 ",
      noise,
      overlong + "\r" + overlong + "\r" + overlong,
      std::string("BL9 \0FLLG", 9),
      "pol",
      "    pol",
  };
  for (const std::string& t : texts) {
    meanDirection r;
    loadTextLine(r, t);  // refused or read: either way without fault
    for (double v : {r.GeoDeclination, r.geoKappaMax, r.geo_R, r.latitude, r.VGP_A95}) {
      EXPECT_TRUE(std::isfinite(v));
    }
  }
}

// A field that overflows a double is taken as empty, so the declination, inclination and alpha95
// stay at 0.0.
TEST_F(MeanTextForm, FieldsThatOverflowTheDoubleReadAsZero) {
  // "9e999" is not a finite number: it reads as an empty field does.
  meanDirection r;
  ASSERT_TRUE(loadTextLines(r, "XXXX FLLGab1 9e9 9e999 9e999 9e9999 ", "XXXX FLLTab1", "XXXX "));
  EXPECT_EQ(r.GeoDeclination, 0.0);
  EXPECT_EQ(r.GeoInclination, 0.0);
  EXPECT_EQ(r.Geo_a95, 0.0);
}

// Columns past the end of a short line read as blanks: no user abbreviation, a count of 0 and no
// comment, while "FLL" still gives "Fisher " and source "L".
TEST_F(MeanTextForm, ReadShortLinesAsBlanks) {
  meanDirection r;
  EXPECT_TRUE(loadTextLines(r, "AB   FLLG", "AB   FLLT", "AB  "));
  EXPECT_EQ(r.localityAbbrev, "AB  ");
  EXPECT_EQ(r.userAbbrev, "");
  EXPECT_EQ(r.nUsed, 0);
  EXPECT_EQ(r.userComment, "");
  EXPECT_EQ(r.type, "Fisher ");
  EXPECT_EQ(r.sourceType, "L");
}
