#pragma once
// Generated sites for the benchmarks, written by the program's own writers into a temporary
// folder and removed again at exit: red-bed specimens of sixteen thermal steps with every
// column of their CIT files filled, and, where asked, the site file listing them with a
// stratigraphic level each and the site's fit file holding one line fit per specimen, as a
// CIT site of that size has after a season's work.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The floor of reading a file: open, read to the end into the buffer and close, as plainly as
// the system allows. The number of bytes read; -1 when the file does not open.
long long plainRead(const std::filesystem::path& file, std::vector<char>& buffer);

class GeneratedSite {
 public:
  // count specimen files; with siteFiles, also the .SAM and .LSQ files of the site.
  GeneratedSite(int count, bool siteFiles);
  ~GeneratedSite();
  GeneratedSite(const GeneratedSite&) = delete;
  GeneratedSite& operator=(const GeneratedSite&) = delete;

  const std::vector<std::filesystem::path>& files() const { return files_; }
  // The measured steps of each specimen.
  static int stepsPerSpecimen();
  std::int64_t bytes() const { return bytes_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Empty unless the site files were written.
  const std::filesystem::path& samFile() const { return samFile_; }
  const std::filesystem::path& lsqFile() const { return lsqFile_; }

  // The site of each size once per run, shared by every benchmark that reads it. The specimen
  // files alone and the whole site lie in folders of their own.
  static const GeneratedSite& specimensOf(int count);
  static const GeneratedSite& siteOf(int count);

 private:
  std::filesystem::path folder_;
  std::filesystem::path samFile_;
  std::filesystem::path lsqFile_;
  std::vector<std::filesystem::path> files_;
  std::int64_t bytes_ = 0;
};
