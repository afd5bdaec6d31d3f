// Step lines on the clipboard: which lines pass as step lines, what Copy writes, where and how
// Paste inserts steps into another specimen, the 2G values that ride behind a line, cutting the
// selected steps and carrying a selection to another specimen by identifier.

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/StepClipboard.h"
#include "core/StepCut.h"
#include "core/StepReselection.h"
#include "core/TiltAndPoles.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Utilities::eof_all;

std::shared_ptr<demagStep> makeStep(const std::string& id, double coreDec, double coreInc,
                                    double moment = 3.456e-5, double errs = 2.3) {
  auto s = std::make_shared<demagStep>();
  s->id = id;
  s->coreDec = coreDec;
  s->coreInc = coreInc;
  s->geoDec = coreDec;
  s->geoInc = coreInc;
  s->strDec = coreDec;
  s->strInc = coreInc;
  s->moment = moment;
  s->errs = errs;
  s->On = 1;
  s->rebuildText();
  return s;
}

// A specimen of n measured steps "AF 10", "AF 20", ... and the origin.
Sample specimen(int n, float plateStr = 0, float plateDip = 0, double bedStr = 0, double bedDip = 0,
                double magdec = 0) {
  Sample s;
  s.fullname = "S1";
  s.plateStr = plateStr;
  s.plateDip = plateDip;
  s.bedStr = bedStr;
  s.bedDip = bedDip;
  s.magdec = magdec;
  for (int k = 1; k <= n; ++k)
    s.measure.push_back(makeStep("AF " + std::to_string(10 * k), 10.0 * k, 5.0 * k));
  s.measure.push_back(s.addOrigin());
  s.numSteps = n + 1;
  return s;
}

std::vector<std::string> ids(const Sample& s) {
  std::vector<std::string> out;
  for (long long n = 1; n <= s.numSteps; ++n) out.push_back(s.measure[n]->id);
  return out;
}

std::vector<long long> states(const Sample& s) {
  std::vector<long long> out;
  for (long long n = 1; n <= s.numSteps; ++n) out.push_back(s.measure[n]->On);
  return out;
}

// A line of 84 columns with the given characters put in place (columns from 1).
std::string lineWith(std::initializer_list<std::pair<long long, std::string>> marks) {
  std::string line(84, ' ');
  for (const auto& [column, text] : marks) line.replace(column - 1, text.size(), text);
  return line;
}

// ---- The line test ----

