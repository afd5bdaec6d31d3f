/*
 * Reads and writes means lists as four-line records and moves single records through the
 * clipboard. Loading pulls data lines through readLine, which applies each preferences line to the
 * row read last, and groups them by three into rows. Saving writes recordLines into the working
 * file, then moves backup, file and working file in turn through the FileOps port, so the file
 * keeps its previous content until the last rename. Paste makes every line end a carriage return
 * and parses the first three parts with MeanText and the fourth with readPrefsLine before it
 * touches the list, so a refused record leaves the list as it was.
 */
#include "formats/MeansFile.h"

#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "formats/MeanText.h"
#include "formats/SpecimenSave.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDirective = "#!";
// The directive name plus the symbol and six colour components; readPrefsLine refuses a line that
// splits into fewer fields.
constexpr std::size_t kPrefsFields = 8;

// Appends to the whole file name rather than replacing its extension: "site.mn" with ".tmp" gives
// "site.mn.tmp" in the same folder.
fs::path withSuffix(const fs::path& file, const char* suffix) {
  fs::path name = file.filename();
  name += suffix;
  return file.parent_path() / name;
}

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// Keeps empty pieces, so n separators always give n + 1 pieces: "a,,b" gives "a", "", "b", and an
// empty text gives one empty piece.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t end = text.find(separator);
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    text.remove_prefix(end + 1);
  }
}

// The number at the start of a field with its fraction dropped; 0 for none.
double wholeValue(std::string_view field) {
  // An infinite or NaN value falls back to 0 as well; "3.7" gives 3 and "-2.9" gives -2.
  const double v = std::trunc(NumberText::val(field));
  return std::isfinite(v) ? v : 0.0;
}

// A symbol value brought into 0 to 6, counting round the seven symbols (-1 is the last).
int symbolOf(std::string_view field) {
  // fmod keeps the sign of its first operand, so -1 stays -1 and is shifted to 6, while 9 gives 2.
  double m = std::fmod(wholeValue(field), static_cast<double>(MeansList::kSymbolCount));
  if (m < 0.0) m += MeansList::kSymbolCount;
  return static_cast<int>(m);
}

std::uint8_t componentOf(std::string_view field) {
  // Clamped before the cast, since converting a double outside 0 to 255 to uint8_t is not defined:
  // 300 gives 255 and -5 gives 0.
  return static_cast<std::uint8_t>(std::clamp(wholeValue(field), 0.0, 255.0));
}

std::string componentText(std::uint8_t c) {
  return std::to_string(static_cast<int>(c));
}

// The text with CR LF, LF and CR each made one carriage return, the line end of text in memory.
std::string withCarriageReturns(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    // A CR directly followed by LF is skipped, and the LF then becomes the single CR: "a\r\nb\nc"
    // gives "a\rb\rc".
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    out += text[k] == '\n' ? '\r' : text[k];
  }
  return out;
}

bool isRegularOrAbsent(const fs::path& p) {
  std::error_code ec;
  // symlink_status looks at a link itself, so a link counts as in the way even when it points to a
  // regular file; a status that cannot be read counts as absent.
  const fs::file_status st = fs::symlink_status(p, ec);
  return !fs::exists(st) || fs::is_regular_file(st);
}

// The working file is ours alone: it is deleted, never trashed, whatever the desktop offers.
void dropWorkingFile(const fs::path& working) {
  // Only a regular file is removed, never a link or folder of that name, and a failed removal is
  // ignored.
  if (!isRegularOrAbsent(working)) return;
  std::error_code ec;
  fs::remove(working, ec);
}

