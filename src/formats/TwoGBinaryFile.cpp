// The 2G binary specimen file (.DAT) that a 2G magnetometer's software writes: a header with
// two counted blocks, the specimen's orientation, bedding, fold, declination and comment,
// then one entry per step with its directions in three frames, its moments and the
// instrument's per-axis readings. Numbers are NUL-padded text fields; words and longs are
// little-endian. Only the laboratory's file holds the counted blocks and the other bytes the
// record does not model, so a file is only ever rewritten, never made new.

#include "formats/TwoGBinaryFile.h"

#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/TextCompare.h"
#include "core/TextLines.h"
#include "formats/FieldNumberText.h"
#include "formats/FiniteFields.h"
#include "formats/LittleEndian.h"
#include "formats/LittleEndianReader.h"
#include "formats/SpecimenSave.h"
#include "formats/TwoGOrientation.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Widths of the header fields, in file order.
constexpr std::uint64_t kNameWidth = 9;
constexpr std::uint64_t kVolumeWidth = 5;
constexpr std::uint64_t kFieldDWidth = 18;
constexpr std::uint64_t kCommentWidth = 56;
constexpr std::uint64_t kAzimuthWidth = 5;
constexpr std::uint64_t kCoreDipWidth = 4;
constexpr std::uint64_t kDipDirectionWidth = 5;
constexpr std::uint64_t kBedDipWidth = 4;
constexpr std::uint64_t kFoldStrikeWidth = 5;
constexpr std::uint64_t kFoldDipWidth = 4;
constexpr std::uint64_t kDeclinationWidth = 5;

// The fixed header starts at B = 10 + L1 + L2; offsets below are from B.
constexpr std::uint64_t kFixedHeaderLength = 132;
constexpr std::uint64_t kCoreAzimuthOffset = 96;
constexpr std::uint64_t kOverturnedOffset = 114;

// Step record widths, in record order.
constexpr std::uint64_t kRecordLength = 205;
constexpr std::uint64_t kIdWidth = 8;
constexpr std::uint64_t kDirectionWidth = 6;
constexpr std::uint64_t kMomentWidth = 10;
constexpr std::uint64_t kAxisMomentWidth = 11;
constexpr std::uint64_t kStdErrWidth = 10;
constexpr std::uint64_t kCountWidth = 3;
constexpr std::uint64_t kPercentWidth = 8;
constexpr std::uint64_t kSignalWidth = 8;
constexpr std::uint64_t kFieldEWidth = 3;
constexpr std::uint64_t kTimeWidth = 18;

double number(const std::string& field) {
  return NumberText::val(field);
}

double readNumber(LittleEndianReader& in, std::uint64_t width) {
  return number(in.bytes(width));
}

// The file's name with its first ".DAT" removed, letters compared without regard to case.
std::string nameWithoutDat(const std::string& fileName) {
  constexpr std::string_view dat = ".DAT";
  const std::string_view name = fileName;
  for (std::size_t k = 0; k + dat.size() <= name.size(); ++k)
    if (Utilities::sameText(name.substr(k, dat.size()), dat))
      return fileName.substr(0, k) + fileName.substr(k + dat.size());
  return fileName;
}

// Default number text that keeps its magnitude when its field cuts it.
std::string fieldText(double value, std::uint64_t width) {
  return FieldNumberText::fit(value, NumberText::str(value), static_cast<long long>(width));
}

std::string maskText(double value, const char* mask, std::uint64_t width) {
  return FieldNumberText::fit(value, NumberText::format(value, mask),
                              static_cast<long long>(width));
}

void putField(std::ostream& out, const std::string& text, std::uint64_t width) {
  Utilities::WriteNulls(text, static_cast<long long>(width), out);
}