TEST(StepClipboard, WhichLinesAreStepLines) {
  const std::string copied = makeStep("AF 10", 10, 20)->text;  // moment "3.46E-05" ends at 39
  const std::string real =
      "NRM    085.0  56.1 085.0  56.1 9.06E-05 002.1 203.3  41.9 0.088765 0.281465 0.178830";
  const std::string points = lineWith({{11, "."}, {17, "."}, {23, "."}, {29, "."}});
  struct Case {
    const char* rule;
    std::string line;
    bool passes;
  };
  const Case cases[] = {
      {"a line that Copy writes: two exponent digits put the E at column 36", copied, true},
      {"a laboratory CIT line", real, true},
      {"the exponent at column 37",
       lineWith({{11, "."}, {17, "."}, {23, "."}, {29, "."}, {37, "E-"}}), true},
      {"the exponent at column 38",
       lineWith({{11, "."}, {17, "."}, {23, "."}, {29, "."}, {38, "E+"}}), true},
      {"a lower-case e with a minus sign",
       lineWith({{11, "."}, {17, "."}, {23, "."}, {29, "."}, {37, "e-"}}), true},
      {"E at 36 with column 40 written: a three-digit exponent would be read as the core "
       "declination",
       "TT 475 352.6 -77.8 352.6 -77.8 5.92e-007  10.5 057.4 -01.1", false},
      {"no exponent anywhere", points, false},
      {"the fourth point at column 30",
       lineWith({{11, "."}, {17, "."}, {23, "."}, {30, "."}, {37, "E-"}}), false},
      {"a line too short to reach the exponent", copied.substr(0, 30), false},
      {"a 2G line with its extension behind column 84",
       copied + " 1.235e-5 0 1 2 3 4 5 6 7 8 9 10 11 May 31 2018 13:20  ", true},
      {"an empty line", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StepClipboard::isStepLine(c.line), c.passes) << c.rule;
}

TEST(StepClipboard, WhichTextsCanBePasted) {
  const std::string good = makeStep("AF 10", 10, 20)->text;
  struct Case {
    const char* rule;
    std::string text;
    bool passes;
  };
  const Case cases[] = {
      {"no text", "", false},
      {"one line without a line end", good, false},
      {"two step lines, each ended", good + eof_all + good + eof_all, true},
      {"the piece after the last line end is never looked at", good + eof_all + "junk", true},
      {"a line that is no step line", good + eof_all + "junk" + eof_all, false},
      {"an empty line between step lines", good + eof_all + eof_all + good + eof_all, false},
      {"line feeds as the clipboard carries them, once brought back",
       StepClipboard::fromClipboard(good + "\n" + good + "\n"), true},
      {"CR-LF line ends, once brought back",
       StepClipboard::fromClipboard(good + "\r\n" + good + "\r\n"), true},
  };
  for (const Case& c : cases) EXPECT_EQ(StepClipboard::canPaste(c.text), c.passes) << c.rule;
}

TEST(StepClipboard, LineEndsGoToTheClipboardAsLineFeedsAndComeBackAsTheEndOfLine) {
  EXPECT_EQ(StepClipboard::toClipboard("a\rb\r"), "a\nb\n");
  for (const char* text : {"a\nb\n", "a\r\nb\r\n", "a\rb\r"})
    EXPECT_EQ(StepClipboard::fromClipboard(text), "a" + eof_all + "b" + eof_all) << text;
}

// ---- Copy ----

TEST(StepClipboard, CopyWritesTheSelectedStepsInStepOrder) {
  Sample s = specimen(6);
  s.measure[5]->On = 2;
  s.measure[2]->On = 2;
  s.measure[7]->On = 2;  // the origin is never copied
  const StepClipboard::Copied copied = StepClipboard::copySelected(s, false);
  EXPECT_EQ(copied.count, 2);
  EXPECT_EQ(copied.text, s.measure[2]->text + eof_all + s.measure[5]->text + eof_all);
  EXPECT_EQ(s.measure[2]->text.size(), 84u);

  const StepClipboard::Copied none = StepClipboard::copySelected(specimen(3), false);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.text, "");
}

