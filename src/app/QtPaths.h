#pragma once
// Conversions between Qt's file names and the core's paths, byte for byte as the file
// system spells them.

#include <QFile>
#include <QString>

#include <filesystem>

inline std::filesystem::path toPath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

inline QString toQString(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}
