#pragma once
// The fixed-column text form of a mean: three lines, in which means lists hold their means
// and means files and the clipboard carry them.
//
// Direction record (every statistic but a pole), lines 1 and 2 of 66 characters:
//   1-4 locality, 6-8 code (method, source, geometry letter), 9 "G" (line 1) or "T" (line 2),
//   10-12 user abbreviation, 14-16 N, 18-22 declination, 24-28 inclination, 30-35 alpha95,
//   37-42 second alpha95, 44-49 ellipse azimuth, 51-55 maximum kappa, 57-61 minimum kappa,
//   62-66 R; line 1 geographic, line 2 tilt-corrected.
//   Line 3: 1-4 locality, 6-10 site latitude, 12-17 site longitude, 19 on the comment.
// Pole record (type "pole"), line 1 of 35 characters, line 2 a copy of it:
//   1-4 locality, 6-9 "Pole", 10-12 user abbreviation, 18-22 pole longitude, 24-28 pole
//   latitude, 30-35 A95. Line 3: 1-4 locality, 6 on the comment.
//
// Every field keeps its columns whatever it holds. A number wider than its field keeps its
// leading characters when its whole part fits (it loses decimals: the missing-value mark -999
// is written "-999." or "-999.0" and reads back as -999); one whose whole part does not fit is
// written as the largest value of the field's width ("99999", "-9999"). A record without a
// source letter has a blank in its place, and a line ending inside a text field is written as
// a blank.

#include "core/meanDirection.h"

#include <array>
#include <string>
#include <string_view>

namespace MeanText {

// The three lines of the mean's text form, without line endings.
std::array<std::string, 3> lines(const meanDirection& mean);

// The three lines joined by the shared end-of-line string, with none after the third.
std::string textLines(const meanDirection& mean);

// Reads a text form cut at the shared end-of-line string: its first three parts (missing
// ones empty, later ones ignored) go to loadTextLines.
bool loadTextLine(meanDirection& mean, std::string_view text);

// Reads the three lines into the record; false when they are refused: line 1 is neither a
// pole nor marked "G" in column 9, line 2 does not belong to the same mean (locality in 1-4,
// user abbreviation in 10-12, "T" in column 9) or line 3 has another locality. Letters are
// compared without regard to case. What was read before a refusal stays in the record.
// The statistic's name comes from the code, which the record keeps (textCode) and is written
// with again while the name stays; a blank source letter reads as no source.
bool loadTextLines(meanDirection& mean, std::string_view line1, std::string_view line2,
                   std::string_view line3);

}  // namespace MeanText
