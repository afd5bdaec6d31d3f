#pragma once
// The one rule for text between the files and the screen. File text is bytes, shown as Latin-1
// so that whatever a file holds goes back to it unchanged; a field whose text goes into a file
// takes only what Latin-1 can hold. Messages to the prompter are UTF-8 (its port says why).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

class QLineEdit;

namespace Latin1Text {

inline QString fromBytes(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string toBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Latin-1 holds every character of the text.
bool holds(const QString& text);

// A text of the screen (a file name, a window's title, a typed text) inside a message.
inline std::string forMessage(const QString& text) {
  return text.toStdString();
}

// Latin-1 holds the text; otherwise the program beeps. For a field to judge what comes in.
bool admits(const QString& text);

// The one-line field refuses a character that Latin-1 cannot hold, however it comes in (typed,
// from an input method, pasted, dropped, the middle click's paste of the selection): a beep,
// and the field stays as it was. Keys that type nothing pass. Of a middle-clicked text, a field
// of a few characters keeps what it has room for, and that is judged. Give the field its own
// validator first: this rule judges in front of it. A many-line field for file text is a
// Latin1PlainTextEdit.
void refuseOthersIn(QLineEdit* field);

}  // namespace Latin1Text
