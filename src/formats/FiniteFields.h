#pragma once
// A writer never puts an infinite or undefined value into a file: its text ("INF", "NAN")
// reads back as 0, so the save would change what it should keep. Such a value can reach the
// model from a field that overflows ("1e999") and then pass through the transforms. Before
// writing anything, a writer names the first such field here and refuses the save with it.

#include <initializer_list>
#include <string>

class demagStep;

namespace FiniteFields {

struct Field {
  const char* name;  // as the user knows it: "bedding dip", "moment"
  double value;
};

// "" when every value is finite; otherwise "the <name> is infinite" or "the <name> is not a
// number" for the first value that is not.
std::string problem(std::initializer_list<Field> fields);

// The same for the fields of a step that its step line holds (the six directions, the moment,
// the error angle and the three standard errors), the step named by its identifier.
std::string stepLineProblem(const demagStep& step);

// The same for a step's six directions only.
std::string stepDirectionProblem(const demagStep& step);

// For a step's own problem: "<problem> of step <identifier>".
std::string ofStep(const std::string& problem, const demagStep& step);

}  // namespace FiniteFields
