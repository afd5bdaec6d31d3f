/*
 * Cuts lines into fields, counts them, and detects a file's delimiter from its first two lines by
 * trying tab, blank and comma in turn. It also cuts a file's header into fields and maps column
 * labels to target field indexes through a vocabulary built once from the item list plus synonyms.
 * The file readers open through openText, which refuses folders, and turn any exception into the
 * system's text through reasonOf. So findDelimiter and readHeader report a failure as false with a
 * reason instead of throwing.
 */
#include "formats/DelimitedText.h"

#include "core/TextCompare.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"

#include <cerrno>
#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The order of these three does not change the result, since a delimiter is returned only when it
// alone fits.
constexpr std::array<std::string_view, 3> kCandidates = {"\t", " ", ","};

// Item texts are keyed in folded form by index, so "-" at 5 is overwritten by "-" at 19. Synonym
// keys are stored exactly as written, not folded, so guessField finds them only because they are
// already lower case.
std::map<std::string, int> buildVocabulary() {
  std::map<std::string, int> words;
  const auto& items = DelimitedText::fieldItems();
  for (std::size_t k = 0; k < items.size(); ++k)
    words[Utilities::foldedText(items[k])] = static_cast<int>(k);  // the later "-" stands
  static const struct {
    const char* synonym;
    const char* item;
  } kSynonyms[] = {
      {"md", "magnetic declination"},
      {"name", "sample name"},
      {"number of demag steps", "number of steps"},
      {"stratigraphic level", "strat level"},
      {"size", "volume/mass"},
      {"cc", "volume/mass"},
      {"gm", "volume/mass"},
      {"comment", "sample comment"},
      {"demag", "demag id (type+level)"},
      {"m", "moment"},
      {"j", "moment"},
      {"isd", "geographic declination"},
      {"geogr. declination", "geographic declination"},
      {"isi", "geographic inclination"},
      {"geogr. inclination", "geographic inclination"},
      {"rd", "stratigraphic declination"},
      {"strat. declination", "stratigraphic declination"},
      {"ri", "stratigraphic inclination"},
      {"strat. inclination", "stratigraphic inclination"},
      {"cd", "core declination"},
      {"ci", "core inclination"},
      {"x", "core x"},
      {"y", "core y"},
      {"z", "core z"},
  };
  // words.at throws std::out_of_range unless each synonym's item text matches a folded item
  // exactly, such as "demag id (type+level)".
  for (const auto& s : kSynonyms) words[s.synonym] = words.at(s.item);
  return words;
}

// The reason a file cannot be read, in the system's words.
std::string reasonOf(const std::exception& e) {
  // Only generic and system category codes are given in the system's words; every other exception,
  // or another category, falls back to the text of EIO.
  if (const auto* se = dynamic_cast<const std::system_error*>(&e)) {
    if (se->code().category() == std::generic_category() ||
        se->code().category() == std::system_category())
      return se->code().message();
  }
  return std::generic_category().message(EIO);
}

// Opens the file for reading raw lines; a folder cannot be, whatever the system allows.
TextInputStream openText(const fs::path& file) {
  std::error_code ec;
  // The error_code overload keeps a failing status check from throwing; openFile then reports
  // whatever stops the open. EISDIR gives reasonOf a generic message for a folder.
  if (fs::is_directory(file, ec))
    throw std::system_error(EISDIR, std::generic_category(), file.string());
  return TextInputStream::openFile(file);
}

}  // namespace

