#include "core/TextCompare.h"

#include "plot/ScrollGeometry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Under a Turkish locale the C library neither lowers 'I' to 'i' nor raises 'i' to 'I' (their
// pairs there are the dotless and the dotted i): names of specimens, files and keys must still
// fold by ASCII letter case alone.
constexpr const char* kTurkish = "tr_TR.UTF-8";

struct TextCase {
  const char* rule;
  const char* a;
  const char* b;
  bool same;
  int order;  // compareText(a, b)
};

TEST(TextCompare, LetterCaseIsFoldedByAsciiAloneUnderATurkishLocale) {
  testsupport::ScopedLocale turkish(kTurkish);
  if (!turkish.set()) GTEST_SKIP() << kTurkish << " is not generated here";
  const TextCase cases[] = {
      {"a specimen name in both cases is one name", "PI47-1A", "pi47-1a", true, 0},
      {"a locality name in both cases is one name", "KIZIL 3", "kizil 3", true, 0},
      {"the zoom key's name in both cases is one name", "OPTION", "Option", true, 0},
      {"capital I sorts as small i: after h", "I1", "h1", false, 1},
      {"capital I sorts as small i: after H", "I1", "H1", false, 1},
      {"bytes above 127 are not folded: Latin-1 capital E acute is not the small one", "\xC9t\xE9",
       "\xE9t\xE9", false, -1},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Utilities::sameText(c.a, c.b), c.same) << c.rule;
    EXPECT_EQ(Utilities::sameText(c.b, c.a), c.same) << c.rule << ", the other way round";
    EXPECT_EQ(Utilities::compareText(c.a, c.b), c.order) << c.rule;
    EXPECT_EQ(Utilities::compareText(c.b, c.a), -c.order) << c.rule << ", the other way round";
  }
}

TEST(TextCompare, TheZoomKeyIsNamedInAnyCaseUnderATurkishLocale) {
  testsupport::ScopedLocale turkish(kTurkish);
  if (!turkish.set()) GTEST_SKIP() << kTurkish << " is not generated here";
  for (const char* key : {"OPTION", "option", "OpTiOn"}) {
    EXPECT_TRUE(ScrollGeometry::zoomKeyHeld(key, false, true, false)) << key;
    EXPECT_FALSE(ScrollGeometry::zoomKeyHeld(key, true, false, true)) << key;
  }
}

}  // namespace