bool saveSteps(MeansList& list, const fs::path& file, FileOps& ops, std::string& error) {
  const fs::path working = MeansFile::workingFileOf(file);
  const fs::path backup = MeansFile::backupOf(file);
  std::string reason;

  // A folder of that name is no previous version to keep.
  if (error = unsavablePath(file); !error.empty()) return false;

  // Writing follows a link and replaces what it finds: only a plain file of ours may be there.
  if (!isRegularOrAbsent(working)) {
    error = "Could not save " + quoted(file) + ": " + quoted(working) + " is in the way.";
    return false;
  }

  // The working file is written in full before anything already on disk is touched.
  if (!writeTextLines(working, MeansFile::recordLines(list), reason)) {
    error = "Could not write " + quoted(working) + ": " + reason;
    dropWorkingFile(working);
    return false;
  }

  // Every failure after the write drops the working file; the file itself has not been changed
  // yet.
  auto giveUp = [&](std::string text) {
    error = std::move(text);
    dropWorkingFile(working);
    return false;
  };

  if (ops.exists(backup)) {
    // The trash's reason is discarded: only a failed deletion is reported.
    std::string trashReason;
    // Without a trash the obsolete backup is deleted instead, and nothing else is.
    if (!ops.moveToTrash(backup, trashReason) && !ops.removeFile(backup, reason))
      return giveUp("Could not remove the old backup " + quoted(backup) + ": " + reason);
  }

  // Recorded once, so a first save with no file yet makes no backup and, if the last rename fails,
  // has nothing to put back.
  const bool hadFile = ops.exists(file);
  if (hadFile && !ops.renameFile(file, backup, reason))
    return giveUp("Could not rename " + quoted(file) + " to " + quoted(backup) + ": " + reason);

  if (!ops.renameFile(working, file, reason)) {
    error = "Could not rename " + quoted(working) + " to " + quoted(file) + ": " + reason;
    if (hadFile) {
      std::string putBack;
      // Putting the backup back under the file's name restores the previous content before the
      // working file is dropped.
      if (!ops.renameFile(backup, file, putBack)) {
        // Nothing is lost: the previous version is the backup, the new one the working file.
        error += ". The previous version is in " + quoted(backup) + ", the new one in " +
                 quoted(working) + ".";
        return false;
      }
    }
    dropWorkingFile(working);
    return false;
  }

  // The list counts as saved only after the last rename has succeeded.
  list.setChanged(false);
  return true;
}

}  // namespace

