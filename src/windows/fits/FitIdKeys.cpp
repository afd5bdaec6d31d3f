/*
 * Turns a key press in a fit identifier field into the character code that the identifier rules
 * check, together with the one character it types. Editing keys are mapped by a fixed table, and
 * printable keys take the first code unit of their text.
 */
#include "windows/fits/FitIdKeys.h"

#include <QKeyEvent>

namespace FitIdKeys {

namespace {

// The editing keys by the character codes the identifier rules know them by.
std::optional<int> editingKeyCode(int key) {
  switch (key) {
    case Qt::Key_Home:
      return 1;
    case Qt::Key_End:
      return 4;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_PageUp:
      return 11;
    case Qt::Key_PageDown:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Left:
      return 28;
    case Qt::Key_Right:
      return 29;
    case Qt::Key_Up:
      return 30;
    case Qt::Key_Down:
      return 31;
    case Qt::Key_Delete:
      return 127;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Typed> typedKey(const QKeyEvent& event) {
  // With Control or Meta the press is a command, so it is passed on untouched.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  if (event.key() == Qt::Key_Escape) return std::nullopt;
  if (const std::optional<int> code = editingKeyCode(event.key()))
    return Typed{*code, QString(QChar(*code))};
  const QString text = event.text();
  // Keys with no text (such as function keys or a modifier alone) or with a control character give
  // no result.
  if (text.isEmpty() || text.at(0).unicode() < 32) return std::nullopt;
  return Typed{text.at(0).unicode(), text.left(1)};
}

}  // namespace FitIdKeys
