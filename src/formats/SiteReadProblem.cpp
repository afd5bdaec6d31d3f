/*
 * Composes the user's message for an unreadable site file: refusal checks the path before opening,
 * reasonOf turns a caught exception into its reason text, and message joins kind, quoted path and
 * reason.
 */
#include "formats/SiteReadProblem.h"

#include <system_error>

namespace SiteReadProblem {

std::string message(std::string_view kind, const std::filesystem::path& file,
                    std::string_view reason) {
  return "Cannot read the " + std::string(kind) + " \"" + file.string() +
         "\": " + std::string(reason);
}

std::string refusal(std::string_view kind, const std::filesystem::path& file) {
  if (file.empty()) return "No " + std::string(kind) + " to read.";
  std::error_code ec;
  // An error from is_directory leaves it false, so the file is passed on to be opened.
  if (std::filesystem::is_directory(file, ec)) return message(kind, file, "it is a folder");
  return {};
}

std::string reasonOf(const std::exception& e) {
  // A stream's own failure carries no system reason, only its text.
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
    const std::error_category& category = system->code().category();
    // Codes of any other category fall through to what().
    if (category == std::generic_category() || category == std::system_category())
      return system->code().message();
  }
  return e.what();
}

}  // namespace SiteReadProblem
