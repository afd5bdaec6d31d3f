/*
 * Builds the modal form in which one mean direction or pole is typed by hand, and keeps AddedMean
 * up to date as each control changes. The constructor places every control in a fixed pixel box,
 * connects each widget signal to a handler, and starts a mean through createNewMean. The handlers
 * check ranges and write straight into AddedMean, and OKButton_Action fills whichever coordinate
 * frame was left empty before accepting. poleMode reads the type stored in AddedMean, so every
 * handler follows the mean last made by createNewMean. resizeEvent and DirectionTypePopup_Change
 * together keep rows and buttons in place as the height changes by kPoleShift.
 */
#include "dialogs/NewMeanDirectionWindow.h"

#include "app/AppPorts.h"
#include "app/SystemFont.h"
#include "canvas/EditNumberField.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "windows/Latin1PlainTextEdit.h"
#include "windows/Latin1Text.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

constexpr const char* kLocality = "vell";  // the locality of a mean entered by hand
// Stored as the mean's sourceType by createNewMean.
constexpr const char* kEnteredByHand = "N";

// Text becomes a number through NumberText::val, and outside checks the result before anything is
// stored.
double valueOf(const QString& text) {
  return NumberText::val(text.toStdString());
}

// Out of the inclusive range, or no finite number at all.
bool outside(double v, double lower, double upper) {
  // NaN fails every comparison, so the finiteness test is what rejects it; with a limit of 90,
  // both -90 and 90 pass while 90.5 fails.
  return !std::isfinite(v) || v < lower || v > upper;
}

void moveBy(QWidget* w, int dy) {
  w->move(w->x(), w->y() + dy);
}

}  // namespace

