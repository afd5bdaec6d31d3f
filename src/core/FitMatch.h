#pragma once
// Which fits of a list a new fit stands beside: fits of the same specimen, and among them those
// of the same type and identifier, which the new fit may replace.
//
// A fit read from a fit file carries the name's 14 columns of the file (a shorter name padded
// with blanks, a longer one cut), while a new fit carries the specimen's whole name; both are
// matched by the first 14 characters without trailing blanks, letter case ignored. Leading and
// inner blanks count.

#include "core/FitList.h"

#include <string>
#include <string_view>
#include <vector>

namespace FitMatch {

// The part of a specimen name that fits are matched by.
std::string matchName(std::string_view sample);

// Whether two fits' specimen names name the same specimen.
bool sameSpecimen(std::string_view a, std::string_view b);

// Numbers of the list's fits of the specimen, ascending: the earlier fits shown beside a new
// one.
std::vector<long long> fitsOfSpecimen(const FitList& list, std::string_view sample);

// Numbers of the list's fits that the new fit matches, ascending: same specimen, and the same
// type and identifier as whole texts, letter case ignored.
std::vector<long long> matchingFits(const FitList& list, const LSQStep& newFit);

// The replace-or-append question for a count (1 or more) of matching fits.
std::string matchQuestion(long long count);

}  // namespace FitMatch
