/*
 * Checks how the steps of specimens are filed into shared levels, one level per distinct step id,
 * with the type compared without regard to case. fileSteps takes one specimen's steps and its
 * name, and each filed step then carries that name in its text, which describe reads back as
 * "ID=names". Index 0 of the levels, and of each level's steps, is a placeholder, so every reading
 * starts at 1. Each case files its specimens in list order into a fresh Levels, because where a
 * level goes depends on the levels filed before it.
 */
#include "core/LevelFiling.h"

#include "core/Sample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using LevelFiling::fileSpecimen;
using LevelFiling::fileSteps;
using LevelFiling::Levels;

namespace {

// A specimen's name and its step ids in measured order; an empty list stands for a specimen with
// no measured steps.
struct Specimen {
  std::string name;
  std::vector<std::string> ids;
};

// Makes one fresh demagStep per id, in order, with only the id set; a repeated id gives two
// separate steps, as the case of two "AF 10" steps needs.
std::vector<std::shared_ptr<demagStep>> stepsOf(const std::vector<std::string>& ids) {
  std::vector<std::shared_ptr<demagStep>> steps;
  for (const std::string& id : ids) {
    auto s = std::make_shared<demagStep>();
    s->id = id;
    steps.push_back(s);
  }
  return steps;
}

// Each level as "ID=" and the names of its steps' specimens, in filing order.
std::vector<std::string> describe(const Levels& levels) {
  std::vector<std::string> out;
  // Starts at 1 to skip the placeholder level at index 0.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    std::string d = levels[i].ID + "=";
    // Step 0 of a level is a placeholder too; the text of each filed step holds the name of its
    // specimen.
    for (std::size_t k = 1; k < levels[i].SampleSteps.size(); ++k)
      d += (k > 1 ? "," : "") + levels[i].SampleSteps[k]->text;
    out.push_back(d);
  }
  return out;
}

// One rule of the filing: the specimens to file in order, and the levels expected as describe
// writes them.
struct FilingCase {
  const char* rule;
  std::vector<Specimen> specimens;
  std::vector<std::string> levels;
};

TEST(LevelFiling, CasesOfTheFiling) {
  const std::vector<std::string> a3{"AF 0", "AF 10", "AF 20"};
  // Example of the insertion rule: s1 makes AF 0, AF 10 and AF 20; s2's AF 15 matches none of
  // them, so it goes after AF 10, the last lower level of its type, and before AF 20.
  const FilingCase cases[] = {
      {"specimens measured alike share every level, in list order",
       {{"s1", a3}, {"s2", a3}, {"s3", a3}},
       {"AF 0=s1,s2,s3", "AF 10=s1,s2,s3", "AF 20=s1,s2,s3"}},
      {"a specimen not measured at a level adds nothing to it",
       {{"s1", a3}, {"s2", {"AF 0", "AF 20"}}, {"s3", a3}},
       {"AF 0=s1,s2,s3", "AF 10=s1,s3", "AF 20=s1,s2,s3"}},
      {"a new level goes between the levels of its type around it",
       {{"s1", a3}, {"s2", {"AF 0", "AF 15", "AF 20"}}},
       {"AF 0=s1,s2", "AF 10=s1", "AF 15=s2", "AF 20=s1,s2"}},
      {"a higher level follows the last of its type, before the next type's levels",
       {{"s1", {"AF 0", "AF 10", "AF 20", "TT 100", "TT 200"}}, {"s2", {"AF 30"}}},
       {"AF 0=s1", "AF 10=s1", "AF 20=s1", "AF 30=s2", "TT 100=s1", "TT 200=s1"}},
      {"a higher level of the last type is appended",
       {{"s1", a3}, {"s2", {"AF 30"}}},
       {"AF 0=s1", "AF 10=s1", "AF 20=s1", "AF 30=s2"}},
      {"types compare without regard to case; the level keeps its first id",
       {{"s1", a3}, {"s2", {"af 0", "af 10"}}},
       {"AF 0=s1,s2", "AF 10=s1,s2", "AF 20=s1"}},
      {"two steps of one type and level both go into it",
       {{"s1", a3}, {"s2", {"AF 0", "AF 10", "AF 10"}}},
       {"AF 0=s1,s2", "AF 10=s1,s2,s2", "AF 20=s1"}},
      {"a first specimen of one type, ascending, gives its own order",
       {{"s1", {"AF 0", "AF 10", "AF 20", "AF 30"}}},
       {"AF 0=s1", "AF 10=s1", "AF 20=s1", "AF 30=s1"}},
      {"a step of a new type is held back and placed before its next step's level",
       {{"s1", a3}, {"s2", {"AF 0", "TT 5", "AF 10"}}},
       {"AF 0=s1,s2", "TT 5=s2", "AF 10=s1,s2", "AF 20=s1"}},
      {"a step still held back when its specimen ends becomes the last level",
       {{"s1", a3}, {"s2", {"AF 0", "AF 10", "TT 5"}}},
       {"AF 0=s1,s2", "AF 10=s1,s2", "AF 20=s1", "TT 5=s2"}},
      {"a first specimen's lone step makes a level", {{"s1", {"NRM"}}}, {"NRM=s1"}},
      {"a held-back step with no place for the next step either: both appended",
       {{"s1", a3}, {"s2", {"AF 0", "TT 5", "ARM 3"}}},
       {"AF 0=s1,s2", "AF 10=s1", "AF 20=s1", "TT 5=s2", "ARM 3=s2"}},
      {"a specimen without measured steps adds nothing",
       {{"s1", a3}, {"s2", {}}},
       {"AF 0=s1", "AF 10=s1", "AF 20=s1"}},
      {"a lower level than every level of its type goes before them",
       {{"s1", {"AF 10", "AF 20"}}, {"s2", {"AF 5", "AF 20"}}},
       {"AF 5=s2", "AF 10=s1", "AF 20=s1,s2"}},
  };
  for (const FilingCase& c : cases) {
    Levels levels;
    // Specimens are filed one after another into the same Levels, so each later specimen places
    // its steps among the levels the earlier ones made.
    for (const Specimen& s : c.specimens) fileSteps(levels, stepsOf(s.ids), s.name);
    EXPECT_EQ(describe(levels), c.levels) << c.rule;
  }
}

