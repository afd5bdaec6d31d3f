/*
 * Works out step letters and step codes, copies a specimen, converts directions between frames and
 * builds export lines for a Sample. Each loop over steps is capped by heldUpTo, because a record
 * left by a failed read may hold fewer elements in measure than numSteps names. A step counts as
 * selected when its On state is 2; selectFromString writes those states and selectedSteps,
 * selection and numberSelected read them back. The frame conversions both pass through
 * Utilities::geo2tiltConvert, and core2geo adds a turn to the declination afterwards.
 */
#include "core/Sample.h"
#include "core/TextCompare.h"

#include "core/NumberText.h"
#include "core/TiltAndPoles.h"

#include <algorithm>

namespace {

// Every occurrence of `what` replaced by `by`; an empty `what` replaces nothing.
std::string replaceAll(std::string s, const std::string& what, const std::string& by) {
  if (what.empty()) return s;
  size_t pos = 0;
  while ((pos = s.find(what, pos)) != std::string::npos) {
    s.replace(pos, what.size(), by);
    // The search moves on past the inserted text, so a replacement that contains `what` is not
    // scanned again and cannot loop for ever.
    pos += by.size();
  }
  return s;
}

bool isSelected(const std::shared_ptr<demagStep>& step) {
  return step && step->On == 2;
}

}  // namespace

long long Sample::heldUpTo(long long last) const {
  return std::min(last, static_cast<long long>(measure.size()) - 1);
}

