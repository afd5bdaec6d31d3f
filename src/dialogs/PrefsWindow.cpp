#include "dialogs/PrefsWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/QtColors.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "app/VellWindow.h"
#include "app/WindowRegistry.h"
#include "canvas/ColorButton.h"
#include "canvas/EditNumberField.h"
#include "dialogs/PrefsFields.h"
#include "dialogs/PrefsLayout.h"
#include "formats/PrefsFile.h"
#include "windows/Latin1Text.h"
#include "windows/site/SiteWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;
using PrefsLayout::Kind;

namespace {

using Latin1Text::toBytes;

QString text(const char* s) {
  return QString::fromLatin1(s);
}

QRect rectOf(const PrefsLayout::Box& b) {
  return {b.left, b.top, b.width, b.height};
}

bool isSpecimenWindow(WindowKind kind) {
  return kind == WindowKind::SampleZijPlot || kind == WindowKind::SampleEQPlot ||
         kind == WindowKind::SampleList || kind == WindowKind::JJ0;
}

// The global record; made with the defaults when the application has not made it yet.
VellPrefs& globalRecord() {
  if (!Utilities::globalPrefs) {
    Utilities::globalPrefs = std::make_unique<VellPrefs>();
    Utilities::globalPrefs->setDefault();
  }
  return *Utilities::globalPrefs;
}

// The user's preferences folder, made when it is missing (a failure shows when saving).
fs::path preferencesFolder() {
  if (App* app = App::instance()) {
    app->makePreferencesFolder();
    return app->preferencesFolder();
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(folder);
  return toPath(folder);
}

// The folder's own name, not its path.
QString folderName(const fs::path& folder) {
  fs::path name = folder.filename();
  if (name.empty()) name = folder.parent_path().filename();
  return toQString(name);
}

}  // namespace

PrefsWindow::PrefsWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setFont(systemFont12(FontUnit::Pixels));
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(PrefsLayout::kWidth, PrefsLayout::kHeight);
  createControls();
  placeControls();
  Event_Open();
}

PrefsWindow::~PrefsWindow() = default;

// ---- Construction ----

void PrefsWindow::createControls() {
  const QFontMetrics metrics(font());
  QWidget* panels[5] = {this, nullptr, nullptr, nullptr, nullptr};
  for (const PrefsLayout::Control& c : PrefsLayout::controls()) {
    QWidget* parent = panels[c.panel] ? panels[c.panel] : this;
    QWidget* w = nullptr;
    switch (c.kind) {
      case Kind::TabPanel: {
        tabs_ = new QTabWidget(this);
        int panel = 1;
        for (const char* caption : PrefsLayout::tabCaptions()) {
          auto* page = new QWidget;
          page->setObjectName(QStringLiteral("panel%1").arg(panel));
          tabs_->addTab(page, text(caption));
          panels[panel++] = page;
        }
        tabs_->setCurrentIndex(0);
        w = tabs_;
        break;
      }
      case Kind::Label: {
        auto* l = new QLabel(text(c.text), parent);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        // The one caption longer than its box wraps onto more lines within it.
        l->setWordWrap(c.box.height >= 2 * metrics.height());
        w = l;
        break;
      }
      case Kind::ColourButton: {
        auto* b = new ColorButton(parent);
        b->on.ColorChanged = [this] { ValueChanged(); };
        w = b;
        break;
      }
      case Kind::NumberField:
      case Kind::TextField: {
        QLineEdit* f =
            c.kind == Kind::NumberField ? new EditNumberField(parent) : new QLineEdit(parent);
        f->setText(text(c.text));
        connect(f, &QLineEdit::textChanged, this, &PrefsWindow::ValueChanged);
        w = f;
        break;
      }
      case Kind::PopUp: {
        auto* p = new QComboBox(parent);
        for (const char* item : PrefsLayout::itemsOf(c.items)) p->addItem(text(item));
        p->setCurrentIndex(c.selected);
        connect(p, &QComboBox::currentIndexChanged, this, &PrefsWindow::ValueChanged);
        w = p;
        break;
      }
      case Kind::CheckBox: {
        auto* box = new QCheckBox(text(c.text), parent);
        connect(box, &QCheckBox::toggled, this, &PrefsWindow::ValueChanged);
        w = box;
        break;
      }
      case Kind::Button: {
        auto* b = new QPushButton(text(c.text), this);
        // The default button is the dialog's choice, not the focus's.
        b->setAutoDefault(false);
        w = b;
        break;
      }
    }
    w->setObjectName(text(c.name));
    if (c.toolTip) w->setToolTip(text(c.toolTip));
  }
  SetAll()->setDefault(true);
  connect(OKButton(), &QPushButton::clicked, this, &PrefsWindow::OKButton_Action);
  connect(CancelButton(), &QPushButton::clicked, this, &PrefsWindow::CancelButton_Action);
  connect(SetAll(), &QPushButton::clicked, this, &PrefsWindow::SetAll_Action);
}

