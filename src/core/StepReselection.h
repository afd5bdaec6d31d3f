#pragma once
// Carrying a selection of steps from one specimen to the next by step identifier: the steps
// that were selected are named by their identifiers (columns 1-6 of the step line, trailing
// blanks included), and each name selects the first step of the other specimen that bears it
// and is not hidden.

#include <string>
#include <vector>

class Sample;

namespace StepReselection {

// Columns 1-6 of a step line: the identifier with its trailing blanks.
std::string idOf(const std::string& stepLine);

// For each identifier in order, the first step of 1 .. numSteps whose identifier equals it
// (letter case ignored, blanks count) and whose state is not 0; identifiers that no shown step
// bears give nothing. A step named twice comes once per name.
std::vector<long long> stepsToSelect(const Sample& sample, const std::vector<std::string>& ids);

}  // namespace StepReselection
