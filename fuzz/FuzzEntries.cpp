/*
 * Turns the bytes of one fuzz input into the files, lines or clipboard text a reader expects, runs
 * that reader and, in most targets, runs the matching writer once the read succeeds. Inputs that
 * stand for several files are cut at kFileSeparator by splitFiles, and writeNamedParts lets each
 * later part name its own file through fileNameOf. Every file-backed target first calls
 * freshFolder, which empties the one temporary folder of the process so that nothing from an
 * earlier input remains. Each target then builds a Ports bundle of the test fakes, whose file
 * operations use a trash folder inside that folder. targets maps each name to its entry, and find
 * looks one up.
 */
#include "FuzzEntries.h"

#include "core/FitList.h"
#include "core/IoPorts.h"
#include "core/LSQStep.h"
#include "core/MeansList.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "core/StepClipboard.h"
#include "core/TextInputStream.h"
#include "core/TextLines.h"
#include "core/VellPrefs.h"
#include "core/demagStep.h"
#include "core/meanDirection.h"
#include "formats/AppFile.h"
#include "formats/AppSite.h"
#include "formats/CitFile.h"
#include "formats/DelimitedText.h"
#include "formats/GilFile.h"
#include "formats/GilSite.h"
#include "formats/JraFile.h"
#include "formats/JraSite.h"
#include "formats/LsqFile.h"
#include "formats/MeanText.h"
#include "formats/MeansFile.h"
#include "formats/PrefsFile.h"
#include "formats/SamFile.h"
#include "formats/SiteLevels.h"
#include "formats/SiteType.h"
#include "formats/TwoGBinaryFile.h"
#include "formats/TwoGSite.h"
#include "support/FileOpsFake.h"
#include "support/PrompterFake.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace FuzzEntries {

// Each separator found ends one part, and the search resumes after it. The remainder after the
// last separator is always pushed, so an input with no separator yields one part, and "A#@@#"
// yields "A" and an empty part. The views point into the caller's bytes and are only valid while
// those bytes live.
std::vector<std::string_view> splitFiles(std::string_view bytes) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = bytes.find(kFileSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(bytes.substr(0, at));
    bytes.remove_prefix(at + kFileSeparator.size());
  }
  parts.push_back(bytes);
  return parts;
}

std::string fileNameOf(std::string_view part, std::string_view& content,
                       const std::string& fallback) {
  // With no newline the whole part is the name line and content is empty; otherwise content starts
  // just after the first '\n', e.g. "a.txt\nxyz" gives the name "a.txt" and the content "xyz".
  const std::size_t end = part.find('\n');
  const std::string_view first = part.substr(0, end);
  content = end == std::string_view::npos ? std::string_view() : part.substr(end + 1);
  std::string name;
  // Characters outside the allowed set are dropped, not rejected, and kept characters past the
  // 32nd are ignored, e.g. "../x" becomes "..x".
  for (char c : first) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '_' || c == ' ';
    if (safe && name.size() < 32) name += c;
  }
  // "trash" is refused because that name is the trash folder that Ports hands to the file
  // operations.
  if (name.empty() || name == "." || name == ".." || name == "trash") return fallback;
  return name;
}

namespace {

// The folder of this process's input files, emptied before each input and removed when the
// process ends. Its "trash" folder plays the desktop's trash.
class WorkFolder {
 public:
  // mkdtemp fills in the trailing XXXXXX in place, so it must be given the string's own writable
  // buffer; if no folder can be made, it throws.
  WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "vellacor-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  // The error_code overload keeps remove_all from throwing out of a destructor at process exit.
  ~WorkFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// This function-local static is created on first use and deleted by its destructor when the
// process ends, so every input of a run shares one folder.
const fs::path& workFolder() {
  static const WorkFolder folder;
  return folder.path();
}

// Removes every entry, the trash folder included, and ignores errors; it always returns the same
// path as workFolder.
const fs::path& freshFolder() {
  const fs::path& folder = workFolder();
  std::error_code ignored;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ignored))
    fs::remove_all(e.path(), ignored);
  return folder;
}