namespace MeansFile {

std::array<std::string, 3> meanLines(const meanDirection& mean) {
  if (mean.localityAbbrev.compare(0, kDirective.size(), kDirective) != 0)
    return MeanText::lines(mean);
  // A copy is changed, so the caller's mean keeps its locality: "#!AB" is shown as "#_AB".
  meanDirection shown = mean;
  shown.localityAbbrev[1] = '_';
  return MeanText::lines(shown);
}

std::string prefsLine(const MeanStyle& style) {
  // For example symbol 3, upper pure red and lower black give "#!Prefs,3,255,0,0,0,0,0".
  std::string line = "#!Prefs,";
  line += std::to_string(style.symbol);
  for (const std::uint8_t c :
       {style.upper.r, style.upper.g, style.upper.b, style.lower.r, style.lower.g, style.lower.b}) {
    line += ',';
    line += componentText(c);
  }
  return line;
}

bool isDirective(std::string_view line) {
  // substr of a shorter line is the whole line, so "" and "#" are not directives.
  return line.substr(0, kDirective.size()) == kDirective;
}

std::optional<MeanStyle> readPrefsLine(std::string_view line) {
  if (!isDirective(line)) return std::nullopt;
  // The split starts after "#!", so f[0] is the directive's name: "#!Prefs,1,2" gives three fields
  // and is refused.
  const std::vector<std::string_view> f = splitAt(line.substr(kDirective.size()), ',');
  if (f.size() < kPrefsFields || !Utilities::sameText(f[0], "Prefs")) return std::nullopt;
  MeanStyle style;
  style.symbol = symbolOf(f[1]);
  style.upper = RGBColor(componentOf(f[2]), componentOf(f[3]), componentOf(f[4]));
  style.lower = RGBColor(componentOf(f[5]), componentOf(f[6]), componentOf(f[7]));
  return style;
}

std::vector<std::string> recordLines(const MeansList& list) {
  std::vector<std::string> out;
  out.reserve(list.numMeans() * 4);
  for (const MeanRow& row : list.rows()) {
    // The row's lines are written as it holds them, not regenerated from the mean.
    out.insert(out.end(), row.lines.begin(), row.lines.end());
    out.push_back(prefsLine(row.style));
  }
  return out;
}

std::string readLine(MeansList& list, TextInputStream& stream) {
  for (;;) {
    std::string line = Utilities::InputTextDataLine(&stream);
    // A record is added only once its three lines are read, so a preferences line met while
    // reading one record restyles the row before it, which is the record it follows in the file.
    if (!isDirective(line)) return line;  // also the "" of the end
    const std::optional<MeanStyle> style = readPrefsLine(line);
    // A preferences line before the first record finds no row and is dropped.
    if (style && !list.empty()) list.setStyle(list.numMeans() - 1, *style);
  }
}

bool LoadFromFile(MeansList& list, const fs::path& file, std::string& error) {
  error.clear();
  try {
    std::error_code ec;
    // Checked before opening, so a folder is reported with the system's text for EISDIR.
    if (fs::is_directory(file, ec)) {
      error = "Cannot open " + file.string() + ": " + std::generic_category().message(EISDIR);
      return false;
    }
    TextInputStream in = TextInputStream::openFile(file);
    while (!in.atEnd()) {
      std::array<std::string, 3> lines;
      lines[0] = readLine(list, in);
      // readLine gives "" only at the end, so this happens when the file ends on empty or
      // directive lines, and the loop then stops.
      if (lines[0].empty()) continue;  // the file ended on empty or directive lines
      lines[1] = readLine(list, in);
      // At the end of the file the missing lines of a cut record stay empty.
      lines[2] = readLine(list, in);
      list.addReadMean(lines);
    }
    // Reading a file does not count as a change to the list.
    list.setChanged(false);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "Cannot read " + file.string();
  }
  return false;
}

fs::path backupOf(const fs::path& file) {
  return withSuffix(file, ".tmp");
}

fs::path workingFileOf(const fs::path& file) {
  return withSuffix(file, ".new");
}

bool saveFile(MeansList& list, const fs::path& file, const IoPorts& ports, std::string& error) {
  error.clear();
  // A path such as "dir/" has no file name and is refused before anything touches the disk.
  if (file.empty() || !file.has_filename()) {
    error = "No file to save to.";
    return false;
  }
  try {
    return saveSteps(list, file, ports.fileOps, error);
  } catch (const std::exception& e) {
    error = "Could not save " + quoted(file) + ": " + e.what();
  } catch (...) {
    error = "Could not save " + quoted(file) + ".";
  }
  return false;
}

std::string clipboardRecord(const MeanRow& row) {
  // No line end after the fourth line, so canPaste, which counts three, accepts the record.
  return row.lines[0] + '\n' + row.lines[1] + '\n' + row.lines[2] + '\n' + prefsLine(row.style);
}

std::optional<std::string> copy(const MeansList& list) {
  for (const MeanRow& row : list.rows())
    if (row.selected) return clipboardRecord(row);
  return std::nullopt;
}

bool canPaste(std::string_view text) {
  const std::string lines = withCarriageReturns(text);
  // Exactly three line ends mean four lines with none after the last: "a\nb\nc\nd\n" holds four
  // and is refused.
  return std::count(lines.begin(), lines.end(), '\r') == 3;
}

bool paste(MeansList& list, std::string_view text) {
  const std::string lines = withCarriageReturns(text);
  const std::vector<std::string_view> piece = splitAt(lines, '\r');
  // paste does not rely on canPaste: pieces after the fourth are ignored and fewer than four are
  // refused.
  if (piece.size() < 4) return false;
  meanDirection mean;
  if (!MeanText::loadTextLines(mean, piece[0], piece[1], piece[2])) return false;
  const std::optional<MeanStyle> style = readPrefsLine(piece[3]);
  if (!style) return false;
  // The row's text is regenerated from the parsed mean, so a pasted locality starting with "#!"
  // becomes "#_".
  list.addMean(meanLines(mean));
  list.setStyle(list.numMeans() - 1, *style);
  return true;
}

std::vector<SelectedMean> selectedMeans(const MeansList& list) {
  std::vector<SelectedMean> out;
  for (std::size_t i = 0; i < list.numMeans(); ++i) {
    const MeanRow& row = list.row(i);
    if (!row.selected) continue;
    SelectedMean s;
    // A row that does not read back is skipped, while each kept mean still carries its own row
    // index.
    if (!MeanText::loadTextLines(s.mean, row.lines[0], row.lines[1], row.lines[2])) continue;
    s.row = i;
    s.lower = row.style.lower;
    s.upper = row.style.upper;
    s.symbol = row.style.symbol;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace MeansFile
