#pragma once
// The file of a folder that a name taken from a data file stands for. A name read from a file
// is a file name, never a path: it cannot climb out of the folder or into a subfolder.

#include <filesystem>
#include <string_view>

// folder / name, or an empty path when the name cannot be the name of a file in the folder:
// empty, "." or "..", or holding "/" or a NUL byte.
std::filesystem::path folderItem(const std::filesystem::path& folder, std::string_view name);