void PrefsWindow::placeControls() {
  if (!tabs_) return;
  // Growth beyond the design size: the tabs grow with the window, the buttons follow its
  // bottom edge and the symbol menu its right edge.
  const int dx = width() - PrefsLayout::kWidth;
  const int dy = height() - PrefsLayout::kHeight;
  const QFontMetrics metrics(font());
  QPoint origin;  // where a panel's corner lies in the window
  for (const PrefsLayout::Control& c : PrefsLayout::controls()) {
    QWidget* w = findChild<QWidget*>(text(c.name));
    if (!w) continue;
    QRect box = rectOf(c.box);
    if (c.kind == Kind::TabPanel) {
      tabs_->setGeometry(box.adjusted(0, 0, dx, dy));
      if (QWidget* stack = tabs_->widget(0)->parentWidget())
        origin = stack->mapTo(this, QPoint(0, 0));
      continue;
    }
    if (c.kind == Kind::Label) {
      // A caption larger than its box in this system's font widens the box to the right, or
      // for a caption that wraps, lengthens it downwards.
      auto* l = static_cast<QLabel*>(w);
      if (l->wordWrap())
        box.setHeight(std::max(box.height(), l->heightForWidth(box.width())));
      else
        box.setWidth(std::max(box.width(), metrics.horizontalAdvance(text(c.text)) + 1));
    }
    if (c.kind == Kind::Button) box.translate(0, dy);
    if (std::string_view(c.name) == "PDFsymbolmenu") box.translate(dx, 0);
    if (c.panel != 0) box.translate(-origin);
    w->setGeometry(box);
  }
}

void PrefsWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void PrefsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a shown tab panel has laid out its tab strip, under which the panels begin.
  placeControls();
}

// ---- Opening ----

void PrefsWindow::Event_Open() {
  frontmostLocality.reset();
  LocalityListWindow = nullptr;

  // The window behind: the frontmost shown window other than the dialog. A specimen window
  // there gives its site; a site without a folder has nowhere to keep a file of its own.
  QWidget* behind = nullptr;
  for (QWidget* w : WindowRegistry::instance().windows()) {
    if (w != this && w->isVisible()) {
      behind = w;
      break;
    }
  }
  if (auto* window = qobject_cast<VellWindow*>(behind);
      window && isSpecimenWindow(window->windowKind())) {
    if (auto* site = qobject_cast<SiteWindow*>(window->mySiteWindow());
        site && !site->site().siteFolder.empty()) {
      LocalityListWindow = window;
      frontmostLocality = site->site().siteFolder;
    }
  }

  OKButton()->setDefault(false);
  SetAll()->setDefault(true);
  const VellPrefs* record = nullptr;
  if (!frontmostLocality) {
    record = &globalRecord();
    setWindowTitle("Editing from Global Preferences");
    OKButton()->hide();
  } else {
    std::error_code ec;
    if (fs::exists(*frontmostLocality / PrefsFile::fileName, ec)) {
      SetAll()->setDefault(false);
      OKButton()->setDefault(true);
    }
    record = &editedSite()->sitePrefs();
    setWindowTitle("Editing from " + folderName(*frontmostLocality) + "'s Prefs");
    OKButton()->show();
  }
  LoadPrefs(*record);
  // Filling the fields and menus counted as edits.
  OKButton()->setEnabled(false);
  SetAll()->setEnabled(false);
  tabs_->update();
}

SiteWindow* PrefsWindow::editedSite() const {
  if (!LocalityListWindow) return nullptr;
  return qobject_cast<SiteWindow*>(LocalityListWindow->mySiteWindow());
}

// ---- Between a record and the controls ----

void PrefsWindow::LoadPrefs(const VellPrefs& prefs) {
  for (const PrefsFields::Field& f : PrefsFields::fields()) {
    switch (f.kind) {
      case Kind::ColourButton:
        // Neither repainted nor raised: the swatch shows it when it is next drawn.
        colourButton(f.control)->myColor = toQColor(prefs.*f.colour);
        break;
      case Kind::NumberField:
      case Kind::TextField:
        textField(f.control)->setText(
            QString::fromStdString(f.real ? PrefsFields::realText(prefs.*f.real)
                                          : PrefsFields::integerText(prefs.*f.integer)));
        break;
      case Kind::PopUp: {
        QComboBox* p = popUp(f.control);
        p->setCurrentIndex(PrefsFields::itemIndex(prefs.*f.integer, p->count()));
        break;
      }
      case Kind::CheckBox:
        PDFtilt()->setChecked(prefs.*f.flag);
        break;
      default:
        break;
    }
  }
}

