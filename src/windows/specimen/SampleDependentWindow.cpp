#include "windows/specimen/SampleDependentWindow.h"

#include "windows/specimen/SampleListWindow.h"

#include <QCloseEvent>

#include <array>

namespace {

constexpr std::size_t kKinds = 4;

std::array<SampleDependentWindow::Factory, kKinds>& factories() {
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
  if (event->isAccepted()) reportGone();
}

void SampleDependentWindow::reportGone() {
  if (reported_) return;
  reported_ = true;
  // Only the window the list holds for the kind speaks for it.
  QPointer<SampleListWindow> list = list_;
  if (list && list->dependant(kind_) == this) list->windowGone(kindName(kind_));
}
