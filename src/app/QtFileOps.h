#pragma once
// The desktop side of the FileOps port: the plain file operations, and the trash through Qt.

#include "core/FileOps.h"

class QtFileOps : public FileOps {
 public:
  bool moveToTrash(const std::filesystem::path& p, std::string& error) override;
};
