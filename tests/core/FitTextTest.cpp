#include "core/FitText.h"

#include "core/LSQStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FitText::IdKey;

LSQStep fit(const std::string& type, long long points, const std::string& steps, double mad,
            double geoDec, double geoInc, double strDec, double strInc) {
  LSQStep f;
  f.sample = "BR04a";
  f.FitType = type;
  f.numSteps = points;
  f.Steps = steps;
  f.MAD = mad;
  f.geoDec = geoDec;
  f.geoInc = geoInc;
  f.strDec = strDec;
  f.strInc = strInc;
  return f;
}

// The lines of a text joined by the shared end of line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

const std::string kDeg = "\xB0";

}  // namespace

// The approval text names the specimen, then the fit: a circle is described as a plane, a MAD
// below 1 has no digit before the point, the geographic inclination follows "=" directly and
// the tilt-corrected one after a blank, each inclination ends in a degree sign.
TEST(FitText, ApprovalTextOfACircleFit) {
  const LSQStep circle = fit("C", 6, "C-H", 0.84, 123.44, -12.34, 130.0, 5.06);
  EXPECT_EQ(lines(FitText::approvalText(circle)),
            (std::vector<std::string>{
                "Least Squares Results for BR04a",
                " Your 6-point plane using points C-H has an error of .8",
                "Geographic Declination = 123.4" + kDeg + " Inclination =-12.3" + kDeg,
                "Stratigraphic Declination = 130.0" + kDeg + " Inclination = 5.1" + kDeg}));
}

// Only a line is called a line in the approval text; every other type is a plane.
TEST(FitText, ApprovalTextCallsEveryFitButALineAPlane) {
  struct Case {
    const char* type;
    const char* phrase;
  };
  for (const Case& c :
       {Case{"L", "-point line using points "}, Case{"P", "-point plane using points "},
        Case{"C", "-point plane using points "}, Case{"D", "-point plane using points "}}) {
    const std::string second =
        lines(FitText::approvalText(fit(c.type, 3, "A-C", 2, 0, 0, 0, 0)))[1];
    EXPECT_EQ(second, std::string(" Your 3") + c.phrase + "A-C has an error of 2.0") << c.type;
  }
}

// The current-fit text is three lines with no end of line after the last, and names each of
// the three fit types by its own word.
TEST(FitText, CurrentFitTextOfTheExampleLine) {
  const LSQStep line = fit("L", 5, "C-G", 2.34, 123.44, -12.34, 130.0, 5.06);
  EXPECT_EQ(FitText::currentFitText(line),
            " Your 5-point line using points C-G has an error of 2.3\r"
            "Geographic Declination = 123.4" +
                kDeg + " Inclination =-12.3" + kDeg + "\r" + "Stratigraphic Declination = 130.0" +
                kDeg + " Inclination = 5.1" + kDeg);
  struct Case {
    const char* type;
    const char* first;
  };
  for (const Case& c : {Case{"P", " Your 4-point plane using points A-D has an error of .5"},
                        Case{"C", " Your 4-point circle using points A-D has an error of .5"},
                        // No phrase, no step code for a type that is none of the three.
                        Case{"X", " Your 4.5"}}) {
    EXPECT_EQ(lines(FitText::currentFitText(fit(c.type, 4, "A-D", 0.5, 0, 0, 0, 0)))[0], c.first)
        << c.type;
  }
}

// The type caption says the type, and that the fit is anchored when it is forced through the
// origin.
TEST(FitText, TypeCaptionNamesTheTypeAndTheAnchor) {
  struct Case {
    const char* type;
    bool anchor;
    const char* caption;
  };
  for (const Case& c :
       {Case{"L", false, "Line fit "}, Case{"P", true, "Plane fit anchored to the origin"},
        Case{"c", false, "Circle fit "}, Case{"", false, ""}})
    EXPECT_EQ(FitText::typeCaption(c.type, c.anchor), c.caption) << c.type;
}

// An identifier is the typed text's first three characters, padded with blanks.
TEST(FitText, IdentifierIsPaddedOrCutToThreeCharacters) {
  struct Case {
    const char* typed;
    const char* id;
  };
  for (const Case& c :
       {Case{"", "   "}, Case{"A", "A  "}, Case{"AB1", "AB1"}, Case{"ABCDE", "ABC"}})
    EXPECT_EQ(FitText::fitID(c.typed), c.id) << c.typed;
}

// Typing keys are the printing characters, the arrows and forward delete; backspace, tab and
// return are not. A field of three characters refuses typing keys only.
TEST(FitText, TypingKeysAndTheFullField) {
  struct Case {
    int code;
    bool typing;
  };
  for (const Case& c :
       {Case{8, false}, Case{9, false}, Case{13, false}, Case{25, false}, Case{26, true},
        Case{28, true}, Case{31, true}, Case{32, true}, Case{'a', true}, Case{127, true}}) {
    EXPECT_EQ(FitText::isTypingKey(c.code), c.typing) << c.code;
    EXPECT_EQ(FitText::refusesKey(3, c.code), c.typing) << c.code;
    EXPECT_FALSE(FitText::refusesKey(2, c.code)) << c.code;
  }
}

// A third character completing an earlier identifier (case ignored) warns once; the same key
// again (either case) completes it; a different key completing another used identifier warns
// again; backspace at two characters forgets the remembered key.
TEST(FitText, ACompletedEarlierIdentifierWarnsOnce) {
  const std::vector<std::string> ids = {"AB1", "xyz"};
  std::string last;
  EXPECT_EQ(FitText::approvalKey("", 'A', "A", ids, last), IdKey::Take);
  EXPECT_EQ(FitText::approvalKey("A", 'B', "B", ids, last), IdKey::Take);
  EXPECT_EQ(FitText::approvalKey("AB", '1', "1", ids, last), IdKey::Warn);
  EXPECT_EQ(last, "1");
  EXPECT_EQ(FitText::approvalKey("AB", '1', "1", ids, last), IdKey::Take);
  EXPECT_EQ(FitText::approvalKey("AB1", 'X', "X", ids, last), IdKey::Refuse);

  // Letter case is ignored both in the identifier and in the remembered key.
  last.clear();
  EXPECT_EQ(FitText::approvalKey("XY", 'Z', "Z", ids, last), IdKey::Warn);
  EXPECT_EQ(FitText::approvalKey("XY", 'z', "z", ids, last), IdKey::Take);
  EXPECT_EQ(FitText::approvalKey("Ab", '1', "1", ids, last), IdKey::Warn) << "another key";

  // Backspace with two characters forgets the key; with three it does not.
  EXPECT_EQ(FitText::approvalKey("AB", 8, "\b", ids, last), IdKey::Take);
  EXPECT_EQ(last, "");
  last = "1";
  EXPECT_EQ(FitText::approvalKey("AB1", 8, "\b", ids, last), IdKey::Take);
  EXPECT_EQ(last, "1");

  // Nothing is compared before the third character, or without earlier fits.
  EXPECT_EQ(FitText::approvalKey("A", 'B', "B", {"AB "}, last), IdKey::Take);
  EXPECT_EQ(FitText::approvalKey("AB", '1', "1", {}, last), IdKey::Take);
}
