#pragma once
// Small laboratory files for the tests of sites opened from them: lines of APP, JRA and GIL
// files laid out column by column, and 2G binary files whose header gives a declination.

#include "core/FixedColumns.h"
#include "formats/TwoGFixtures.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace labsite {

using FixedColumns::leftAlign;
using FixedColumns::rightAlign;

// A line of blanks with texts put at their 1-based columns.
inline std::string columns(std::initializer_list<std::pair<std::size_t, std::string>> fields,
                           std::size_t width) {
  std::string out(width, ' ');
  for (const auto& [column, text] : fields) out.replace(column - 1, text.size(), text);
  return out;
}

// APP: the first line (locality 6-17, latitude 18-22, longitude 23-28, declination 30-34).
inline std::string appSiteLine(const std::string& locality, const std::string& latitude,
                               const std::string& longitude, const std::string& declination) {
  return columns({{6, locality},
                  {18, rightAlign(latitude, 5)},
                  {23, rightAlign(longitude, 6)},
                  {30, rightAlign(declination, 5)}},
                 34);
}

// APP: a specimen's first line (name 1-13, level 15-21, core azimuth and dip, bedding dip
// 35-39 and dip direction 41-45).
inline std::string appHeader(const std::string& name, const std::string& level7 = "    1.0",
                             const std::string& bedDip = "20",
                             const std::string& dipDirection = "120") {
  return columns({{1, name},
                  {15, level7},
                  {23, "   30"},
                  {29, "   45"},
                  {35, rightAlign(bedDip, 5)},
                  {41, rightAlign(dipDirection, 5)},
                  {46, " 10"}},
                 60);
}

// APP: a step line of the specimen.
inline std::string appStep(const std::string& name) {
  return columns({{1, name},
                  {15, "NRM"},
                  {21, "  10.0"},
                  {27, "  20.0"},
                  {33, "  11.0"},
                  {39, "  21.0"},
                  {46, "1.00E-04"}},
                 60);
}

// JRA: one line of a specimen (name 1-10, identifier, components, orientation, bedding dip
// direction 49-52 and dip 53-57).
inline std::string jraLine(const std::string& name, const std::string& id = "NRM") {
  return leftAlign(name, 10) + leftAlign(id, 8) + rightAlign("1", 6) + rightAlign("2", 6) +
         rightAlign("3", 6) + rightAlign("-4", 4) + rightAlign("45", 5) + rightAlign("10", 3) +
         rightAlign("120", 4) + rightAlign("30", 5);
}

// GIL: a specimen's 120-character header line (latitude 30-35, longitude 37-43, declination
// 46-49, key 16-21, bedding 53-63, level 83-88, name 99-120).
inline std::string gilHeader(const std::string& key, const std::string& name,
                             const std::string& level = "   1.0") {
  std::string h(120, ' ');
  const auto put = [&h](std::size_t column, const std::string& text) {
    h.replace(column - 1, text.size(), text);
  };
  put(16, rightAlign(key, 6));
  put(30, "-33.50");
  put(37, "  289.5");
  put(46, "12.3");
  put(53, rightAlign("30", 5));
  put(59, rightAlign("20", 5));
  put(64, rightAlign("8", 4));
  put(69, rightAlign("10", 5));
  put(75, rightAlign("30", 5));
  put(83, level);
  put(99, leftAlign(name, 22));
  return h;
}

// GIL: a step line of the specimen, of any length but 120.
inline std::string gilStep(const std::string& key) {
  std::string s(100, ' ');
  const auto put = [&s](std::size_t column, const std::string& text) {
    s.replace(column - 1, text.size(), text);
  };
  put(16, rightAlign(key, 6));
  put(25, rightAlign("10", 6));
  put(31, rightAlign("20", 6));
  put(64, rightAlign("1.5E-4", 9));
  put(78, leftAlign("NRM", 5));
  put(93, leftAlign("10:00:00", 8));
  return s;
}

// 2G: a small binary specimen file whose header gives the declination.
inline std::string datFile(const std::string& declination) {
  twog::Header h;
  h.declination = declination;
  return twog::smallFile(2, h);
}

}  // namespace labsite
