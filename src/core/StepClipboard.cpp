#include "core/StepClipboard.h"

#include "core/Angles.h"
#include "core/FixedColumns.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/TiltAndPoles.h"

#include <optional>
#include <vector>

namespace {

using FixedColumns::mid;

constexpr std::size_t kTimeLength = 18;  // a 2G record's time field

// The pieces of the text between line ends; the last one is what follows the last line end.
std::vector<std::string> pieces(std::string_view text) {
  std::vector<std::string> out;
  const std::string& end = Utilities::eof_all;
  std::size_t from = 0;
  for (std::size_t at = text.find(end); at != std::string_view::npos; at = text.find(end, from)) {
    out.emplace_back(text.substr(from, at - from));
    from = at + end.size();
  }
  out.emplace_back(text.substr(from));
  return out;
}

bool exponentAt(std::string_view line, long long column) {
  const std::string two = mid(line, column, 2);
  return two.size() == 2 && (two[0] == 'E' || two[0] == 'e') && (two[1] == '-' || two[1] == '+');
}

bool blankAt(std::string_view line, long long column) {
  const std::string c = mid(line, column, 1);
  return c.empty() || c[0] == ' ';
}

// The number at the start of an item of the extension, 0 when there is none.
double item(const std::string& text) {
  return NumberText::val(text);
}

// What a line holds after its 84 columns, its leading blanks removed, and the first thirteen
// items of that text split at every blank (two blanks in a row make an empty item); fewer when
// the text ends first.
struct Tail {
  std::string text;
  std::vector<std::string> items;
};

Tail tailOf(const std::string& line) {
  Tail tail{FixedColumns::from(line, 85), {}};
  const std::size_t first = tail.text.find_first_not_of(' ');
  tail.text.erase(0, first == std::string::npos ? tail.text.size() : first);
  std::size_t from = 0;
  while (!tail.text.empty() && tail.items.size() < 13) {
    const std::size_t at = tail.text.find(' ', from);
    tail.items.push_back(
        tail.text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return tail;
}

// A 2G step's values in the very shape Copy writes them: thirteen numbers ("NAN" and "INF",
// the number text of a value that is not finite, count), each followed by one blank, then the
// step's time, at most its 18 characters (an empty time leaves the last blank, or nothing).
// A laboratory's text, even one of numbers only (a date, a count, a reading), has another
// shape. The answer is the time when the tail holds such values: what follows the blank after
// the thirteenth value, blanks included, so that a short or empty time never takes in values.
std::optional<std::string> twoGTime(const Tail& tail) {
  if (tail.items.size() < 13) return std::nullopt;
  std::size_t length = 0;
  for (const std::string& part : tail.items) {
    if (part.empty()) return std::nullopt;
    const bool number = NumberText::numberLength(part) == part.size();
    if (!number && part != "NAN" && part != "INF" && part != "-INF") return std::nullopt;
    length += part.size() + 1;
  }
  if (length > tail.text.size() + 1) return std::nullopt;
  std::string time = length > tail.text.size() ? std::string() : tail.text.substr(length);
  if (time.size() > kTimeLength) return std::nullopt;
  return time;
}

}  // namespace

namespace StepClipboard {

std::string twoGExtension(const demagStep& s) {
  using NumberText::format;
  using NumberText::str;
  const char* const moment = "-#.###e+";
  std::string out;
  for (const std::string& part :
       {format(s.J, moment), format(s.DATmomentX, moment), str(s.DATnx), str(s.DATpercentX),
        format(s.DATmomentY, moment), str(s.DATny), str(s.DATpercentY),
        format(s.DATmomentZ, moment), str(s.DATnz), str(s.DATpercentZ), str(s.signalnoise),
        str(s.signaldrift), str(s.signalholder), s.time})
    out += ' ' + part;
  return out;
}

Copied copySelected(const Sample& sample, bool twoG) {
  Copied copied;
  // The origin step, last, is never copied.
  const long long last = sample.heldUpTo(sample.numSteps - 1);
  for (long long n = 1; n <= last; ++n) {
    const std::shared_ptr<demagStep>& step = sample.measure[static_cast<std::size_t>(n)];
    if (!step || step->On != 2) continue;
    copied.text += step->text;
    // A step moves whole: the 2G values, or the laboratory's text after the columns.
    copied.text += twoG ? twoGExtension(*step) : step->trailer;
    copied.text += Utilities::eof_all;
    ++copied.count;
  }
  return copied;
}

bool isStepLine(std::string_view line) {
  for (long long column : {11, 17, 23, 29})
    if (mid(line, column, 1) != ".") return false;
  return exponentAt(line, 37) || exponentAt(line, 38) ||
         (exponentAt(line, 36) && blankAt(line, 40));
}

bool canPaste(std::string_view text) {
  const std::vector<std::string> lines = pieces(text);
  if (lines.size() < 2) return false;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (!isStepLine(lines[k])) return false;
  return true;
}

std::shared_ptr<demagStep> pastedStep(const std::string& line, const Sample& into, bool twoG) {
  auto step = std::make_shared<demagStep>();
  step->text = line;
  step->rebuildStep();
  // Only the core direction travels: the receiving specimen's orientation gives the others.
  const myVector geo =
      into.core2geo(step->coreDec, step->coreInc, static_cast<double>(into.plateStr),
                    static_cast<double>(into.plateDip), into.magdec, false);
  step->geoDec = Utilities::decRound(geo.declination());
  step->geoInc = Utilities::decRound(geo.inclination());
  const myVector tilt = Utilities::geo2tiltConvert(step->geoDec, step->geoInc, into.bedStr,
                                                   into.bedDip, into.magdec, true);
  step->strInc = Utilities::decRound(tilt.inclination());
  step->strDec = Utilities::decRound(tilt.declination());
  step->rebuildText();

  // After the columns a line carries either a 2G step's values or a laboratory's text; each
  // is taken only where it belongs.
  const Tail tail = tailOf(line);
  const std::optional<std::string> time = twoGTime(tail);
  if (!twoG) {
    // An operator and a date stay with the step as they stood.
    if (!time) step->trailer = FixedColumns::from(line, 85);
  } else if (time) {
    std::vector<std::string> items = tail.items;
    items.resize(13);
    double* fields[13] = {&step->J,           &step->DATmomentX,  &step->DATnx,
                          &step->DATpercentX, &step->DATmomentY,  &step->DATny,
                          &step->DATpercentY, &step->DATmomentZ,  &step->DATnz,
                          &step->DATpercentZ, &step->signalnoise, &step->signaldrift,
                          &step->signalholder};
    for (std::size_t k = 0; k < 13; ++k) *fields[k] = item(items[k]);
    step->time = *time;
  }
  step->On = 1;
  return step;
}

long long paste(Sample& into, std::string_view text, bool twoG) {
  const std::vector<std::string> lines = pieces(text);
  const long long held = into.heldUpTo(into.numSteps);
  if (held < 1 || held != into.numSteps) return 0;
  long long at = into.numSteps - 1;
  for (long long n = into.numSteps - 1; n >= 1; --n) {
    const std::shared_ptr<demagStep>& step = into.measure[static_cast<std::size_t>(n)];
    if (step && step->On == 2) {
      at = n;
      break;
    }
  }
  long long pasted = 0;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    std::shared_ptr<demagStep> step = pastedStep(lines[k], into, twoG);
    into.measure.insert(into.measure.begin() + (at + 1 + pasted), std::move(step));
    ++into.numSteps;
    ++pasted;
  }
  return pasted;
}

std::string toClipboard(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r') c = '\n';
  return out;
}

std::string fromClipboard(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
    out += text[k] == '\n' ? '\r' : text[k];
  }
  return out;
}

}  // namespace StepClipboard
