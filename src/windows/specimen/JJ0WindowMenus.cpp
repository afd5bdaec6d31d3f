// The J/J0 window's share of the menu bar and its zoom cursor. Most commands go on to the
// specimen's list window or its site window (SampleDependentWindow's); Print, Copy and Save As
// are the window's own (JJ0WindowPictures.cpp). Timer1 shows the magnifying glass over the main
// pane while the pane's zoom key is held.

#include "app/MenuItems.h"
#include "canvas/J0Canvas.h"
#include "windows/specimen/JJ0Window.h"

#include <QAction>

void JJ0Window::AddMenuHandlers() {
  addListAndSiteHandlers();
  AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
  AddMenuHandler("WindowEQarea", [this] { return _WindowEQarea_Action(); });
  AddMenuHandler("WindowOrtho", [this] { return _WindowOrtho_Action(); });
  AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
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
  followZoomKey(*plot_);
}
