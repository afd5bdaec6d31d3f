#pragma once
// The means file: a means list on disk. For every row, in row order, the three lines of the
// mean's text form exactly as the row holds them, then the row's preferences line
//   #!Prefs,symbol,upper red,upper green,upper blue,lower red,lower green,lower blue
// (decimal integers, symbol 0 to 6, components 0 to 255). No header, no trailer; written with
// "\n", read with any line ending, empty lines skipped.
//
// A line that starts with "#!" is a directive, never data. A directive whose first field (up to
// the first ",") is "Prefs" in any letter case and that has at least eight fields is a
// preferences line: it restyles the row read last (fields after the eighth are ignored; one
// before the first record has no row and is ignored). Every other directive is skipped. Values
// are the number at the start of a field (0 when there is none) with the fraction dropped; the
// symbol is brought into 0 to 6 modulo 7 (-1 is 6) and each colour component into 0 to 255.
//
// The clipboard record of one mean is the same four lines.

#include "core/IoPorts.h"
#include "core/MeansList.h"
#include "core/meanDirection.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextInputStream;

namespace MeansFile {

// The lines a mean is given in a list. A locality that starts with "#!" is written "#_", since
// every line of the record begins with it and a reader would take the record for directives.
std::array<std::string, 3> meanLines(const meanDirection& mean);

// The preferences line of a row's style.
std::string prefsLine(const MeanStyle& style);

// True when the line is a directive (starts with "#!").
bool isDirective(std::string_view line);

// The style a preferences line gives; nothing when the line is not one.
std::optional<MeanStyle> readPrefsLine(std::string_view line);

// The file's lines for the list: four per row.
std::vector<std::string> recordLines(const MeansList& list);

// The next data line of the stream, or "" at its end, applying each preferences line passed
// over to the list's last row and skipping every other directive and every empty line. Read
// errors pass on as the stream's exceptions.
std::string readLine(MeansList& list, TextInputStream& stream);

// Reads a means file into the list (a new, empty one): every record becomes a row with the
// defaults of a read row, then the style of its preferences line. A record cut short by the end
// of the file gets empty lines for the missing ones. True once the whole file is read; the list
// is then unchanged. False, with the reason in error, when the file cannot be opened or read;
// the rows read before the failure stay.
bool LoadFromFile(MeansList& list, const std::filesystem::path& file, std::string& error);

// The previous version kept beside a means file (its name + ".tmp") and the working file a save
// writes first (its name + ".new").
std::filesystem::path backupOf(const std::filesystem::path& file);
std::filesystem::path workingFileOf(const std::filesystem::path& file);

// Writes the list to the file, keeping the previous version as the backup:
//   1. the records go into the working file;
//   2. an older backup goes to the trash (deleted when there is no trash);
//   3. the file, when it exists, becomes the backup;
//   4. the working file takes the file's name.
// Until step 4 the file keeps its previous content, so a failure never leaves it half written:
// a failed write leaves the file and its backup as they were; a failed last rename puts the
// file back. A folder under the file's name is refused. A list with no rows writes an empty
// file. On success the list is unchanged; on failure it keeps its changed state and error
// holds a readable reason.
bool saveFile(MeansList& list, const std::filesystem::path& file, const IoPorts& ports,
              std::string& error);

// --- The clipboard ---

// The clipboard record of a row: its four lines joined by "\n", none after the fourth.
std::string clipboardRecord(const MeanRow& row);

// The record of the first selected row; nothing when no row is selected.
std::optional<std::string> copy(const MeansList& list);

// True when the text, with CR, LF and CRLF taken alike, holds exactly four lines: no more, and
// no line end after the fourth.
bool canPaste(std::string_view text);

// Appends the mean of a clipboard record (line ends of any kind) as a mean added by the user,
// with the record's symbol and colours; the list is then changed. The row's text is the mean's
// text form as read, not the record's lines. Nothing happens, and false is returned, when the
// first three lines are not a mean or the fourth is not a preferences line.
bool paste(MeansList& list, std::string_view text);

// --- The selected means ---

// A selected row whose text reads back as a mean, with what it is drawn with.
struct SelectedMean {
  std::size_t row = 0;
  meanDirection mean;
  RGBColor lower;
  RGBColor upper;
  int symbol = 0;
};

// The selected rows in row order, each mean read anew from the row's lines; a row whose lines
// are not a mean is left out.
std::vector<SelectedMean> selectedMeans(const MeansList& list);

}  // namespace MeansFile
