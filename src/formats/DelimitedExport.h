#pragma once
// The delimited-text export of specimen data: a header line of the chosen fields' headings,
// then the specimens' lines as Sample::exportLines gives them, every line ended by "\n". A
// site's export writes every specimen of its list, read afresh from the site's files, and first
// moves an earlier file of the chosen name to the trash; a specimen's export writes its one
// specimen and replaces an earlier file. Neither shows a message: a failure, and the specimens a
// site's export could not read, return the text to show, and a file left half written is
// deleted.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>
#include <vector>

class Sample;
class Site;
struct SiteValues;

namespace DelimitedExport {

// What the export dialog chose: the field keys in the order they were ticked and the delimiter.
struct Choice {
  std::vector<std::string> fieldColl;
  std::string delimiter;
};

// "Couldn't write to selected file named " + the file's name (not its path).
std::string cannotWriteMessage(const std::filesystem::path& file);

// Writes the site's export to file. An existing file goes to the trash first; when it cannot,
// it is kept and nothing is written. A specimen whose file is missing adds no line and no word,
// as the site list may name specimens whose files are gone. A specimen whose data are there but
// cannot be read adds no line either; leftOut is then the one message to show with the written
// file, naming every such specimen with why ("Cannot read " + name + ": " + the reason, or the
// reader's own words), and empty when nothing was left out. Questions a reader asks (the
// bedding of a JRA specimen) go to the ports' prompter as they come. False with the message to
// show in error when the file cannot be created (the message alone) or when trashing, writing
// or closing fails (the message, ": " and the reason).
bool exportSite(const Site& site, const Choice& choice, const std::filesystem::path& file,
                const IoPorts& ports, std::string& error, std::string& leftOut);

// Writes one specimen's export, with the locality values of its site, to file, replacing an
// existing file. Failures as for exportSite.
bool exportSample(const Sample& sample, const SiteValues& site, const Choice& choice,
                  const std::filesystem::path& file, FileOps& ops, std::string& error);

}  // namespace DelimitedExport