namespace DelimitedText {

// The search resumes after each match, so matches never overlap: "a,,b" with "," gives 3, and
// "aaaa" with "aa" gives 3.
long long fieldCount(std::string_view line, std::string_view separator) {
  if (line.empty()) return 0;
  long long count = 1;
  if (separator.empty()) return count;
  for (std::size_t at = line.find(separator); at != std::string_view::npos;
       at = line.find(separator, at + separator.size()))
    ++count;
  return count;
}

// substr(0, npos) takes the rest of the line when the last delimiter is passed, so "a,b," gives
// "a", "b" and a final "".
std::vector<std::string> fields(std::string_view line, std::string_view delimiter) {
  std::vector<std::string> out;
  if (line.empty()) return out;
  if (delimiter.empty()) {
    out.emplace_back(line);
    return out;
  }
  for (;;) {
    const std::size_t at = line.find(delimiter);
    out.emplace_back(line.substr(0, at));
    if (at == std::string_view::npos) return out;
    line.remove_prefix(at + delimiter.size());
  }
}

// For "a,b c" over "1,2 3", blank and comma both give 2 and 2, so possible is 2 and the result is
// "", as it is when no candidate fits.
std::string findDelimiter(std::string_view firstLine, std::string_view secondLine) {
  std::string_view found;
  int possible = 0;
  for (std::string_view c : kCandidates) {
    const long long first = fieldCount(firstLine, c);
    if (first > 1 && fieldCount(secondLine, c) == first) {
      found = c;
      ++possible;
    }
  }
  return possible == 1 ? std::string(found) : std::string();
}

bool findDelimiter(const fs::path& file, std::string& delimiter, std::string& error) {
  delimiter.clear();
  error.clear();
  try {
    TextInputStream in = openText(file);
    const std::string first = in.readLine();
    bool candidate = false;
    for (std::string_view c : kCandidates) candidate = candidate || fieldCount(first, c) > 1;
    // Without a candidate in the first line the second is not needed.
    if (!candidate) return true;
    delimiter = findDelimiter(first, in.readLine());
    return true;
  } catch (const std::exception& e) {
    error = reasonOf(e);
  }
  return false;
}

bool readHeader(const fs::path& file, std::string_view delimiter, std::vector<std::string>& header,
                std::string& error) {
  header.clear();
  error.clear();
  try {
    TextInputStream in = openText(file);
    const std::string line = Utilities::InputTextDataLine(&in);
    // The count is checked before the line is split, so a header of 1001 fields fails and header
    // stays empty.
    if (fieldCount(line, delimiter) > static_cast<long long>(kMaxColumns)) {
      error = "too many columns";
      return false;
    }
    header = fields(line, delimiter);
    return true;
  } catch (const std::exception& e) {
    error = reasonOf(e);
  }
  return false;
}

// The position of each text is its index everywhere: guessField returns it, mappingOf takes it,
// and the vocabulary stores it.
const std::array<std::string_view, kFieldItemCount>& fieldItems() {
  static constexpr std::array<std::string_view, kFieldItemCount> kItems = {
      "unused",
      "Latitude",
      "Longitude",
      "Locality Name",
      "Magnetic Declination",
      "-",
      "Sample Name",
      "Number of Steps",
      "Strat Level",
      "Bedding Strike",
      "Bedding Dip",
      "Dip Direction",
      "Core Plate Strike",
      "Core Plate Dip",
      "Core Hade",
      "Core Plunge",
      "Core Azimuth",
      "Volume/Mass",
      "Sample Comment",
      "-",
      "Demag Type",
      "Demag Level",
      "Demag ID (type+level)",
      "Moment",
      "Geographic Declination",
      "Geographic Inclination",
      "Stratigraphic Declination",
      "Stratigraphic Inclination",
      "Core Declination",
      "Core Inclination",
      "Core X",
      "Core Y",
      "Core Z",
  };
  return kItems;
}

const std::map<std::string, int>& possibleFields() {
  // Built on the first call only; the language makes this initialization happen once, even across
  // threads.
  static const std::map<std::string, int> kWords = buildVocabulary();
  return kWords;
}

int guessField(std::string_view label) {
  // For example, "Core_X" folds and becomes "core x", which gives 30; a label not found whole,
  // such as " x" with a leading blank, gives 0.
  std::string key = Utilities::foldedText(label);
  for (char& c : key)
    if (c == '_') c = ' ';
  const auto& words = possibleFields();
  const auto it = words.find(key);
  return it == words.end() ? 0 : it->second;
}

std::string caption(long long row, std::string_view label) {
  return std::to_string(row) + ": " + std::string(label);
}

std::map<std::string, std::string> mappingOf(const std::vector<int>& chosen,
                                             const std::vector<std::string>& captions) {
  std::map<std::string, std::string> out;
  const auto& items = fieldItems();
  for (std::size_t i = 0; i < chosen.size() && i < captions.size(); ++i) {
    // A negative index, or one past 32, is skipped, so a row without a choice adds no key.
    if (chosen[i] < 0 || chosen[i] >= static_cast<int>(items.size())) continue;
    // Keys are folded item texts, so two rows left at "unused" keep only the later row's caption.
    out[Utilities::foldedText(items[static_cast<std::size_t>(chosen[i])])] = captions[i];
  }
  return out;
}

}  // namespace DelimitedText
