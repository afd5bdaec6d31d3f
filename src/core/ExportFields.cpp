/*
 * Keeps the export's 33 fields in one fixed table and builds the header line from the keys the
 * user chose. find walks the table with Utilities::sameText and returns the first entry that
 * matches. header calls appendGroup twice, once per group, so every chosen specimen heading comes
 * before every chosen step heading, whatever order the keys were given in.
 */
#include "core/ExportFields.h"

#include "core/TextCompare.h"

#include <array>

namespace ExportFields {

namespace {

constexpr Group S = Group::Specimen;
constexpr Group T = Group::Step;

// The entries' order is the order all() returns and the order find searches. Two keys equal under
// sameText would leave the later one unreachable.
constexpr std::array<Field, 33> kFields{{
    {"bedDip", "Bedding_Dip", S, true},
    {"bedStr", "Bedding_Strike", S, true},
    {"comment", "Comment", S, true},
    {"plateDip", "Core_Plate_Dip", S, true},
    {"plateStr", "Core_Plate_Strike", S, true},
    {"stratLevel", "Stratigraphic_Level", S, true},
    {"volume", "Volume/Mass", S, true},
    {"numSteps", "Number_of_Demag_Steps", S, true},
    {"LocalityName", "Locality_Name", S, true},
    {"latitude", "Latitude", S, true},
    {"longitude", "Longitude", S, true},
    {"magdec", "Magnetic_Declination", S, true},
    {"fullname", "Sample_Name", S, true},
    {"coreDec", "Core_Declination", T, true},
    {"coreInc", "Core_Inclination", T, true},
    {"coreDown", "Core_Z", T, false},
    {"coreEast", "Core_Y", T, false},
    {"coreNorth", "Core_X", T, false},
    {"errs", "Errs", T, false},
    {"geoDec", "Geogr._Declination", T, true},
    {"geoInc", "Geogr._Inclination", T, true},
    {"geoDown", "Geogr._Down", T, false},
    {"geoEast", "Geogr._East", T, false},
    {"geoNorth", "Geogr._North", T, false},
    {"id", "ID", T, false},
    {"moment", "Moment", T, true},
    {"strDec", "Strat._Declination", T, true},
    {"strInc", "Strat._Inclination", T, true},
    {"strDown", "Strat._Down", T, false},
    {"strEast", "Strat._East", T, false},
    {"strNorth", "Strat._North", T, false},
    {"DemagLevel", "Demag_Level", T, true},
    {"DemagType", "Demag_Type", T, true},
}};

// Walks the chosen keys, not the table, so headings keep the caller's order. A key given twice
// adds its heading twice. An unknown key, or a key of the other group, is skipped on this pass.
void appendGroup(std::string& line, const std::vector<std::string>& fieldColl,
                 const std::string& delimiter, Group group) {
  for (const std::string& key : fieldColl) {
    const Field* field = find(key);
    if (!field || field->group != group) continue;
    line += field->heading;
    line += delimiter;
  }
}

}  // namespace

std::span<const Field> all() {
  return kFields;
}

const Field* find(std::string_view key) {
  for (const Field& field : kFields)
    if (Utilities::sameText(field.key, key)) return &field;
  return nullptr;
}

// Row 0, any row past 2 and negative rows all reach the default and give a tab.
std::string delimiterOf(long long row) {
  switch (row) {
    case 1:
      return " ";
    case 2:
      return ",";
    default:
      return "\t";
  }
}

// Example: keys {"geoDec", "FULLNAME", "x"} with "," give "Sample_Name,Geogr._Declination,". The
// specimen heading moves ahead, the unknown key adds nothing, and a delimiter trails the last
// heading.
std::string header(const std::vector<std::string>& fieldColl, const std::string& delimiter) {
  std::string line;
  appendGroup(line, fieldColl, delimiter, Group::Specimen);
  appendGroup(line, fieldColl, delimiter, Group::Step);
  return line;
}

}  // namespace ExportFields
