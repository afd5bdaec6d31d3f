// The component dialog of the J/J0 windows: its first state, the rows that follow the chosen
// count, the range check of OK (beep and focus), Cancel, Escape and the close box, and the one
// shared, parentless instance that keeps its settings.

#include "app/ShellTestSupport.h"
#include "canvas/EditNumberField.h"
#include "support/PrompterFake.h"
#include "windows/specimen/JJ0CompWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

class JJ0CompWindowTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    setPrompter(&fake);
    dialog = std::make_unique<JJ0CompWindow>();
  }
  void TearDown() override {
    dialog.reset();
    ShellTest::TearDown();
  }

  // Chooses a count and types the texts of rows 1 .. 3 (each azimuth, plunge).
  void fill(QRadioButton* count, const std::array<std::pair<QString, QString>, 3>& rows) {
    count->click();
    for (int r = 1; r <= 3; ++r) {
      dialog->Azimuth(r)->setText(rows[std::size_t(r - 1)].first);
      dialog->Plunge(r)->setText(rows[std::size_t(r - 1)].second);
    }
  }

  PrompterFake fake;
  std::unique_ptr<JJ0CompWindow> dialog;
};

// A new dialog: no components chosen, the six fields disabled and empty, every row Geo but
// its buttons and frame hidden; OK ends it at once.
TEST_F(JJ0CompWindowTest, TheFirstUseChoosesNoComponents) {
  JJ0CompWindow& d = *dialog;
  EXPECT_EQ(d.windowTitle(), "J/J0 Components");
  EXPECT_EQ(d.height(), 300);
  // Every caption is whole on this desktop's font, inside its frame and the dialog.
  for (QRadioButton* b :
       {d.NoCompButton(), d.OneCompButton(), d.TwoCompButton(), d.ThreeCompButton()}) {
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_LE(b->x() + b->width(), d.GroupBox1()->width());
  }
  EXPECT_LE(d.GroupBox1()->geometry().right(), d.width());
  EXPECT_TRUE(d.NoCompButton()->isChecked());
  EXPECT_EQ(d.NoCompButton()->text(), "No components (default)");
  EXPECT_EQ(d.OneCompButton()->text(), "Single component plus normal plane");
  EXPECT_EQ(d.TwoCompButton()->text(), "Two components plus normal direction");
  EXPECT_EQ(d.ThreeCompButton()->text(), "Three components");
  EXPECT_EQ(d.chosenCount(), 0);
  EXPECT_TRUE(d.geo1 && d.geo2 && d.geo3);
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_FALSE(d.Azimuth(r)->isEnabled());
    EXPECT_FALSE(d.Plunge(r)->isEnabled());
    EXPECT_TRUE(d.Azimuth(r)->text().isEmpty());
    EXPECT_TRUE(d.Plunge(r)->text().isEmpty());
    EXPECT_TRUE(d.GeoButton(r)->isChecked());
    EXPECT_TRUE(d.GeoButton(r)->isHidden());
    EXPECT_TRUE(d.TiltButton(r)->isHidden());
    EXPECT_TRUE(d.GeoTiltGroup(r)->isHidden());
  }
  EXPECT_TRUE(d.OKButton()->isDefault());
  EXPECT_FALSE(d.ok);

  int runs = 0;
  modal.set([&](QDialog& shown) {
    ++runs;
    EXPECT_EQ(&shown, &d);
    d.OKButton()->click();
    EXPECT_TRUE(d.isHidden());
    return shown.result();
  });
  EXPECT_TRUE(d.ask());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(d.ok);
  EXPECT_EQ(fake.beeps, 0);
}

