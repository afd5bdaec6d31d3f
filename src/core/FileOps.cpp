/*
 * Carries out the default file operations with std::filesystem and reports each failure as
 * readable text in the caller's error string. Copying and hard linking are retried while the
 * system reports an interrupted call; renaming and removing run once. createTextFile opens a
 * truncating binary stream and hands it to StreamTextWriter. The writer then owns the stream and
 * ends each line with a bare "\n".
 */
#include "core/FileOps.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Reads errno as the failing stream call left it. Where the stream failed without setting errno,
// it falls back to EIO, so the message never reads as success.
std::string errnoText() {
  return std::generic_category().message(errno ? errno : EIO);
}

class StreamTextWriter : public FileOps::TextWriter {
 public:
  explicit StreamTextWriter(std::ofstream out) : out_(std::move(out)) {}

  bool writeLine(std::string_view line, std::string& error) override {
    // errno is cleared first, so a value left by an earlier call is not reported as the cause of
    // this failure.
    errno = 0;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.put('\n');
    // The stream's failure state persists: after one failed write, every later writeLine fails as
    // well.
    if (out_) return true;
    error = errnoText();
    return false;
  }

  bool close(std::string& error) override {
    errno = 0;
    // close flushes the buffer first and sets the failure state when either the flush or the close
    // fails.
    out_.close();
    if (out_) return true;
    error = errnoText();
    return false;
  }

 private:
  std::ofstream out_;
};

// A system call interrupted by a signal (on network and user-space file systems above all)
// has done nothing that a second try would not redo: try again until it is not interrupted.
template <typename Operation>
std::error_code untilNotInterrupted(Operation operation) {
  std::error_code ec;
  // The code is cleared before each try, so an earlier interruption is not taken as the result of
  // this one.
  do {
    ec.clear();
    operation(ec);
  } while (ec == std::errc::interrupted);
  return ec;
}

}  // namespace

bool FileOps::copyFile(const fs::path& from, const fs::path& to, std::string& error) {
  // The copy replaces its destination, so a copy cut short by a signal starts afresh.
  const std::error_code ec = untilNotInterrupted([&](std::error_code& e) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, e);
  });
  if (ec) error = ec.message();
  return !ec;
}

bool FileOps::renameFile(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) error = ec.message();
  return !ec;
}

bool FileOps::linkFile(const fs::path& from, const fs::path& to, std::string& error) {
  const std::error_code ec =
      untilNotInterrupted([&](std::error_code& e) { fs::create_hard_link(from, to, e); });
  if (ec) error = ec.message();
  return !ec;
}

bool FileOps::removeFile(const fs::path& p, std::string& error) {
  std::error_code ec;
  // fs::remove returns false without an error when nothing is at the path. That case still counts
  // as a failure here and gets its own text.
  bool removed = fs::remove(p, ec);
  if (ec) error = ec.message();
  if (!ec && !removed) error = "no such file";
  return !ec && removed;
}

bool FileOps::moveToTrash(const fs::path&, std::string& error) {
  error = "no trash";
  return false;
}

bool FileOps::exists(const fs::path& p) {
  std::error_code ec;
  // Any error while checking, such as a lack of permission, is reported as the file not existing.
  return fs::exists(p, ec);
}

std::unique_ptr<FileOps::TextWriter> FileOps::createTextFile(const fs::path& p,
                                                             std::string& error) {
  errno = 0;
  // Binary mode keeps the "\n" that writeLine puts from being turned into the platform's line
  // ending.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = errnoText();
    return nullptr;
  }
  return std::make_unique<StreamTextWriter>(std::move(out));
}
