/*
 * Builds, runs and answers the modal strike-and-dip dialog. askBedding creates it over the current
 * asking window, gives it the specimen name and the source file, and runs it modally. It then
 * reads ok and the two fields while the dialog still exists, and deletes it. OK, Cancel and a
 * successful Save only set ok and hide the dialog, so its fields stay readable after the run. Save
 * first appends a line to the companion file through BeddingCompanion. Each time the dialog is
 * shown or activated, Save is turned off when no source file is set.
 */
#include "dialogs/BeddingWindow.h"

#include "app/AppPorts.h"
#include "app/AskingWindow.h"
#include "app/ModalRun.h"
#include "app/SystemFont.h"
#include "canvas/EditNumberField.h"
#include "dialogs/OrientationField.h"
#include "formats/BeddingCompanion.h"
#include "windows/Latin1Text.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// These are starting sizes only: the constructor resizes to the larger of these and the layout's
// minimum size hint.
constexpr int kWidth = 440;
constexpr int kHeight = 301;
constexpr int kButtonWidth = 69;

// Plain text, so a specimen name holding markup characters such as '<' is shown as typed and not
// read as rich text.
QLabel* label(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setFont(systemFont12(FontUnit::Points));
  l->setTextFormat(Qt::PlainText);
  return l;
}

QPushButton* button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setFont(systemFont12(FontUnit::Points));
  // Return presses nothing: no button is the default, and none becomes it by focus.
  b->setAutoDefault(false);
  b->setDefault(false);
  b->setMinimumWidth(kButtonWidth);
  return b;
}

}  // namespace

BeddingWindow::BeddingWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Strike and Dip");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setFont(systemFont12(FontUnit::Points));
  setMinimumSize(64, 64);

  strike_ = newOrientationField(this, "StrikeBox", systemFont12(FontUnit::Points));
  dip_ = newOrientationField(this, "DipBox", systemFont12(FontUnit::Points));
  name_ = label("samplename", this);
  name_->setObjectName("sitetext");
  ok_ = button("OK", this);
  cancel_ = button("Cancel", this);
  save_ = button("Save", this);
  help_ = button("Help?", this);

  auto* prompt = label("Enter Bedding Strike and Dip for Sample:", this);
  auto* promptRow = new QHBoxLayout;
  promptRow->addSpacing(16);
  promptRow->addWidget(prompt, 0, Qt::AlignTop);
  promptRow->addSpacing(12);
  promptRow->addWidget(name_, 0, Qt::AlignBottom);
  promptRow->addStretch(1);

  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  separator->setFixedWidth(360);

  auto* ruleRow = new QHBoxLayout;
  ruleRow->addWidget(label("Right-Hand Rule", this));
  ruleRow->addSpacing(12);
  ruleRow->addWidget(help_);
  ruleRow->addStretch(1);

  auto* entries = new QGridLayout;
  entries->addWidget(label("Strike:", this), 0, 0);
  entries->addWidget(strike_, 0, 1);
  entries->addWidget(label("0-360 degrees", this), 0, 2);
  entries->addWidget(label("Dip:", this), 1, 0);
  entries->addWidget(dip_, 1, 1);
  entries->addWidget(label("-90 -90 degrees", this), 1, 2);
  entries->setHorizontalSpacing(20);
  entries->setColumnStretch(3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addSpacing(47);
  buttons->addWidget(save_);
  buttons->addSpacing(53);
  buttons->addWidget(cancel_);
  buttons->addSpacing(44);
  buttons->addWidget(ok_);
  buttons->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(25, 20, 20, 19);
  column->addLayout(promptRow);
  column->addSpacing(8);
  column->addWidget(separator);
  column->addSpacing(4);
  column->addLayout(ruleRow);
  column->addSpacing(10);
  column->addLayout(entries);
  column->addSpacing(10);
  column->addWidget(label("*Cancel will default to 0 degrees for strike and dip", this));
  column->addSpacing(10);
  column->addLayout(buttons);
  column->addStretch(1);

  // Tab runs strike, dip, OK, Cancel, Save, Help, and typing starts in the strike field.
  setTabOrder(strike_, dip_);
  setTabOrder(dip_, ok_);
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, save_);
  setTabOrder(save_, help_);
  strike_->setFocus();

  connect(ok_, &QPushButton::clicked, this, &BeddingWindow::OkButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &BeddingWindow::CancelButton_Action);
  connect(save_, &QPushButton::clicked, this, &BeddingWindow::SaveButton_Action);
  connect(help_, &QPushButton::clicked, this, &BeddingWindow::RHrule_Action);

  resize(std::max(kWidth, minimumSizeHint().width()),
         std::max(kHeight, minimumSizeHint().height()));
}

BeddingWindow::~BeddingWindow() = default;

Prompter::Bedding BeddingWindow::askBedding(const std::string& specimenName,
                                            const std::string& sourceFile) {
  // A box of the asking window (while a file is read, the progress window), kept above it.
  QPointer<BeddingWindow> dialog = new BeddingWindow(AskingWindow::current());
  dialog->UpdateText(fromBytes(specimenName));
  dialog->sourcefile = std::filesystem::path(sourceFile);
  Modal::run(*dialog);
  Prompter::Bedding answer;
  // The QPointer is null if the dialog was destroyed during the run. The answer is then returned
  // as default-constructed.
  if (dialog) {
    answer.ok = dialog->ok;
    // Strike and dip are copied only when ok is set. Cancel or the close box leave ok false and
    // return no bedding text.
    if (answer.ok) {
      answer.strike = toBytes(dialog->strike_->text());
      answer.dip = toBytes(dialog->dip_->text());
    }
    dialog->close();
    // The dialog has a parent, so it would otherwise live until that window goes. It is deleted
    // here, once its answer has been read.
    delete dialog.data();
  }
  return answer;
}

void BeddingWindow::UpdateText(const QString& specimenName) {
  name_->setText(specimenName);
}

void BeddingWindow::OkButton_Action() {
  ok = true;
  hide();
}

void BeddingWindow::CancelButton_Action() {
  ok = false;
  hide();
}

void BeddingWindow::SaveButton_Action() {
  // The name is read back from the label that UpdateText filled, so the companion line carries the
  // name shown in the dialog.
  const std::string name = toBytes(name_->text());
  // Without a source file there is no companion file to write beside, so Save ends the dialog as
  // Cancel does.
  if (sourcefile.empty()) {
    ok = false;
    hide();
    return;
  }
  // The companion path is derived from the data file's path, so the line lands where later
  // readings of that file look.
  const std::filesystem::path companion = BeddingCompanion::companionOf(sourcefile);
  std::string error;
  if (!BeddingCompanion::append(companion, {name, toBytes(strike_->text()), toBytes(dip_->text())},
                                error)) {
    // The typed bedding is not lost: the user reads why and may still take OK or Cancel.
    thePrompter().message("Could not write " + companion.filename().string() + ": " + error);
    return;
  }
  // Only a recorded line sets ok here, so Save then answers as OK with the same typed values.
  ok = true;
  hide();
}

void BeddingWindow::RHrule_Action() {
  thePrompter().message("Downdip direction is 90\u00B0 clockwise from the strike azimuth");
}

void BeddingWindow::Event_Activate() {
  // Save is only ever disabled here, never enabled again. The source file is set before the dialog
  // is shown, so the first show decides it.
  if (sourcefile.empty()) save_->setEnabled(false);
}

void BeddingWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Event_Activate();
}

void BeddingWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The check runs on every activation, not only on the first show, and it only ever disables
  // Save.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}