void readStepRecord(LittleEndianReader& in, demagStep& step) {
  step.id = Utilities::stripNulls(in.bytes(kIdWidth));
  step.coreDec = readNumber(in, kDirectionWidth);
  step.coreInc = readNumber(in, kDirectionWidth);
  step.geoDec = readNumber(in, kDirectionWidth);
  step.geoInc = readNumber(in, kDirectionWidth);
  step.strDec = readNumber(in, kDirectionWidth);
  step.strInc = readNumber(in, kDirectionWidth);
  step.moment = readNumber(in, kMomentWidth);
  step.J = readNumber(in, kMomentWidth);
  step.DATmomentX = readNumber(in, kAxisMomentWidth);
  step.stdErrX = readNumber(in, kStdErrWidth);
  step.DATnx = readNumber(in, kCountWidth);
  step.DATpercentX = readNumber(in, kPercentWidth);
  step.DATmomentY = readNumber(in, kAxisMomentWidth);
  step.stdErrY = readNumber(in, kStdErrWidth);
  step.DATny = readNumber(in, kCountWidth);
  step.DATpercentY = readNumber(in, kPercentWidth);
  step.DATmomentZ = readNumber(in, kAxisMomentWidth);
  step.stdErrZ = readNumber(in, kStdErrWidth);
  step.DATnz = readNumber(in, kCountWidth);
  step.DATpercentZ = readNumber(in, kPercentWidth);
  step.signalnoise = readNumber(in, kSignalWidth);
  step.signaldrift = readNumber(in, kSignalWidth);
  step.signalholder = readNumber(in, kSignalWidth);
  in.skip(kFieldEWidth);
  step.time = in.bytes(kTimeWidth);
}

void writeStepEntry(std::ostream& out, const demagStep& step, std::uint16_t index) {
  static const char* const kDirectionMask = "-###.0";
  static const char* const kMomentMask = "-#.###e+";
  // The index as the laboratory's software stores it: decimal text ended by a NUL, after its
  // length ("1\0" of length 2, "10\0" of length 3).
  const std::string indexText = std::to_string(index) + '\0';
  LittleEndian::writeWord(out, static_cast<std::uint16_t>(indexText.size()));
  out.write(indexText.data(), static_cast<std::streamsize>(indexText.size()));
  LittleEndian::writeWord(out, static_cast<std::uint16_t>(kRecordLength));
  putField(out, step.id, kIdWidth);
  for (double direction :
       {step.coreDec, step.coreInc, step.geoDec, step.geoInc, step.strDec, step.strInc})
    putField(out, maskText(direction, kDirectionMask, kDirectionWidth), kDirectionWidth);
  putField(out, maskText(step.moment, kMomentMask, kMomentWidth), kMomentWidth);
  putField(out, maskText(step.J, kMomentMask, kMomentWidth), kMomentWidth);
  struct Axis {
    double moment, stdErr, count, percent;
  };
  for (const Axis& a : {Axis{step.DATmomentX, step.stdErrX, step.DATnx, step.DATpercentX},
                        Axis{step.DATmomentY, step.stdErrY, step.DATny, step.DATpercentY},
                        Axis{step.DATmomentZ, step.stdErrZ, step.DATnz, step.DATpercentZ}}) {
    putField(out, maskText(a.moment, kMomentMask, kAxisMomentWidth), kAxisMomentWidth);
    putField(out, maskText(a.stdErr, kMomentMask, kStdErrWidth), kStdErrWidth);
    putField(out, fieldText(a.count, kCountWidth), kCountWidth);
    putField(out, fieldText(a.percent, kPercentWidth), kPercentWidth);
  }
  for (double signal : {step.signalnoise, step.signaldrift, step.signalholder})
    putField(out, fieldText(signal, kSignalWidth), kSignalWidth);
  putField(out, "+z", kFieldEWidth);
  putField(out, step.time, kTimeWidth);
}

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// Why a file of this length, whose header ends at headerEnd, gave no step.
std::string noStepReason(std::uint64_t length, std::uint64_t headerEnd) {
  if (length == 0) return "the file is empty.";
  if (length < headerEnd) return "the file ends inside its header (cut short, or no 2G data file).";
  return "the file holds no step.";
}

std::string systemReason() {
  return std::generic_category().message(errno ? errno : EIO);
}

// Opens a file for reading; false with the reason when it cannot be opened.
bool openForReading(const fs::path& file, std::ifstream& in, std::string& error) {
  errno = 0;
  in.open(file, std::ios::binary);
  if (in) return true;
  error = "Could not open " + quoted(file) + ": " + systemReason();
  return false;
}

// Replaces the working copy's content with the new version.
bool writeBytes(const fs::path& file, const std::string& bytes, std::string& error) {
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = systemReason();
    return false;
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = systemReason();
    return false;
  }
  return true;
}

