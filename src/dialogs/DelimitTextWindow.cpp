#include "dialogs/DelimitTextWindow.h"

#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "app/WindowRegistry.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/ScrollableCanvas.h"
#include "dialogs/DelimiterWindow.h"
#include "formats/DelimitedText.h"
#include "windows/Latin1Text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardItemModel>

#include <algorithm>

namespace {

using Latin1Text::fromBytes;

// The layout, in pixels of the 494 x 348 window.
constexpr int kWindowWidth = 494;
constexpr int kWindowHeight = 348;
constexpr int kCanvasTop = 28;
constexpr int kBarWidth = 16;
constexpr int kCanvasBottomGap = kWindowHeight - (kCanvasTop + 252);
constexpr int kRowStep = 28;      // from one row's top to the next
constexpr int kRowBottomGap = 3;  // below the last pop-up, in the virtual height
// The first row's top as the layout gives it, from the window's top; the rows lie on the
// canvas, whose own top is kCanvasTop.
constexpr int kFirstRowTop = 41;
constexpr int kPopupLeft = 225;
constexpr int kPopupWidth = 187;
// The buttons keep their distances to the window's bottom and right edges.
constexpr int kButtonTop = 308;
constexpr int kOKLeft = 405;
constexpr int kCancelLeft = 300;

QLabel* heading(QWidget* parent, const char* name, const QString& text, int left) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(systemFont12(FontUnit::Points));
  // At least the laid-out width, wider where this desktop's font needs it for the text.
  label->setGeometry(left, 4, std::max(100, label->sizeHint().width()), 20);
  return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(systemFont12(FontUnit::Points));
  b->setAutoDefault(false);
  b->setGeometry(left, kButtonTop, std::max(69, b->sizeHint().width()), 20);
  return b;
}

}  // namespace

DelimitTextWindow::DelimitTextWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Input Fields");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  resize(kWindowWidth, kWindowHeight);

  heading1_ = heading(this, "StaticText1", "Input Field Label", 7);
  heading2_ = heading(this, "StaticText2", "Maps to:", 225);

  canvas_ = new ScrollableCanvas(this);
  canvas_->setObjectName("FieldControlCanvas");
  canvas_->setGeometry(0, kCanvasTop, kWindowWidth - kBarWidth,
                       kWindowHeight - kCanvasTop - kCanvasBottomGap);
  canvas_->setFocusPolicy(Qt::NoFocus);
  canvas_->on.Open = [this] { FieldControlCanvas_Open(); };

  bar_ = new CanvasScrollBar(Qt::Vertical, this);
  bar_->setObjectName("ScrollBar1");
  bar_->setGeometry(kWindowWidth - kBarWidth, kCanvasTop, kBarWidth, canvas_->height());
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setSingleStep(1);
  bar_->setPageStep(20);
  bar_->setTracking(false);

  // The first row comes from the layout; loadLine sets its caption and adds the others.
  addRow();
  labels_[0]->setText("Label:");
  captions_[0] = "Label:";

  cancel_ = button(this, "CancelButton", "Cancel", kCancelLeft);
  ok_ = button(this, "OKButton", "OK", kOKLeft);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &DelimitTextWindow::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &DelimitTextWindow::CancelButton_Action);

  // The canvas opens with the dialog, so that the bar is linked before any row exists.
  canvas_->Event_Open();
  // The rows are controls, not a picture: the canvas never zooms.
  canvas_->ZoomKey.clear();
  WindowRegistry::instance().add(this);
}

DelimitTextWindow::~DelimitTextWindow() {
  WindowRegistry::instance().remove(this);
}

void DelimitTextWindow::FieldControlCanvas_Open() {
  canvas_->vScrollBar = bar_;
}

// A new row with the layout of the first: on the canvas at the first row's place, the target
// fields in the pop-up with "unused" chosen.
void DelimitTextWindow::addRow() {
  auto* label = new QLabel(canvas_);
  label->setFont(systemFont12(FontUnit::Points));
  label->setTextFormat(Qt::PlainText);  // a column label is shown as it stands, never as markup
  label->setTextInteractionFlags(Qt::NoTextInteraction);

  auto* popup = new QComboBox(canvas_);
  popup->setFont(systemFont12(FontUnit::Points));
  if (popups_.empty()) {
    // One list of items serves every row. The two "-" items divide the site, specimen and
    // step fields and cannot be chosen.
    auto* items = new QStandardItemModel(this);
    for (std::string_view text : DelimitedText::fieldItems()) {
      auto* item = new QStandardItem(fromBytes(std::string(text)));
      if (text == "-") item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
      items->appendRow(item);
    }
    popup->setModel(items);
    label->setGeometry(7, kFirstRowTop - kCanvasTop, 198, 20);
    // At least the laid-out width, wider where this desktop's font needs it for the longest
    // item, within the canvas.
    const int width = std::clamp(popup->sizeHint().width(), kPopupWidth,
                                 kWindowWidth - kBarWidth - kPopupLeft - 4);
    popup->setGeometry(kPopupLeft, kFirstRowTop - kCanvasTop, width, 20);
  } else {
    popup->setModel(popups_.front()->model());
    label->setGeometry(labels_.front()->geometry());
    popup->setGeometry(popups_.front()->geometry());
  }
  popup->setCurrentIndex(0);
  label->show();
  popup->show();
  labels_.push_back(label);
  popups_.push_back(popup);
  captions_.emplace_back();
}

