#pragma once
// The windows' text and the files' bytes. File text is bytes, shown as Latin-1 so that whatever
// a file holds goes back to it unchanged, and messages go to the prompter the same way.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

namespace Latin1Text {

inline QString fromBytes(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string toBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace Latin1Text
