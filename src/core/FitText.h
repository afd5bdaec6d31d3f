#pragma once
// The texts through which a new least-squares fit is shown and named before it joins a fit
// list: the approval text, the live current-fit text, the fit-type caption, and the rules for
// the three-character identifier the user types for a fit.
//
// Texts are bytes (Latin-1) and their lines are joined by Utilities::eof_all, with nothing
// after the last line. Keys are the character codes of the typed key, where the arrow keys are
// 28 to 31 and forward delete 127; a key of code 26 or more is a typing key (printing
// characters, arrows, forward delete), one below is not (backspace, tab, return).

#include "core/LSQStep.h"

#include <string>
#include <string_view>
#include <vector>

namespace FitText {

// The approval text of a new fit, four lines: "Least Squares Results for " and the specimen;
// " Your ", the number of points, "-point line using points " for a line and "-point plane
// using points " for every other type, the step code, " has an error of " and the MAD under
// "###.0"; then the geographic and the tilt-corrected direction lines.
std::string approvalText(const LSQStep& fit);

// The current-fit text, three lines: the first as in the approval text but naming a circle a
// circle, and for a type other than "L", "P" or "C" only " Your ", the count and the MAD run
// together; then the two direction lines.
std::string currentFitText(const LSQStep& fit);

// The caption of a current fit's type: "Line fit ", "Plane fit " or "Circle fit " (no caption
// for another type), then "anchored to the origin" for a fit forced through the origin.
std::string typeCaption(std::string_view type, bool anchor);

// The identifier stored for the typed text: its first three characters, padded with blanks.
std::string fitID(std::string_view typed);

// Whether a key of this code is a typing key.
bool isTypingKey(int code);

// Whether a field of this many characters refuses the key, with a beep: three characters are
// the most an identifier holds.
bool refusesKey(std::size_t length, int code);

// What the approval dialog does with a typed key.
enum class IdKey {
  Take,    // the field takes the key
  Refuse,  // refused with a beep: the identifier is full
  Warn     // refused with "This id has been used before; type again to use anyway"
};

// The approval dialog's rule for a key typed into the identifier field holding `text`: a
// typing key that would complete an identifier equal to one of the earlier ids (letter case
// ignored) is refused once with the warning and remembered in lastIDKey, so that the same key
// again (either case) completes it; a key that does not complete an identifier while the field
// holds two characters forgets the remembered key.
IdKey approvalKey(std::string_view text, int code, std::string_view key,
                  const std::vector<std::string>& ids, std::string& lastIDKey);

}  // namespace FitText