QLabel* DelimitTextWindow::FieldText(int member) const {
  return member >= 0 && member < rowCount() ? labels_[member] : nullptr;
}

QComboBox* DelimitTextWindow::FieldsPopup(int member) const {
  return member >= 0 && member < rowCount() ? popups_[member] : nullptr;
}

std::string DelimitTextWindow::caption(int row) const {
  return row >= 1 && row <= rowCount() ? captions_[row - 1] : std::string();
}

bool DelimitTextWindow::loadFile(const std::filesystem::path& f) {
  if (f.empty()) return false;
  const auto cannotRead = [&f](const std::string& why) {
    thePrompter().message("Cannot read " + Latin1Text::forMessage(toQString(f.filename())) + ": " +
                          why);
  };
  std::string error;
  if (!DelimitedText::findDelimiter(f, delim, error)) {
    cannotRead(error);
    return false;
  }
  if (delim.empty()) {
    // Asked over this dialog once it shows, else over the window that opened it.
    const std::string typed = DelimiterWindow::shared()->ask(isVisible() ? this : parentWidget());
    if (typed.empty()) return false;
    delim = typed;
  }
  std::vector<std::string> header;
  if (!DelimitedText::readHeader(f, delim, header, error)) {
    cannotRead(error);
    return false;
  }
  return loadLine(header);
}

bool DelimitTextWindow::loadLine(const std::vector<std::string>& header) {
  if (loaded_) return false;
  loaded_ = true;
  const auto preset = [this](int member, const std::string& label) {
    captions_[member] = DelimitedText::caption(member + 1, label);
    labels_[member]->setText(fromBytes(captions_[member]));
    popups_[member]->setCurrentIndex(DelimitedText::guessField(label));
  };
  preset(0, header.empty() ? std::string() : header.front());
  numFields = static_cast<long long>(header.size());
  for (std::size_t i = 1; i < header.size(); ++i) {
    addRow();
    QLabel* label = labels_.back();
    QComboBox* popup = popups_.back();
    label->move(label->x(), labels_[i - 1]->y() + kRowStep);
    popup->move(popup->x(), label->y());
    // The virtual height counts from the window's top, as the layout does.
    canvas_->scHeight = kCanvasTop + popup->y() + popup->height() + kRowBottomGap;
    preset(static_cast<int>(i), header[i]);
  }
  // The canvas keeps the virtual height the rows give it, whatever size it is painted at.
  canvas_->unzoomed = false;
  canvas_->ResetScrollBars();
  return true;
}

void DelimitTextWindow::OKButton_Action() {
  mappings = Mapping{};
  setResult(Accepted);
  hide();
  std::vector<int> chosen;
  for (long long i = 0; i < numFields && i < rowCount(); ++i)
    chosen.push_back(popups_[i]->currentIndex());
  *mappings = DelimitedText::mappingOf(chosen, captions_);
}

void DelimitTextWindow::CancelButton_Action() {
  setResult(Rejected);
  hide();
}

void DelimitTextWindow::reject() {
  CancelButton_Action();
}

void DelimitTextWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!canvas_ || !bar_ || !ok_ || !cancel_) return;  // still being built
  const int barHeight = std::max(0, height() - kCanvasTop - kCanvasBottomGap);
  canvas_->setGeometry(0, kCanvasTop, std::max(0, width() - kBarWidth), barHeight);
  bar_->setGeometry(width() - kBarWidth, kCanvasTop, kBarWidth, barHeight);
  const int dx = width() - kWindowWidth, dy = height() - kWindowHeight;
  ok_->move(kOKLeft + dx, kButtonTop + dy);
  cancel_->move(kCancelLeft + dx, kButtonTop + dy);
  if (!canvas_->isOpen()) return;
  // The rows keep their virtual height; the bar's range follows the canvas's visible height,
  // so that no row gets out of reach when the dialog shrinks.
  const int value = bar_->value();
  canvas_->ScrollVerticalTo(0);
  canvas_->ResetScrollBars();
  bar_->setValue(std::min(value, bar_->maximum()));
}

DelimitTextWindow::Import DelimitTextWindow::LoadTextSiteFromFile(const std::filesystem::path& file,
                                                                  QWidget* parent) {
  Import result;
  if (file.empty()) return result;
  DelimitTextWindow dialog(parent);
  if (!dialog.loadFile(file)) return result;
  Modal::run(dialog);
  result.ok = true;
  result.mappings = dialog.mappings;
  result.delimiter = dialog.delim;
  return result;
}
