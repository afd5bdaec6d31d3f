/*
 * Tests makeDataTable, which writes a tab-separated table, each line ended by a carriage return,
 * from demagnetisation steps and the plot panes' J/J0 series. The fixture fills four slots per
 * array, and slot 0 never appears as a row. table() splits the generated text into rows of fields,
 * so each test can check the header, the step rows and the formatted values.
 */
#include "plot/JJ0DataTable.h"

#include "core/NumberText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using JJ0DataTable::makeDataTable;
using JJ0DataTable::Pane;
using JJ0DataTable::Panes;

namespace {

// Three steps: NRM 0 shown, AF 10 selected, AF 20 hidden.
class JJ0DataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps.DemagType = {"", "NRM", "AF", "AF"};
    steps.Level = {0, 0, 10, 20};
    steps.pt_vis = {0, 1, 2, 0};
    main.xd_Data = {0, 0, 10, 20};
    main.yd_Data = {0, 9e-5, 4e-5, 1e-5};
    main.yi_Data = {0, 5e-6, 1e-12, 0};
    panel1.xd_Data = main.xd_Data;
    panel1.yd_Data = {0, 1, 0.5, 0.25};
    panel1.yi_Data = {0, -0.05, -0.025, 0};
    panel2.xd_Data = main.xd_Data;
    panel2.yd_Data = {0, 2, 1.5, 1};
    panel2.yi_Data = {0, -0.1, -0.05, 0};
  }
  // The main pane is listed first but labelled B. The tests show that the table puts its columns
  // last, after pane C and then pane A.
  Panes panes() const { return {{&main, "B"}, {&panel1, "A"}, {&panel2, "C"}}; }
  std::vector<std::vector<std::string>> table(long long components) const {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line :
         testsupport::splitLines(makeDataTable(components, steps, panes()), '\r'))
      rows.push_back(testsupport::splitLines(line + "\t", '\t'));
    return rows;
  }

  J0Series::Steps steps;
  J0Series::Series main, panel1, panel2;
};

TEST_F(JJ0DataTableTest, NoComponentFourFieldsOfShownAndSelectedSteps) {
  const std::string text = makeDataTable(0, steps, panes());
  // Carriage returns only, the last line ended too; the main pane's label plays no part.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  ASSERT_EQ(text.back(), '\r');
  const auto rows = table(0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Demag type", "Level", "J/J0", "d(J/J0)"}));
  EXPECT_EQ(rows[1][0], "NRM");
  EXPECT_EQ(rows[1][1], "0");
  EXPECT_EQ(rows[2][0], "AF");
  EXPECT_EQ(rows[2][1], "10");
  // The values read back as the panes hold them, in the default number text.
  EXPECT_DOUBLE_EQ(NumberText::val(rows[1][2]), 9e-5);
  EXPECT_DOUBLE_EQ(NumberText::val(rows[1][3]), 5e-6);
  EXPECT_DOUBLE_EQ(NumberText::val(rows[2][2]), 4e-5);
  // The value 1e-12 is only checked to lie within 1e-12 of zero, so the test passes whether the
  // number text keeps it or prints it as 0.
  EXPECT_NEAR(NumberText::val(rows[2][3]), 0, 1e-12);
  EXPECT_EQ(rows[1][2], NumberText::str(9e-5));
}

TEST_F(JJ0DataTableTest, EveryHiddenStepLeavesTheHeaderAlone) {
  steps.pt_vis = {0, 0, 0, 0};
  // With no step shown or selected, only the header line comes out, still ended by '\r'.
  EXPECT_EQ(makeDataTable(0, steps, panes()), "Demag type\tLevel\tJ/J0\td(J/J0)\r");
}

TEST_F(JJ0DataTableTest, PanesInUseTopFirstMainLast) {
  const auto one = table(1);
  EXPECT_EQ(one[0], (std::vector<std::string>{"Demag type", "Level", "J/J0 A", "d(J/J0)A", "J/J0 B",
                                              "d(J/J0)B"}));
  EXPECT_EQ(one[1].size(), 6u);
  EXPECT_EQ(one[1][2], "1");  // panel 1 first
  EXPECT_EQ(one[1][3], "-0.05");
  EXPECT_EQ(one[1][4], NumberText::str(9e-5));  // the main pane last
  // A component count of 3 gives the same columns as 2.
  for (long long components : {2, 3}) {
    const auto rows = table(components);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Demag type", "Level", "J/J0 C", "d(J/J0)C",
                                                 "J/J0 A", "d(J/J0)A", "J/J0 B", "d(J/J0)B"}))
        << components;
    EXPECT_EQ(rows[2].size(), 8u);
    EXPECT_EQ(rows[2][2], "1.5");
    EXPECT_EQ(rows[2][4], "0.5");
  }
}

TEST_F(JJ0DataTableTest, StepsInIndexOrderNotSortedAndBoundedByTheArrays) {
  steps.DemagType = {"", "AF", "NRM", "AF"};
  steps.Level = {0, 20, 0, 5};
  steps.pt_vis = {0, 1, 1, 1};
  const auto rows = table(0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1][1], "20");
  EXPECT_EQ(rows[2][0], "NRM");
  EXPECT_EQ(rows[3][1], "5");
  // A main series shorter than the step arrays bounds the table.
  main.xd_Data.resize(2);
  // Slots 0 and 1 leave one step row under the header.
  EXPECT_EQ(table(0).size(), 2u);
  // And step arrays shorter than the series.
  main.xd_Data = {0, 0, 10, 20};
  steps.pt_vis.resize(3);
  // With pt_vis cut to 3 slots, only steps 1 and 2 can appear.
  EXPECT_EQ(table(0).size(), 3u);
}

}  // namespace
