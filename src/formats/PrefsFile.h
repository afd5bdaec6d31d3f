#pragma once
// The preferences file "Vellacor Preferences": one preference a line, a key, a comma and the
// value (a colour as three comma-separated components). One in the user's configuration
// folder for the whole application and optionally one in a site's folder.

#include "core/IoPorts.h"
#include "core/VellPrefs.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace PrefsFile {

// The name of the file, in whatever folder it lives.
inline constexpr const char* fileName = "Vellacor Preferences";

// Writes the record's 46 lines into the folder's "Vellacor Preferences". The previous file
// stays untouched until the new one is complete: the lines go into a temporary file that
// then replaces it (through the ports' file operations). On failure shows "Problem saving
// preferences" through the ports' prompter and returns false.
bool Save(const VellPrefs& prefs, const std::filesystem::path& folder, const IoPorts& ports);

// Sets the record to its defaults and reads the file over them: keys in any order and letter
// case, the last line of a key wins, unknown lines are ignored. True when the file was read
// to its end or does not exist; when it cannot be opened or read, shows "Problem loading
// preferences" through the ports' prompter and returns false, keeping what the lines before
// the failure had set.
bool Load(VellPrefs& prefs, const std::filesystem::path& file, const IoPorts& ports);

// The 46 lines that Save writes, in their order (without line endings).
std::vector<std::string> lines(const VellPrefs& prefs);

// Applies one line of the file to the record (what Load does with each line).
void applyLine(VellPrefs& prefs, const std::string& line);

// How a preference's number is read from its text, in the file as in the preferences dialog:
// the number the text begins with, 0 when it begins with none or reads as beyond any number
// ("1e999").
double realValue(std::string_view text);
// The same cut toward zero; beyond the 64-bit range it stands at the nearer limit.
long long integerValue(std::string_view text);

}  // namespace PrefsFile