VellPrefs PrefsWindow::MakePrefs() const {
  VellPrefs prefs;
  prefs.setDefault();
  for (const PrefsFields::Field& f : PrefsFields::fields()) {
    switch (f.kind) {
      case Kind::ColourButton:
        prefs.*f.colour = fromQColor(colourButton(f.control)->myColor);
        break;
      case Kind::NumberField:
      case Kind::TextField: {
        const std::string t = toBytes(textField(f.control)->text());
        if (f.real)
          prefs.*f.real = PrefsFile::realValue(t);
        else
          prefs.*f.integer = PrefsFile::integerValue(t);
        break;
      }
      case Kind::PopUp:
        prefs.*f.integer = std::max(0, popUp(f.control)->currentIndex());
        break;
      case Kind::CheckBox:
        prefs.*f.flag = PDFtilt()->isChecked();
        break;
      default:
        break;
    }
  }
  return prefs;
}

void PrefsWindow::ValueChanged() {
  OKButton()->setEnabled(true);
  SetAll()->setEnabled(true);
}

// ---- The buttons ----

template <class KindTest>
void PrefsWindow::resetWindows(KindTest isKind) {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : WindowRegistry::instance().windows()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) {
    auto* window = qobject_cast<VellWindow*>(w.data());
    if (!window || !isKind(window->windowKind())) continue;
    window->resetColors();
    window->update();
  }
}

void PrefsWindow::OKButton_Action() {
  const VellPrefs record = MakePrefs();
  // The site takes the values in memory even when its file cannot be written.
  if (SiteWindow* site = editedSite()) site->sitePrefs() = record;
  if (frontmostLocality && !PrefsFile::Save(record, *frontmostLocality, theIoPorts())) return;
  // Every specimen plot reads its own site's record again: only the edited site's change.
  resetWindows([](WindowKind k) {
    return k == WindowKind::SampleZijPlot || k == WindowKind::SampleEQPlot || k == WindowKind::JJ0;
  });
  accept();
}

void PrefsWindow::SetAll_Action() {
  VellPrefs& global = globalRecord();
  global.copy(MakePrefs());
  if (!PrefsFile::Save(global, preferencesFolder(), theIoPorts())) return;
  // Every site takes its record again before any plot redraws from it: a site without a file
  // of its own (or without a folder) the new global values, one with a file that file's.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : WindowRegistry::instance().windows()) windows.append(w);
  for (const QPointer<QWidget>& w : windows)
    if (auto* site = qobject_cast<SiteWindow*>(w.data())) site->LoadSitePrefs();
  resetWindows([](WindowKind k) {
    return k == WindowKind::SampleZijPlot || k == WindowKind::SampleEQPlot ||
           k == WindowKind::JJ0 || k == WindowKind::SiteEQArea || k == WindowKind::LSQEQPlot;
  });
  accept();
}

void PrefsWindow::CancelButton_Action() {
  reject();
}

// ---- Controls ----

QTabWidget* PrefsWindow::PrefTabs() const {
  return tabs_;
}

QPushButton* PrefsWindow::OKButton() const {
  return findChild<QPushButton*>("OKButton");
}

QPushButton* PrefsWindow::CancelButton(int index) const {
  return index == 0 ? findChild<QPushButton*>("CancelButton") : nullptr;
}

QPushButton* PrefsWindow::SetAll() const {
  return findChild<QPushButton*>("SetAll");
}

QLabel* PrefsWindow::StaticText(int number) const {
  return findChild<QLabel*>(QStringLiteral("StaticText%1").arg(number));
}

ColorButton* PrefsWindow::colourButton(const char* name) const {
  return findChild<ColorButton*>(text(name));
}

EditNumberField* PrefsWindow::numberField(const char* name) const {
  return findChild<EditNumberField*>(text(name));
}

QLineEdit* PrefsWindow::textField(const char* name) const {
  return findChild<QLineEdit*>(text(name));
}

QComboBox* PrefsWindow::popUp(const char* name) const {
  return findChild<QComboBox*>(text(name));
}

QCheckBox* PrefsWindow::PDFtilt() const {
  return findChild<QCheckBox*>("PDFtilt");
}
