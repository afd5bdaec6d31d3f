// The J/J0 window's share of the menu bar and its zoom cursor. Most commands go on to the
// specimen's list window or its site window; Print, Copy and Save As are the window's own
// (JJ0WindowPictures.cpp). Timer1 shows the magnifying glass over the main pane while the
// pane's zoom key is held.

#include "app/AppPorts.h"
#include "app/AppResources.h"
#include "app/MenuItems.h"
#include "canvas/J0Canvas.h"
#include "plot/ScrollGeometry.h"
#include "windows/specimen/JJ0Window.h"
#include "windows/specimen/SampleListWindow.h"

#include <QAction>

void JJ0Window::AddMenuHandlers() {
  AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
  AddMenuHandler("FileQuit", [this] { return _FileQuit_Action(); });
  AddMenuHandler("SampleNextSample", [this] { return _SampleNextSample_Action(); });
  AddMenuHandler("SamplePreviousSample", [this] { return _SamplePreviousSample_Action(); });
  AddMenuHandler("WindowEQarea", [this] { return _WindowEQarea_Action(); });
  AddMenuHandler("WindowOrtho", [this] { return _WindowOrtho_Action(); });
  AddMenuHandler("WindowList", [this] { return _WindowList_Action(); });
  AddMenuHandler("WindowLSQList", [this] { return _WindowLSQList_Action(); });
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("SampleHideUnselected", [this] { return _SampleHideUnselected_Action(); });
  AddMenuHandler("SampleShowAll", [this] { return _SampleShowAll_Action(); });
  AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
  AddMenuHandler("WindowLocalityEqualArea", [this] { return _WindowLocalityEqualArea_Action(); });
  AddMenuHandler("WindowLocalityList", [this] { return _WindowLocalityList_Action(); });
}

void JJ0Window::Event_EnableMenuItems() {
  // Quit is always enabled. New fits and the current fit are not reached from this window,
  // and it does not offer itself.
  for (QAction* item :
       {MenuItems::FilePrint(), MenuItems::SampleNextSample(), MenuItems::SamplePreviousSample(),
        MenuItems::WindowEQarea(), MenuItems::WindowOrtho(), MenuItems::WindowList(),
        MenuItems::WindowLSQList(), MenuItems::EditCopy(), MenuItems::FileSaveAs(),
        MenuItems::SampleHideUnselected(), MenuItems::SampleShowAll(), MenuItems::FileClose(),
        MenuItems::WindowLocalityEqualArea(), MenuItems::WindowLocalityList()})
    item->setEnabled(true);
}

void JJ0Window::Timer1_Action() {
  // The live keys at the tick, not those of the last event.
  const Qt::KeyboardModifiers keys = theModifierKeys().now();
  const QByteArray zoomKey = plot_->ZoomKey.toLatin1();
  const bool held =
      ScrollGeometry::zoomKeyHeld(std::string(zoomKey.constData(), std::size_t(zoomKey.size())),
                                  keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier),
                                  keys.testFlag(Qt::ControlModifier));
  plot_->ZoomKeyDown = held;
  plot_->setCursor(held ? AppResources::MagGlasscursor() : QCursor(Qt::ArrowCursor));
}

bool JJ0Window::_FileQuit_Action() {
  if (SampleListWindow* list = listWindow()) list->hide();
  return false;
}

// Next and Previous Sample are the list window's own commands, which ask about unsaved
// changes of the specimen before another one replaces it.
bool JJ0Window::_SampleNextSample_Action() {
  if (SampleListWindow* list = listWindow()) list->_SampleNextSample_Action();
  return true;
}

bool JJ0Window::_SamplePreviousSample_Action() {
  if (SampleListWindow* list = listWindow()) list->_SamplePreviousSample_Action();
  return true;
}

bool JJ0Window::_WindowEQarea_Action() {
  SampleListWindow* list = listWindow();
  return list && list->OpenEQareaWindow();
}

bool JJ0Window::_WindowOrtho_Action() {
  SampleListWindow* list = listWindow();
  return list && list->OpenOrthoWindow();
}

bool JJ0Window::_WindowList_Action() {
  if (SampleListWindow* list = listWindow()) {
    list->show();
    list->raise();
    list->activateWindow();
  }
  return false;
}

bool JJ0Window::_WindowLSQList_Action() {
  SiteWindow* site = mySiteWindow();
  return site && site->OpenLSQWindow();
}

bool JJ0Window::_SampleHideUnselected_Action() {
  if (SampleListWindow* list = listWindow()) list->HideUnselected();
  return false;
}

bool JJ0Window::_SampleShowAll_Action() {
  if (SampleListWindow* list = listWindow()) list->ShowAll();
  return false;
}

bool JJ0Window::_FileClose_Action() {
  close();
  return false;
}

bool JJ0Window::_WindowLocalityEqualArea_Action() {
  SiteWindow* site = mySiteWindow();
  return site && site->OpenLocalityEQareaWindow();
}

bool JJ0Window::_WindowLocalityList_Action() {
  SiteWindow* site = mySiteWindow();
  if (!site) return false;
  site->show();
  site->raise();
  site->activateWindow();
  return true;
}