// Binary mode with truncation writes the bytes unchanged, NULs and '\r' included, over any earlier
// content.
void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The user cancels every question; the desktop has a trash.
struct Ports {
  // Members are built in declaration order, so io gets prompter and fileOps only after both exist;
  // moving io above them would hand it references to unbuilt members.
  PrompterFake prompter;
  FileOpsFake fileOps{workFolder() / "trash"};
  IoPorts io{prompter, fileOps};
};

// Readers of a file of many specimens are run for the first few names the site reader lists
// and for one name the file does not hold.
constexpr std::size_t kNamesTried = 4;

// Returns up to kNamesTried names in row order, plus one name the file lacks. Ten rows give five
// names; an empty site gives only "NOT THERE".
std::vector<std::string> specimenNames(const Site& site) {
  std::vector<std::string> names;
  for (const Site::Row& row : site.rows) {
    if (names.size() == kNamesTried) break;
    names.push_back(row.name);
  }
  names.push_back("NOT THERE");
  return names;
}

void numberText(std::string_view bytes) {
  (void)NumberText::val(bytes);
}

void textLines(std::string_view bytes) {
  // Reads until the stream reports its end, then makes one more call so that reading past the end
  // is also exercised.
  TextInputStream stream = TextInputStream::fromText(std::string(bytes));
  while (!stream.atEnd()) (void)Utilities::InputTextDataLine(&stream);
  (void)Utilities::InputTextDataLine(&stream);
}

// Each raw line is parsed into a step and turned back into text, and it is also checked as a
// clipboard step line.
void stepLine(std::string_view bytes) {
  TextInputStream stream = TextInputStream::fromText(std::string(bytes));
  while (!stream.atEnd()) {
    const std::string line = stream.readLine();
    demagStep step;
    step.text = line;
    step.rebuildStep();
    step.rebuildText();
    (void)step.text.str();
    (void)StepClipboard::isStepLine(line);
  }
}

// The writer runs only after a successful load, and it writes back over the same file.
void citSpecimen(std::string_view bytes) {
  const fs::path file = freshFolder() / "SPEC1";
  writeFile(file, bytes);
  Ports ports;
  Sample sample;
  std::string error;
  if (CitFile::load(sample, file, ports.io, &error))
    CitFile::saveCIT(sample, file, ports.io, error);
}

// Both save formats write to the same path, so the second one overwrites what the first wrote.
void twoGSpecimen(std::string_view bytes) {
  const fs::path file = freshFolder() / "SPEC1.DAT";
  writeFile(file, bytes);
  Ports ports;
  Sample sample;
  std::string error;
  if (TwoGBinaryFile::load2Gbinary(sample, file, ports.io, &error)) {
    TwoGBinaryFile::save2G(sample, file, ports.io, error);
    TwoGBinaryFile::save2Gnew(sample, file, ports.io, error);
  }
}

// The saved flag limits saving to the first specimen that loads; names after that save are read
// from the file as it was rewritten.
void appSpecimen(std::string_view bytes) {
  const fs::path file = freshFolder() / "SITE.APP";
  writeFile(file, bytes);
  Ports ports;
  Site site;
  AppSite::LoadAppSiteFromFile(site, file, ports.io);
  bool saved = false;
  for (const std::string& name : specimenNames(site)) {
    Sample sample;
    std::string error;
    if (AppFile::loadAPP(sample, file, name, ports.io, &error) && !saved)
      saved = AppFile::SaveAPP(sample, file, ports.io, error);
  }
}

// parts[0] always exists because splitFiles returns at least one part. An optional second part
// becomes the companion file beside the site file.
void jraSpecimen(std::string_view bytes) {
  const fs::path& folder = freshFolder();
  const std::vector<std::string_view> parts = splitFiles(bytes);
  const fs::path file = folder / "SITE.JRA";
  writeFile(file, parts[0]);
  if (parts.size() > 1) writeFile(folder / "SITE.JRAstrike", parts[1]);
  Ports ports;
  Site site;
  JraSite::LoadJRAsiteFromFile(site, file, ports.io);
  bool saved = false;
  for (const std::string& name : specimenNames(site)) {
    Sample sample;
    std::string error;
    if (JraFile::loadMultiJRA(sample, file, name, ports.io, &error) && !saved)
      saved = JraFile::SaveJRA(sample, file, ports.io, error);
  }
}

