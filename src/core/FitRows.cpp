/*
 * Builds the text cells of one fit-list row from a fit record. The Arc cell is filled only when
 * showsArcs allows it. Each function here reads the record and changes nothing.
 */
#include "core/FitRows.h"

#include "core/FixedColumns.h"
#include "core/LSQStep.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

#include <cmath>

namespace FitRows {

namespace {

// An empty or all-blank name gives an empty text. Otherwise the result runs from the first to the
// last non-blank character, with inner blanks kept.
std::string trimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string arcField(double value) {
  return FixedColumns::rightAlign(NumberText::format(value, "-###.0"), 6) + " ";
}

}  // namespace

bool showsArcs(const LSQStep& fit) {
  if (Utilities::sameText(fit.FitType, "L") || Utilities::sameText(fit.FitType, "D")) return false;
  // Example: limits -0.0 and 0.0 sum to 0 and hide the arc, while 0 and 12.5 show it. A NaN limit
  // makes the comparison false, so the arc is hidden then too.
  return std::fabs(fit.geoPhiStart) + std::fabs(fit.geoPhiEnd) > 0.0;
}

std::string arcText(const LSQStep& fit) {
  return arcField(fit.geoPhiStart) + arcField(fit.geoPhiEnd) + arcField(fit.strPhiStart) +
         arcField(fit.strPhiEnd);
}

Row cells(const LSQStep& fit, long long number) {
  Row row;
  row[0] = NumberText::str(number);
  row[1] = trimBlanks(fit.sample);
  row[2] = fit.FitType;
  row[3] = fit.FitID;
  row[4] = FixedColumns::mid(fit.text, 21, 32);
  row[5] = NumberText::str(fit.numSteps);
  row[6] = NumberText::format(fit.MAD, "####.#");
  // When no arc is shown, cell 7 keeps the empty string it was built with.
  if (showsArcs(fit)) row[7] = arcText(fit);
  return row;
}

}  // namespace FitRows