NewMeanDirectionWindow::NewMeanDirectionWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("NewMeanDirectionWindow");
  setWindowTitle("New Mean Direction");
  setModal(true);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  resize(kWidth, kHeight);

  mode_ = placeControl(new QComboBox(this), "DirectionTypePopup", QRect(123, 14, 118, 20),
                       FontUnit::Pixels);
  // Index 0 is Direction and 1 is Pole, and every handler tests currentIndex against these.
  mode_->addItems({"Direction", "Pole"});
  auto* enterAs = placeControl(new QLabel("Enter as a", this), "StaticText1",
                               QRect(20, 14, 100, 20), FontUnit::Pixels);
  enterAs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  decLat_ =
      placeControl(new EditNumberField(this), "DecLatEF", QRect(200, 46, 80, 22), FontUnit::Pixels);
  incLong_ = placeControl(new EditNumberField(this), "IncLongEF", QRect(200, 79, 80, 22),
                          FontUnit::Pixels);
  geoDecText_ = placeControl(new QLabel("Geographic Declination:", this), "GeoDecText",
                             QRect(3, 46, 174, 22), FontUnit::Pixels);
  geoIncText_ = placeControl(new QLabel("Geographic Inclination", this), "GeoIncText",
                             QRect(3, 79, 185, 22), FontUnit::Pixels);
  tiltDec_ = placeControl(new EditNumberField(this), "TiltDecEF", QRect(200, 113, 80, 22),
                          FontUnit::Pixels);
  tiltInc_ = placeControl(new EditNumberField(this), "TiltIncEF", QRect(200, 146, 80, 22),
                          FontUnit::Pixels);
  tiltDecText_ = placeControl(new QLabel("Tilt-Corrected Declination:", this), "TiltDecText",
                              QRect(3, 113, 193, 22), FontUnit::Pixels);
  tiltIncText_ = placeControl(new QLabel("Tilt-Corrected Inclination:", this), "TiltIncText",
                              QRect(3, 146, 185, 22), FontUnit::Pixels);
  comment_ = placeControl(new Latin1PlainTextEdit(this), "CommentEF", QRect(68, 173, 217, 59),
                          FontUnit::Pixels);
  comment_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  comment_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  comment_->setTabChangesFocus(true);
  commentText_ = placeControl(new QLabel("Comment:", this), "CommentText", QRect(3, 180, 100, 20),
                              FontUnit::Pixels);
  idText_ =
      placeControl(new QLabel("ID:", this), "IDText", QRect(3, 244, 47, 20), FontUnit::Pixels);
  id_ = placeControl(new QLineEdit(this), "IDEditField", QRect(28, 243, 37, 21), FontUnit::Pixels);
  // The ID holds three characters at most.
  id_->setMaxLength(3);
  // The ID goes into the means file, as the comment does.
  Latin1Text::refuseOthersIn(id_);
  a95Text_ = placeControl(new QLabel("\u03b195:", this), "A95text", QRect(6, 285, 62, 20),
                          FontUnit::Pixels);
  // The three confidence fields share one object name, so A95EditField(index) is what tells them
  // apart.
  a95_[0] =
      placeControl(new QLineEdit(this), "A95EditField", QRect(39, 281, 70, 22), FontUnit::Pixels);
  ok_ = placeControl(new QPushButton("OK", this), "OKButton", QRect(292, 326, 69, 20),
                     FontUnit::Pixels);
  // As the default button, OK takes Return once it is enabled.
  ok_->setDefault(true);
  cancel_ = placeControl(new QPushButton("Cancel", this), "CancelButton", QRect(28, 326, 69, 20),
                         FontUnit::Pixels);
  // Cancel does not become the default button when it has focus.
  cancel_->setAutoDefault(false);
  a95Text2_ = placeControl(new QLabel("\u03b195_2:", this), "A95_2text", QRect(120, 285, 42, 20),
                           FontUnit::Pixels);
  a95_[1] =
      placeControl(new QLineEdit(this), "A95EditField", QRect(159, 281, 70, 22), FontUnit::Pixels);
  statistic_ =
      placeControl(new QComboBox(this), "FitTypePopup", QRect(116, 244, 111, 20), FontUnit::Pixels);
  // Item order matters: index 0 (Fisher) hides the second confidence, 1 and 2 show it, and
  // A95EditField_TextChange maps 1 and 2 to Bingham and Watson.
  statistic_->addItems({"Fisher", "Bingham", "Watson"});
  a95Text3_ = placeControl(new QLabel("azimuthal\nangle:", this), "A95_3text",
                           QRect(233, 263, 60, 46), FontUnit::Pixels);
  a95Text3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  a95_[2] =
      placeControl(new QLineEdit(this), "A95EditField", QRect(299, 281, 70, 22), FontUnit::Pixels);
  // Plain text, so captions such as the degree-sign labels are never read as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

  // The tab order is the order in which the controls were made.
  showSecondConfidence(false);
  // OK waits until both fields of one pair hold text, and no handler here disables it again.
  ok_->setEnabled(false);

  // The lambdas drop the signal's arguments because the handlers take none.
  connect(mode_, &QComboBox::currentIndexChanged, this, [this] { DirectionTypePopup_Change(); });
  connect(statistic_, &QComboBox::currentIndexChanged, this, [this] { FitTypePopup_Change(); });
  connect(decLat_, &QLineEdit::textChanged, this, [this] { DecLatEF_TextChange(); });
  connect(incLong_, &QLineEdit::textChanged, this, [this] { IncLongEF_TextChange(); });
  connect(tiltDec_, &QLineEdit::textChanged, this, [this] { TiltDecEF_TextChange(); });
  connect(tiltInc_, &QLineEdit::textChanged, this, [this] { TiltIncEF_TextChange(); });
  connect(comment_, &QPlainTextEdit::textChanged, this, [this] { CommentEF_TextChange(); });
  connect(id_, &QLineEdit::textChanged, this, [this] { IDEditField_TextChange(); });
  for (int i = 0; i < 3; ++i)
    connect(a95_[i], &QLineEdit::textChanged, this, [this, i] { A95EditField_TextChange(i + 1); });
  connect(ok_, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  // Only the two geographic fields are watched, for the wrap on losing focus.
  decLat_->installEventFilter(this);
  incLong_->installEventFilter(this);

  // This runs after the popups have their items, because the mean's type is read from them.
  createNewMean();
}

