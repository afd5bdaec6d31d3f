#pragma once
// The port for file operations that differ per desktop (the trash above all), handed to a
// writer by its caller. Writers of the system's files go through it so that tests can watch and
// fail them. This class itself does the plain std::filesystem operations and has no trash.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class FileOps {
 public:
  // A text file being written line by line, each line ended by "\n". Once a call has failed the
  // file holds what was written before it; the caller decides whether it stays.
  class TextWriter {
   public:
    virtual ~TextWriter() = default;
    virtual bool writeLine(std::string_view line, std::string& error) = 0;
    // Writes out what is buffered and closes the file; false when that fails.
    virtual bool close(std::string& error) = 0;
  };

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
  // Creates the file, or empties an existing one, for writing text; null with the reason in
  // error when it cannot be created (a missing folder, no permission, a folder of that name).
  virtual std::unique_ptr<TextWriter> createTextFile(const std::filesystem::path& p,
                                                     std::string& error);
};
