#include "core/TextInputStream.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

TextInputStream::TextInputStream(std::unique_ptr<std::istream> source, std::size_t chunkSize,
                                 std::string name)
    : source_(std::move(source)),
      chunkSize_(chunkSize == 0 ? 1 : chunkSize),
      name_(std::move(name)) {}

TextInputStream::TextInputStream(TextInputStream&&) noexcept = default;
TextInputStream& TextInputStream::operator=(TextInputStream&&) noexcept = default;
TextInputStream::~TextInputStream() = default;

TextInputStream TextInputStream::fromText(std::string bytes, std::size_t chunkSize) {
  return TextInputStream(std::make_unique<std::istringstream>(std::move(bytes), std::ios::binary),
                         chunkSize, "");
}

TextInputStream TextInputStream::openFile(const std::filesystem::path& file,
                                          std::size_t chunkSize) {
  errno = 0;
  auto in = std::make_unique<std::ifstream>(file, std::ios::in | std::ios::binary);
  if (!in->is_open()) {
    const int err = errno != 0 ? errno : ENOENT;
    throw std::system_error(err, std::generic_category(), "Cannot open " + file.string());
  }
  return TextInputStream(std::move(in), chunkSize, file.string());
}

bool TextInputStream::fill() {
  if (pos_ < buffer_.size()) return true;
  buffer_.clear();
  pos_ = 0;
  if (!source_ || !*source_) return false;
  buffer_.resize(chunkSize_);
  source_->read(buffer_.data(), static_cast<std::streamsize>(chunkSize_));
  buffer_.resize(static_cast<std::size_t>(source_->gcount()));
  // A short read only sets eof and fail; bad means the source itself failed (a read error,
  // a directory opened as a file), which must not pass for the end of the text.
  if (source_->bad())
    throw std::ios_base::failure(name_.empty() ? "Error reading the text"
                                               : "Error reading " + name_);
  return !buffer_.empty();
}

bool TextInputStream::atEnd() {
  return !fill();
}

std::string TextInputStream::readLine() {
  std::string line;
  while (fill()) {
    const std::size_t end = buffer_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
      line.append(buffer_, pos_, std::string::npos);
      pos_ = buffer_.size();
      continue;
    }
    line.append(buffer_, pos_, end - pos_);
    pos_ = end + 1;
    // The line feed of a CRLF pair may sit in the next chunk.
    if (buffer_[end] == '\r' && fill() && buffer_[pos_] == '\n') ++pos_;
    return line;
  }
  return line;
}
