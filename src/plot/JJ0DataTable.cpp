/*
 * Builds the tab-separated table of the J/J0 panes: a header naming two columns per pane in use,
 * then a row per visible step taken from each pane's series. The main pane decides which steps are
 * listed; the other panes only fill their columns.
 */
#include "plot/JJ0DataTable.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace JJ0DataTable {

namespace {

// The panes in use, in column order: top pane first, the main pane last.
std::vector<const Pane*> panesInUse(std::int64_t numComponents, const Panes& panes) {
  if (numComponents <= 0) return {&panes.main};
  if (numComponents == 1) return {&panes.panel1, &panes.main};
  return {&panes.panel2, &panes.panel1, &panes.main};
}

std::string valueAt(const std::vector<double>& data, std::size_t i) {
  return i < data.size() ? NumberText::str(data[i]) : std::string();
}

}  // namespace

std::string makeDataTable(std::int64_t numComponents, const J0Series::Steps& steps,
                          const Panes& panes, const std::string& eol) {
  const std::vector<const Pane*> used = panesInUse(numComponents, panes);
  const char tab = '\t';

  std::string text = "Demag type";
  text += tab;
  text += "Level";
  for (const Pane* pane : used) {
    // With no component there is one pane and its label is dropped, giving the bare "J/J0" and
    // "d(J/J0)".
    const std::string label = numComponents <= 0 ? std::string() : pane->compLabel;
    text += tab;
    text += (numComponents <= 0 ? "J/J0" : "J/J0 ") + label;
    text += tab;
    text += "d(J/J0)" + label;
  }
  text += eol;

  // Without a main series there are no rows, only the header.
  if (!panes.main.series) return text;
  std::size_t last = panes.main.series->xd_Data.size();
  last = std::min({last, steps.pt_vis.size(), steps.DemagType.size(), steps.Level.size()});
  for (std::size_t i = 1; i < last; ++i) {
    if (steps.pt_vis[i] == 0) continue;
    text += steps.DemagType[i];
    text += tab;
    text += NumberText::str(steps.Level[i]);
    for (const Pane* pane : used) {
      text += tab;
      // A pane whose arrays are shorter than the main pane's leaves empty fields, which keeps the
      // columns lined up.
      if (pane->series) text += valueAt(pane->series->yd_Data, i);
      text += tab;
      if (pane->series) text += valueAt(pane->series->yi_Data, i);
    }
    text += eol;
  }
  return text;
}

}  // namespace JJ0DataTable
