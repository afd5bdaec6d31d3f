/*
 * Builds the modal choice of a file's kind from radio buttons and two push buttons, and records
 * the answer in ok. The helpers give each radio button the system font and a box at least as large
 * as its caption needs. The constructor then widens the dialog to fit the widest caption and
 * stores the distances of OK and Cancel from the designed edges, and resizeEvent keeps those
 * distances at any size. The dialog is in WindowRegistry from construction to destruction.
 */
#include "dialogs/OpenFileAsWindow.h"

#include "app/SystemFont.h"
#include "app/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kWidth = 225;
constexpr int kHeight = 282;

QRadioButton* radio(QWidget* parent, const char* name, const QString& text, QRect box) {
  auto* b = new QRadioButton(text, parent);
  b->setObjectName(name);
  b->setFont(systemFont12(FontUnit::Points));
  // The caption stays whole on this desktop's font: the box grows to the right and downward
  // where the font needs it.
  const QSize hint = b->sizeHint();
  // For example, a box of 122 by 20 keeps its size unless the caption's size hint is wider or
  // taller.
  b->setGeometry(box.x(), box.y(), std::max(box.width(), hint.width()),
                 std::max(box.height(), hint.height()));
  return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect box) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFont(systemFont12(FontUnit::Points));
  b->setGeometry(box);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

OpenFileAsWindow::OpenFileAsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Input file Type...");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  label_ = new QLabel("Use this file as a:", this);
  label_->setObjectName("StaticText1");
  label_->setFont(systemFont12(FontUnit::Points));
  label_->setGeometry(34, 13, 334, 20);
  sample_ = radio(this, "SampleButton", "Sample File", {63, 40, 122, 20});
  means_ = radio(this, "MeansButton", "Means File", {63, 67, 122, 20});
  ok_ = button(this, "OKButton", "OK", {138, 249, 69, 20});
  cancel_ = button(this, "CancelButton", "Cancel", {29, 249, 69, 20});
  sam_ = radio(this, "SAMButton", ".SAM File", {63, 93, 122, 20});
  app_ = radio(this, "AppButton", "APP File", {63, 121, 115, 20});
  jra_ = radio(this, "JRAbutton", "JRA File", {63, 148, 80, 20});
  textSite_ = radio(this, "TextSiteButton", "Delimited text (whole site)", {63, 175, 122, 28});
  textSample_ = radio(this, "TextSampleButton", "Delimited text (one sample)", {63, 210, 134, 27});
  textSample_->setEnabled(false);

  // Wider than laid out only where a caption needs it; the push buttons keep their places
  // relative to the edges.
  int right = kWidth;
  for (QRadioButton* b : {sample_, means_, sam_, app_, jra_, textSite_, textSample_})
    right = std::max(right, b->geometry().right() + 1 + 16);
  // These are measured against the designed 225 by 282: 18 from the right, and 13 from the bottom
  // for both buttons, so resizeEvent keeps OK 18 pixels from a widened right edge.
  okRight_ = kWidth - ok_->geometry().right() - 1;
  okBottom_ = kHeight - ok_->geometry().bottom() - 1;
  cancelBottom_ = kHeight - cancel_->geometry().bottom() - 1;
  resize(right, kHeight);

  ok_->setDefault(true);
  ok_->setEnabled(false);
  // OK and Cancel come between Means and the other file types in the tab order.
  setTabOrder(sample_, means_);
  setTabOrder(means_, ok_);
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, sam_);
  setTabOrder(sam_, app_);
  setTabOrder(app_, jra_);
  setTabOrder(jra_, textSite_);
  setTabOrder(textSite_, textSample_);

  // TextSample is left out: it is disabled and never enables OK.
  for (QRadioButton* b : {sample_, means_, sam_, app_, jra_, textSite_})
    connect(b, &QRadioButton::clicked, this, &OpenFileAsWindow::choiceClicked);
  connect(ok_, &QPushButton::clicked, this, &OpenFileAsWindow::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &OpenFileAsWindow::CancelButton_Action);
  // Paired with remove in the destructor.
  WindowRegistry::instance().add(this);
}

OpenFileAsWindow::~OpenFileAsWindow() {
  WindowRegistry::instance().remove(this);
}

void OpenFileAsWindow::hideForSpecimen() {
  for (QRadioButton* b : {app_, jra_, textSite_, textSample_}) b->hide();
}

void OpenFileAsWindow::choiceClicked() {
  ok_->setEnabled(true);
}

// Each answer only hides the dialog, which ends its modal showing; the opener closes it.
void OpenFileAsWindow::OKButton_Action() {
  // OK answers only once a choice is on.
  if (!ok_->isEnabled()) return;
  ok = true;
  // The modal run returns this result once hide ends it.
  setResult(Accepted);
  hide();
}

void OpenFileAsWindow::CancelButton_Action() {
  ok = false;
  setResult(Rejected);
  hide();
}

void OpenFileAsWindow::reject() {
  // Escape and the close box end here instead of in QDialog::reject, so ok is set false.
  CancelButton_Action();
}

void OpenFileAsWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QSize size = event->size();
  ok_->move(size.width() - okRight_ - ok_->width(), size.height() - okBottom_ - ok_->height());
  // Cancel keeps its x, so its distance to the left edge stays 29.
  cancel_->move(cancel_->x(), size.height() - cancelBottom_ - cancel_->height());
}
