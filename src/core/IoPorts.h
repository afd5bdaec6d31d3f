#pragma once
// The ports a file reader or writer may need, handed to it by its caller: the user (messages,
// questions) and the file system operations that differ per desktop (the trash above all).
// Qt-free code never reaches a global port; the Qt side builds one of these from its own.

#include "core/FileOps.h"
#include "core/Prompter.h"

struct IoPorts {
  Prompter& prompter;
  FileOps& fileOps;
};
