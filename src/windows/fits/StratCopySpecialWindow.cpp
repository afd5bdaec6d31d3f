/*
 * Builds the "Strat Copy Special" sheet: three number fields with captions, a two-line height
 * text, and Cancel and OK, at fixed places that layOut pushes down and widens when the system font
 * needs more room. Every text change in a field calls updateText. updateText passes the three
 * texts as bytes, with totalSection, to StratCopySpecial::heightCheck, then shows the resulting
 * height text and enables or disables OK. The constructor puts 72 in the resolution field, sets
 * totalSection to 1 and runs the check before the opener fills in its own values.
 */
#include "windows/fits/StratCopySpecialWindow.h"

#include "app/SystemFont.h"
#include "canvas/EditNumberField.h"
#include "plot/StratCopySpecial.h"
#include "windows/Latin1Text.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// The sheet's size and places at the system font's size on the desktop it was drawn for;
// a larger font pushes the rows apart and widens the sheet so that every text shows whole.
constexpr int kWidth = 344;
// kHeight is the sheet's height at the drawn font; layOut adds the rows' shift to it.
constexpr int kHeight = 208;
constexpr int kFieldLeft = 14;
constexpr int kFieldWidth = 80;
constexpr int kFieldHeight = 22;
constexpr int kCaptionLeft = 118;
constexpr int kRowTops[] = {13, 48, 82};
constexpr int kCaptionWidths[] = {100, 213, 113};
constexpr int kHeightTextTop = 120;
constexpr int kHeightTextSize[] = {317, 36};
constexpr int kButtonTop = 171;
constexpr int kButtonSize[] = {69, 20};
constexpr int kCancelLeft = 80;
constexpr int kOKLeft = 212;
constexpr int kMargin = 13;

// Each helper names its control and gives it the 12-pixel system font; label also shows its text
// as plain text, never as markup.
EditNumberField* field(QWidget* parent, const char* name) {
  auto* f = new EditNumberField(parent);
  f->setObjectName(name);
  f->setFont(systemFont12(FontUnit::Pixels));
  return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(systemFont12(FontUnit::Pixels));
  l->setTextFormat(Qt::PlainText);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(systemFont12(FontUnit::Pixels));
  return b;
}

}  // namespace

StratCopySpecialWindow::StratCopySpecialWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Strat Copy Special");
  // A sheet of its window: modal to that window alone.
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  setFont(systemFont12(FontUnit::Pixels));

  dpi_ = field(this, "DPIEditField");
  caption1_ = label(this, "StaticText1", "Dots per inch");
  units_ = field(this, "MPCMEditField");
  caption2_ = label(this, "StaticText2", "Units stratigraphy per cm of plot");
  width_ = field(this, "WidthEditField");
  caption3_ = label(this, "StaticText3", "Width of plot (cm)");
  height_ = label(this, "HeightText", "Resulting image will be NN cm high");
  height_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cancel_ = button(this, "CancelButton", "Cancel");
  ok_ = button(this, "OKButton", "OK");
  // OK is the default button, so Return presses it; Cancel never takes that role when it has
  // focus.
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  cancel_->setAutoDefault(false);
  layOut();

  connect(ok_, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  // Typed, pasted or set by the opener: every change of a text reruns the check.
  for (EditNumberField* f : {dpi_, units_, width_})
    connect(f, &QLineEdit::textChanged, this, [this] { updateText(); });

  // The textChanged connections are already made, so setting 72 runs updateText once with
  // totalSection still 0; Event_Open then reruns it with 1.
  DPIEditField_Open();
  Event_Open();
}

StratCopySpecialWindow::~StratCopySpecialWindow() = default;

