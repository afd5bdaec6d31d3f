/*
 * Makes the 80-pixel number field for angles, named so that its dialog can find it.
 */
#include "dialogs/OrientationField.h"

#include "canvas/EditNumberField.h"

#include <QFont>
#include <QString>

namespace {

constexpr int kFieldWidth = 80;

}  // namespace

EditNumberField* newOrientationField(QWidget* parent, const QString& name, const QFont& font) {
  auto* f = new EditNumberField(parent);
  f->setFont(font);
  f->setFixedWidth(kFieldWidth);
  f->setObjectName(name);
  return f;
}