// The count opens rows 1 .. N and shows their Geo/Tilt buttons from the remembered frame; a
// smaller count disables the rows beyond it and hides their buttons, but their frames stay and
// no text is lost.
TEST_F(JJ0CompWindowTest, RowsFollowTheCountAndKeepTheirEntries) {
  JJ0CompWindow& d = *dialog;
  fill(d.ThreeCompButton(), {{{"10", "20"}, {"30", "40"}, {"50", "60"}}});
  for (int r = 1; r <= 3; ++r) {
    EXPECT_TRUE(d.Azimuth(r)->isEnabled());
    EXPECT_FALSE(d.GeoButton(r)->isHidden());
    EXPECT_FALSE(d.GeoTiltGroup(r)->isHidden());
  }
  d.TiltButton(2)->click();
  EXPECT_FALSE(d.geo2);

  d.OneCompButton()->click();
  EXPECT_EQ(d.chosenCount(), 1);
  EXPECT_TRUE(d.Azimuth(1)->isEnabled());
  for (int r = 2; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_FALSE(d.Azimuth(r)->isEnabled());
    EXPECT_FALSE(d.Plunge(r)->isEnabled());
    EXPECT_TRUE(d.GeoButton(r)->isHidden());
    EXPECT_TRUE(d.TiltButton(r)->isHidden());
    EXPECT_FALSE(d.GeoTiltGroup(r)->isHidden()) << "a frame, once shown, stays";
  }
  EXPECT_EQ(d.Azimuth(3)->text(), "50");
  EXPECT_FALSE(d.geo2) << "the frame of a hidden row is remembered";

  d.TwoCompButton()->click();
  EXPECT_TRUE(d.TiltButton(2)->isChecked());
  EXPECT_TRUE(d.GeoButton(3)->isHidden());

  d.ThreeCompButton()->click();
  const char* texts[] = {"10", "20", "30", "40", "50", "60"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(d.Azimuth(r)->text(), texts[2 * (r - 1)]);
    EXPECT_EQ(d.Plunge(r)->text(), texts[2 * (r - 1) + 1]);
  }
  EXPECT_TRUE(d.GeoButton(1)->isChecked());
  EXPECT_TRUE(d.TiltButton(2)->isChecked());
  EXPECT_TRUE(d.GeoButton(3)->isChecked());

  // None disables every row and hides every button; the texts stay.
  d.NoCompButton()->click();
  for (int r = 1; r <= 3; ++r) {
    EXPECT_FALSE(d.Azimuth(r)->isEnabled());
    EXPECT_TRUE(d.TiltButton(r)->isHidden());
  }
  EXPECT_EQ(d.Plunge(1)->text(), "20");
}

