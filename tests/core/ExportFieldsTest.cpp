/*
 * Checks the table of export fields and the header line built from it. The table holds 33 fields
 * with distinct keys, 22 of them offered and 13 in the specimen group. Keys are looked up without
 * regard to letter case, and unknown keys yield a null pointer. The header puts the delimiter
 * after every heading, the last one included. It drops keys that are not in the table. delimiterOf
 * maps a row index to a delimiter and falls back to a tab.
 */
#include "core/ExportFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using ExportFields::delimiterOf;
using ExportFields::Group;
using ExportFields::header;

namespace {

TEST(ExportFields, ThirtyThreeKeysTwentyTwoOfThemOffered) {
  int offered = 0, specimen = 0;
  std::set<std::string> keys;
  for (const ExportFields::Field& f : ExportFields::all()) {
    // The bool member adds 0 or 1, so these sums count the offered and specimen fields.
    offered += f.offered;
    specimen += f.group == Group::Specimen;
    keys.insert(std::string(f.key));
  }
  EXPECT_EQ(ExportFields::all().size(), 33u);
  // The set drops duplicates, so a size equal to the table's shows that every key is distinct.
  EXPECT_EQ(keys.size(), 33u);  // no key twice
  EXPECT_EQ(offered, 22);
  EXPECT_EQ(specimen, 13);
}

TEST(ExportFields, KeysFoundWithoutRegardToCase) {
  // This is an assertion rather than an expectation because the lines after it dereference find's
  // result, and a null pointer would crash the test.
  ASSERT_NE(ExportFields::find("FULLNAME"), nullptr);
  EXPECT_EQ(ExportFields::find("fullname")->heading, "Sample_Name");
  EXPECT_EQ(ExportFields::find("coreNorth")->heading, "Core_X");
  EXPECT_EQ(ExportFields::find("coreEast")->heading, "Core_Y");
  EXPECT_EQ(ExportFields::find("coreDown")->heading, "Core_Z");
  // Lookup also finds fields that are not offered.
  EXPECT_FALSE(ExportFields::find("id")->offered);
  EXPECT_EQ(ExportFields::find("nonsense"), nullptr);
}

// The rule text is printed with a failed expectation, so it names the case that broke.
struct HeaderCase {
  const char* rule;
  std::vector<std::string> fields;
  std::string delimiter;
  std::string header;
};

TEST(ExportFields, Headers) {
  const HeaderCase cases[] = {
      {"specimen fields come before step fields, each group in the order ticked",
       {"moment", "fullname", "DemagLevel"},
       ",",
       "Sample_Name,Moment,Demag_Level,"},
      {"the order of ticking orders a group",
       {"geoDec", "bedDip"},
       ",",
       "Bedding_Dip,Geogr._Declination,"},
      {"every heading is followed by the delimiter",
       {"fullname", "DemagLevel"},
       "\t",
       "Sample_Name\tDemag_Level\t"},
      {"no field: an empty header", {}, "\t", ""},
      {"a key that is no field adds nothing", {"nonsense", "LOCALITYNAME"}, " ", "Locality_Name "},
      {"fields the dialog does not offer still have headings",
       {"id", "errs", "strNorth"},
       ",",
       "ID,Errs,Strat._North,"},
  };
  for (const HeaderCase& c : cases) EXPECT_EQ(header(c.fields, c.delimiter), c.header) << c.rule;
}

TEST(ExportFields, DelimiterOfThePopUpRow) {
  EXPECT_EQ(delimiterOf(0), "\t");
  EXPECT_EQ(delimiterOf(1), " ");
  EXPECT_EQ(delimiterOf(2), ",");
  // An index outside the listed rows gets the same tab as row 0.
  EXPECT_EQ(delimiterOf(-1), "\t");  // no row chosen
}

}  // namespace
