/*
 * Lets the sample list window's dependent windows be created by kind, and ties each such window to
 * the list window that owns it. A fixed table of four factory slots, indexed by the kind's enum
 * value, is filled through setFactory; create calls the stored factory, or gives nullptr when none
 * is stored. After attach, each window reaches its list window, and through that list its site
 * window. The window passes most menu commands on to those two windows and tells the list window
 * once, on an accepted close or on deletion, that it is gone.
 */
#include "windows/specimen/SampleDependentWindow.h"

#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "canvas/ScrollableCanvas.h"
#include "plot/ScrollGeometry.h"
#include "windows/specimen/SampleListWindow.h"

#include <QCloseEvent>

#include <array>

namespace {

// One slot per kind, matching the four cases of kindName and windowKind. indexOf uses a kind's
// enum value unchecked as the index, so every kind's value must be below this count.
constexpr std::size_t kKinds = 4;

std::array<SampleDependentWindow::Factory, kKinds>& factories() {
  // A function-local static is built on first use, so registerFactory calls may run before any
  // window exists. Slots stay empty until set.
  static std::array<SampleDependentWindow::Factory, kKinds> table;
  return table;
}

std::size_t indexOf(SampleDependantKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

void SampleDependentWindow::setFactory(SampleDependantKind kind, Factory factory) {
  factories()[indexOf(kind)] = std::move(factory);
}

bool SampleDependentWindow::hasFactory(SampleDependantKind kind) {
  return bool(factories()[indexOf(kind)]);
}

SampleDependentWindow* SampleDependentWindow::create(SampleDependantKind kind) {
  const Factory& factory = factories()[indexOf(kind)];
  // A kind whose factory was never registered gives nullptr rather than a window.
  return factory ? factory() : nullptr;
}

QString SampleDependentWindow::kindName(SampleDependantKind kind) {
  switch (kind) {
    case SampleDependantKind::Ortho:
      return "Ortho";
    case SampleDependantKind::EQarea:
      return "EQarea";
    case SampleDependantKind::JJ0:
      return "JJ0";
    case SampleDependantKind::CurrentFit:
      return "CurrentFit";
  }
  return {};
}

SampleDependentWindow::SampleDependentWindow(SampleDependantKind kind, QWidget* parent)
    : VellWindow(parent), kind_(kind) {}

SampleDependentWindow::~SampleDependentWindow() {
  // A window deleted without being closed still leaves its list window.
  reportGone();
}

SampleListWindow* SampleDependentWindow::listWindow() const {
  return list_;
}

std::filesystem::path SampleDependentWindow::specimenFolder() const {
  // The folder holding the specimen's sample file, for example a save dialog's starting place.
  // Without a list window the path is empty.
  return list_ ? list_->sampleFile().parent_path() : std::filesystem::path();
}

void SampleDependentWindow::attach(SampleListWindow* list) {
  list_ = list;
}

WindowKind SampleDependentWindow::windowKind() const {
  switch (kind_) {
    case SampleDependantKind::Ortho:
      return WindowKind::SampleZijPlot;
    case SampleDependantKind::EQarea:
      return WindowKind::SampleEQPlot;
    case SampleDependantKind::JJ0:
      return WindowKind::JJ0;
    case SampleDependantKind::CurrentFit:
      return WindowKind::CurrentFit;
  }
  return WindowKind::Other;
}

SiteWindow* SampleDependentWindow::mySiteWindow() const {
  return list_ ? list_->mySiteWindow() : nullptr;
}

void SampleDependentWindow::closeEvent(QCloseEvent* event) {
  VellWindow::closeEvent(event);
  // A refused close leaves the window open and still attached, so only an accepted close reports.
  if (event->isAccepted()) reportGone();
}

void SampleDependentWindow::reportGone() {
  // Both closeEvent and the destructor call this, so the flag keeps windowGone from being sent
  // twice.
  if (reported_) return;
  reported_ = true;
  // Only the window the list holds for the kind speaks for it.
  QPointer<SampleListWindow> list = list_;
  // The list window may already hold a newer window of the same kind. The identity check keeps an
  // older window from reporting on its behalf.
  if (list && list->dependant(kind_) == this) list->windowGone(kindName(kind_));
}

// ---- Menu commands ----

void SampleDependentWindow::addListAndSiteHandlers() {
  AddMenuHandler("FileQuit", [this] { return _FileQuit_Action(); });
  AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
  AddMenuHandler("SampleHideUnselected", [this] { return _SampleHideUnselected_Action(); });
  AddMenuHandler("SampleShowAll", [this] { return _SampleShowAll_Action(); });
  AddMenuHandler("SampleNextSample", [this] { return _SampleNextSample_Action(); });
  AddMenuHandler("SamplePreviousSample", [this] { return _SamplePreviousSample_Action(); });
  AddMenuHandler("WindowList", [this] { return _WindowList_Action(); });
  AddMenuHandler("WindowLSQList", [this] { return _WindowLSQList_Action(); });
  AddMenuHandler("WindowLocalityEqualArea", [this] { return _WindowLocalityEqualArea_Action(); });
  AddMenuHandler("WindowLocalityList", [this] { return _WindowLocalityList_Action(); });
}

bool SampleDependentWindow::_FileQuit_Action() {
  // Quit from this window only hides the list window.
  if (SampleListWindow* list = listWindow()) list->hide();
  return false;
}

bool SampleDependentWindow::_FileClose_Action() {
  close();
  return false;
}

bool SampleDependentWindow::_SampleHideUnselected_Action() {
  if (SampleListWindow* list = listWindow()) list->HideUnselected();
  return false;
}

bool SampleDependentWindow::_SampleShowAll_Action() {
  if (SampleListWindow* list = listWindow()) list->ShowAll();
  return false;
}

bool SampleDependentWindow::_SampleNextSample_Action() {
  // These run the list window's own menu handler, so stepping samples behaves exactly as it does
  // from the list window's menu.
  if (SampleListWindow* list = listWindow()) list->menuHandlers().call("SampleNextSample");
  return true;
}

bool SampleDependentWindow::_SamplePreviousSample_Action() {
  if (SampleListWindow* list = listWindow()) list->menuHandlers().call("SamplePreviousSample");
  return true;
}

bool SampleDependentWindow::_WindowList_Action() {
  if (SampleListWindow* list = listWindow()) {
    list->showInFront();
  }
  return false;
}

bool SampleDependentWindow::_WindowEQarea_Action() {
  SampleListWindow* list = listWindow();
  return list && list->OpenEQareaWindow();
}

bool SampleDependentWindow::_WindowOrtho_Action() {
  SampleListWindow* list = listWindow();
  return list && list->OpenOrthoWindow();
}

bool SampleDependentWindow::_WindowLSQList_Action() {
  SiteWindow* site = mySiteWindow();
  return site && site->OpenLSQWindow();
}

bool SampleDependentWindow::_WindowLocalityEqualArea_Action() {
  SiteWindow* site = mySiteWindow();
  return site && site->OpenLocalityEQareaWindow();
}

bool SampleDependentWindow::_WindowLocalityList_Action() {
  SiteWindow* site = mySiteWindow();
  if (!site) return false;
  site->showInFront();
  return true;
}

void SampleDependentWindow::followZoomKey(ScrollableCanvas& canvas) {
  // Reads the modifiers held at this moment rather than from an event, so a timer can poll it.
  // JJ0Window calls this on every Timer1 tick.
  const Qt::KeyboardModifiers keys = theModifierKeys().now();
  const QByteArray zoomKey = canvas.ZoomKey.toLatin1();
  const bool held =
      ScrollGeometry::zoomKeyHeld(std::string(zoomKey.constData(), std::size_t(zoomKey.size())),
                                  keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier),
                                  keys.testFlag(Qt::ControlModifier));
  // The flag is stored on the canvas so its own code can see the zoom state, and the cursor is set
  // to match the flag.
  canvas.ZoomKeyDown = held;
  canvas.setCursor(held ? AppResources::MagGlasscursor() : QCursor(Qt::ArrowCursor));
}