// This target only loads each listed name; no writer runs.
void gilSpecimen(std::string_view bytes) {
  const fs::path file = freshFolder() / "SITE.GIL";
  writeFile(file, bytes);
  Ports ports;
  Site site;
  GilSite::LoadGILsiteFromFile(site, file, ports.io);
  for (const std::string& name : specimenNames(site)) {
    Sample sample;
    GilFile::loadGIL(sample, file, name, ports.io);
  }
}

// The first part as the named file, every later part as a file named by its first line.
fs::path writeNamedParts(std::string_view bytes, const std::string& firstName) {
  const fs::path& folder = freshFolder();
  const std::vector<std::string_view> parts = splitFiles(bytes);
  const fs::path first = folder / firstName;
  writeFile(first, parts[0]);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    std::string_view content;
    const std::string name = fileNameOf(parts[k], content, "F" + std::to_string(k));
    if (name != firstName) writeFile(folder / name, content);
  }
  return first;
}

void samSite(std::string_view bytes) {
  // The writer runs only when the site file loads.
  const fs::path file = writeNamedParts(bytes, "SITE.SAM");
  Ports ports;
  Site site;
  std::string error;
  if (SamFile::LoadSiteFromFile(site, file, ports.io, &error))
    SamFile::WriteSAM(site, ports.io, error);
}

// The site kind is asked of the folder as a whole and then of every entry in it.
void siteType(std::string_view bytes) {
  const fs::path file = writeNamedParts(bytes, "SITE.SAM");
  (void)SiteType::siteType(file.parent_path());
  for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path()))
    (void)SiteType::siteType(e.path());
}

// A site file, of whichever kind its tag names, and the files of its folder: every specimen of
// the site list read afresh and its steps filed into levels, as the locality window does.
void siteLevels(std::string_view bytes) {
  // A failed load ends the input before any level is collected.
  const fs::path file = writeNamedParts(bytes, "SITE.SAM");
  Ports ports;
  Site site;
  if (!SamFile::LoadSiteFromFile(site, file, ports.io)) return;
  const SiteLevels::Collection collected = SiteLevels::LoadSite(site, ports.io);
  // Every level holds at least the step it was made from; the window plots each one.
  for (std::size_t k = 1; k < collected.Steps.size(); ++k) {
    const LocDemagLevel& level = collected.Steps[k];
    if (level.SampleSteps.size() < 2) std::abort();
    for (std::size_t i = 1; i < level.SampleSteps.size(); ++i)
      if (!level.SampleSteps[i]) std::abort();
  }
}

void appSite(std::string_view bytes) {
  const fs::path file = freshFolder() / "SITE.APP";
  writeFile(file, bytes);
  Ports ports;
  Site site;
  AppSite::LoadAppSiteFromFile(site, file, ports.io);
}

void jraSite(std::string_view bytes) {
  const fs::path& folder = freshFolder();
  const std::vector<std::string_view> parts = splitFiles(bytes);
  const fs::path file = folder / "SITE.JRA";
  writeFile(file, parts[0]);
  // The companion is named by JraSite::infoFileOf, so the site reader finds it wherever that name
  // points.
  if (parts.size() > 1) writeFile(JraSite::infoFileOf(file), parts[1]);
  Ports ports;
  Site site;
  JraSite::LoadJRAsiteFromFile(site, file, ports.io);
}

void gilSite(std::string_view bytes) {
  const fs::path file = freshFolder() / "SITE.GIL";
  writeFile(file, bytes);
  Ports ports;
  Site site;
  GilSite::LoadGILsiteFromFile(site, file, ports.io);
}

