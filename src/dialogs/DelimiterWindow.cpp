#include "dialogs/DelimiterWindow.h"

#include "app/ModalRun.h"
#include "app/SystemFont.h"
#include "app/WindowRegistry.h"
#include "dialogs/TabTextField.h"
#include "windows/Latin1Text.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// The typed text as the bytes it stands for in a file read as Latin-1. A character that
// Latin-1 cannot hold would otherwise turn into "?", a different delimiter.
std::string fileBytes(const QString& text) {
  return Latin1Text::holds(text) ? Latin1Text::toBytes(text) : text.toStdString();
}

}  // namespace

DelimiterWindow::DelimiterWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Delimeter");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  resize(246, 108);
  setSizeGripEnabled(false);

  label_ = new QLabel("Delimiter in file:", this);
  field_ = new TabTextField(this);
  ok_ = new QPushButton("OK", this);
  cancel_ = new QPushButton("Cancel", this);
  label_->setObjectName("StaticText1");
  field_->setObjectName("EditField1");
  ok_->setObjectName("OKButton");
  cancel_->setObjectName("PushButton2");
  for (QWidget* w : std::initializer_list<QWidget*>{label_, field_, ok_, cancel_})
    w->setFont(systemFont12(FontUnit::Points));

  label_->setGeometry(20, 19, 100, 20);
  field_->setGeometry(132, 18, 80, 22);
  ok_->setGeometry(143, 59, 69, 20);
  cancel_->setGeometry(29, 59, 69, 20);
  // The label's caption is whole on this desktop's font: it keeps its left edge and the gap
  // before the field, and the field and OK move right when the caption needs more room.
  const int labelWidth = std::max(100, label_->sizeHint().width());
  if (labelWidth > 100) {
    const int shift = labelWidth - 100;
    label_->resize(labelWidth, 20);
    field_->move(field_->x() + shift, field_->y());
    ok_->move(ok_->x() + shift, ok_->y());
    resize(width() + shift, height());
  }

  for (QPushButton* b : {ok_, cancel_}) b->setAutoDefault(false);
  ok_->setDefault(true);
  ok_->setEnabled(false);
  setTabOrder(field_, ok_);
  setTabOrder(ok_, cancel_);
  field_->setFocus();

  connect(field_, &QLineEdit::textChanged, this, &DelimiterWindow::EditField1_TextChange);
  connect(ok_, &QPushButton::clicked, this, &DelimiterWindow::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &DelimiterWindow::PushButton2_Action);
  WindowRegistry::instance().add(this);
}

DelimiterWindow::~DelimiterWindow() {
  WindowRegistry::instance().remove(this);
}

DelimiterWindow* DelimiterWindow::shared() {
  static QPointer<DelimiterWindow> dialog;
  if (!dialog) dialog = new DelimiterWindow;
  return dialog;
}

std::string DelimiterWindow::ask(QWidget* over) {
  // Shown as a sheet of the asking window: owned by it for the showing only, since the
  // dialog outlives every window that asks.
  const Qt::WindowFlags flags = windowFlags();
  if (over) setParent(over, flags);
  field_->setFocus();
  Modal::run(*this);
  if (over) setParent(nullptr, flags);
  return delimiter;
}

void DelimiterWindow::EditField1_TextChange() {
  ok_->setEnabled(!field_->text().isEmpty());
}

// Each answer hides the dialog, which ends its modal showing; the field keeps its text.
void DelimiterWindow::OKButton_Action() {
  if (field_->text().isEmpty()) return;
  delimiter = fileBytes(field_->text());
  setResult(Accepted);
  hide();
}

void DelimiterWindow::PushButton2_Action() {
  delimiter.clear();
  setResult(Rejected);
  hide();
}

void DelimiterWindow::reject() {
  PushButton2_Action();
}
