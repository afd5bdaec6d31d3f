#include "formats/DelimitedExport.h"

#include "core/ExportFields.h"
#include "core/Globals.h"
#include "core/Sample.h"
#include "core/ScreenText.h"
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

// Keeps the messages a specimen's reader shows, so that the export tells of every specimen it
// leaves out in one message; questions still go to the user as they come.
class KeptMessages : public Prompter {
 public:
  explicit KeptMessages(Prompter& user) : user_(user) {}
  std::vector<std::string> messages;

  void message(const std::string& text) override { messages.push_back(text); }
  void beep() override { user_.beep(); }
  Answer ask(const std::string& text, const std::string& ok, const std::string& cancel,
             const std::string& no) override {
    return user_.ask(text, ok, cancel, no);
  }
  Bedding askBedding(const std::string& specimenName, const std::string& sourceFile) override {
    return user_.askBedding(specimenName, sourceFile);
  }

 private:
  Prompter& user_;
};

// What a site's export could not read: for each such specimen why, in one or more lines.
struct Unread {
  long long specimens = 0;
  std::vector<std::string> lines;
};

// The row's specimen for the export; null when it adds no line. A specimen that cannot be read
// is recorded in unread with why: the reader's reason as the specimen's window gives it, and
// whatever the reader said. A reader that fails without a word has found no file to read: the
// specimen is passed over without a word, as the list may name specimens whose files are gone.
std::unique_ptr<Sample> readSpecimen(const Site& site, const std::string& name,
                                     const IoPorts& ports, Unread& unread) {
  KeptMessages kept(ports.prompter);
  std::string reason;
  std::unique_ptr<Sample> sample =
      SiteSpecimens::LoadSampleFromFile(site, name, {kept, ports.fileOps}, &reason);
  if (sample) {
    // What a reader says of a specimen it reads is the user's to hear as it stands.
    for (const std::string& text : kept.messages) ports.prompter.message(text);
    return sample;
  }
  if (reason.empty() && kept.messages.empty()) return nullptr;
  ++unread.specimens;
  if (!reason.empty())
    unread.lines.push_back("Cannot read " + ScreenText::fromFileText(name) + ": " + reason);
  unread.lines.insert(unread.lines.end(), kept.messages.begin(), kept.messages.end());
  return nullptr;
}

// The one message that names every specimen left out; empty when none was.
std::string leftOutMessage(const Unread& unread) {
  if (unread.specimens == 0) return {};
  std::string text = unread.specimens == 1
                         ? "1 specimen could not be read and is not in the export:"
                         : std::to_string(unread.specimens) +
                               " specimens could not be read and are not in the export:";
  for (const std::string& line : unread.lines) text += Utilities::eof_all + line;
  return text;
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
                std::string& error, std::string& leftOut) {
  error.clear();
  leftOut.clear();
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
  Unread unread;
  const LineSource lines = [&](const std::function<bool(const std::string&)>& put) {
    for (const Site::Row& row : site.rows) {
      std::unique_ptr<Sample> sample = readSpecimen(site, row.name, ports, unread);
      if (!sample) continue;
      if (!writeLines(sample->exportLines(choice.fieldColl, choice.delimiter, site), put))
        return false;
    }
    return true;
  };
  if (!writeFile(file, choice, lines, ports.fileOps, error)) return false;
  leftOut = leftOutMessage(unread);
  return true;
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
