/*
 * Joins folder and name only after refusing names that could not name a direct entry of the
 * folder.
 */
#include "core/FolderItem.h"

std::filesystem::path folderItem(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty() || name == "." || name == "..") return {};
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return {};
  return folder / std::filesystem::path(std::string(name));
}