NewMeanDirectionWindow::~NewMeanDirectionWindow() = default;

QLineEdit* NewMeanDirectionWindow::A95EditField(int index) const {
  // Any other index gives nullptr, which A95EditField_TextChange takes as nothing to store.
  return index >= 1 && index <= 3 ? a95_[std::size_t(index - 1)] : nullptr;
}

bool NewMeanDirectionWindow::poleMode() const {
  // This reads the stored type, not the popup, so it only changes when createNewMean runs.
  return Utilities::sameText(AddedMean.type, "pole");
}

void NewMeanDirectionWindow::createNewMean() {
  AddedMean = meanDirection();
  AddedMean.localityAbbrev = kLocality;
  AddedMean.sourceType = kEnteredByHand;
  // Pole gives the type "pole"; otherwise the type is the statistic's caption, e.g. "Bingham".
  AddedMean.type = mode_->currentIndex() == 1 ? "pole" : statistic_->currentText().toStdString();
}

bool NewMeanDirectionWindow::eventFilter(QObject* watched, QEvent* event) {
  // Both checks run on focus loss of either field, and the event then passes on through the base
  // filter, so the field still loses focus normally.
  if (event->type() == QEvent::FocusOut) {
    if (watched == decLat_) DecLatEF_LostFocus();
    if (watched == incLong_) IncLongEF_LostFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void NewMeanDirectionWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The buttons keep their distance to the bottom edge (OK also to the right one), the second
  // confidence fields theirs to the right edge.
  const int dx = width() - kWidth;
  // At the designed height of 366, bottom is 326, the laid-out row; after the pole shrink to 303
  // it is 263.
  const int bottom = height() - (kHeight - 326);
  ok_->move(292 + dx, bottom);
  cancel_->move(28, bottom);
  // These four keep their y; only their horizontal offset follows the width.
  a95Text2_->move(120 + dx, a95Text2_->y());
  a95_[1]->move(159 + dx, a95_[1]->y());
  a95Text3_->move(233 + dx, a95Text3_->y());
  a95_[2]->move(299 + dx, a95_[2]->y());
}

void NewMeanDirectionWindow::showSecondConfidence(bool shown) {
  for (QWidget* w : {static_cast<QWidget*>(a95Text2_), static_cast<QWidget*>(a95_[1]),
                     static_cast<QWidget*>(a95Text3_), static_cast<QWidget*>(a95_[2])})
    w->setVisible(shown);
}

void NewMeanDirectionWindow::DirectionTypePopup_Change() {
  const bool pole = mode_->currentIndex() == 1;
  // The number fields mean something else now: they are emptied without their handlers, so
  // that OK keeps its state; the comment and ID go on into the new mean.
  for (QLineEdit* field : {static_cast<QLineEdit*>(decLat_), static_cast<QLineEdit*>(incLong_),
                           static_cast<QLineEdit*>(tiltDec_), static_cast<QLineEdit*>(tiltInc_),
                           a95_[0], a95_[1], a95_[2]}) {
    // The blocker restores the field's signals when it goes out of scope at the end of each pass.
    const QSignalBlocker quiet(field);
    field->clear();
  }
  // The fresh mean has lost the comment and ID, so their handlers copy the unchanged texts back
  // in.
  createNewMean();
  CommentEF_TextChange();
  IDEditField_TextChange();

  // Pole moves the lower rows up by 63 and shrinks the dialog by 63, and Direction does the
  // reverse; growing first and shrinking last means the moved rows never lie below the dialog's
  // bottom edge.
  const int shift = pole ? -kPoleShift : kPoleShift;
  if (!pole) resize(width(), height() + shift);
  for (QWidget* w : {static_cast<QWidget*>(commentText_), static_cast<QWidget*>(comment_),
                     static_cast<QWidget*>(idText_), static_cast<QWidget*>(id_),
                     static_cast<QWidget*>(a95Text_), static_cast<QWidget*>(a95_[0])})
    moveBy(w, shift);
  // The resize runs resizeEvent, which puts OK and Cancel 40 pixels above the new bottom.
  if (pole) resize(width(), height() + shift);

  // The second and third confidence fields are not moved: they are hidden in pole mode and keep
  // their direction-mode rows.
  for (QWidget* w : {static_cast<QWidget*>(tiltDecText_), static_cast<QWidget*>(tiltIncText_),
                     static_cast<QWidget*>(tiltDec_), static_cast<QWidget*>(tiltInc_),
                     static_cast<QWidget*>(statistic_)})
    w->setVisible(!pole);
  if (pole) {
    geoDecText_->setText("Latitude: (\u00baN)");
    geoIncText_->setText("Longitude: (\u00baE)");
    a95Text_->setText("A95:");
    showSecondConfidence(false);
  } else {
    a95Text_->setText("Alpha 95:");
    geoDecText_->setText("Geographic Declination:");
    geoIncText_->setText("Geographic Inclination:");
    // Only Bingham or Watson show the second alpha95 and the azimuth.
    showSecondConfidence(statistic_->currentIndex() > 0);
  }
}

void NewMeanDirectionWindow::FitTypePopup_Change() {
  // In pole mode the popup is hidden and the type stays "pole".
  if (mode_->currentIndex() != 0) return;
  const int index = statistic_->currentIndex();
  // Only the type changes here; confidence values typed earlier stay stored as they were.
  AddedMean.type = statistic_->currentText().toStdString();
  showSecondConfidence(index > 0);
}

void NewMeanDirectionWindow::geographicChanged(EditNumberField* field, EditNumberField* partner,
                                               bool declinationOrLatitude) {
  const bool pole = poleMode();
  // Declination and longitude go round the circle; inclination and latitude stop at 90.
  const bool angleRound = declinationOrLatitude != pole;
  const double limit = angleRound ? 360 : 90;
  if (outside(valueOf(field->text()), -limit, limit)) {
    // The setText below changes the text, so textChanged runs this method again with the emptied
    // field.
    thePrompter().beep();
    field->setText("");  // its own change stores 0
    return;
  }
  const double v = valueOf(field->text());
  if (declinationOrLatitude)
    (pole ? AddedMean.VGPLatitude : AddedMean.GeoDeclination) = v;
  else
    (pole ? AddedMean.VGPLongitude : AddedMean.GeoInclination) = v;
  // OK turns on once the pair is filled, whichever field was typed last.
  if (!partner->text().isEmpty()) ok_->setEnabled(true);
}

void NewMeanDirectionWindow::DecLatEF_TextChange() {
  geographicChanged(decLat_, incLong_, true);
}

void NewMeanDirectionWindow::IncLongEF_TextChange() {
  geographicChanged(incLong_, decLat_, false);
}

void NewMeanDirectionWindow::wrapOnLeaving(EditNumberField* field) {
  const double v = valueOf(field->text());
  // Only negatives wrap: -30 becomes 330 and -360 becomes 0. The setText runs the text-change
  // handler again, which stores the wrapped value.
  if (v < 0) field->setText(QString::fromStdString(NumberText::str(360 + v)));
}

void NewMeanDirectionWindow::DecLatEF_LostFocus() {
  if (!poleMode()) wrapOnLeaving(decLat_);  // a declination; a latitude stays
}

void NewMeanDirectionWindow::IncLongEF_LostFocus() {
  if (poleMode()) wrapOnLeaving(incLong_);  // a longitude; an inclination stays
}

void NewMeanDirectionWindow::tiltChanged(EditNumberField* field, EditNumberField* partner,
                                         double upper, double meanDirection::*stored) {
  if (!field->text().isEmpty()) {
    const double v = valueOf(field->text());
    // Any finite value up to upper is accepted: 360 for declination and 180 for inclination.
    if (!std::isfinite(v) || v > upper) {
      // The mean keeps the last value accepted.
      thePrompter().beep();
      field->setText("");
    } else {
      // The pointer to member picks which of the mean's tilt-corrected angles gets the value.
      AddedMean.*stored = v;
    }
  }
  // This also runs for empty text, so clearing one field still enables OK if its partner holds
  // text.
  if (!partner->text().isEmpty()) ok_->setEnabled(true);
}

void NewMeanDirectionWindow::TiltDecEF_TextChange() {
  tiltChanged(tiltDec_, tiltInc_, 360, &meanDirection::StrDeclination);
}

void NewMeanDirectionWindow::TiltIncEF_TextChange() {
  tiltChanged(tiltInc_, tiltDec_, 180, &meanDirection::StrInclination);
}

void NewMeanDirectionWindow::CommentEF_TextChange() {
  // This runs on every edit and stores the whole text each time.
  AddedMean.userComment = Latin1Text::toBytes(comment_->toPlainText());
}

void NewMeanDirectionWindow::IDEditField_TextChange() {
  AddedMean.userAbbrev = Latin1Text::toBytes(id_->text());
}

void NewMeanDirectionWindow::A95EditField_TextChange(int index) {
  const QLineEdit* field = A95EditField(index);
  if (!field) return;
  const double v = valueOf(field->text());
  if (poleMode()) {
    // Any index stores the pole's A95, and only field 1 is visible in pole mode.
    AddedMean.VGP_A95 = v;
    return;
  }
  const int statistic = statistic_->currentIndex();
  if (index == 1) {
    // The geographic and tilt-corrected frames share one confidence.
    AddedMean.Geo_a95 = AddedMean.Str_a95 = v;
    if (statistic == 0) {
      AddedMean.type = "Fisher";
      // For Fisher, field 1 also sets the second alpha95.
      AddedMean.Geo_a95_2 = AddedMean.Str_a95_2 = v;
    }
  } else if (index == 2) {
    AddedMean.Geo_a95_2 = AddedMean.Str_a95_2 = v;
  } else {
    AddedMean.Geo_a95_azimuth = AddedMean.Str_a95_azimuth = v;
  }
  // The type follows the statistic chosen when a confidence is typed, e.g. Watson for index 2.
  if (statistic == 1) AddedMean.type = "Bingham";
  if (statistic == 2) AddedMean.type = "Watson";
}

void NewMeanDirectionWindow::OKButton_Action() {
  // A direction typed in one frame stands for both.
  if (tiltDec_->text().isEmpty() && tiltInc_->text().isEmpty()) {
    AddedMean.StrDeclination = AddedMean.GeoDeclination;
    AddedMean.StrInclination = AddedMean.GeoInclination;
  }
  // This runs after the copy above, so if both pairs are empty, each frame keeps what it held.
  if (decLat_->text().isEmpty() && incLong_->text().isEmpty()) {
    AddedMean.GeoDeclination = AddedMean.StrDeclination;
    AddedMean.GeoInclination = AddedMean.StrInclination;
  }
  // A Fisher mean is a cone: its second alpha95 is its alpha95, and it has no ellipse to turn.
  // An ellipse typed while Bingham or Watson was chosen stays only in the hidden fields' texts.
  if (!poleMode() && statistic_->currentIndex() == 0) {
    AddedMean.Geo_a95_2 = AddedMean.Geo_a95;
    AddedMean.Str_a95_2 = AddedMean.Str_a95;
    AddedMean.Geo_a95_azimuth = AddedMean.Str_a95_azimuth = 0;
  }
  ok = true;
  // done sets the result that the modal run returns.
  hide();
  done(QDialog::Accepted);
}

void NewMeanDirectionWindow::CancelButton_Action() {
  ok = false;
  hide();
  done(QDialog::Rejected);
}