// Builds the new version of a 2G file from the header of the existing one and the record,
// element by element. After each header element the two positions must agree; they part only
// when the existing file ends before its header does. Then the message is shown once and
// nothing is built.
class HeaderCopier {
 public:
  HeaderCopier(LittleEndianReader& in, std::ostringstream& out, Prompter& prompter)
      : in_(in), out_(out), prompter_(prompter) {}

  // Each returns false once the two positions have parted.
  bool copyWord(std::uint16_t* value = nullptr) {
    const std::uint16_t w = in_.word();
    if (value) *value = w;
    LittleEndian::writeWord(out_, w);
    return inStep();
  }
  bool copyLong() {
    LittleEndian::writeLong(out_, in_.long32());
    return inStep();
  }
  bool copyBytes(std::uint64_t count) {
    // Missing bytes are written as NULs so the new version keeps its layout; a short file
    // shows up as parted positions.
    putField(out_, in_.bytes(count), static_cast<long long>(count));
    return inStep();
  }
  bool word(std::uint16_t value) {
    in_.skip(2);
    LittleEndian::writeWord(out_, value);
    return inStep();
  }
  bool long32(std::int32_t value) {
    in_.skip(4);
    LittleEndian::writeLong(out_, value);
    return inStep();
  }
  bool text(const std::string& value, std::uint64_t width, bool check = true) {
    in_.skip(width);
    putField(out_, value, width);
    return !check || inStep();
  }

 private:
  bool inStep() {
    const auto inAt = in_.position();
    const auto outAt = static_cast<std::uint64_t>(static_cast<std::streamoff>(out_.tellp()));
    if (inAt == outAt) return true;
    prompter_.message("MISMATCH in at " + std::to_string(inAt) + " and out at " +
                      std::to_string(outAt));
    return false;
  }

  LittleEndianReader& in_;
  std::ostringstream& out_;
  Prompter& prompter_;
};

// Where the parts of an existing file lie, found by walking it without reading past its end.
struct TwoGLayout {
  std::uint64_t stepCountAt = 0;
  std::uint64_t fixedHeaderAt = 0;  // B
  bool headerComplete = false;
  bool entriesComplete = true;              // false when the file ends inside an entry
  std::vector<std::uint64_t> recordStarts;  // the step record of each complete entry
};

std::uint16_t wordAt(const std::string& bytes, std::uint64_t at) {
  return LittleEndian::word(static_cast<unsigned char>(bytes[at]),
                            static_cast<unsigned char>(bytes[at + 1]));
}

std::int32_t longAt(const std::string& bytes, std::uint64_t at) {
  auto b = [&](std::uint64_t k) { return static_cast<unsigned char>(bytes[at + k]); };
  return LittleEndian::long32(b(0), b(1), b(2), b(3));
}

TwoGLayout layoutOf(const std::string& bytes) {
  TwoGLayout layout;
  const std::uint64_t length = bytes.size();
  if (length < 2) return layout;
  const std::uint64_t l1 = wordAt(bytes, 0);
  layout.stepCountAt = 4 + l1;
  if (length < 8 + l1) return layout;
  const std::uint64_t l2 = wordAt(bytes, 6 + l1);
  layout.fixedHeaderAt = 10 + l1 + l2;
  if (length < layout.fixedHeaderAt + kFixedHeaderLength) return layout;
  layout.headerComplete = true;
  std::uint64_t at = layout.fixedHeaderAt + kFixedHeaderLength;
  while (at < length) {
    if (length - at < 2) {
      layout.entriesComplete = false;
      break;
    }
    const std::uint64_t record = at + 2 + wordAt(bytes, at) + 2;
    if (record > length || length - record < kRecordLength) {
      layout.entriesComplete = false;
      break;
    }
    layout.recordStarts.push_back(record);
    at = record + kRecordLength;
  }
  return layout;
}

// Writes a field into the file's bytes in place.
void patch(std::string& bytes, std::uint64_t at, const std::string& text, std::uint64_t width) {
  std::ostringstream field;
  putField(field, text, width);
  bytes.replace(at, width, field.str());
}

void patchWord(std::string& bytes, std::uint64_t at, std::uint16_t value) {
  bytes.replace(at, 2, LittleEndian::wordBytes(value));
}

