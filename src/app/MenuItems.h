#pragma once
// One accessor per command item of the menu bar, named exactly like the item: each looks the
// item up afresh in the shared bar. Windows enable items and set their captions and check
// marks through these, in their enabling hooks and elsewhere.

#include <QAction>

namespace MenuItems {

// File
QAction* FileOpen();
QAction* FileClose();
QAction* FileNewMeans();
QAction* FileSaveAs();
QAction* FileExport();
QAction* FilePageSetup();
QAction* FilePrint();
QAction* FileQuit();

// Edit
QAction* SelectAll();
QAction* EditCut();
QAction* EditCopySpecial();
QAction* EditCopy();
QAction* EditPaste();
QAction* EditClear();
QAction* Changesymbol();
// The member of the Change Symbol submenu with that index, 0 to 8.
QAction* symbolmenu(int index);
QAction* EditSample();
QAction* EditPreferences();

// Sample
QAction* SampleLSQFit();
QAction* SampleHideUnselected();
QAction* SampleShowAll();
QAction* SampleNextSample();
QAction* SamplePreviousSample();

// Window
QAction* WindowList();
QAction* WindowOrtho();
QAction* WindowEQarea();
QAction* WindowJJ0();
QAction* WindowCurrentFit();
QAction* WindowLSQList();
QAction* WindowLSQEQarea();
QAction* WindowLSQStrat();
QAction* WindowLocalityEqualArea();
QAction* WindowLocalityList();
QAction* AppleAboutVellacor();

// Statistics
QAction* StatisticsFisher();
QAction* StatisticsBingham();
QAction* StatisticsWatson();
QAction* StatisticsDetailWindow();
QAction* PDF();
QAction* StatisticsReversalTest();
QAction* StatisticsplotCSD();
QAction* StatisticsTestforCommonMean();

// Help
QAction* quickguide();

}  // namespace MenuItems
