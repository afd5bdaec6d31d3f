#pragma once
// The fields of the delimited-text export of specimen data: each key, the heading the file's
// header gives it, its group, and whether the export dialog offers a box for it. Keys are
// compared without regard to case. Specimen and locality values stand once per line, before
// the step values; the column order within a group is the order in which the fields were chosen.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ExportFields {

enum class Group { Specimen, Step };

struct Field {
  std::string_view key;
  std::string_view heading;
  Group group;
  bool offered;  // the export dialog has a box for it
};

// The 33 fields in the order the header tests them.
std::span<const Field> all();

// The field of a key; null for a key that is no export field.
const Field* find(std::string_view key);

// The delimiter of the dialog's pop-up row: 0 a tab, 1 a blank, 2 a comma; a tab for any other.
std::string delimiterOf(long long row);

// The header line without its line ending: the headings of the chosen specimen and locality
// fields, then those of the chosen step fields, each group in the order of the keys and each
// heading followed by the delimiter. A key that is no export field adds nothing.
std::string header(const std::vector<std::string>& fieldColl, const std::string& delimiter);

}  // namespace ExportFields