std::string orientationProblem(const Sample& s) {
  return FiniteFields::problem({{"core-plate strike", static_cast<double>(s.plateStr)},
                                {"core-plate dip", static_cast<double>(s.plateDip)},
                                {"bedding strike", s.bedStr},
                                {"bedding dip", s.bedDip}});
}

// The first value save2G would write that is not finite.
std::string recordProblem(const Sample& s, const std::vector<const demagStep*>& steps) {
  std::string problem = FiniteFields::problem({{"volume", static_cast<double>(s.volume)}});
  if (problem.empty()) problem = orientationProblem(s);
  if (problem.empty())
    problem = FiniteFields::problem(
        {{"fold strike", s.foldstr}, {"fold dip", s.folddip}, {"declination", s.magdec}});
  for (const demagStep* step : steps) {
    if (!problem.empty()) break;
    problem = FiniteFields::stepDirectionProblem(*step);
    if (problem.empty())
      problem = FiniteFields::ofStep(FiniteFields::problem({{"moment", step->moment},
                                                            {"J", step->J},
                                                            {"X moment", step->DATmomentX},
                                                            {"X standard error", step->stdErrX},
                                                            {"X count", step->DATnx},
                                                            {"X percent", step->DATpercentX},
                                                            {"Y moment", step->DATmomentY},
                                                            {"Y standard error", step->stdErrY},
                                                            {"Y count", step->DATny},
                                                            {"Y percent", step->DATpercentY},
                                                            {"Z moment", step->DATmomentZ},
                                                            {"Z standard error", step->stdErrZ},
                                                            {"Z count", step->DATnz},
                                                            {"Z percent", step->DATpercentZ},
                                                            {"noise", step->signalnoise},
                                                            {"drift", step->signaldrift},
                                                            {"holder", step->signalholder}}),
                                     *step);
  }
  return problem;
}

std::string refusal(const fs::path& file, const std::string& problem) {
  return "Could not save " + quoted(file) + ": " + problem + ". Nothing was written.";
}

}  // namespace