// Every part a .DAT file of one folder.
void twoGSite(std::string_view bytes) {
  // Part k is written as SP(k+1).DAT, so three parts give SP1.DAT to SP3.DAT. SP1.DAT always
  // exists, and the loader starts from it.
  const fs::path& folder = freshFolder();
  const std::vector<std::string_view> parts = splitFiles(bytes);
  for (std::size_t k = 0; k < parts.size(); ++k)
    writeFile(folder / ("SP" + std::to_string(k + 1) + ".DAT"), parts[k]);
  Ports ports;
  Site site;
  TwoGSite::Load2GSite(site, folder / "SP1.DAT", ports.io);
}

// Delimited text imported as a site: the file, then what the user types when its delimiter
// cannot be told from it. The detection and the header split count fields by one rule.
void delimitedText(std::string_view bytes) {
  const std::vector<std::string_view> parts = splitFiles(bytes);
  const fs::path file = freshFolder() / "SITE.TXT";
  writeFile(file, parts[0]);
  std::string delimiter, error;
  // A failed detection ends the input. An empty delimiter means detection could not decide, so the
  // second part is used as the typed delimiter; without a non-empty second part the input ends.
  if (!DelimitedText::findDelimiter(file, delimiter, error)) return;
  if (delimiter.empty()) {
    if (parts.size() < 2 || parts[1].empty()) return;
    delimiter = parts[1];
  }
  std::vector<std::string> header;
  if (!DelimitedText::readHeader(file, delimiter, header, error)) return;
  std::string joined;
  std::vector<int> chosen;
  std::vector<std::string> captions;
  // Joins the header back with the delimiter and checks that fieldCount recovers the same number
  // of fields. For example, {"a","b"} with "," gives "a,b", which must count as 2. Captions are
  // numbered from 1.
  for (std::size_t k = 0; k < header.size(); ++k) {
    if (k > 0) joined += delimiter;
    joined += header[k];
    chosen.push_back(DelimitedText::guessField(header[k]));
    captions.push_back(DelimitedText::caption(static_cast<long long>(k) + 1, header[k]));
  }
  if (DelimitedText::fieldCount(joined, delimiter) != static_cast<long long>(header.size()))
    std::abort();
  (void)DelimitedText::mappingOf(chosen, captions);
}

void lsqStep(std::string_view bytes) {
  TextInputStream stream = TextInputStream::fromText(std::string(bytes));
  while (!stream.atEnd()) {
    LSQStep fit = LSQStep::fromLine(stream.nextLine());
    fit.rebuildText();
  }
}

// A site that is always found, with levels and a position.
class Host : public LsqFile::LoadHost {
 public:
  bool mySAMwindow() override { return true; }
  // Using the name length as the level gives names of different lengths different levels, e.g.
  // "S12" gets 3.
  double StratLevelOf(const std::string& specimen) override {
    return static_cast<double>(specimen.size());
  }
  double latitude() override { return 45.5; }
  double longitude() override { return -120.25; }
  void progress(const std::string&) override {}
};

void lsqFile(std::string_view bytes) {
  const fs::path file = writeNamedParts(bytes, "SITE.LSQ");
  Ports ports;
  Host host;
  FitList list;
  // Saving runs only when the read reports ok.
  const LsqFile::LoadResult read = LsqFile::LoadLSQFromFile(list, file, host, ports.io);
  std::string error;
  if (read.ok) LsqFile::SaveFile(list, file, ports.io, error);
}

void meanText(std::string_view bytes) {
  TextInputStream stream = TextInputStream::fromText(std::string(bytes));
  // The first three lines are loaded as a three-line mean, and separately the whole input is
  // loaded as a one-line mean.
  const std::string line1 = stream.readLine();
  const std::string line2 = stream.readLine();
  const std::string line3 = stream.readLine();
  meanDirection mean;
  if (MeanText::loadTextLines(mean, line1, line2, line3)) (void)MeanText::lines(mean);
  meanDirection whole;
  if (MeanText::loadTextLine(whole, bytes)) (void)MeanText::textLines(whole);
}

