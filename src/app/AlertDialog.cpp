#include "app/AlertDialog.h"

#include "app/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {

QPointer<AlertDialog>& sharedDialog() {
  static QPointer<AlertDialog> dialog;
  return dialog;
}

QFont systemFont12() {
  QFont font = QApplication::font();
  font.setPointSize(12);
  return font;
}

}  // namespace

AlertDialog::AlertDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Message");
  setModal(true);
  setFixedSize(424, 115);

  auto* icon = new QLabel(this);
  icon->setGeometry(13, 13, 46, 46);
  icon->setFocusPolicy(Qt::NoFocus);
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  canvas_ = icon;

  message_ = new QLabel("This sample's file is missing and cannot be opened", this);
  message_->setGeometry(72, 13, 329, 63);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setTextFormat(Qt::PlainText);
  message_->setTextInteractionFlags(Qt::NoTextInteraction);
  message_->setFont(systemFont12());
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  message_->setPalette(palette);

  ok_ = new QPushButton("OK", this);
  ok_->setGeometry(318, 86, 83, 20);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setGeometry(197, 86, 95, 20);
  no_ = new QPushButton("No", this);
  no_->setGeometry(20, 86, 69, 20);
  for (QPushButton* button : {ok_, cancel_, no_}) {
    button->setFont(systemFont12());
    button->setAutoDefault(false);
  }
  ok_->setDefault(true);
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, no_);
  connect(ok_, &QPushButton::clicked, this, &AlertDialog::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &AlertDialog::PushButton1_Action);
  connect(no_, &QPushButton::clicked, this, &AlertDialog::PushButton2_Action);

  no_->hide();
  hitNoButton = false;
  hitOK = false;
  WindowRegistry::instance().add(this);
}

AlertDialog::~AlertDialog() {
  WindowRegistry::instance().remove(this);
}

AlertDialog* AlertDialog::shared() {
  QPointer<AlertDialog>& dialog = sharedDialog();
  if (!dialog) {
    dialog = new AlertDialog;
    dialog->sharedOne_ = true;
  }
  return dialog;
}

void AlertDialog::setMessage(const QString& text) {
  QString lines = text;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  message_->setText(lines);
}

// Each button hides the dialog, which ends its modal run.
void AlertDialog::OKButton_Action() {
  hitOK = true;
  hitNoButton = false;
  setResult(Accepted);
  hide();
}

void AlertDialog::PushButton1_Action() {
  hitOK = false;
  hitNoButton = false;
  setResult(Rejected);
  hide();
}

void AlertDialog::PushButton2_Action() {
  hitOK = false;
  hitNoButton = true;
  setResult(Rejected);
  hide();
}

void AlertDialog::reject() {
  PushButton1_Action();
}

void AlertDialog::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (!event->isAccepted()) return;
  WindowRegistry::instance().remove(this);
  // The shared dialog is gone once closed: the next question gets a fresh one.
  if (sharedOne_) {
    if (sharedDialog() == this) sharedDialog() = nullptr;
    deleteLater();
  }
}
