#include "core/TextInputStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ios>
#include <memory>
#include <system_error>
#include <utility>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::size_t findFrom(const std::string& text, char c, std::size_t from) {
  if (from >= text.size()) return std::string::npos;
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
             : std::string::npos;
}

}  // namespace

TextInputStream::TextInputStream(std::string text)
    : text_(std::move(text)),
      nextCR_(findFrom(text_, '\r', 0)),
      nextLF_(findFrom(text_, '\n', 0)) {}

TextInputStream TextInputStream::fromText(std::string bytes, std::size_t) {
  return TextInputStream(std::move(bytes));
}

TextInputStream TextInputStream::openFile(const std::filesystem::path& file,
                                          std::size_t chunkSize) {
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) {
    const int err = errno != 0 ? errno : ENOENT;
    throw std::system_error(err, std::generic_category(), "Cannot open " + file.string());
  }
  // The bytes come straight into the buffer: no buffer of the C library in between.
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  // The file is read in pieces into a buffer that the thread keeps, and the text takes exactly
  // the bytes read: a specimen file of one piece costs one allocation of its own size and no
  // look at the file's size first (a second look-up of its path).
  thread_local const std::unique_ptr<char[]> buffer(new char[kDefaultChunkSize]);
  const std::size_t piece = std::clamp<std::size_t>(chunkSize, 1, kDefaultChunkSize);
  std::string text;
  for (;;) {
    const std::size_t got = std::fread(buffer.get(), 1, piece, in.get());
    text.append(buffer.get(), got);
    if (got < piece) break;
  }
  // A short read at the end of the file only sets the end mark; an error means the source
  // itself failed (a read error, a folder opened as a file), which must not pass for the end of
  // the text.
  if (std::ferror(in.get())) throw std::ios_base::failure("Error reading " + file.string());
  return TextInputStream(std::move(text));
}

std::optional<TextInputStream> TextInputStream::openIfFile(const std::filesystem::path& file,
                                                           std::size_t chunkSize) {
  try {
    return openFile(file, chunkSize);
  } catch (const std::system_error&) {
    // Only a failure costs the look at what the name stands for.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec))
      return std::nullopt;
    throw;
  }
}

std::size_t TextInputStream::dataLinesLeft() const {
  // Line by line as nextLine cuts them, each ending searched once.
  std::size_t count = 0;
  std::size_t cr = findFrom(text_, '\r', pos_);
  std::size_t lf = findFrom(text_, '\n', pos_);
  for (std::size_t at = pos_; at < text_.size();) {
    if (cr < at) cr = findFrom(text_, '\r', at);
    if (lf < at) lf = findFrom(text_, '\n', at);
    const std::size_t end = std::min({cr, lf, text_.size()});
    if (end > at) ++count;
    at = end + 1;
  }
  return count;
}

std::string_view TextInputStream::nextLine() {
  if (pos_ >= text_.size()) return {};
  if (nextCR_ != std::string::npos && nextCR_ < pos_) nextCR_ = findFrom(text_, '\r', pos_);
  if (nextLF_ != std::string::npos && nextLF_ < pos_) nextLF_ = findFrom(text_, '\n', pos_);
  const std::size_t start = pos_;
  const std::size_t end = std::min({nextCR_, nextLF_, text_.size()});
  pos_ = end + 1;
  if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
    ++pos_;
  return std::string_view(text_).substr(start, end - start);
}

std::string_view TextInputStream::nextDataLine() {
  // A loop: a long run of empty lines costs nothing.
  while (!atEnd()) {
    const std::string_view line = nextLine();
    if (!line.empty()) return line;
  }
  return {};
}