void meansFile(std::string_view bytes) {
  const fs::path file = freshFolder() / "Means 1";
  writeFile(file, bytes);
  Ports ports;
  MeansList list;
  std::string error;
  if (MeansFile::LoadFromFile(list, file, error)) {
    // The first mean is selected only when the list has one, so selectedMeans has something to
    // return.
    if (!list.empty()) list.setSelected(0, true);
    (void)MeansFile::selectedMeans(list);
    MeansFile::saveFile(list, file, ports.io, error);
  }
}

void meansClipboard(std::string_view bytes) {
  MeansList list;
  (void)MeansFile::canPaste(bytes);
  // The copy and selection run only after a successful paste.
  if (MeansFile::paste(list, bytes)) {
    list.setSelected(0, true);
    (void)MeansFile::copy(list);
    (void)MeansFile::selectedMeans(list);
  }
}

// A specimen of three steps to paste into.
Sample receiving() {
  // Slot 0 of measure is null, steps 1 to 3 follow (step 2 gets id "AF 20", dec 20 and inc 10),
  // and the origin is appended as slot 4, which gives numSteps 4.
  Sample s;
  s.fullname = "S1";
  s.plateStr = 30;
  s.plateDip = 60;
  s.bedStr = 45;
  s.bedDip = 20;
  s.magdec = 12.5;
  s.measure.assign(1, nullptr);
  for (int k = 1; k <= 3; ++k) {
    auto step = std::make_shared<demagStep>();
    step->id = "AF " + std::to_string(10 * k);
    step->geoDec = 10.0 * k;
    step->geoInc = 5.0 * k;
    step->moment = 1e-3;
    step->On = 1;
    step->rebuildText();
    s.measure.push_back(std::move(step));
  }
  s.measure.push_back(s.addOrigin());
  s.numSteps = 4;
  return s;
}

void stepPaste(std::string_view bytes) {
  const std::string text = StepClipboard::fromClipboard(bytes);
  if (!StepClipboard::canPaste(text)) return;
  // Each flag pastes into a fresh specimen, so the two runs do not see each other's steps.
  for (bool twoG : {false, true}) {
    Sample into = receiving();
    StepClipboard::paste(into, text, twoG);
    // The index runs from 1 to numSteps because slot 0 holds no step.
    for (long long n = 1; n <= into.numSteps; ++n)
      into.measure[static_cast<std::size_t>(n)]->On = 2;
    (void)StepClipboard::toClipboard(StepClipboard::copySelected(into, twoG).text);
  }
}

void prefsFile(std::string_view bytes) {
  const fs::path& folder = freshFolder();
  // The file gets the name PrefsFile::fileName, but Save is given the folder, not the file.
  const fs::path file = folder / PrefsFile::fileName;
  writeFile(file, bytes);
  Ports ports;
  VellPrefs prefs;
  if (PrefsFile::Load(prefs, file, ports.io)) PrefsFile::Save(prefs, folder, ports.io);
}

}  // namespace

// The table is built once; its names are the strings that find matches.
const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"number_text", numberText},
      {"text_lines", textLines},
      {"step_line", stepLine},
      {"cit_specimen", citSpecimen},
      {"twog_specimen", twoGSpecimen},
      {"app_specimen", appSpecimen},
      {"jra_specimen", jraSpecimen},
      {"gil_specimen", gilSpecimen},
      {"sam_site", samSite},
      {"site_type", siteType},
      {"app_site", appSite},
      {"jra_site", jraSite},
      {"gil_site", gilSite},
      {"twog_site", twoGSite},
      {"site_levels", siteLevels},
      {"delimited_text", delimitedText},
      {"lsq_step", lsqStep},
      {"lsq_file", lsqFile},
      {"mean_text", meanText},
      {"means_file", meansFile},
      {"means_clipboard", meansClipboard},
      {"step_paste", stepPaste},
      {"prefs_file", prefsFile},
  };
  return all;
}

// A linear search for an exact name match; unknown names give nullptr.
Entry find(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return t.entry;
  return nullptr;
}

}  // namespace FuzzEntries
