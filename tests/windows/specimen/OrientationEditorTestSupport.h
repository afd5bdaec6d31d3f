#pragma once
// The fixture of the tests that run the orientation editor from a list window: each editor
// that a list window opens modally is handed to runner, shown as its modal run would show it.

#include "windows/specimen/SampleListTestSupport.h"

#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "canvas/CanvasPorts.h"
#include "canvas/EditNumberField.h"
#include "dialogs/StrikeDipWindow.h"

#include <QComboBox>
#include <QTest>

#include <functional>

namespace specimentest {

class EditorTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    setCanvasPrompter(&events);
    Modal::setRunner([this](QDialog& d) {
      ++modalRuns;
      auto* editor = qobject_cast<StrikeDipWindow*>(&d);
      EXPECT_TRUE(editor);
      if (!editor || !runner) return int(QDialog::Rejected);
      d.show();
      const int result = runner(*editor);
      d.hide();
      return result;
    });
  }
  void TearDown() override {
    Modal::setRunner({});
    setCanvasPrompter(nullptr);
    SampleListTest::TearDown();
  }

  // Replaces a field's text by typing it.
  static void type(StrikeDipWindow& editor, int field, const QString& keys) {
    EditNumberField* f = editor.enterfield(field);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, keys);
  }
  // "Recalculate from:" set to the frame as the user chooses it.
  static void chooseStart(StrikeDipWindow& editor, int index) {
    editor.StartingMeasPopup()->setCurrentIndex(index);
    emit editor.StartingMeasPopup()->activated(index);
  }
  static QStringList rowsOf(const SampleListWindow* window) {
    QStringList out;
    for (int r = 0; r < rowCount(window); ++r) out << row(window, r);
    return out;
  }
  // Edit > Edit Sample... in the window, brought to the front.
  void editIn(SampleListWindow* window) {
    WindowRegistry::instance().bringToFront(window);
    app->EnableMenuItems();
    ASSERT_TRUE(MenuItems::EditSample()->isEnabled());
    app->routeCommand("EditSample");
  }

  // Leaves the editor and says how ("Cancel" or "Change"); none: left at once.
  std::function<int(StrikeDipWindow&)> runner;
  int modalRuns = 0;
};

}  // namespace specimentest
