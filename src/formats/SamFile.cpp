#include "formats/SamFile.h"

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/SiteSpecimens.h"
#include "formats/SpecimenSave.h"

#include <exception>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace SamFile {

namespace {

using FixedColumns::mid;

constexpr const char* kCalculatedMessage = "Calculated the mean bedding for the site";
constexpr const char* kWriteProblem = "Problem writing .SAM.  No write permissions? Exception ";

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool onlyWhiteSpace(std::string_view text) {
  for (char c : text)
    if (!isWhiteSpace(c)) return false;
  return true;
}

std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The site type a first line of fewer than four characters names, if any. A longer line is
// never a tag, so a tag followed by a blank is a locality.
std::optional<long long> tagOf(std::string_view line) {
  if (line.size() >= 4) return std::nullopt;
  for (long long type : {Site::kCIT, Site::kAPP, Site::kJRA, Site::k2G, Site::kGIL})
    if (Utilities::sameText(line, typeTag(type))) return type;
  return std::nullopt;
}

// The file name with its first ".SAM" (case ignored) replaced; the name itself when it has
// none.
std::string withExtension(const std::string& samName, const std::string& extension) {
  for (std::size_t k = 0; k + 4 <= samName.size(); ++k)
    if (Utilities::sameText(std::string_view(samName).substr(k, 4), ".SAM"))
      return samName.substr(0, k) + extension + samName.substr(k + 4);
  return samName;
}

// The level that a CIT specimen file gives in its orientation line (the first seven columns
// of its second non-empty line, blanks removed); none when the file cannot be read.
std::optional<std::string> levelInSpecimenFile(const fs::path& file) {
  try {
    TextInputStream in = TextInputStream::openFile(file);
    Utilities::InputTextDataLine(&in);
    return Utilities::compactSpaces(mid(Utilities::InputTextDataLine(&in), 1, 7));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void readCoordinates(Site& site, const std::string& line) {
  site.latitude = NumberText::val(mid(line, 1, 5));
  site.longitude = NumberText::val(mid(line, 7, 5));
  // Column 12 holds the sign of a declination of -100 or less.
  site.magdec = NumberText::val(mid(line, 12, 6));
  if (FixedColumns::blank(line, 30, 5)) {
    site.MeanStr = Site::kMissing;
    site.MeanDip = Site::kMissing;
  } else {
    site.MeanStr = NumberText::val(mid(line, 30, 5));
    site.MeanDip = NumberText::val(mid(line, 36, 5));
  }
}

// The widths of a specimen line's fields as the writer lays them out: the name padded with 20
// blanks and cut to 25 (a longer name whole, a blank after it), then the level.
constexpr std::size_t kNameField = 25;
constexpr std::size_t kLevelField = 8;

// A CIT or 2G site file may be written by hand: the name ends at the first blank, and the
// level is the line's last eight characters, which holds whatever the name's length.
void readNameAndLevel(const std::string& line, Site::Row& row) {
  const std::size_t blank = line.find(' ');
  row.name = line.substr(0, blank);
  if (blank != std::string::npos)
    row.level = withoutTrailingBlanks(
        line.size() > kLevelField ? line.substr(line.size() - kLevelField) : line);
}

// A laboratory file's names may hold blanks ("AB 12"), and only this program writes the site
// file of such a site: the name padded with blanks, then the eight-column level field. So the
// last eight characters are the level when a blank stands before them, and what comes before
// is the name; a line without that blank has lost its blanks at the end and is all name.
void readNameAndLevelFields(const std::string& line, Site::Row& row) {
  if (line.size() > kLevelField && line[line.size() - kLevelField - 1] == ' ') {
    row.name = withoutTrailingBlanks(line.substr(0, line.size() - kLevelField));
    row.level = withoutTrailingBlanks(line.substr(line.size() - kLevelField));
  } else {
    row.name = withoutTrailingBlanks(line);
  }
}

Site::Row readRow(Site& site, const std::string& line) {
  Site::Row row;
  if (site.oneFilePerSpecimen())
    readNameAndLevel(line, row);
  else
    readNameAndLevelFields(line, row);

  const fs::path item = site.itemOf(row.name);
  std::error_code ec;
  // A level left out of the site file may stand in the specimen's own text file; a 2G file is
  // binary and holds none.
  if (FixedColumns::blank(line, 21, 8) && site.siteType != Site::k2G && !item.empty() &&
      fs::is_regular_file(item, ec)) {
    if (std::optional<std::string> level = levelInSpecimenFile(item)) {
      row.level = *level;
      if (!level->empty()) site.isChanged = true;
    }
  }
  if (site.oneFilePerSpecimen()) row.missing = item.empty() || !fs::exists(item, ec);
  return row;
}

void readSite(Site& site, const fs::path& file, TextInputStream& in) {
  site.siteFolder = file.parent_path();
  site.siteFile = file;
  const std::string samName = file.filename().string();

  const std::string first = Utilities::InputTextDataLine(&in);
  const std::string second = Utilities::InputTextDataLine(&in);
  std::string coordinates;
  if (std::optional<long long> type = tagOf(first)) {
    site.siteType = *type;
    site.SiteInfo = second;
    coordinates = Utilities::InputTextDataLine(&in);
    if (site.oneFilePerSpecimen()) {
      site.SAMFile = file;
    } else {
      const char* extension = *type == Site::kAPP ? ".APP" : *type == Site::kJRA ? ".JRA" : ".GIL";
      site.siteFile = site.siteFolder / withExtension(samName, extension);
    }
  } else {
    // The older form starts with the locality line.
    site.siteType = Site::kCIT;
    site.SiteInfo = first;
    coordinates = second;
    if (first.size() >= 4) site.SAMFile = file;
  }
  readCoordinates(site, coordinates);

  while (!in.atEnd()) {
    const std::string line = Utilities::InputTextDataLine(&in);
    if (onlyWhiteSpace(line)) continue;
    site.rows.push_back(readRow(site, line));
    ++site.numSamples;
  }
  site.LocalityName = samName;
}

std::string field(double value, const char* mask, long long width) {
  return FixedColumns::rightAlign(NumberText::format(value, mask), width);
}

// A latitude or longitude field of five columns; the marker of a missing value, which the
// mask would widen past the field, is written as it reads back.
std::string coordinateField(double value, const char* mask) {
  if (value == Site::kMissing) return " -999";
  return field(value, mask, 5);
}

std::string coordinateLine(const Site& site) {
  const double longitude = site.longitude > 0.0 || site.longitude == Site::kMissing
                               ? site.longitude
                               : site.longitude + 360.0;
  std::string line = coordinateField(site.latitude, "-##.0") + " " +
                     coordinateField(longitude, "-###.0") + field(site.magdec, "-###.0", 6) +
                     std::string(12, ' ');
  // Blank bedding columns are the missing mean bedding, which the reader computes again.
  if (site.hasMeanBedding())
    line += field(site.MeanStr, "###.0", 5) + " " + field(site.MeanDip, "-###.0", 5);
  else
    line += std::string(11, ' ');
  return line;
}

std::string rowLine(const Site::Row& row) {
  // A name that fills the name field is written whole, a blank after it, so that the reader
  // still finds the name and the level apart.
  const std::string name = row.name.size() >= kNameField
                               ? row.name + " "
                               : (row.name + std::string(20, ' ')).substr(0, kNameField);
  return name + FixedColumns::leftAlign(row.level, kLevelField);
}

bool samePath(const fs::path& a, const fs::path& b) {
  if (a.lexically_normal() == b.lexically_normal()) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// The new content under the working name, then the rotation of the names. Returns the reason
// of a failure ("" on success); the working file never stays behind.
std::string writeAndRotate(const Site& site, const fs::path& target, FileOps& ops) {
  const fs::path working = workingCopyOf(target);
  const fs::path old = oldVersionOf(target);
  const bool hadTarget = ops.exists(target);
  std::string reason;
  std::string failure;

  if (!writeTextLines(working, lines(site), reason)) {
    failure = "Could not write " + quoted(working) + ": " + reason;
  } else if (hadTarget && ops.exists(old) && !ops.removeFile(old, reason)) {
    failure = "Could not remove " + quoted(old) + ": " + reason;
  } else if (hadTarget && !ops.renameFile(target, old, reason)) {
    failure = "Could not rename " + quoted(target) + " to " + quoted(old) + ": " + reason;
  } else if (!ops.renameFile(working, target, reason)) {
    failure = "Could not rename " + quoted(working) + " to " + quoted(target) + ": " + reason;
    std::string restoreReason;
    if (hadTarget && !ops.renameFile(old, target, restoreReason))
      failure += ". The previous version is in " + quoted(old) + ".";
  }
  if (!failure.empty()) {
    // The working file is this writer's own, written directly: it goes the same way. Whatever
    // else stands under its name (a folder) is not the writer's to remove.
    std::error_code ec;
    if (fs::is_regular_file(working, ec)) fs::remove(working, ec);
  }
  return failure;
}

}  // namespace

std::string typeTag(long long siteType) {
  switch (siteType) {
    case Site::kCIT:
      return "CIT";
    case Site::kAPP:
      return "APP";
    case Site::kJRA:
      return "JRA";
    case Site::k2G:
      return "2G";
    case Site::kGIL:
      return "GIL";
    default:
      return "OOPS";
  }
}

bool LoadSiteFromFile(Site& site, const fs::path& file, const IoPorts& ports, std::string* error) {
  if (error) error->clear();
  if (file.empty()) {
    if (error) *error = "No site file to read.";
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    if (error) *error = "Cannot read the site file " + quoted(file) + ": it is a folder.";
    return false;
  }

  Site read;
  try {
    TextInputStream in = TextInputStream::openFile(file);
    readSite(read, file, in);
  } catch (const std::exception& e) {
    if (error) *error = "Cannot read the site file " + quoted(file) + ": " + e.what();
    return false;
  }

  if (!read.hasMeanBedding()) {
    SiteSpecimens::meanstrikedip(read, read.numSamples, ports);
    ports.prompter.message(kCalculatedMessage);
  }
  site = std::move(read);
  return true;
}

std::vector<std::string> lines(const Site& site) {
  std::vector<std::string> out;
  out.push_back(typeTag(site.siteType));
  // An empty line would be skipped by the reader and every later line taken for the one
  // before it.
  out.push_back(site.SiteInfo.empty() ? " " : site.SiteInfo);
  out.push_back(coordinateLine(site));
  for (const Site::Row& row : site.rows) out.push_back(rowLine(row));
  return out;
}

bool WriteSAM(Site& site, const IoPorts& ports, std::string& error) {
  error.clear();
  FileOps& ops = ports.fileOps;
  fs::path target;
  if (!site.SAMFile.empty() && ops.exists(site.SAMFile)) {
    target = site.SAMFile;
  } else {
    target = site.itemOf(site.LocalityName);
    if (target.empty()) {
      error = std::string(kWriteProblem) + "The site has no usable file name \"" +
              site.LocalityName + "\".";
      return false;
    }
  }

  const bool multiSpecimenFile =
      site.siteType == Site::kAPP || site.siteType == Site::kJRA || site.siteType == Site::kGIL;
  if (multiSpecimenFile && !site.siteFile.empty() && samePath(target, site.siteFile)) {
    error = "Cannot write the .SAM over the site's data file " + target.filename().string();
    return false;
  }

  // A folder of that name is no previous version to keep.
  if (const std::string why = unsavablePath(target); !why.empty()) {
    error = kWriteProblem + why;
    return false;
  }

  std::string failure;
  try {
    failure = writeAndRotate(site, target, ops);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    error = kWriteProblem + failure;
    return false;
  }
  site.SAMFile = target;
  site.isChanged = false;
  return true;
}

}  // namespace SamFile
