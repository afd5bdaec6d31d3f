#include "formats/JraSite.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/LabFileText.h"
#include "formats/SiteNames.h"
#include "formats/SiteReadProblem.h"
#include "formats/SiteSpecimens.h"

#include <exception>
#include <system_error>
#include <unordered_set>

namespace fs = std::filesystem;

namespace JraSite {

namespace {

constexpr const char* kKind = "JRA file";
constexpr const char* kInfoKind = "JRA info file";

std::string keyOf(const std::string& line) {
  return LabFileText::trimRight(FixedColumns::mid(line, 1, 10));
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when the text, after leading blanks, starts with a number (a sign, then digits or a
// point followed by a digit): the text is a value, not a label.
bool beginsWithNumber(std::string_view text) {
  std::size_t k = text.find_first_not_of(' ');
  if (k == std::string_view::npos) return false;
  if (text[k] == '+' || text[k] == '-') ++k;
  if (k < text.size() && isDigit(text[k])) return true;
  return k + 1 < text.size() && text[k] == '.' && isDigit(text[k + 1]);
}

// Line 1 is the locality; lines 2 to 4 give latitude, longitude and declination when they
// begin with a number, and leave them as they are otherwise.
void readInfo(Site& site, const fs::path& info) {
  TextInputStream in = TextInputStream::openFile(info);
  std::string lines[4];
  for (std::string& line : lines)
    if (!in.atEnd()) line = in.readLine();
  site.SiteInfo = lines[0];
  double* values[] = {&site.latitude, &site.longitude, &site.magdec};
  for (int k = 0; k < 3; ++k)
    if (beginsWithNumber(lines[k + 1])) *values[k] = NumberText::val(lines[k + 1]);
}

// A row for each name at the place of its first line. The names met are kept in a set, so
// that a file of many specimens costs no more than one look-up per line.
void readSpecimens(Site& site, TextInputStream& in) {
  std::unordered_set<std::string> known;
  while (!in.atEnd()) {
    const std::string key = keyOf(Utilities::InputTextDataLine(&in));
    if (key.empty() || !known.insert(Utilities::foldedText(key)).second) continue;
    site.rows.push_back({key, "0", false});
    ++site.numSamples;
  }
}

bool existingFile(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec) && !fs::is_directory(p, ec);
}

}  // namespace

fs::path infoFileOf(const fs::path& file) {
  return file.parent_path() / (file.filename().string() + "info");
}

std::string siteNameOf(const fs::path& file) {
  return SiteNames::siteFileNameOf(file.filename().string(), ".JRA");
}

bool LoadJRAsiteFromFile(Site& site, const fs::path& file, const IoPorts& ports, std::string* error,
                         bool* infoRead) {
  if (error) error->clear();
  if (infoRead) *infoRead = false;
  site = Site{};
  site.siteType = Site::kJRA;
  site.numSamples = 0;
  if (std::string refused = SiteReadProblem::refusal(kKind, file); !refused.empty()) {
    if (error) *error = refused;
    return false;
  }

  const fs::path info = infoFileOf(file);
  const char* kind = kKind;
  try {
    TextInputStream in = TextInputStream::openFile(file);
    site.siteFolder = file.parent_path();
    if (existingFile(info)) {
      kind = kInfoKind;
      readInfo(site, info);
      kind = kKind;
      if (infoRead) *infoRead = true;
    } else {
      site.latitude = Site::kMissing;
      site.longitude = Site::kMissing;
    }
    site.MeanStr = Site::kMissing;
    site.MeanDip = Site::kMissing;
    readSpecimens(site, in);
  } catch (const std::exception& e) {
    if (error)
      *error = SiteReadProblem::message(kind, kind == kInfoKind ? info : file,
                                        SiteReadProblem::reasonOf(e));
    return false;
  }

  site.siteFile = file;
  SiteSpecimens::meanstrikedip(site, site.numSamples, ports);
  site.LocalityName = siteNameOf(file);
  site.isChanged = false;
  return true;
}

}  // namespace JraSite