namespace TwoGBinaryFile {

// Nothing of this reader asks the user anything: the ports stay unused.
bool load2Gbinary(Sample& sample, const fs::path& file, const IoPorts&, std::string* error) {
  if (error) error->clear();
  std::error_code ec;
  if (file.empty() || !fs::exists(file, ec) || fs::is_directory(file, ec)) return false;

  std::uint64_t headerEnd = 0;
  std::uint64_t length = 0;
  try {
    std::ifstream stream;
    std::string reason;
    if (!openForReading(file, stream, reason)) {
      if (error) *error = reason;
      return false;
    }
    LittleEndianReader in(stream);

    // Counted blocks, word A, the step count and word B: carried, never read.
    const std::uint64_t l1 = in.word();
    in.skip(l1);
    in.skip(4);
    const std::uint64_t l2 = in.word();
    in.skip(l2);
    in.skip(2);
    // The header's length as its counted blocks give it.
    headerEnd = 10 + l1 + l2 + kFixedHeaderLength;
    length = in.length();

    in.skip(kNameWidth);  // the name comes from the file's own name
    sample.fullname = nameWithoutDat(file.filename().string());

    sample.volume = static_cast<float>(readNumber(in, kVolumeWidth));
    const std::int32_t massFlag = in.long32();
    in.skip(4);  // long C
    if (massFlag == 0) {
      sample.mass = static_cast<double>(sample.volume);
      sample.volume = static_cast<float>(sample.mass / 2.45);
    }

    in.skip(kFieldDWidth);
    sample.comment = in.bytes(kCommentWidth);

    sample.plateStr = TwoGOrientation::plateStrike(readNumber(in, kAzimuthWidth));
    sample.plateDip = TwoGOrientation::plateDip(readNumber(in, kCoreDipWidth));
    const double dipDirection = readNumber(in, kDipDirectionWidth);
    const double dip = readNumber(in, kBedDipWidth);
    const bool overturned = in.long32() != 0;
    const TwoGOrientation::Bedding bed = TwoGOrientation::bedding(dipDirection, dip, overturned);
    sample.bedStr = bed.strike;
    sample.bedDip = bed.dip;

    sample.foldstr = readNumber(in, kFoldStrikeWidth);
    sample.folddip = readNumber(in, kFoldDipWidth);
    sample.magdec = readNumber(in, kDeclinationWidth);

    // Entries run to the end of the file, whatever the step count says; the step index is
    // skipped by its stored length (text of two or three bytes in the laboratory's files).
    sample.numSteps = 0;
    sample.measure.assign(1, nullptr);  // numSteps must index the origin step in measure
    while (!in.atEnd()) {
      auto step = std::make_shared<demagStep>();
      ++sample.numSteps;
      in.skip(in.word());
      in.skip(2);  // record length
      readStepRecord(in, *step);
      step->rebuildText();
      step->On = 1;
      sample.measure.push_back(std::move(step));
    }
  } catch (const std::exception& e) {
    if (error) *error = "Could not read " + quoted(file) + ": " + e.what();
    return false;
  }

  if (sample.numSteps == 0) {
    // A file that is there but gives no step says why, as the text readers do.
    if (error) *error = noStepReason(length, headerEnd);
    return false;
  }
  ++sample.numSteps;
  sample.measure.push_back(sample.addOrigin());
  return true;
}

bool save2G(const Sample& sample, const fs::path& file, const IoPorts& ports, std::string& error) {
  error.clear();
  if (error = unsavablePath(file); !error.empty()) return false;
  const long long last = sample.heldUpTo(sample.numSteps - 1);
  std::vector<const demagStep*> steps;
  for (long long n = 1; n <= last; ++n)
    if (sample.measure[static_cast<std::size_t>(n)])
      steps.push_back(sample.measure[static_cast<std::size_t>(n)].get());
  if (const std::string problem = recordProblem(sample, steps); !problem.empty()) {
    error = refusal(file, problem);
    return false;
  }

  std::ostringstream out;
  try {
    std::ifstream stream;
    if (!openForReading(file, stream, error)) return false;
    LittleEndianReader in(stream);
    HeaderCopier w(in, out, ports.prompter);

    std::uint16_t l1 = 0;
    std::uint16_t l2 = 0;
    if (!w.copyWord(&l1) || !w.copyBytes(l1) || !w.copyWord() ||
        !w.word(static_cast<std::uint16_t>(steps.size())) || !w.copyWord(&l2) || !w.copyBytes(l2) ||
        !w.copyWord())
      return false;
    const std::uint64_t fixedHeader = 10 + static_cast<std::uint64_t>(l1) + l2;

    if (!w.text(sample.fullname + ".DAT", kNameWidth) ||
        !w.text(fieldText(FieldNumberText::widened(sample.volume), kVolumeWidth), kVolumeWidth) ||
        !w.long32(1) || !w.long32(0) || !w.copyBytes(kFieldDWidth) ||
        !w.text(sample.comment, kCommentWidth))
      return false;

    // The flag lies after the bedding fields it governs: read it ahead.
    const bool overturned = in.long32At(fixedHeader + kOverturnedOffset) != 0;
    const TwoGOrientation::FileBedding bed =
        TwoGOrientation::fileBedding(sample.bedStr, sample.bedDip, overturned);
    if (!w.text(fieldText(TwoGOrientation::coreAzimuth(sample.plateStr), kAzimuthWidth),
                kAzimuthWidth) ||
        !w.text(fieldText(TwoGOrientation::coreDip(sample.plateDip), kCoreDipWidth),
                kCoreDipWidth) ||
        !w.text(fieldText(bed.dipDirection, kDipDirectionWidth), kDipDirectionWidth) ||
        !w.text(fieldText(bed.dip, kBedDipWidth), kBedDipWidth) || !w.copyLong())
      return false;
    // Fold strike, fold dip and declination are checked as one element.
    w.text(fieldText(sample.foldstr, kFoldStrikeWidth), kFoldStrikeWidth, false);
    w.text(fieldText(sample.folddip, kFoldDipWidth), kFoldDipWidth, false);
    if (!w.text(fieldText(sample.magdec, kDeclinationWidth), kDeclinationWidth)) return false;

    std::uint16_t index = 0;
    for (const demagStep* step : steps) writeStepEntry(out, *step, ++index);
  } catch (const std::exception& e) {
    error = "Could not save " + quoted(file) + ": " + e.what();
    return false;
  }

  const std::string bytes = out.str();
  return saveSpecimenFile(
      file,
      [&bytes](const fs::path& workingCopy, std::string& reason) {
        return writeBytes(workingCopy, bytes, reason);
      },
      ports.fileOps, error);
}

bool save2Gnew(const Sample& revised, const fs::path& file, const IoPorts& ports,
               std::string& error) {
  error.clear();
  if (error = unsavablePath(file); !error.empty()) return false;
  std::string problem = orientationProblem(revised);
  for (long long n = 1; n <= revised.heldUpTo(revised.numSteps - 1) && problem.empty(); ++n)
    if (revised.measure[static_cast<std::size_t>(n)])
      problem = FiniteFields::stepDirectionProblem(*revised.measure[static_cast<std::size_t>(n)]);
  if (!problem.empty()) {
    error = refusal(file, problem);
    return false;
  }

  std::string bytes;
  try {
    std::ifstream stream;
    if (!openForReading(file, stream, error)) return false;
    LittleEndianReader in(stream);
    bytes = in.bytes(in.length());
  } catch (const std::exception& e) {
    error = "Could not read " + quoted(file) + ": " + e.what();
    return false;
  }

  // Steps pair with entries by position, so the file must hold exactly one complete entry per
  // revised step; anything else would write a count that disagrees with the entries.
  const std::string name = file.filename().string();
  const TwoGLayout layout = layoutOf(bytes);
  auto refuse = [&name, &ports](const std::string& why) {
    ports.prompter.message("The orientation of " + name + " was not saved: " + why);
    return false;
  };
  if (!layout.headerComplete) return refuse("the file ends inside its header.");
  if (!layout.entriesComplete) return refuse("the file ends inside a step entry.");
  const long long steps = std::max(0LL, revised.numSteps - 1);
  long long held = 0;
  for (long long n = 1; n <= revised.heldUpTo(steps); ++n)
    if (revised.measure[static_cast<std::size_t>(n)]) ++held;
  if (held != steps || static_cast<long long>(layout.recordStarts.size()) != steps)
    return refuse("the file holds " + std::to_string(layout.recordStarts.size()) +
                  " steps and the specimen " + std::to_string(held) + ".");

  try {
    patchWord(bytes, layout.stepCountAt, static_cast<std::uint16_t>(steps));
    const std::uint64_t at = layout.fixedHeaderAt + kCoreAzimuthOffset;
    const bool overturned = longAt(bytes, layout.fixedHeaderAt + kOverturnedOffset) != 0;
    const TwoGOrientation::FileBedding bed =
        TwoGOrientation::fileBedding(revised.bedStr, revised.bedDip, overturned);
    patch(bytes, at, fieldText(TwoGOrientation::coreAzimuth(revised.plateStr), kAzimuthWidth),
          kAzimuthWidth);
    patch(bytes, at + kAzimuthWidth,
          fieldText(TwoGOrientation::coreDip(revised.plateDip), kCoreDipWidth), kCoreDipWidth);
    patch(bytes, at + kAzimuthWidth + kCoreDipWidth,
          fieldText(bed.dipDirection, kDipDirectionWidth), kDipDirectionWidth);
    patch(bytes, at + kAzimuthWidth + kCoreDipWidth + kDipDirectionWidth,
          fieldText(bed.dip, kBedDipWidth), kBedDipWidth);

    for (std::size_t k = 0; k < layout.recordStarts.size(); ++k) {
      const demagStep& step = *revised.measure[k + 1];
      std::uint64_t field = layout.recordStarts[k] + kIdWidth;
      for (double direction :
           {step.coreDec, step.coreInc, step.geoDec, step.geoInc, step.strDec, step.strInc}) {
        patch(bytes, field, fieldText(direction, kDirectionWidth), kDirectionWidth);
        field += kDirectionWidth;
      }
    }
  } catch (const std::exception& e) {
    error = "Could not save " + quoted(file) + ": " + e.what();
    return false;
  }

  return saveSpecimenFile(
      file,
      [&bytes](const fs::path& workingCopy, std::string& reason) {
        return writeBytes(workingCopy, bytes, reason);
      },
      ports.fileOps, error);
}

}  // namespace TwoGBinaryFile
