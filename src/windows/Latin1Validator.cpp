#include "windows/Latin1Validator.h"

#include "app/AppPorts.h"
#include "windows/Latin1Text.h"

#include <QLineEdit>

Latin1Validator::Latin1Validator(QLineEdit* field) : QValidator(field), own_(field->validator()) {
  // The field undoes a refused insertion and then says so; the beep comes with its word.
  connect(field, &QLineEdit::inputRejected, this, [this] {
    if (!refused_) return;
    refused_ = false;
    thePrompter().beep();
  });
  field->setValidator(this);
}

QValidator::State Latin1Validator::validate(QString& input, int& position) const {
  refused_ = !Latin1Text::holds(input);
  if (refused_) return Invalid;
  return own_ ? own_->validate(input, position) : Acceptable;
}

void Latin1Validator::fixup(QString& input) const {
  if (own_) own_->fixup(input);
}
