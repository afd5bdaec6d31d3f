#pragma once
// The port for file operations that differ per desktop (the trash above all), handed to a
// writer by its caller. Writers of the system's files go through it so that tests can watch and
// fail them. This class itself does the plain std::filesystem operations and has no trash.

#include <filesystem>
#include <string>

class FileOps {
 public:
  virtual ~FileOps() = default;
  // Each returns false and sets error (a readable text) when it fails.
  // Copies the file, replacing the destination. A copy interrupted by a signal is made again.
  virtual bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error);
  // Renames the file; an existing destination file is replaced in one step.
  virtual bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to,
                          std::string& error);
  // Gives the file a second name (a hard link): both names then hold the same content until
  // one of them is replaced. Fails where the file system has no such links.
  virtual bool linkFile(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error);
  virtual bool removeFile(const std::filesystem::path& p, std::string& error);
  // Moves the file to the desktop's trash; false when there is none or the move fails.
  virtual bool moveToTrash(const std::filesystem::path& p, std::string& error);
  virtual bool exists(const std::filesystem::path& p);
};
