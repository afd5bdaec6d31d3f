#include "core/FileOps.h"

#include <system_error>

namespace fs = std::filesystem;

bool FileOps::copyFile(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) error = ec.message();
  return !ec;
}

bool FileOps::renameFile(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) error = ec.message();
  return !ec;
}

bool FileOps::removeFile(const fs::path& p, std::string& error) {
  std::error_code ec;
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
  return fs::exists(p, ec);
}