// The limits are inclusive: azimuths to +-360, plunges to +-180 (no +-90). A text is read as
// the number it begins with. The first field out of range, row by row and azimuth before
// plunge, gets a beep and the focus; the dialog stays. Rows the count disables are not checked.
TEST_F(JJ0CompWindowTest, OKChecksTheRowsInUse) {
  struct Case {
    const char* rule;
    int count;
    std::array<std::pair<QString, QString>, 3> rows;
    const char* refused;  // the field that takes the focus, or nullptr: accepted
  } cases[] = {
      {"upper limits accepted", 3, {{{"360", "180"}, {"0", "120"}, {"0", "0"}}}, nullptr},
      {"lower limits accepted", 2, {{{"-360", "-180"}, {"-360", "-180"}, {}}}, nullptr},
      {"a text of 12 and letters reads as 12", 1, {{{"12abc", "0"}, {}, {}}}, nullptr},
      {"empty fields read as 0", 1, {{{"", ""}, {}, {}}}, nullptr},
      {"azimuth 361", 1, {{{"361", "0"}, {}, {}}}, "Azimuth1"},
      {"azimuth -361", 1, {{{"-361", "0"}, {}, {}}}, "Azimuth1"},
      {"plunge 181", 1, {{{"0", "181"}, {}, {}}}, "Plunge1"},
      {"plunge -181", 1, {{{"0", "-181"}, {}, {}}}, "Plunge1"},
      {"infinity is out of range", 1, {{{"1e999", "0"}, {}, {}}}, "Azimuth1"},
      {"row 1 before row 2", 2, {{{"0", "200"}, {"400", "0"}, {}}}, "Plunge1"},
      {"azimuth before plunge", 2, {{{"0", "0"}, {"400", "200"}, {}}}, "Azimuth2"},
      {"row 3 in use", 3, {{{"0", "0"}, {"0", "0"}, {"0", "-999"}}}, "Plunge3"},
      {"a disabled row is not checked", 2, {{{"0", "0"}, {"0", "0"}, {"999", "999"}}}, nullptr},
      {"no row is checked with no component",
       0,
       {{{"999", "999"}, {"999", "999"}, {"999", "999"}}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    dialog = std::make_unique<JJ0CompWindow>();
    JJ0CompWindow& d = *dialog;
    QRadioButton* counts[] = {d.NoCompButton(), d.OneCompButton(), d.TwoCompButton(),
                              d.ThreeCompButton()};
    fill(counts[c.count], c.rows);
    fake.beeps = 0;
    QWidget* focus = nullptr;
    modal.set([&](QDialog& shown) {
      shown.show();
      d.OKButton()->click();
      focus = d.focusWidget();
      const bool stays = d.isVisible();
      if (stays) d.CancelButton()->click();  // the user gives up
      EXPECT_EQ(stays, c.refused != nullptr);
      return shown.result();
    });
    const bool accepted = d.ask();
    EXPECT_EQ(accepted, c.refused == nullptr);
    EXPECT_EQ(fake.beeps, c.refused ? 1 : 0);
    if (c.refused) {
      ASSERT_TRUE(focus);
      EXPECT_EQ(focus->objectName(), c.refused);
    }
    // The texts go on unchanged, not wrapped.
    EXPECT_EQ(d.Azimuth(1)->text(), c.rows[0].first);
  }
}

// Row 1's azimuth takes every key; the other five fields take digits, "-" and "." only.
TEST_F(JJ0CompWindowTest, OnlyRowOnesAzimuthTakesLetters) {
  dialog->ThreeCompButton()->click();
  QTest::keyClicks(dialog->Azimuth1(), "12ab");
  EXPECT_EQ(dialog->Azimuth1()->text(), "12ab");
  for (QLineEdit* field :
       std::initializer_list<QLineEdit*>{dialog->Plunge1(), dialog->Azimuth2(), dialog->Plunge2(),
                                         dialog->Azimuth3(), dialog->Plunge3()}) {
    QTest::keyClicks(field, "-1x2.5e");
    EXPECT_EQ(field->text(), "-12.5") << field->objectName().toStdString();
  }
}

// Cancel, Escape and the close box end the showing with ok false and keep every setting; the
// next showing, from wherever, finds them.
TEST_F(JJ0CompWindowTest, CancelEscapeAndTheCloseBoxKeepTheSettings) {
  using End = std::function<void(JJ0CompWindow&)>;
  struct Case {
    const char* rule;
    End end;
  } cases[] = {
      {"Cancel", [](JJ0CompWindow& d) { d.CancelButton()->click(); }},
      {"Escape", [](JJ0CompWindow& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"the close box", [](JJ0CompWindow& d) { d.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    JJ0CompWindow* shared = JJ0CompWindow::shared();
    ASSERT_EQ(shared, JJ0CompWindow::shared());
    EXPECT_EQ(shared->parentWidget(), nullptr);
    // A first showing that ends with OK.
    modal.set([&](QDialog& shown) {
      shared->OKButton()->click();
      return shown.result();
    });
    ASSERT_TRUE(shared->ask());
    modal.set([&](QDialog& shown) {
      shown.show();
      shared->TwoCompButton()->click();
      shared->Azimuth(2)->setText("77");
      shared->TiltButton(2)->click();
      c.end(*shared);
      EXPECT_TRUE(shared->isHidden());
      return shown.result();
    });
    EXPECT_FALSE(shared->ask());
    EXPECT_FALSE(shared->ok);
    EXPECT_EQ(JJ0CompWindow::shared(), shared) << "hidden, never closed for good";
    EXPECT_EQ(shared->chosenCount(), 2);
    EXPECT_EQ(shared->Azimuth(2)->text(), "77");
    EXPECT_TRUE(shared->TiltButton(2)->isChecked());
    // Back to the start for the next case.
    shared->GeoButton(2)->click();
    shared->NoCompButton()->click();
  }
}

}  // namespace
