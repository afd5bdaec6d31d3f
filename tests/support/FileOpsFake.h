#pragma once
// A FileOps port for tests: does the real operations in a temporary folder, records each call,
// may have a trash folder, and fails the operations it is told to fail. Handed to the code
// under test; it installs itself nowhere.

#include "core/FileOps.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class FileOpsFake : public FileOps {
 public:
  // trash: folder that plays the desktop's trash; empty for a desktop without one.
  explicit FileOpsFake(std::filesystem::path trash = {}) : trash_(std::move(trash)) {}
  FileOpsFake(const FileOpsFake&) = delete;
  FileOpsFake& operator=(const FileOpsFake&) = delete;

  // Operations to fail: "copy", "rename", "link", "remove", "trash", "create" (a text file),
  // "write" (a line of a text file, after writeLinesBeforeFailing lines have gone through) and
  // "close"; a copy or rename failure may be limited to one destination file name.
  std::set<std::string> failing;
  std::string failCopyTo;
  std::string failRenameTo;
  int writeLinesBeforeFailing = 0;
  // "copy A B", "rename A B", "link A B", "remove A", "trash A", "create A"
  std::vector<std::string> calls;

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
  std::unique_ptr<TextWriter> createTextFile(const std::filesystem::path& p,
                                             std::string& error) override {
    calls.push_back("create " + name(p));
    if (failing.count("create")) {
      fail(error, "permission denied");
      return nullptr;
    }
    std::unique_ptr<TextWriter> real = FileOps::createTextFile(p, error);
    if (!real) return nullptr;
    return std::make_unique<FailingWriter>(std::move(real), *this);
  }

 private:
  // Writes through the real writer until the fake's failures say otherwise.
  class FailingWriter : public TextWriter {
   public:
    FailingWriter(std::unique_ptr<TextWriter> real, const FileOpsFake& owner)
        : real_(std::move(real)), owner_(owner) {}
    bool writeLine(std::string_view line, std::string& error) override {
      if (owner_.failing.count("write") && written_ >= owner_.writeLinesBeforeFailing) {
        std::string ignored;
        real_->close(ignored);  // what was written so far reaches the file
        return fail(error, "disk full");
      }
      ++written_;
      return real_->writeLine(line, error);
    }
    bool close(std::string& error) override {
      const bool closed = real_->close(error);
      if (owner_.failing.count("close")) return fail(error, "disk full");
      return closed;
    }

   private:
    std::unique_ptr<TextWriter> real_;
    const FileOpsFake& owner_;
    int written_ = 0;
  };

  static std::string name(const std::filesystem::path& p) { return p.filename().string(); }
  static bool fail(std::string& error, const char* why) {
    error = why;
    return false;
  }
  std::filesystem::path trash_;
};
