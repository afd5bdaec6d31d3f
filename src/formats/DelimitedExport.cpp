#include "formats/DelimitedExport.h"

#include "core/ExportFields.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "formats/SiteSpecimens.h"

#include <functional>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace DelimitedExport {

namespace {

// Hands the lines of the export to the file, one specimen after another.
using LineSource = std::function<bool(const std::function<bool(const std::string&)>& put)>;

// Creates the file, writes the header and the lines, closes it. A file left half written is
// deleted, so that no reader takes it for a whole export.
bool writeFile(const fs::path& file, const Choice& choice, const LineSource& lines, FileOps& ops,
               std::string& error) {
  std::string reason;
  std::unique_ptr<FileOps::TextWriter> out = ops.createTextFile(file, reason);
  if (!out) {
    error = cannotWriteMessage(file);
    return false;
  }
  bool written = out->writeLine(ExportFields::header(choice.fieldColl, choice.delimiter), reason);
  if (written)
    written = lines([&](const std::string& line) { return out->writeLine(line, reason); });
  if (written) written = out->close(reason);
  if (written) return true;
  out.reset();
  std::string ignored;
  ops.removeFile(file, ignored);
  error = cannotWriteMessage(file) + ": " + reason;
  return false;
}

bool writeLines(const std::vector<std::string>& lines,
                const std::function<bool(const std::string&)>& put) {
  for (const std::string& line : lines)
    if (!put(line)) return false;
  return true;
}

}  // namespace

std::string cannotWriteMessage(const fs::path& file) {
  return "Couldn't write to selected file named " + file.filename().string();
}

bool exportSite(const Site& site, const Choice& choice, const fs::path& file, const IoPorts& ports,
                std::string& error) {
  error.clear();
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    error = cannotWriteMessage(file);
    return false;
  }
  if (ports.fileOps.exists(file)) {
    // The earlier version is kept in the trash, never overwritten in place; without a trash
    // it stays where it is and nothing is written.
    std::string reason;
    if (!ports.fileOps.moveToTrash(file, reason)) {
      error = cannotWriteMessage(file) + ": " + reason;
      return false;
    }
  }
  const LineSource lines = [&](const std::function<bool(const std::string&)>& put) {
    for (const Site::Row& row : site.rows) {
      std::unique_ptr<Sample> sample = SiteSpecimens::LoadSampleFromFile(site, row.name, ports);
      if (!sample) continue;
      if (!writeLines(sample->exportLines(choice.fieldColl, choice.delimiter, site), put))
        return false;
    }
    return true;
  };
  return writeFile(file, choice, lines, ports.fileOps, error);
}

bool exportSample(const Sample& sample, const SiteValues& site, const Choice& choice,
                  const fs::path& file, FileOps& ops, std::string& error) {
  error.clear();
  const LineSource lines = [&](const std::function<bool(const std::string&)>& put) {
    return writeLines(sample.exportLines(choice.fieldColl, choice.delimiter, site), put);
  };
  return writeFile(file, choice, lines, ops, error);
}

}  // namespace DelimitedExport