void StratCopySpecialWindow::layOut() {
  EditNumberField* fields[] = {dpi_, units_, width_};
  QLabel* captions[] = {caption1_, caption2_, caption3_};
  // Rows keep at least 8 pixels between them. With a 30-pixel first row, 13 + 30 + 8 = 51 exceeds
  // the next top of 48, so shift becomes 3. At the 22-pixel default, 43 fits and shift stays 0.
  int shift = 0;  // how far a taller font has pushed the rows down
  int right = kWidth - kMargin;
  for (int i = 0; i < 3; ++i) {
    const int fieldHeight = std::max(kFieldHeight, fields[i]->sizeHint().height());
    const QSize caption = captions[i]->sizeHint();
    const int rowHeight = std::max(fieldHeight, caption.height());
    const int top = kRowTops[i] + shift;
    fields[i]->setGeometry(kFieldLeft, top, kFieldWidth, fieldHeight);
    // Centres the caption on its field's height.
    captions[i]->setGeometry(kCaptionLeft, top + (fieldHeight - caption.height()) / 2,
                             std::max(kCaptionWidths[i], caption.width()), caption.height());
    right = std::max(right, captions[i]->geometry().right() + 1);
    const int nextTop = i < 2 ? kRowTops[i + 1] : kHeightTextTop;
    shift += std::max(0, top + rowHeight + 8 - (nextTop + shift));
  }
  // Room for two lines of the height text at the font in use.
  height_->setText("Resulting image of 10000 units stratigraphy\nwill be 10000 cm high");
  const QSize text = height_->sizeHint();
  const int textTop = kHeightTextTop + shift;
  const int textHeight = std::max(kHeightTextSize[1], text.height());
  height_->setGeometry(kFieldLeft, textTop, std::max(kHeightTextSize[0], text.width()), textHeight);
  right = std::max(right, height_->geometry().right() + 1);
  // Keeps 15 pixels between the height text and the buttons.
  shift += std::max(0, textTop + textHeight + 15 - (kButtonTop + shift));

  const int buttonWidth =
      std::max({kButtonSize[0], ok_->sizeHint().width(), cancel_->sizeHint().width()});
  const int buttonHeight =
      std::max({kButtonSize[1], ok_->sizeHint().height(), cancel_->sizeHint().height()});
  const int buttonTop = kButtonTop + shift;
  cancel_->setGeometry(kCancelLeft, buttonTop, buttonWidth, buttonHeight);
  // OK stays at least 40 pixels right of Cancel's end when wider buttons would otherwise crowd it.
  ok_->setGeometry(std::max(kOKLeft, kCancelLeft + buttonWidth + 40), buttonTop, buttonWidth,
                   buttonHeight);
  right = std::max(right, ok_->geometry().right() + 1);
  // The height keeps the 17 pixels drawn below the buttons (208 − 171 − 20). With no shift and
  // 20-pixel buttons, both candidates give 208.
  setFixedSize(right + kMargin, std::max(kHeight + shift, buttonTop + buttonHeight + kHeight -
                                                              kButtonTop - kButtonSize[1]));
}

void StratCopySpecialWindow::OKButton_Action() {
  // ok is set before the dialog closes, so the opener reads it after Modal::run returns.
  ok = true;
  accept();
}

void StratCopySpecialWindow::CancelButton_Action() {
  ok = false;
  QDialog::reject();
}

void StratCopySpecialWindow::reject() {
  // Escape and the close box go through Cancel, so ok ends false.
  CancelButton_Action();
}

void StratCopySpecialWindow::DPIEditField_Open() {
  dpi_->setText("72");
}

void StratCopySpecialWindow::Event_Open() {
  totalSection = 1.0;
  updateText();
}

void StratCopySpecialWindow::updateText() {
  const StratCopySpecial::Check check = StratCopySpecial::heightCheck(
      toBytes(dpi_->text()), toBytes(units_->text()), toBytes(width_->text()), totalSection);
  // The two lines are held with the shared end of line; the label breaks at a line feed.
  QString text = fromBytes(check.HeightText);
  // heightCheck separates its two lines with '\r'; the label breaks only at '\n'.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  height_->setText(text);
  ok_->setEnabled(check.okEnabled);
}
