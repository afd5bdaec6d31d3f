#include "app/AlertDialog.h"

#include "app/SystemFont.h"
#include "app/WindowRegistry.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {

// The layout: the dialog, the message box and the buttons in it.
constexpr QSize kSize(424, 115);
constexpr QRect kMessage(72, 13, 329, 63);
constexpr QRect kOK(318, 86, 83, 20);
constexpr QRect kCancel(197, 86, 95, 20);
constexpr QRect kNo(20, 86, 69, 20);

QPointer<AlertDialog>& sharedDialog() {
  static QPointer<AlertDialog> dialog;
  return dialog;
}

}  // namespace

AlertDialog::AlertDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Message");
  setModal(true);
  setFixedSize(kSize);

  auto* icon = new QLabel(this);
  icon->setGeometry(13, 13, 46, 46);
  icon->setFocusPolicy(Qt::NoFocus);
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  canvas_ = icon;

  message_ = new QLabel("This sample's file is missing and cannot be opened", this);
  message_->setGeometry(kMessage);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setTextFormat(Qt::PlainText);
  message_->setTextInteractionFlags(Qt::NoTextInteraction);
  message_->setFont(systemFont12(FontUnit::Points));
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  message_->setPalette(palette);

  ok_ = new QPushButton("OK", this);
  ok_->setGeometry(kOK);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setGeometry(kCancel);
  no_ = new QPushButton("No", this);
  no_->setGeometry(kNo);
  for (QPushButton* button : {ok_, cancel_, no_}) {
    button->setFont(systemFont12(FontUnit::Points));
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

void AlertDialog::fitMessage() {
  // A word is never broken: the box is at least as wide as the widest one.
  const QFontMetrics metrics(message_->font());
  int widest = 0;
  for (const QString& word : message_->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  const int width = std::max(kMessage.width(), widest);
  const int height = std::max(kMessage.height(), message_->heightForWidth(width));
  const int dw = width - kMessage.width();
  const int dh = height - kMessage.height();
  message_->setGeometry(kMessage.x(), kMessage.y(), width, height);
  // The default and cancel buttons keep their distance to the right edge, the third button
  // its place at the left; all keep theirs to the bottom.
  ok_->setGeometry(kOK.translated(dw, dh));
  cancel_->setGeometry(kCancel.translated(dw, dh));
  no_->setGeometry(kNo.translated(0, dh));
  setFixedSize(kSize + QSize(dw, dh));
}

void AlertDialog::showEvent(QShowEvent* event) {
  // Sized before the dialog places itself over its parent.
  fitMessage();
  QDialog::showEvent(event);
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