std::string Sample::stepLetter(long long n) {
  // Capitals start at 64 + 1 = 'A'; from 27 on the offset is 70, so 27 gives 97 = 'a'.
  long long code = n <= 26 ? n + 64 : n + 70;
  if (n < 1 || code > 255) return {};
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

long long Sample::stepOfLetter(char c) {
  long long code = static_cast<unsigned char>(c);
  // The inverse of stepLetter for its letters: 'A' (65) gives 1 and 'a' (97) gives 27.
  return code - 64 > 26 ? code - 70 : code - 64;
}

std::vector<long long> Sample::selectedSteps() const {
  std::vector<long long> steps;
  const long long last = heldUpTo(numSteps);
  for (long long n = 1; n <= last; ++n)
    if (isSelected(measure[n])) steps.push_back(n);
  return steps;
}

std::string Sample::stepCode(const std::vector<long long>& steps) {
  std::string code;
  bool run = false;
  long long segmentStart = 0;
  long long previous = 0;
  auto closeRun = [&] {
    // A dash is written only when the run spans three or more steps; two neighbours such as E and
    // F are written as two plain letters.
    if (segmentStart + 1 < previous) code += '-';
    code += stepLetter(previous);
  };
  // Trace for {1,2,3,5,6,9}: "A", then 2 and 3 extend a run, 5 closes it as "A-C" and adds "E", 6
  // extends, 9 closes with a plain "F" and adds "I", and the last run is open no longer, giving
  // "A-CEFI". An empty list gives "".
  for (long long n : steps) {
    if (previous == 0) {
      code = stepLetter(n);
      segmentStart = n;
    } else if (previous == n - 1) {
      run = true;
    } else {
      if (run) closeRun();
      code += stepLetter(n);
      run = false;
      segmentStart = n;
    }
    previous = n;
  }
  if (run) closeRun();
  return code;
}

Sample::Selection Sample::selection() const {
  Selection result;
  result.steps = selectedSteps();
  result.code = stepCode(result.steps);
  return result;
}

bool Sample::selectFromString(const std::string& code) {
  // A code that is empty or starts with a blank leaves every state as it is and counts as read.
  if (code.empty() || code[0] == ' ') return true;
  const long long len = static_cast<long long>(code.size());
  const long long last = heldUpTo(numSteps);
  auto at = [&](long long p) { return code[static_cast<size_t>(p - 1)]; };  // 1-based

  long long k = stepOfLetter(code[0]);
  if (k > numSteps) return false;
  long long i = 0;
  long long p = 1;
  bool run = false;
  // Here i walks the steps in order while p walks the code. Steps before the next named letter k
  // are set to 2 inside a "-" run and to 1 otherwise. Steps after the code's last letter are left
  // untouched.
  for (;;) {
    if (p > len || at(p) == ' ') return true;
    ++i;
    // A letter below the step just set (or naming no step) is never met: stop at the end.
    if (i > last) return false;
    if (i != k) {
      // Trace for "A-C": step 1 is set to 2, the dash opens a run, step 2 is set to 2, step 3 is
      // set to 2, and the code ends, so the function returns true.
      if (measure[i]) measure[i]->On = run ? 2 : 1;
      continue;
    }
    if (measure[k]) measure[k]->On = 2;
    if (p + 1 <= len && at(p + 1) == '-') {
      run = true;
      p += 2;
      if (p > len || at(p) == ' ') break;
      k = stepOfLetter(at(p));
      if (k > numSteps) return false;
    } else if (p + 1 <= len && at(p + 1) == ' ') {
      p += 1;
    } else {
      p += 1;
      run = false;
      if (p <= len) {
        k = stepOfLetter(at(p));
        if (k > numSteps) return false;
      }
    }
  }
  // The code ends in "-": its run goes on to the last step.
  for (long long j = k + 1; j <= last; ++j)
    if (measure[j]) measure[j]->On = 2;
  // A seven-character code that ends in "-" still has its run applied above, but it reports false.
  return len != 7;
}

long long Sample::numberSelected() const {
  long long count = 0;
  const long long last = heldUpTo(numSteps);
  for (long long n = 1; n <= last; ++n)
    if (isSelected(measure[n])) ++count;
  return count;
}

void Sample::copy(const Sample& source) {
  if (&source == this) return;
  // Every field at once, so that none can be left behind (the orientation editor hands back a
  // copy that the writers write whole); then steps of its own in place of the shared ones.
  *this = source;
  // The assignment above copied the source's shared pointers. Rebuilding measure from a single
  // empty slot 0 gives this copy steps that are not shared with the source's windows.
  measure.assign(1, nullptr);
  const long long held = source.heldUpTo(numSteps);
  // The copy always gets numSteps steps, even when the source held fewer.
  for (long long i = 1; i <= numSteps; ++i) {
    auto step = std::make_shared<demagStep>();
    // A step missing from the source (a record of a failed read) stays a new, empty step.
    if (i <= held) step->copy(source.measure[i].get());
    measure.push_back(std::move(step));
  }
}

std::shared_ptr<demagStep> Sample::addOrigin() const {
  auto step = std::make_shared<demagStep>();
  step->id = "ORIGIN";
  step->text = "Origin";
  step->On = 1;
  return step;
}

myVector Sample::geo2tilt(double dec, double inc, double declination, bool forward) const {
  return Utilities::geo2tiltConvert(dec, inc, bedStr, bedDip, declination, forward);
}

myVector Sample::geo2tilt(double dec, double inc, bool forward) const {
  return geo2tilt(dec, inc, magdec, forward);
}

myVector Sample::core2geo(double dec, double inc, double plateStrike, double plateDipAngle,
                          double declination, bool toCore) const {
  double turn, strike;
  // From core to geographic the plate dip is applied as a tilt about a fixed strike, and the plate
  // strike enters only through `turn`. Going back, the plate strike is used as the strike and the
  // turn is reversed.
  if (!toCore) {
    turn = plateStrike + declination - 90;
    strike = 90 - declination;
  } else {
    turn = 90 - plateStrike - declination;
    strike = plateStrike;
  }
  myVector v = Utilities::geo2tiltConvert(dec, inc, strike, plateDipAngle, declination, toCore);
  double d = v.declination() + turn;
  // A single wrap brings the declination into range: 350 + 30 = 380 gives 20, and -15 gives 345.
  if (d > 360) d -= 360;
  if (d < 0) d += 360;
  myVector result;
  result.load(d, v.inclination());
  return result;
}

myVector Sample::core2geo(double dec, double inc, bool toCore) const {
  return core2geo(dec, inc, static_cast<double>(plateStr), static_cast<double>(plateDip), magdec,
                  toCore);
}

std::string_view Sample::readableComment() const {
  const std::string_view text = comment;
  // When there is no NUL, find gives npos and the whole comment is returned.
  return text.substr(0, text.find('\0'));
}

std::vector<std::string> Sample::exportLines(const std::vector<std::string>& names,
                                             const std::string& delimiter,
                                             const SiteValues& site) const {
  std::string prefix;
  bool stepField = false;
  // Each name that is not a specimen field is treated as a step field and left to
  // demagStep::exportLine. Each specimen value is followed by the delimiter, so the prefix ends
  // with one.
  for (const std::string& name : names) {
    std::string value;
    if (Utilities::sameText(name, "bedDip")) {
      value = NumberText::str(bedDip);
    } else if (Utilities::sameText(name, "bedStr")) {
      // Both strikes are exported against true north, using the site's magdec rather than the
      // specimen's own.
      value = NumberText::str(bedStr + site.magdec);
    } else if (Utilities::sameText(name, "comment")) {
      const std::string text(readableComment());
      value = delimiter == " " ? replaceAll(text, " ", "_") : replaceAll(text, delimiter, " ");
    } else if (Utilities::sameText(name, "plateDip")) {
      value = NumberText::str(plateDip);
    } else if (Utilities::sameText(name, "plateStr")) {
      // The strike's own digits, not the noise of its single precision widened.
      value = NumberText::str(NumberText::widened(plateStr) + site.magdec);
    } else if (Utilities::sameText(name, "stratLevel")) {
      value = NumberText::str(stratLevel);
    } else if (Utilities::sameText(name, "volume")) {
      value = NumberText::str(volume);
    } else if (Utilities::sameText(name, "numSteps")) {
      value = NumberText::str(numSteps);
    } else if (Utilities::sameText(name, "LocalityName")) {
      // Like the name: a delimiter inside it would split the field and shift every later column.
      value = replaceAll(site.LocalityName, delimiter, "_");
    } else if (Utilities::sameText(name, "latitude")) {
      value = NumberText::str(site.latitude);
    } else if (Utilities::sameText(name, "longitude")) {
      value = NumberText::str(site.longitude);
    } else if (Utilities::sameText(name, "magdec")) {
      value = NumberText::str(site.magdec);
    } else if (Utilities::sameText(name, "fullname")) {
      value = replaceAll(fullname, delimiter, "_");
    } else {
      stepField = true;
      continue;
    }
    prefix += value;
    prefix += delimiter;
  }

  std::vector<std::string> lines;
  if (!stepField) {
    lines.push_back(prefix);
    return lines;
  }
  // Only the measured steps are exported; the origin step at numSteps is left out.
  const long long last = heldUpTo(numSteps - 1);
  for (long long n = 1; n <= last; ++n)
    if (measure[n]) lines.push_back(prefix + measure[n]->exportLine(names, delimiter));
  return lines;
}
