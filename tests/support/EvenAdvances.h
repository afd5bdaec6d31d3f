#pragma once
// Text whose columns line up character by character needs a font in which every character it
// can show advances as far as a digit. This measures the font the user is shown, whatever this
// desktop calls fixed pitch.

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace testsupport {

// The characters that file text can show: Latin-1's printable ones, the blank included.
inline QString latin1Printable() {
  QString characters;
  for (char16_t c = 0x20; c <= 0xFF; ++c)
    if (c < 0x7F || c >= 0xA0) characters += QChar(c);
  return characters;
}

// The characters of the text whose advance in the font differs from a digit's, each once;
// empty where columns of that text line up.
inline QString unevenCharacters(const QFont& font, const QString& text = latin1Printable()) {
  const QFontMetricsF metrics(font);
  const qreal digit = metrics.horizontalAdvance(QLatin1Char('0'));
  QString uneven;
  for (const QChar c : text)
    if (metrics.horizontalAdvance(c) != digit && !uneven.contains(c)) uneven += c;
  return uneven;
}

}  // namespace testsupport
