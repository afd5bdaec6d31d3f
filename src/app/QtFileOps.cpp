/*
 * Moves a file to the trash through QFile, reporting a missing file on its own and never leaving
 * the error text empty on failure.
 */
#include "app/QtFileOps.h"

#include "app/QtPaths.h"

#include <QFile>

bool QtFileOps::moveToTrash(const std::filesystem::path& p, std::string& error) {
  QFile file(toQString(p));
  if (!file.exists()) {
    error = "no such file";
    return false;
  }
  if (!file.moveToTrash()) {
    error = file.errorString().toStdString();
    if (error.empty()) error = "the file cannot be moved to the trash";
    return false;
  }
  return true;
}
