#pragma once
// The text with which a site reader reports a file it cannot read: the kind of file, the file
// and the reason, for the message the user is shown.

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace SiteReadProblem {

// "Cannot read the <kind> \"<file>\": <reason>"
std::string message(std::string_view kind, const std::filesystem::path& file,
                    std::string_view reason);

// Why a site file is refused before it is opened: "No <kind> to read." when no file is given,
// the message for a folder where the file should be; empty when the file may be read.
std::string refusal(std::string_view kind, const std::filesystem::path& file);

// The reason an exception of a file read gives: the system's own words where there are any.
std::string reasonOf(const std::exception& e);

}  // namespace SiteReadProblem
