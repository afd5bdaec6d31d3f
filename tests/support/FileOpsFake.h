#pragma once
// A FileOps port for tests: does the real operations in a temporary folder, records each call,
// may have a trash folder, and fails the operations it is told to fail. Handed to the code
// under test; it installs itself nowhere.

#include "core/FileOps.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class FileOpsFake : public FileOps {
 public:
  // trash: folder that plays the desktop's trash; empty for a desktop without one.
  explicit FileOpsFake(std::filesystem::path trash = {}) : trash_(std::move(trash)) {}
  FileOpsFake(const FileOpsFake&) = delete;
  FileOpsFake& operator=(const FileOpsFake&) = delete;

  // Operations to fail: "copy", "rename", "link", "remove", "trash"; a copy or rename failure
  // may be limited to one destination file name.
  std::set<std::string> failing;
  std::string failCopyTo;
  std::string failRenameTo;
  std::vector<std::string> calls;  // "copy A B", "rename A B", "link A B", "remove A", "trash A"

  bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
    calls.push_back("copy " + name(from) + " " + name(to));
    if (failing.count("copy") && (failCopyTo.empty() || failCopyTo == name(to)))
      return fail(error, "disk full");
    return FileOps::copyFile(from, to, error);
  }
  bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::string& error) override {
    calls.push_back("rename " + name(from) + " " + name(to));
    if (failing.count("rename") && (failRenameTo.empty() || failRenameTo == name(to)))
      return fail(error, "permission denied");
    return FileOps::renameFile(from, to, error);
  }
  bool linkFile(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
    calls.push_back("link " + name(from) + " " + name(to));
    if (failing.count("link")) return fail(error, "no links on this disk");
    return FileOps::linkFile(from, to, error);
  }
  bool removeFile(const std::filesystem::path& p, std::string& error) override {
    calls.push_back("remove " + name(p));
    if (failing.count("remove")) return fail(error, "file is locked");
    return FileOps::removeFile(p, error);
  }
  bool moveToTrash(const std::filesystem::path& p, std::string& error) override {
    calls.push_back("trash " + name(p));
    if (trash_.empty() || failing.count("trash")) return fail(error, "no trash");
    std::filesystem::create_directories(trash_);
    return FileOps::renameFile(p, trash_ / p.filename(), error);
  }

 private:
  static std::string name(const std::filesystem::path& p) { return p.filename().string(); }
  static bool fail(std::string& error, const char* why) {
    error = why;
    return false;
  }
  std::filesystem::path trash_;
};
