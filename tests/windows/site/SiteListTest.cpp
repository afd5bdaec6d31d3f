// The site list: sorting by a column heading, Tab and Shift+Tab between rows and between level
// cells, Return and double click, and edits of the level cells.

#include "windows/site/SiteWindowTestSupport.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace sitetest;

namespace {

// Builds a CIT site file's lines: the type, the locality, and a header line with the coordinates
// and a mean bedding, so opening computes nothing. Each row then follows: the name is padded with
// 20 spaces and cut at 25 characters, and the level is padded and cut to 8. For example, {"ABC10",
// "1"} gives "ABC10" and 20 spaces (25 characters), then "1" and 7 spaces.
std::vector<std::string> siteOf(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::vector<std::string> lines = {"CIT", "Locality", " 44.2 238.7  15.5             32.3  24.3"};
  for (const auto& [name, level] : rows)
    lines.push_back((name + std::string(20, ' ')).substr(0, 25) +
                    (level + std::string(8, ' ')).substr(0, 8));
  return lines;
}

class SiteList : public SiteWindowTest {
 protected:
  // Writes S.SAM into the temporary folder and opens it. It checks that the window starts
  // unmarked, so later checks of isModified see only what the test itself did.
  SiteWindow* openRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    SiteWindow* w = open(writeSite("S.SAM", siteOf(rows)));
    EXPECT_FALSE(w->isModified());
    return w;
  }
  // Rows named S1 to S<count>, each with an empty level.
  SiteWindow* openNames(int count) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int k = 1; k <= count; ++k) rows.push_back({"S" + std::to_string(k), ""});
    return openRows(rows);
  }
  // The first selected row's number, or -1 when nothing is selected.
  static int selected(SiteWindow* w) {
    const QModelIndexList rows = w->SiteList()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  // ClearAndSelect with Rows replaces any selection with the whole row and also makes it current,
  // as a user's click would.
  static void selectRow(SiteWindow* w, int row) {
    QAbstractItemModel* m = w->SiteList()->model();
    w->SiteList()->selectionModel()->setCurrentIndex(
        m->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  static void clickHeading(SiteWindow* w, int column) {
    QHeaderView* header = w->SiteList()->header();
    // Aims at the middle of the column's section. sectionViewportPosition is in the header
    // viewport's coordinates, which is the widget the click goes to.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }
  // The open level cell's editor, or nullptr.
  static QLineEdit* visibleEditor(SiteWindow* w) {
    // Only a visible editor counts, because a closed editor can stay a child until its deferred
    // deletion runs.
    for (QLineEdit* e : w->SiteList()->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
};

}  // namespace

// The second click on the same heading reverses the order. Sorting rearranges the rows but sets
// neither the window's mark nor the site's isChanged.
TEST_F(SiteList, HeadingsSortNamesByTheirNumberThenBackwards) {
  SiteWindow* w =
      openRows({{"ABC10", "1"}, {"ABC2", "2"}, {"ABC1", "3"}, {"AB10", ""}, {"AB2", ""}});
  clickHeading(w, 0);
  EXPECT_EQ(names(*w), (std::vector<std::string>{"AB10", "AB2", "ABC1", "ABC2", "ABC10"}));
  // After the sort, ABC1 sits in row 2, and its level was 3.
  EXPECT_EQ(cell(*w, 2, 1), "3") << "the level moves with its name";
  clickHeading(w, 0);
  EXPECT_EQ(names(*w), (std::vector<std::string>{"ABC10", "ABC2", "ABC1", "AB2", "AB10"}));
  EXPECT_EQ(w->SiteList()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_FALSE(w->isModified()) << "sorting changes nothing to save";
  EXPECT_FALSE(w->site().isChanged);
}

// Levels are -2, "", "abc", 3 and 12.5. The empty and the non-numeric levels land between -2 and
// 3, in their list order.
TEST_F(SiteList, LevelsSortAsNumbers) {
  SiteWindow* w = openRows({{"L1", "12.5"}, {"L2", "3"}, {"L3", ""}, {"L4", "abc"}, {"L5", "-2"}});
  clickHeading(w, 1);
  EXPECT_EQ(names(*w), (std::vector<std::string>{"L5", "L3", "L4", "L2", "L1"}));
}

TEST_F(SiteList, ASortedListIsWrittenInItsNewOrderAndKeepsItsSelection) {
  const fs::path file = dir / "S.SAM";
  SiteWindow* w = openRows({{"ABC10", "1"}, {"ABC2", "2"}, {"ABC1", "3"}});
  selectRow(w, 0);
  // Ascending by name puts ABC1, ABC2, ABC10 in that order. ABC10 moves from row 0 to row 2, and
  // the selection follows it.
  w->sortList(0, false);
  EXPECT_EQ(selected(w), 2) << "the selection stays on ABC10";
  ASSERT_TRUE(w->WriteSAM());
  const std::vector<std::string> lines = testsupport::splitLines(testsupport::readFile(file));
  // Three header lines plus the three rows.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3].substr(0, 5), "ABC1 ");
  EXPECT_EQ(lines[4].substr(0, 5), "ABC2 ");
  EXPECT_EQ(lines[5].substr(0, 5), "ABC10");
}

// Duplicate and oddly numbered names must not lose or duplicate rows. After each of the four sorts
// the levels, taken as a set, are still 1 to 5.
TEST_F(SiteList, ACyclicOrderSortsWithEveryRowKept) {
  SiteWindow* w =
      openRows({{"ABC0", "1"}, {"ABC00.1", "2"}, {"ABC.5", "3"}, {"ABC0", "4"}, {"ABC.5", "5"}});
  for (int k = 0; k < 4; ++k) {
    w->SiteList_SortColumn(0);
    std::vector<std::string> levels;
    for (int row = 0; row < 5; ++row) levels.push_back(cell(*w, row, 1).toStdString());
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  }
}

TEST_F(SiteList, TabAndShiftTabMoveTheSelection) {
  SiteWindow* w = openNames(3);
  QTreeView* list = w->SiteList();
  // The keys go to the list, so it must hold the focus.
  list->setFocus();
  struct Step {
    const char* rule;
    int key;
    int expected;
  };
  const Step steps[] = {
      {"Tab with no row selected selects the first row", Qt::Key_Tab, 0},
      {"Tab moves down", Qt::Key_Tab, 1},
      {"Tab moves down", Qt::Key_Tab, 2},
      {"Tab from the last row wraps to the first", Qt::Key_Tab, 0},
      {"Shift+Tab from the first row leaves no row selected", Qt::Key_Backtab, -1},
      {"Shift+Tab with no row selected selects the last row", Qt::Key_Backtab, 2},
      {"Shift+Tab moves up", Qt::Key_Backtab, 1},
  };
  for (const Step& s : steps) {
    QTest::keyClick(list, Qt::Key(s.key),
                    s.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(selected(w), s.expected) << s.rule;
    // Having no focus widget at all is accepted, because the test window need not be the active
    // one.
    EXPECT_TRUE(list->hasFocus() || !QApplication::focusWidget()) << s.rule << ": the focus stays";
  }
}

TEST_F(SiteList, OneRowStaysSelectedAndAnEmptyListStaysEmpty) {
  SiteWindow* one = openNames(1);
  // SiteList_KeyDown returns true when it takes the key. With one row, Tab and Shift+Tab keep that
  // row selected. With an empty list they are still taken but select nothing.
  EXPECT_TRUE(one->SiteList_KeyDown(Qt::Key_Tab, Qt::NoModifier));
  EXPECT_EQ(selected(one), 0);
  EXPECT_TRUE(one->SiteList_KeyDown(Qt::Key_Tab, Qt::NoModifier));
  EXPECT_EQ(selected(one), 0);
  EXPECT_TRUE(one->SiteList_KeyDown(Qt::Key_Backtab, Qt::ShiftModifier));
  EXPECT_EQ(selected(one), 0);

  SiteWindow* none = open(writeSite("E.SAM", siteOf({})));
  EXPECT_TRUE(none->SiteList_KeyDown(Qt::Key_Tab, Qt::NoModifier));
  EXPECT_TRUE(none->SiteList_KeyDown(Qt::Key_Backtab, Qt::ShiftModifier));
  EXPECT_EQ(selected(none), -1);
}

TEST_F(SiteList, ReturnAndDoubleClickOpenOnlyASelectedSpecimen) {
  SiteWindow* w = openNames(2);
  // Returning false lets the list handle the key itself.
  EXPECT_FALSE(w->SiteList_KeyDown(Qt::Key_Return, Qt::NoModifier)) << "no row: not consumed";
  selectRow(w, 0);
  // No specimen has a window yet: nothing opens and the key goes on.
  EXPECT_FALSE(w->SiteList_KeyDown(Qt::Key_Return, Qt::NoModifier));
  EXPECT_FALSE(w->SiteList_KeyDown(Qt::Key_A, Qt::NoModifier)) << "other keys are the list's";
  const int windows = WindowRegistry::instance().WindowCount();
  // Double clicking opens no window either: the registry's count is unchanged.
  w->SiteList_DoubleClick();
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), windows);
}

TEST_F(SiteList, TypingInALevelCellMarksAtTheFirstKeystroke) {
  SiteWindow* w = openNames(3);
  QTreeView* list = w->SiteList();
  QAbstractItemModel* m = list->model();
  // Outside the editing mode a level cell opens no editor.
  list->edit(m->index(0, 1));
  EXPECT_EQ(visibleEditor(w), nullptr);

  // Entering the mode rewrites the coordinate fields, which marks the window. Both marks are
  // cleared so that only the keystroke can set them again.
  w->_EditSample_Action();
  w->site().isChanged = false;
  w->SetWindowModified(false);
  list->setCurrentIndex(m->index(1, 1));
  list->edit(m->index(1, 1));
  QLineEdit* e = visibleEditor(w);
  ASSERT_NE(e, nullptr);
  QTest::keyClick(e, Qt::Key_X);
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->site().isChanged);
  QTest::keyClicks(e, "yz");
  // The level is stored as the text typed, not parsed as a number.
  EXPECT_EQ(w->site().rows[1].level, "xyz") << "non-numeric text is kept as typed";
  EXPECT_EQ(e->text(), "xyz");
}

TEST_F(SiteList, TabBetweenLevelCellsWrapsAndSelectsTheText) {
  SiteWindow* w = openRows({{"S1", "1.5"}, {"S2", "2.5"}, {"S3", "3.5"}});
  w->_EditSample_Action();
  QTreeView* list = w->SiteList();
  QAbstractItemModel* m = list->model();
  list->setCurrentIndex(m->index(2, 1));
  list->edit(m->index(2, 1));
  ASSERT_NE(visibleEditor(w), nullptr);

  // Each Tab closes one editor and opens another, so the editor is looked up again after every
  // key.
  QTest::keyClick(visibleEditor(w), Qt::Key_Tab);
  QLineEdit* e = visibleEditor(w);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(list->currentIndex(), m->index(0, 1)) << "Tab in the last row opens the first";
  EXPECT_EQ(e->text(), "1.5");
  EXPECT_EQ(e->selectedText(), "1.5");

  QTest::keyClick(visibleEditor(w), Qt::Key_Backtab, Qt::ShiftModifier);
  e = visibleEditor(w);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(list->currentIndex(), m->index(2, 1)) << "Shift+Tab in the first opens the last";
  EXPECT_EQ(e->selectedText(), "3.5");

  QTest::keyClick(visibleEditor(w), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(list->currentIndex(), m->index(1, 1));
  // Leaving the mode closes the editor; what was typed stays.
  QTest::keyClicks(visibleEditor(w), "7");
  w->_EditSample_Action();
  // Runs the deferred deletion of the closed editor before checking that no editor is left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(visibleEditor(w), nullptr);
  EXPECT_EQ(cell(*w, 1, 1), "7");
}