// A step moves whole: after its columns its line carries the laboratory's text (operator and
// date) that the step kept, or on a 2G site the 2G values, never both.
TEST(StepClipboard, ACopiedLineCarriesWhatTheStepHeldAfterItsColumns) {
  struct Case {
    const char* rule;
    const char* trailer;
    bool twoG;
    std::string after;
  } cases[] = {
      {"a laboratory's operator and date", " hargrave 2015-09-19 18:28:49", false,
       " hargrave 2015-09-19 18:28:49"},
      {"nothing kept, nothing carried", "", false, ""},
      {"on a 2G site the 2G values, no laboratory's text", " hargrave 2015-09-19 18:28:49", true,
       StepClipboard::twoGExtension(demagStep{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Sample s = specimen(2);
    s.measure[2]->trailer = c.trailer;
    s.measure[2]->On = 2;
    EXPECT_EQ(StepClipboard::copySelected(s, c.twoG).text, s.measure[2]->text + c.after + eof_all);
  }
}

TEST(StepClipboard, ACopyOnA2GSiteCarriesTheFourteenValues) {
  Sample s = specimen(1);
  demagStep& step = *s.measure[1];
  step.J = 1.23456e-5;
  step.DATmomentX = -4.1e2;
  step.DATnx = 3;
  step.DATpercentX = 0.25;
  step.signalholder = 17;
  step.time = "May 31 2018 13:20 ";
  step.On = 2;
  const std::string line = StepClipboard::copySelected(s, true).text;
  // The 84 columns, then each item after one blank, the time last as held, then the line end.
  ASSERT_EQ(line.substr(0, 84), step.text);
  EXPECT_EQ(line.substr(line.size() - 1 - 19), " May 31 2018 13:20 " + eof_all);
  std::vector<std::string> items;
  std::string rest = line.substr(84, line.size() - 84 - 19 - 1);
  for (std::size_t at = 0; at < rest.size();) {
    ASSERT_EQ(rest[at], ' ');
    const std::size_t next = rest.find(' ', at + 1);
    items.push_back(rest.substr(at + 1, (next == std::string::npos ? rest.size() : next) - at - 1));
    at = next == std::string::npos ? rest.size() : next;
  }
  ASSERT_EQ(items.size(), 13u);
  // The moments under "-#.###e+", the other values as plain number text.
  EXPECT_EQ(items[0], "1.235e-5");
  EXPECT_EQ(items[1], "-4.1e+2");
  EXPECT_EQ(items[2], "3");
  EXPECT_EQ(items[3], NumberText::str(0.25));
  EXPECT_EQ(items[12], "17");
}

// ---- Paste ----

TEST(StepClipboard, PastedStepsFollowTheLastSelectedStep) {
  Sample source = specimen(2);
  source.measure[1]->id = "NEW 1";
  source.measure[2]->id = "NEW 2";
  for (long long n : {1, 2}) {
    source.measure[n]->rebuildText();
    source.measure[n]->On = 2;
  }
  const std::string text = StepClipboard::copySelected(source, false).text;

  struct Case {
    const char* rule;
    std::vector<long long> selected;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"after the last selected step, the later ones moved on, the origin last",
       {2, 4},
       {"AF 10", "AF 20", "AF 30", "AF 40", "NEW 1", "NEW 2", "AF 50", "AF 60", "AF 70", "AF 80",
        "AF 90", "AF 100", "ORIGIN"}},
      {"with nothing selected after the last measured step",
       {},
       {"AF 10", "AF 20", "AF 30", "AF 40", "AF 50", "AF 60", "AF 70", "AF 80", "AF 90", "AF 100",
        "NEW 1", "NEW 2", "ORIGIN"}},
      {"a selected origin step is not where steps go",
       {11},
       {"AF 10", "AF 20", "AF 30", "AF 40", "AF 50", "AF 60", "AF 70", "AF 80", "AF 90", "AF 100",
        "NEW 1", "NEW 2", "ORIGIN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Sample into = specimen(10);
    for (long long n : c.selected) into.measure[n]->On = 2;
    EXPECT_EQ(StepClipboard::paste(into, text, false), 2);
    EXPECT_EQ(into.numSteps, 13);
    ASSERT_EQ(into.measure.size(), 14u);
    std::vector<std::string> trimmed;
    for (const std::string& id : ids(into))
      trimmed.push_back(id.substr(0, id.find_last_not_of(' ') + 1));
    EXPECT_EQ(trimmed, c.order);
  }
  // The steps keep their states where they move; pasted ones arrive shown.
  Sample into = specimen(10);
  into.measure[4]->On = 2;
  into.measure[7]->On = 0;
  StepClipboard::paste(into, text, false);
  EXPECT_EQ(states(into), (std::vector<long long>{1, 1, 1, 2, 1, 1, 1, 1, 0, 1, 1, 1, 1}));
}

TEST(StepClipboard, OnlyLinesThatALineEndClosesArePasted) {
  const std::string line = makeStep("AF 10", 10, 20)->text;
  Sample into = specimen(2);
  EXPECT_EQ(StepClipboard::paste(into, line + eof_all + line, false), 1);
  EXPECT_EQ(into.numSteps, 4);
}

// The core direction travels; the receiving specimen's orientation and declination give the
// geographic and tilt-corrected directions, each rounded to one decimal.
TEST(StepClipboard, APastedStepIsWorkedOutForItsNewSpecimen) {
  // Geographic and tilt-corrected columns that do not belong to the core direction.
  std::string line = makeStep("TT 200", 123.4, -45.6, 4.9e-7, 7.5)->text;
  line.replace(6, 24, "  11.1  22.2  33.3  44.4");
  struct Case {
    const char* rule;
    float plateStr, plateDip;
    double bedStr, bedDip, magdec;
  };
  const Case cases[] = {
      {"a flat-lying specimen", 0, 0, 0, 0, 0},
      {"another core plate", 30, 40, 0, 0, 0},
      {"a tilted bed and a declination", 30, 40, 120, 30, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Sample into = specimen(1, c.plateStr, c.plateDip, c.bedStr, c.bedDip, c.magdec);
    const std::shared_ptr<demagStep> step = StepClipboard::pastedStep(line, into, false);
    EXPECT_EQ(step->coreDec, 123.4);
    EXPECT_EQ(step->coreInc, -45.6);
    EXPECT_EQ(step->moment, 4.9e-7);
    EXPECT_EQ(step->errs, 7.5);
    EXPECT_EQ(step->id, "TT 200");
    const myVector geo = into.core2geo(123.4, -45.6, c.plateStr, c.plateDip, c.magdec, false);
    EXPECT_EQ(step->geoDec, Utilities::decRound(geo.declination()));
    EXPECT_EQ(step->geoInc, Utilities::decRound(geo.inclination()));
    const myVector tilt =
        Utilities::geo2tiltConvert(step->geoDec, step->geoInc, c.bedStr, c.bedDip, c.magdec, true);
    EXPECT_EQ(step->strDec, Utilities::decRound(tilt.declination()));
    EXPECT_EQ(step->strInc, Utilities::decRound(tilt.inclination()));
    EXPECT_NE(FixedColumns::mid(step->text, 7, 6), "  11.1");
    demagStep rebuilt = *step;
    rebuilt.rebuildText();
    EXPECT_EQ(step->text, rebuilt.text);
    EXPECT_EQ(step->On, 1);
  }
  // Another core plate turns the same core direction elsewhere.
  const auto a = StepClipboard::pastedStep(line, specimen(1), false);
  const auto b = StepClipboard::pastedStep(line, specimen(1, 30, 40), false);
  EXPECT_NE(a->geoDec, b->geoDec);
}

TEST(StepClipboard, StandardErrorsKeepEveryDigitTheirLineShows) {
  auto step = makeStep("AF 10", 10, 20);
  step->stdErrX = 0.00088765;
  step->stdErrY = 0.00281465;
  step->stdErrZ = 1.2e-9;
  step->rebuildText();
  const auto back = StepClipboard::pastedStep(step->text, specimen(1), false);
  EXPECT_EQ(FixedColumns::mid(back->text, 58, 27), FixedColumns::mid(step->text, 58, 27));
}

TEST(StepClipboard, The2GValuesTravelOnlyBetween2GSites) {
  Sample from = specimen(1);
  demagStep& step = *from.measure[1];
  step.J = 1.2344e-5;
  step.DATmomentX = 2.5e-6;
  step.DATnx = 3;
  step.DATpercentX = 12.5;
  step.DATmomentY = -7e-7;
  step.DATny = 4;
  step.DATpercentY = 1.25;
  step.DATmomentZ = 3.3333e-6;
  step.DATnz = 5;
  step.DATpercentZ = 0.5;
  step.signalnoise = 1.5;
  step.signaldrift = -2;
  step.signalholder = 0.001;
  step.time = "May 31 2018 13:20 ";
  step.On = 2;
  std::string line = StepClipboard::copySelected(from, true).text;
  line.pop_back();

  const auto back = StepClipboard::pastedStep(line, specimen(1), true);
  // J and the moments as their texts give them: at most three decimals in the mantissa.
  EXPECT_DOUBLE_EQ(back->J, 1.234e-5);
  EXPECT_DOUBLE_EQ(back->DATmomentX, 2.5e-6);
  EXPECT_DOUBLE_EQ(back->DATmomentY, -7e-7);
  EXPECT_DOUBLE_EQ(back->DATmomentZ, 3.333e-6);
  EXPECT_EQ(back->DATnx, 3);
  EXPECT_EQ(back->DATpercentX, 12.5);
  EXPECT_EQ(back->DATny, 4);
  EXPECT_EQ(back->DATpercentY, 1.25);
  EXPECT_EQ(back->DATnz, 5);
  EXPECT_EQ(back->DATpercentZ, 0.5);
  EXPECT_EQ(back->signalnoise, 1.5);
  EXPECT_EQ(back->signaldrift, -2);
  EXPECT_EQ(back->signalholder, 0.001);
  EXPECT_EQ(back->time, "May 31 2018 13:20 ");
  EXPECT_EQ(back->text.size(), 84u);

  // Into another kind of site the extension is lost.
  const auto plain = StepClipboard::pastedStep(line, specimen(1), false);
  EXPECT_EQ(plain->J, 0);
  EXPECT_EQ(plain->time, "");
  EXPECT_EQ(plain->text.size(), 84u);
  // A bare line on a 2G site: zeros and no time.
  const auto bare = StepClipboard::pastedStep(step.text, specimen(1), true);
  EXPECT_EQ(bare->J, 0);
  EXPECT_EQ(bare->signalholder, 0);
  EXPECT_EQ(bare->time, "");
}

// After its 84 columns a pasted line holds either a 2G step's values or a laboratory's text.
// Into a site of any other kind than 2G, a laboratory's text (operator and date) stays with the
// new step as it stood and 2G values are dropped; on a 2G site the values are read and a
// laboratory's text gives none.
TEST(StepClipboard, APastedStepKeepsTheTextAfterItsColumns) {
  const std::string columns = makeStep("AF 10", 10, 20)->text;
  Sample twoGSite = specimen(1);
  twoGSite.measure[1]->J = 2.5e-5;
  twoGSite.measure[1]->signaldrift = std::numeric_limits<double>::quiet_NaN();
  twoGSite.measure[1]->time = "May 31 2018 13:20 ";
  const std::string values = StepClipboard::twoGExtension(*twoGSite.measure[1]);
  ASSERT_NE(values.find(" NAN "), std::string::npos);
  struct Case {
    const char* rule;
    std::string line;
    bool twoG;
    const char* trailer;
    double J;
    double DATmomentX;
    const char* time;
  } cases[] = {
      {"an operator and a date", columns + " verhooge 2010-03-16 12:35:19 ", false,
       " verhooge 2010-03-16 12:35:19 ", 0, 0, ""},
      {"nothing after the columns", columns, false, "", 0, 0, ""},
      {"on a 2G site the text is the 2G values, the time what follows the thirteenth",
       columns + " 1 2 3 4 5 6 7 8 9 10 11 12 13 14", true, "", 1, 2, "14"},
      {"2G values as Copy writes them are no laboratory's text", columns + values, false, "", 0, 0,
       ""},
      {"2G values as Copy writes them on a 2G site", columns + values, true, "", 2.5e-5, 0,
       "May 31 2018 13:20 "},
      {"a laboratory's text on a 2G site gives no 2G values",
       columns + " hargrave 2015-09-19 18:28:49", true, "", 0, 0, ""},
      {"a laboratory's text may start with a date", columns + " 2015-09-19 18:28:49", false,
       " 2015-09-19 18:28:49", 0, 0, ""},
      {"a laboratory's text may start with a number", columns + " 12 hargrave", false,
       " 12 hargrave", 0, 0, ""},
      {"blanks after the columns stay as they stood", columns + "   ", false, "   ", 0, 0, ""},
      // Numbers alone are no 2G values: those are thirteen numbers and the time.
      {"a laboratory's text of one number, a date", columns + " 20150916", false, " 20150916", 0, 0,
       ""},
      {"a laboratory's text of numbers apart by two blanks", columns + " 12  7", false, " 12  7", 0,
       0, ""},
      {"a laboratory's text of readings", columns + " 0.35 1.2E-4", false, " 0.35 1.2E-4", 0, 0,
       ""},
      {"a laboratory's text of fourteen numbers and a longer tail",
       columns + " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", false,
       " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", 0, 0, ""},
      {"numbers alone give a 2G site no values", columns + " 0.35 1.2E-4", true, "", 0, 0, ""},
      {"2G values of a step without a time", columns + " 1 2 3 4 5 6 7 8 9 10 11 12 13 ", false, "",
       0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const auto step = StepClipboard::pastedStep(c.line, specimen(1), c.twoG);
    EXPECT_EQ(step->trailer, c.trailer);
    EXPECT_EQ(step->J, c.J);
    EXPECT_EQ(step->DATmomentX, c.DATmomentX);
    EXPECT_EQ(step->time, c.time);
    EXPECT_EQ(step->text.size(), 84u);
  }
}

// A 2G step's time is whatever follows the blank after its thirteenth value, as Copy writes it:
// a short or empty time never takes in the values before it, and a time of the file's 18
// characters, blanks and all, comes back as it was.
TEST(StepClipboard, A2GStepsTimeIsWhatFollowsItsThirteenthValue) {
  Sample from = specimen(1);
  demagStep& step = *from.measure[1];
  step.J = 2.5e-5;
  step.DATnx = 3;
  step.signalholder = 0.001;
  step.On = 2;
  struct Case {
    const char* rule;
    std::string time;
  } cases[] = {
      {"an empty time, as a step pasted from a CIT specimen holds it", ""},
      {"a short time", "13:20"},
      {"a time that starts with blanks keeps them", "  13:20"},
      {"a time of the file's 18 characters", "May 31 2018 13:20 "},
      {"a time of the file's 18 characters ended by its NUL",
       std::string("Apr 28 2006 10:56\0", 18)},
      {"a time of digits alone", "1320"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    step.time = c.time;
    std::string line = StepClipboard::copySelected(from, true).text;
    line.pop_back();  // the line end
    const auto back = StepClipboard::pastedStep(line, specimen(1), true);
    EXPECT_EQ(back->time, c.time);
    // The values before it are read as they were.
    EXPECT_DOUBLE_EQ(back->J, 2.5e-5);
    EXPECT_EQ(back->DATnx, 3);
    EXPECT_EQ(back->signalholder, 0.001);
  }
  // A text that lost the blank after the thirteenth value (an empty time at the end of a line)
  // gives no time either.
  step.time = "";
  std::string line = StepClipboard::copySelected(from, true).text;
  line.pop_back();
  ASSERT_EQ(line.back(), ' ');
  line.pop_back();
  const auto back = StepClipboard::pastedStep(line, specimen(1), true);
  EXPECT_EQ(back->time, "");
  EXPECT_EQ(back->signalholder, 0.001);
}

// ---- Cut ----

TEST(StepClipboard, CuttingRemovesTheSelectedStepsButNeverTheOrigin) {
  Sample s = specimen(5);
  s.measure[2]->On = 2;
  s.measure[4]->On = 2;
  s.measure[3]->On = 0;
  s.measure[6]->On = 2;
  EXPECT_EQ(StepCut::removeSelected(s), 2);
  EXPECT_EQ(ids(s), (std::vector<std::string>{"AF 10", "AF 30", "AF 50", "ORIGIN"}));
  EXPECT_EQ(s.numSteps, 4);
  EXPECT_EQ(states(s), (std::vector<long long>{1, 0, 1, 2}));
  // Only the origin selected: nothing goes.
  EXPECT_EQ(StepCut::removeSelected(s), 0);
  EXPECT_EQ(s.numSteps, 4);
}

// ---- A selection carried to another specimen ----

TEST(StepClipboard, ASelectionIsCarriedByIdentifier) {
  Sample s = specimen(0);
  s.measure.clear();
  s.measure.push_back(nullptr);
  for (const char* id : {"NRM", "20mT", "30mT", "20MT", "TT 560", "TT 560"})
    s.measure.push_back(makeStep(id, 1, 2));
  s.measure.push_back(s.addOrigin());
  s.numSteps = 7;
  s.measure[2]->On = 0;  // the first 20mT is hidden
  auto id = [](const char* text) { return FixedColumns::leftAlign(text, 6); };
  struct Case {
    const char* rule;
    std::vector<std::string> kept;
    std::vector<long long> selected;
  };
  const Case cases[] = {
      {"each name selects its step", {id("NRM"), id("30mT")}, {1, 3}},
      {"a hidden step is passed over for a later shown one, letter case ignored",
       {id("20mT")},
       {4}},
      {"a name the specimen lacks selects nothing", {id("40mT")}, {}},
      {"a name kept twice finds the first shown step each time",
       {id("TT 560"), id("TT 560")},
       {5, 5}},
      {"blanks count", {"NRM"}, {}},
      {"the origin row", {"Origin"}, {7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepReselection::stepsToSelect(s, c.kept), c.selected) << c.rule;
}

}  // namespace
