/*
 * Gives items of the shared bar each a getter that looks the action up by item name on every call,
 * by a linear, case-insensitive scan of the table. The first call of any getter builds the bar,
 * and a name absent from the table gives nullptr.
 */
#include "app/MenuItems.h"

#include "app/MainMenuBar.h"

namespace MenuItems {

QAction* FileOpen() {
  return MainMenuBar::instance().find("FileOpen");
}
QAction* FileClose() {
  return MainMenuBar::instance().find("FileClose");
}
QAction* FileNewMeans() {
  return MainMenuBar::instance().find("FileNewMeans");
}
QAction* FileSaveAs() {
  return MainMenuBar::instance().find("FileSaveAs");
}
QAction* FileExport() {
  return MainMenuBar::instance().find("FileExport");
}
QAction* FilePageSetup() {
  return MainMenuBar::instance().find("FilePageSetup");
}
QAction* FilePrint() {
  return MainMenuBar::instance().find("FilePrint");
}
QAction* FileQuit() {
  return MainMenuBar::instance().find("FileQuit");
}
QAction* SelectAll() {
  // Its shortcut is Cmd+T, that is Ctrl+T; Ctrl+A belongs to SampleShowAll.
  return MainMenuBar::instance().find("SelectAll");
}
QAction* EditCut() {
  return MainMenuBar::instance().find("EditCut");
}
QAction* EditCopySpecial() {
  return MainMenuBar::instance().find("EditCopySpecial");
}
QAction* EditCopy() {
  return MainMenuBar::instance().find("EditCopy");
}
QAction* EditPaste() {
  return MainMenuBar::instance().find("EditPaste");
}
QAction* EditClear() {
  return MainMenuBar::instance().find("EditClear");
}
QAction* Changesymbol() {
  // This item holds the symbol submenu. Its enabled state, text and visibility are copied to each
  // window's submenu, so enabling it opens the submenu to the user.
  return MainMenuBar::instance().find("Changesymbol");
}
QAction* symbolmenu(int index) {
  // The index must be 0 to 8; any other index, -1 included, gives nullptr, because no member
  // matches it.
  return MainMenuBar::instance().find("symbolmenu", index);
}
QAction* EditSample() {
  return MainMenuBar::instance().find("EditSample");
}
QAction* EditPreferences() {
  return MainMenuBar::instance().find("EditPreferences");
}
QAction* SampleLSQFit() {
  return MainMenuBar::instance().find("SampleLSQFit");
}
QAction* SampleHideUnselected() {
  return MainMenuBar::instance().find("SampleHideUnselected");
}
QAction* SampleShowAll() {
  return MainMenuBar::instance().find("SampleShowAll");
}
QAction* SampleNextSample() {
  // Its shortcut Cmd+N gives Ctrl+N for the next sample, not for a new file.
  return MainMenuBar::instance().find("SampleNextSample");
}
QAction* SamplePreviousSample() {
  return MainMenuBar::instance().find("SamplePreviousSample");
}
QAction* WindowList() {
  return MainMenuBar::instance().find("WindowList");
}
QAction* WindowOrtho() {
  return MainMenuBar::instance().find("WindowOrtho");
}
QAction* WindowEQarea() {
  return MainMenuBar::instance().find("WindowEQarea");
}
QAction* WindowJJ0() {
  return MainMenuBar::instance().find("WindowJJ0");
}
QAction* WindowCurrentFit() {
  return MainMenuBar::instance().find("WindowCurrentFit");
}
QAction* WindowLSQList() {
  return MainMenuBar::instance().find("WindowLSQList");
}
QAction* WindowLSQEQarea() {
  return MainMenuBar::instance().find("WindowLSQEQarea");
}
QAction* WindowLSQStrat() {
  return MainMenuBar::instance().find("WindowLSQStrat");
}
QAction* WindowLocalityEqualArea() {
  return MainMenuBar::instance().find("WindowLocalityEqualArea");
}
QAction* WindowLocalityList() {
  return MainMenuBar::instance().find("WindowLocalityList");
}
QAction* AppleAboutVellacor() {
  // Its kind sets the about role, so where the platform has an application menu Qt can show it
  // there instead of under Window.
  return MainMenuBar::instance().find("AppleAboutVellacor");
}
QAction* StatisticsFisher() {
  return MainMenuBar::instance().find("StatisticsFisher");
}
QAction* StatisticsBingham() {
  return MainMenuBar::instance().find("StatisticsBingham");
}
QAction* StatisticsWatson() {
  // This item's caption is Non-Parametric.
  return MainMenuBar::instance().find("StatisticsWatson");
}
QAction* StatisticsDetailWindow() {
  return MainMenuBar::instance().find("StatisticsDetailWindow");
}
QAction* PDF() {
  // This item's caption is Show Modern Dipole.
  return MainMenuBar::instance().find("PDF");
}
QAction* StatisticsReversalTest() {
  return MainMenuBar::instance().find("StatisticsReversalTest");
}
QAction* StatisticsplotCSD() {
  // This item's caption is Angular Standard Deviation.
  return MainMenuBar::instance().find("StatisticsplotCSD");
}
QAction* StatisticsTestforCommonMean() {
  return MainMenuBar::instance().find("StatisticsTestforCommonMean");
}
QAction* quickguide() {
  return MainMenuBar::instance().find("quickguide");
}

}  // namespace MenuItems
