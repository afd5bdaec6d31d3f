#pragma once
// A stream of text lines over bytes, read from memory or from a file opened in binary mode.
// A line ends at a carriage return, a line feed or the pair of both (old files end their lines
// with a carriage return alone). Bytes are passed through as they are: no decoding takes place.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

class TextInputStream {
 public:
  // Bytes are taken from the source in chunks of this many; a line may span any number of them.
  static constexpr std::size_t kDefaultChunkSize = 64 * 1024;

  // The lines of a text held in memory.
  static TextInputStream fromText(std::string bytes, std::size_t chunkSize = kDefaultChunkSize);

  // The lines of a file. Throws std::system_error, with the path and the system's reason, when
  // the file cannot be opened.
  static TextInputStream openFile(const std::filesystem::path& file,
                                  std::size_t chunkSize = kDefaultChunkSize);

  TextInputStream(TextInputStream&&) noexcept;
  TextInputStream& operator=(TextInputStream&&) noexcept;
  ~TextInputStream();

  // True when no byte is left to read. Throws std::ios_base::failure when reading fails.
  bool atEnd();

  // The next line without its ending; "" at the end. A last line without an ending is returned
  // as it is. Throws std::ios_base::failure when reading fails.
  std::string readLine();

 private:
  TextInputStream(std::unique_ptr<std::istream> source, std::size_t chunkSize, std::string name);

  // Makes sure at least one unread byte is in the buffer; false when the source is exhausted.
  bool fill();

  std::unique_ptr<std::istream> source_;
  std::size_t chunkSize_;
  std::string name_;  // the file's path, for error messages; "" for a text in memory
  std::string buffer_;
  std::size_t pos_ = 0;
};
