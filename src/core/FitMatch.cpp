/*
 * Finds a new fit's neighbours by scanning the list from fit 1 upward and comparing specimen names
 * through matchName, so both result lists come out ascending. matchingFits also requires FitID and
 * FitType to be equal under sameText. matchQuestion words the dialog for the count found.
 */
#include "core/FitMatch.h"

#include "core/NumberText.h"
#include "core/TextCompare.h"

namespace FitMatch {

namespace {

// The columns of a fit file's line that hold the name.
constexpr std::size_t kNameColumns = 14;

}  // namespace

std::string matchName(std::string_view sample) {
  // substr keeps a name shorter than 14 characters whole, and only trailing blanks are then cut.
  // Example: "AB12" padded with blanks to 14 columns gives "AB12", which sameText takes as equal
  // to "ab12".
  std::string_view s = sample.substr(0, kNameColumns);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

bool sameSpecimen(std::string_view a, std::string_view b) {
  return Utilities::sameText(matchName(a), matchName(b));
}

std::vector<long long> fitsOfSpecimen(const FitList& list, std::string_view sample) {
  std::vector<long long> out;
  for (long long k = 1; k <= list.numLSQ(); ++k)
    if (sameSpecimen(list.fit(k).sample, sample)) out.push_back(k);
  return out;
}

std::vector<long long> matchingFits(const FitList& list, const LSQStep& newFit) {
  std::vector<long long> out;
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    const LSQStep& f = list.fit(k);
    if (Utilities::sameText(f.FitID, newFit.FitID) && sameSpecimen(f.sample, newFit.sample) &&
        Utilities::sameText(f.FitType, newFit.FitType))
      out.push_back(k);
  }
  return out;
}

// Any count other than 1, zero and negative counts included, gets the plural text with the number
// written by NumberText::str.
std::string matchQuestion(long long count) {
  if (count == 1)
    return "New fit matches one existing fit.  Replace that fit or append the new fit?";
  return "New fit matches " + NumberText::str(count) + " previous fits." +
         "Replace last matching fit, or just append new fit?";
}

}  // namespace FitMatch