TEST(LevelFiling, LevelsCarryTheTypeAndLevelOfTheStepThatMadeThem) {
  Levels levels;
  fileSteps(levels, stepsOf({"TT 560", "TT 575"}), "PI47-1a");
  // One placeholder plus one level per step: 1 + 2 = 3.
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_TRUE(levels[0].ID.empty());  // the placeholder stays empty
  EXPECT_EQ(levels[0].SampleSteps.size(), 1u);
  // The type "TT" and the number 560 both come from the id "TT 560".
  EXPECT_EQ(levels[1].type, "TT");
  EXPECT_EQ(levels[1].level, 560);
  EXPECT_EQ(levels[2].level, 575);
}

TEST(LevelFiling, StepsAreSharedWithTheirSpecimenAndTheOriginIsNeverFiled) {
  Sample specimen;
  for (const char* id : {"NRM", "AF 10"}) {
    auto s = std::make_shared<demagStep>();
    s->id = id;
    specimen.measure.push_back(s);
  }
  specimen.measure.push_back(specimen.addOrigin());
  specimen.numSteps = 3;
  Levels levels;
  // fileSpecimen files the Sample's own steps, with numSteps counting the origin too: here 3 for
  // NRM, AF 10 and the origin, of which only the first two make levels.
  fileSpecimen(levels, specimen, "BL9001-1");
  EXPECT_EQ(describe(levels), (std::vector<std::string>{"NRM=BL9001-1", "AF 10=BL9001-1"}));
  // The very records, not copies: a hidden point hides the specimen's step.
  EXPECT_EQ(levels[1].SampleSteps[1].get(), specimen.measure[1].get());
  // measure already holds an entry at index 0 before any push, so NRM is measure[1] and AF 10 is
  // measure[2], and each level holds that very object.
  EXPECT_EQ(levels[2].SampleSteps[1].get(), specimen.measure[2].get());
  EXPECT_EQ(specimen.measure[1]->text, "BL9001-1");
  // The origin at measure[3] is not filed, so its text never receives the name.
  EXPECT_NE(specimen.measure[3]->text, "BL9001-1");
}

TEST(LevelFiling, ARecordLeftShortByAFailedReadFilesWhatItHolds) {
  Sample specimen;
  auto s = std::make_shared<demagStep>();
  s->id = "AF 5";
  specimen.measure.push_back(s);
  specimen.numSteps = 9;  // more than the record holds
  Levels levels;
  // Filing stops where measure ends, so the one step it holds makes the only level, whatever
  // numSteps says.
  fileSpecimen(levels, specimen, "X");
  EXPECT_EQ(describe(levels), std::vector<std::string>{"AF 5=X"});
}

}  // namespace
