/*
 * Checks how fits are matched to a specimen. sameSpecimen compares names case-insensitively on
 * their first 14 characters after trailing blanks are dropped. matchingFits returns the 1-based
 * numbers of listed fits with the same specimen, the same type and the same identifier. Letter
 * case is ignored there, but the identifier's blanks count. fitsOfSpecimen looks at the specimen
 * alone. matchQuestion words the prompt differently for one match and for several.
 */
#include "core/FitMatch.h"

#include "core/LSQStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LSQStep fit(const std::string& sample, const std::string& type, const std::string& id) {
  LSQStep f;
  f.sample = sample;
  f.FitType = type;
  f.FitID = id;
  return f;
}

}  // namespace

TEST(FitMatch, SpecimenNamesMatchByTheirFirstFourteenCharactersWithoutTrailingBlanks) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
    const char* rule;
  } cases[] = {
      {"BR04a         ", "BR04a", true, "a name read from a fit file against the specimen's"},
      {"br04A", "BR04a", true, "letter case ignored"},
      {"BR04a   ", "BR04a", true, "trailing blanks do not count"},
      {"BR 04a", "BR04a", false, "inner blanks count"},
      {" BR04a", "BR04a", false, "leading blanks count"},
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNOP", true, "a long name is cut at the file's 14 columns"},
      {"ABCDEFGHIJKLM ", "ABCDEFGHIJKLMN", false, "the fourteenth character counts"},
      {"ABCDEFGHIJKL  ", "ABCDEFGHIJKLMNOP", false, "the thirteenth character counts"},
      {"", "   ", true, "blank names are one name"},
      {"BR04a", "BR04b", false, "different specimens"},
  };
  // Each case is checked in both argument orders, so the comparison must be symmetric.
  for (const Case& c : cases) {
    EXPECT_EQ(FitMatch::sameSpecimen(c.a, c.b), c.same) << c.rule;
    EXPECT_EQ(FitMatch::sameSpecimen(c.b, c.a), c.same) << c.rule;
  }
}

// Example: the new fit BR04a/L/"A1 " matches 2, 7 and the case-folded 5. Fit 6 fails because "A1"
// lacks the blank that "A1 " has.
TEST(FitMatch, ANewFitMatchesFitsOfItsSpecimenTypeAndIdentifier) {
  FitList list;
  list.append(fit("BR04b         ", "L", "A1 "));  // 1: other specimen
  list.append(fit("BR04a         ", "L", "A1 "));  // 2
  list.append(fit("BR04a         ", "P", "A1 "));  // 3: other type
  list.append(fit("BR04a         ", "L", "A2 "));  // 4: other identifier
  list.append(fit("br04a", "l", "a1 "));           // 5: letter case ignored
  list.append(fit("BR04a         ", "L", "A1"));   // 6: identifiers are whole texts
  list.append(fit("BR04a         ", "L", "A1 "));  // 7

  const LSQStep newFit = fit("BR04a", "L", "A1 ");
  EXPECT_EQ(FitMatch::matchingFits(list, newFit), (std::vector<long long>{2, 5, 7}));
  // Type and identifier are ignored here, so every BR04a fit, 2 through 7, is returned.
  EXPECT_EQ(FitMatch::fitsOfSpecimen(list, "BR04a"), (std::vector<long long>{2, 3, 4, 5, 6, 7}));
  // An empty list gives no matches rather than an error.
  EXPECT_TRUE(FitMatch::matchingFits(FitList(), newFit).empty());
}

// The two wordings differ in more than the count, including the spacing after "fits.", so they are
// compared whole.
TEST(FitMatch, TheQuestionNamesTheCountOfMatches) {
  EXPECT_EQ(FitMatch::matchQuestion(1),
            "New fit matches one existing fit.  Replace that fit or append the new fit?");
  EXPECT_EQ(FitMatch::matchQuestion(3),
            "New fit matches 3 previous fits.Replace last matching fit, or just append new fit?");
}
