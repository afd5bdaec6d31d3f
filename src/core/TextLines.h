#pragma once
// The shared text-line reader of every text file reader, and the helpers for fixed-width text
// fields: blank removal, blank padding, and the NUL-padded fields of the 2G binary file.
// Text is bytes (Latin-1): one byte is one character throughout.

#include <ostream>
#include <string>
#include <string_view>

class TextInputStream;

namespace Utilities {

// The next non-empty line of the stream, or "" once the stream is exhausted (or when no stream
// is given). Empty lines are skipped whatever the line endings; a line of blanks is returned as
// it stands. The stream holds its whole text, so nothing can fail here.
std::string InputTextDataLine(TextInputStream* stream);

// The text with every blank (character 32) removed; tabs and other characters stay.
std::string compactSpaces(std::string_view text);

// The text padded with blanks to the width: in front of it when padLeft (right-aligned),
// behind it otherwise. A text as long as the width or longer comes back unchanged, never cut.
std::string makeSpaces(std::string_view text, long long width, bool padLeft);

// Writes a field of exactly width bytes: the text's first width bytes, then NUL bytes up to
// the width. Bytes are written as they are, non-ASCII ones included: since a character is one
// byte here, the field always keeps its byte width. A width of zero or less writes nothing.
// Throws std::ios_base::failure when the stream is failed after the write.
void WriteNulls(std::string_view text, long long width, std::ostream& out);

// The text of a NUL-padded field: every NUL becomes a blank, then white space (blank, tab,
// line feed, vertical tab, form feed, carriage return) is cut from the right end.
std::string stripNulls(std::string_view text);

}  // namespace Utilities
