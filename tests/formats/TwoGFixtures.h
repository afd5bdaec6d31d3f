#pragma once
// Test helpers for the 2G binary specimen file: a builder of small files laid out field by
// field, an independent walker that finds header fields and step records by offset arithmetic,
// and the list of the real laboratory files.

#include "formats/LittleEndian.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace twog {

using namespace std::string_literals;

// Offsets within the fixed header (from B = 10 + L1 + L2).
inline constexpr std::size_t kName = 0, kVolume = 9, kMassFlag = 14, kLongC = 18, kFieldD = 22,
                             kComment = 40, kAzimuth = 96, kCoreDip = 101, kDipDirection = 105,
                             kBedDip = 110, kOverturned = 114, kFoldStrike = 118, kFoldDip = 123,
                             kDeclination = 127, kFixedHeader = 132;

// Offsets within a step record (after index length, index and record length).
inline constexpr std::size_t kRecId = 0, kRecCoreDec = 8, kRecCoreInc = 14, kRecGeoDec = 20,
                             kRecGeoInc = 26, kRecStrDec = 32, kRecStrInc = 38, kRecMoment = 44,
                             kRecJ = 54, kRecMomentX = 64, kRecStdErrX = 75, kRecNx = 85,
                             kRecPercentX = 88, kRecMomentY = 96, kRecStdErrY = 107, kRecNy = 117,
                             kRecPercentY = 120, kRecMomentZ = 128, kRecStdErrZ = 139, kRecNz = 149,
                             kRecPercentZ = 152, kRecNoise = 160, kRecDrift = 168, kRecHolder = 176,
                             kRecFieldE = 184, kRecTime = 187, kRecord = 205;

// The widths of the step record's fields, in record order.
inline const std::vector<std::size_t>& recordWidths() {
  static const std::vector<std::size_t> w = {8,  6,  6, 6, 6,  6,  6, 10, 10, 11, 10, 3, 8,
                                             11, 10, 3, 8, 11, 10, 3, 8,  8,  8,  8,  3, 18};
  return w;
}

inline std::string nulField(const std::string& text, std::size_t width) {
  std::string f = text.substr(0, std::min(text.size(), width));
  f.resize(width, '\0');
  return f;
}

inline std::uint16_t wordAt(const std::string& b, std::size_t at) {
  return LittleEndian::word(static_cast<unsigned char>(b[at]),
                            static_cast<unsigned char>(b[at + 1]));
}

inline std::int32_t longAt(const std::string& b, std::size_t at) {
  auto u = [&](std::size_t k) { return static_cast<unsigned char>(b[at + k]); };
  return LittleEndian::long32(u(0), u(1), u(2), u(3));
}

// Where things lie in a file, found by offsets alone.
struct Walk {
  std::size_t l1 = 0, l2 = 0, B = 0;
  std::size_t stepCountAt = 0;
  std::vector<std::size_t> entries;  // start of each entry (its index length word)
  std::vector<std::size_t> records;  // start of each step record
};

inline Walk walk(const std::string& b) {
  Walk w;
  w.l1 = wordAt(b, 0);
  w.stepCountAt = 4 + w.l1;
  w.l2 = wordAt(b, 6 + w.l1);
  w.B = 10 + w.l1 + w.l2;
  for (std::size_t at = w.B + kFixedHeader; at + 2 <= b.size();) {
    w.entries.push_back(at);
    std::size_t rec = at + 2 + wordAt(b, at) + 2;
    w.records.push_back(rec);
    at = rec + kRecord;
  }
  return w;
}

// Header fields of a small file; texts are NUL-padded to their widths.
struct Header {
  std::string block1 = "-1\0"s;
  std::uint16_t wordA = 2;
  std::uint16_t stepCount = 0;
  std::string block2 = "0\0"s;
  std::uint16_t wordB = 132;
  std::string name = "S1";
  std::string volume = "10";
  std::int32_t massFlag = 1;
  std::int32_t longC = 0;
  std::string fieldD = "May 31 2018 13:20\0"s;
  std::string comment = "a comment";
  std::string azimuth = "349", coreDip = "41", dipDirection = "81", bedDip = "54";
  std::int32_t overturned = 0;
  std::string foldStrike = "0", foldDip = "0", declination = "0";

  std::string bytes() const {
    using LittleEndian::longBytes;
    using LittleEndian::wordBytes;
    return wordBytes(static_cast<std::uint16_t>(block1.size())) + block1 + wordBytes(wordA) +
           wordBytes(stepCount) + wordBytes(static_cast<std::uint16_t>(block2.size())) + block2 +
           wordBytes(wordB) + nulField(name, 9) + nulField(volume, 5) + longBytes(massFlag) +
           longBytes(longC) + nulField(fieldD, 18) + nulField(comment, 56) + nulField(azimuth, 5) +
           nulField(coreDip, 4) + nulField(dipDirection, 5) + nulField(bedDip, 4) +
           longBytes(overturned) + nulField(foldStrike, 5) + nulField(foldDip, 4) +
           nulField(declination, 5);
  }
};

// One step entry: the index as the laboratory stores it (text), then a record whose fields
// are the texts given in record order (missing ones empty).
inline std::string entry(const std::string& index, const std::vector<std::string>& fields) {
  std::string e = LittleEndian::wordBytes(static_cast<std::uint16_t>(index.size())) + index +
                  LittleEndian::wordBytes(205);
  const auto& widths = recordWidths();
  for (std::size_t k = 0; k < widths.size(); ++k)
    e += nulField(k < fields.size() ? fields[k] : "", widths[k]);
  return e;
}

// An entry with the given identifier and a core declination that tells entries apart.
inline std::string simpleEntry(int n, const std::string& id) {
  std::string index = std::to_string(n) + "\0"s;
  return entry(index, {id,      std::to_string(n),
                       "2",     "3",
                       "4",     "5",
                       "6",     "1e-05",
                       "2e-06", "+1e-05",
                       "2e-07", "4",
                       "3.5",   "-1e-05",
                       "3e-07", "4",
                       "1.5",   "+2e-05",
                       "4e-07", "4",
                       "2.5",   "48",
                       "96",    "410",
                       "+z",    "Jun 1 2020 10:00\0"s});
}

// A small file with the given number of entries.
inline std::string smallFile(int entries, Header h = {}) {
  h.stepCount = static_cast<std::uint16_t>(entries);
  std::string b = h.bytes();
  for (int n = 1; n <= entries; ++n)
    b += simpleEntry(n, n == 1 ? "NRM" : "AF " + std::to_string(n * 10));
  return b;
}

// Replaces a NUL-padded field of a file.
inline void setField(std::string& b, std::size_t at, const std::string& text, std::size_t width) {
  b.replace(at, width, nulField(text, width));
}

// Every real 2G file, in a fixed order; empty without the test data.
inline std::vector<std::filesystem::path> realFiles() {
  std::vector<std::filesystem::path> files;
  auto dir = testsupport::testDataDir();
  if (dir.empty() || !std::filesystem::is_directory(dir / "2g")) return files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "2g"))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::filesystem::path realFile(const std::string& relative) {
  return testsupport::testDataDir() / "2g" / relative;
}

}  // namespace twog
