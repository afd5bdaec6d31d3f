#pragma once
// The J/J0 window's table of what its panes plot, for the clipboard beside the picture: one
// line per shown or selected step with its demagnetisation type and level and, for every pane in
// use (top pane first, the main pane last), the plotted J/J0 and its derivative. Fields are
// separated by tabs, numbers in the default number text; every line ends with the end-of-line
// text (a carriage return: the clipboard side turns it into line feeds).

#include "core/Globals.h"
#include "plot/J0Series.h"

#include <cstdint>
#include <string>

namespace JJ0DataTable {

// What one pane contributes: its series and its label.
struct Pane {
  const J0Series::Series* series = nullptr;
  std::string compLabel;
};

// The window's panes: the main pane JJ0Plot (always in use), JJ0Panel1 from one component on,
// JJ0Panel2 from two on.
struct Panes {
  Pane main;
  Pane panel1;
  Pane panel2;
};

// The header "Demag type", "Level", then "J/J0", "d(J/J0)" with no component, otherwise for each
// pane in use "J/J0 " + its label and "d(J/J0)" + its label. Then each step i from 1 to the last
// index of the main pane's xd_Data whose state (the main pane's pt_vis) is not 0 (hidden): its
// type, level and the panes' yd_Data and yi_Data. Steps beyond what the arrays hold are left
// out; a pane in use without a series gives empty fields.
std::string makeDataTable(std::int64_t numComponents, const J0Series::Steps& steps,
                          const Panes& panes, const std::string& eol = Utilities::eof_all);

}  // namespace JJ0DataTable
