#pragma once
// A stream of text lines over bytes, read from memory or from a file opened in binary mode.
// A line ends at a carriage return, a line feed or the pair of both (old files end their lines
// with a carriage return alone). Bytes are passed through as they are: no decoding takes place.
//
// The stream holds its whole text: a file is read in one go when it is opened, so that a
// specimen file costs one open, its reads and one close, and lines are cut out of the text in
// a single pass.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class TextInputStream {
 public:
  // The largest piece in which a file is read; the file is read whole, piece after piece.
  static constexpr std::size_t kDefaultChunkSize = 64 * 1024;

  // The lines of a text held in memory. The text is held whole: the chunk size changes nothing.
  static TextInputStream fromText(std::string bytes, std::size_t chunkSize = kDefaultChunkSize);

  // The lines of a file, read whole here. Throws std::system_error, with the path and the
  // system's reason, when the file cannot be opened, and std::ios_base::failure (naming the
  // path) when reading it fails, as reading a folder does.
  static TextInputStream openFile(const std::filesystem::path& file,
                                  std::size_t chunkSize = kDefaultChunkSize);

  // As openFile, but nothing when no file of that name exists or the name is a folder's, so
  // that a reader tells an absent file from an unreadable one without looking twice first.
  // Throws as openFile for a file that is there and cannot be read.
  static std::optional<TextInputStream> openIfFile(const std::filesystem::path& file,
                                                   std::size_t chunkSize = kDefaultChunkSize);

  // True when no byte is left to read.
  bool atEnd() const { return pos_ >= text_.size(); }
  // How many lines that are not empty are left to read: what nextDataLine will return before
  // the text is exhausted.
  std::size_t dataLinesLeft() const;

  // The next line without its ending; "" at the end. A last line without an ending is returned
  // as it is.
  std::string readLine() { return std::string(nextLine()); }

  // The same line as a view into the stream's text, valid as long as the stream.
  std::string_view nextLine();

  // The next line that is not empty, skipping empty lines whatever their endings; "" once the
  // text is exhausted. A line of blanks is returned as it stands.
  std::string_view nextDataLine();

 private:
  explicit TextInputStream(std::string text);

  std::string text_;
  std::size_t pos_ = 0;
  // Where the next carriage return and line feed at or after pos_ are (npos: none left); each
  // is searched again only once the reading has passed it, so every byte is looked at once.
  std::size_t nextCR_ = std::string::npos;
  std::size_t nextLF_ = std::string::npos;
};
