/*
 * Builds the texts of a new fit from its LSQStep fields and judges keys typed into the identifier
 * field. yourFit and directionLines give the lines that approvalText and currentFitText share,
 * joined by eof_all; approvalKey keeps its memory in the caller's lastIDKey, which must be the
 * same string across the keys of one dialog.
 */
#include "core/FitText.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"

namespace FitText {

namespace {

constexpr int kFirstTypingKey = 26;

// The inclination masks end in a degree sign (Latin-1).
const char* const kIncMask = "-##.0\\\xB0";

// Declinations use "-###.0" and inclinations kIncMask; nothing follows the second line.
std::string directionLines(const LSQStep& fit) {
  return "Geographic Declination = " + NumberText::format(fit.geoDec, "-###.0") +
         "\xB0 Inclination =" + NumberText::format(fit.geoInc, kIncMask) + Utilities::eof_all +
         "Stratigraphic Declination = " + NumberText::format(fit.strDec, "-###.0") +
         "\xB0 Inclination = " + NumberText::format(fit.strInc, kIncMask);
}

std::string yourFit(const LSQStep& fit, const char* phrase) {
  return " Your " + NumberText::str(fit.numSteps) + phrase + fit.Steps.str() + " has an error of " +
         NumberText::format(fit.MAD, "###.0");
}

}  // namespace

std::string approvalText(const LSQStep& fit) {
  const char* phrase = Utilities::sameText(fit.FitType, "L") ? "-point line using points "
                                                             : "-point plane using points ";
  return "Least Squares Results for " + fit.sample + Utilities::eof_all + yourFit(fit, phrase) +
         Utilities::eof_all + directionLines(fit);
}

std::string currentFitText(const LSQStep& fit) {
  std::string first;
  if (Utilities::sameText(fit.FitType, "L"))
    first = yourFit(fit, "-point line using points ");
  else if (Utilities::sameText(fit.FitType, "P"))
    first = yourFit(fit, "-point plane using points ");
  else if (Utilities::sameText(fit.FitType, "C"))
    first = yourFit(fit, "-point circle using points ");
  else
    first = " Your " + NumberText::str(fit.numSteps) + NumberText::format(fit.MAD, "###.0");
  return first + Utilities::eof_all + directionLines(fit);
}

std::string typeCaption(std::string_view type, bool anchor) {
  std::string caption;
  if (Utilities::sameText(type, "L"))
    caption = "Line fit ";
  else if (Utilities::sameText(type, "P"))
    caption = "Plane fit ";
  else if (Utilities::sameText(type, "C"))
    caption = "Circle fit ";
  if (anchor) caption += "anchored to the origin";
  return caption;
}

std::string fitID(std::string_view typed) {
  std::string id(typed.substr(0, 3));
  // A short text is padded: "AB" becomes "AB " and an empty text three blanks.
  id.resize(3, ' ');
  return id;
}

bool isTypingKey(int code) {
  return code >= kFirstTypingKey;
}

bool refusesKey(std::size_t length, int code) {
  // Backspace still works in a full field, since only typing keys are refused.
  return length > 2 && isTypingKey(code);
}

IdKey approvalKey(std::string_view text, int code, std::string_view key,
                  const std::vector<std::string>& ids, std::string& lastIDKey) {
  if (refusesKey(text.size(), code)) return IdKey::Refuse;
  // Only two characters plus a typing key complete an identifier, so only then are the ids
  // checked.
  if (text.size() == 2 && isTypingKey(code)) {
    const std::string candidate = std::string(text) + std::string(key);
    for (const std::string& id : ids) {
      // After a warning lastIDKey equals key, so the same key typed again (either case) skips this
      // return and is taken.
      if (Utilities::sameText(id, candidate) && !Utilities::sameText(lastIDKey, key)) {
        lastIDKey = std::string(key);
        return IdKey::Warn;
      }
    }
    return IdKey::Take;
  }
  // A non-typing key such as backspace at two characters clears the memory, so a later duplicate
  // warns again.
  if (text.size() == 2) lastIDKey.clear();
  return IdKey::Take;
}

}  // namespace FitText
