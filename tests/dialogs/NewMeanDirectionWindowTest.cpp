/*
 * Tests the dialog for entering a mean direction or a pole by hand. Choosing the mode or the fit
 * statistic changes which fields show, their labels, the window height and the mean's type. Each
 * number field stores into AddedMean as its text changes, refuses out-of-range text with one beep
 * on the fake prompter and an emptied field, and wraps values below zero when it is left. OK fills
 * the other frame from the one pair entered, and the later tests run the dialog through the
 * EditSample command on a front means list, with a scripted answer to its modal run, reading the
 * added mean back from its text lines and from the Latin-1 means file.
 */
#include "dialogs/NewMeanDirectionWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/ShellTestSupport.h"
#include "app/WindowRegistry.h"
#include "canvas/EditNumberField.h"
#include "core/FixedColumns.h"
#include "formats/MeanText.h"
#include "formats/MeansFile.h"
#include "support/PrompterFake.h"
#include "support/TestSupport.h"
#include "windows/Latin1Text.h"
#include "windows/means/MeansListWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// SetUp installs the beeping fake before it builds the window, and TearDown destroys the window
// before the shell's own teardown runs.
class NewMeanDirectionWindowTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    setPrompter(&beeper);
    dialog = std::make_unique<NewMeanDirectionWindow>();
  }
  void TearDown() override {
    dialog.reset();
    ShellTest::TearDown();
  }
  NewMeanDirectionWindow& w() { return *dialog; }
  // Types the keys one by one at the end of the field.
  static void type(QLineEdit* field, const QString& keys) {
    // Each step sets the whole text with one more character, so the field checks every prefix in
    // turn: "365" is seen as "3", "36", then "365".
    for (QChar key : keys) field->setText(field->text() + key);
  }

  PrompterFake beeper;
  std::unique_ptr<NewMeanDirectionWindow> dialog;
};

TEST_F(NewMeanDirectionWindowTest, OpensAsAFisherDirectionEnteredByHand) {
  EXPECT_EQ(w().height(), 366);
  EXPECT_EQ(w().GeoDecText()->text(), "Geographic Declination:");
  EXPECT_EQ(w().GeoIncText()->text(), "Geographic Inclination");
  EXPECT_EQ(w().A95text()->text(), "\u03b195:");
  // isVisibleTo works on the dialog that is never shown: it tells whether the field would show
  // once the dialog does.
  EXPECT_FALSE(w().A95EditField(2)->isVisibleTo(dialog.get())) << "Fisher has one confidence value";
  EXPECT_EQ(w().AddedMean.type, "Fisher");
  EXPECT_EQ(w().AddedMean.localityAbbrev, "vell");
  EXPECT_EQ(w().AddedMean.sourceType, "N");
  EXPECT_FALSE(w().OKButton()->isEnabled()) << "nothing entered yet";
}

TEST_F(NewMeanDirectionWindowTest, PoleModeIsShorterAndAsksForLatitudeLongitudeAndA95) {
  // Index 1 of the direction type popup is pole entry, and index 0 is direction entry.
  w().DirectionTypePopup()->setCurrentIndex(1);
  EXPECT_EQ(w().height(), 303);
  EXPECT_EQ(w().GeoDecText()->text(), "Latitude: (\u00baN)");
  EXPECT_EQ(w().GeoIncText()->text(), "Longitude: (\u00baE)");
  EXPECT_EQ(w().A95text()->text(), "A95:");
  EXPECT_FALSE(w().TiltDecEF()->isVisibleTo(dialog.get()));
  EXPECT_FALSE(w().FitTypePopup()->isVisibleTo(dialog.get()));
  EXPECT_EQ(w().AddedMean.type, "pole");
  EXPECT_EQ(w().AddedMean.localityAbbrev, "vell");
  // The window loses 366 - 303 = 63 pixels, and the rows below the hidden ones move up by the same
  // 63, from y 281 to 218.
  EXPECT_EQ(w().A95EditField(1)->y(), 281 - 63) << "the lower rows move up";

  w().DirectionTypePopup()->setCurrentIndex(0);
  EXPECT_EQ(w().height(), 366) << "back to direction entry";
  EXPECT_EQ(w().A95text()->text(), "Alpha 95:");
  EXPECT_EQ(w().GeoIncText()->text(), "Geographic Inclination:");
  EXPECT_EQ(w().A95EditField(1)->y(), 281);
  EXPECT_TRUE(w().TiltDecEF()->isVisibleTo(dialog.get()));
}

TEST_F(NewMeanDirectionWindowTest, AModeSwitchEmptiesTheNumbersKeepsCommentIdAndOk) {
  // setText alone stores the values and enables OK; no key events are needed.
  w().DecLatEF()->setText("20");
  w().IncLongEF()->setText("40");
  w().CommentEF()->setPlainText("by hand");
  w().IDEditField()->setText("AB");
  ASSERT_TRUE(w().OKButton()->isEnabled());
  w().DirectionTypePopup()->setCurrentIndex(1);
  // The switch empties the number fields without a beep, and the stored latitude reads 0.
  EXPECT_TRUE(w().DecLatEF()->text().isEmpty()) << "a declination is no latitude";
  EXPECT_EQ(w().AddedMean.VGPLatitude, 0);
  EXPECT_EQ(w().AddedMean.userComment, "by hand");
  EXPECT_EQ(w().AddedMean.userAbbrev, "AB");
  EXPECT_TRUE(w().OKButton()->isEnabled()) << "OK keeps its state";
  EXPECT_TRUE(beeper.beeps == 0);
}

TEST_F(NewMeanDirectionWindowTest, BinghamShowsTheSecondConfidenceAcrossAPoleRoundTrip) {
  // Index 1 of the fit popup is Bingham, which shows the third confidence field.
  w().FitTypePopup()->setCurrentIndex(1);
  EXPECT_TRUE(w().A95EditField(3)->isVisibleTo(dialog.get()));
  EXPECT_EQ(w().AddedMean.type, "Bingham");
  w().DirectionTypePopup()->setCurrentIndex(1);
  EXPECT_FALSE(w().A95EditField(3)->isVisibleTo(dialog.get()));
  w().DirectionTypePopup()->setCurrentIndex(0);
  // The fit choice survives pole mode, so going back to direction entry shows Bingham's fields
  // again.
  EXPECT_TRUE(w().A95EditField(3)->isVisibleTo(dialog.get()));
  EXPECT_EQ(w().FitTypePopup()->currentText(), "Bingham");
  EXPECT_EQ(w().AddedMean.type, "Bingham");
}

TEST_F(NewMeanDirectionWindowTest, DeclinationKeysStoreUntilOutOfRangeThenBeepAndEmpty) {
  std::vector<double> stored;
  for (QChar key : QString("365")) {
    type(w().DecLatEF(), key);
    stored.push_back(w().AddedMean.GeoDeclination);
  }
  // "3" and "36" are stored as typed; "365" lies past 360, so the field beeps once, empties, and
  // the stored declination then reads 0.
  EXPECT_EQ(stored, (std::vector<double>{3, 36, 0}));
  EXPECT_EQ(beeper.beeps, 1);
  EXPECT_TRUE(w().DecLatEF()->text().isEmpty());
}

struct RangeCase {
  const char* rule;
  bool pole;
  int field;  // 0 DecLat, 1 IncLong, 2 TiltDec, 3 TiltInc
  const char* text;
  bool accepted;
};

TEST_F(NewMeanDirectionWindowTest, EachFieldKeepsItsInclusiveRange) {
  // The ranges are inclusive at both ends; 1e999 overflows a double to infinity, which no field
  // accepts.
  const RangeCase cases[] = {
      {"a declination may reach 360", false, 0, "360", true},
      {"and -360", false, 0, "-360", true},
      {"an inclination stops at 90", false, 1, "90", true},
      {"an inclination beyond 90", false, 1, "91", false},
      {"a latitude beyond 90", true, 0, "90.5", false},
      {"a latitude of -90", true, 0, "-90", true},
      {"a longitude beyond 360", true, 1, "400", false},
      {"a tilt-corrected inclination up to 180", false, 3, "150", true},
      {"a tilt-corrected inclination beyond 180", false, 3, "181", false},
      {"no lower limit for the tilt-corrected pair", false, 3, "-500", true},
      {"infinity is out of any range", false, 3, "1e999", false},
      {"infinity as a declination", false, 0, "1e999", false},
      {"a tilt-corrected declination beyond 360", false, 2, "361", false},
  };
  for (const RangeCase& c : cases) {
    // A fresh window for each case keeps one case's mode and texts from reaching the next; the
    // beep counter is shared, so only its growth is compared.
    NewMeanDirectionWindow d;
    if (c.pole) d.DirectionTypePopup()->setCurrentIndex(1);
    EditNumberField* fields[] = {d.DecLatEF(), d.IncLongEF(), d.TiltDecEF(), d.TiltIncEF()};
    const int beeps = beeper.beeps;
    fields[c.field]->setText(c.text);
    // An accepted text stays in the field, while a refused one is emptied with exactly one beep.
    EXPECT_EQ(fields[c.field]->text().isEmpty(), !c.accepted) << c.rule;
    EXPECT_EQ(beeper.beeps - beeps, c.accepted ? 0 : 1) << c.rule;
  }
}

TEST_F(NewMeanDirectionWindowTest, NegativeDeclinationAndLongitudeWrapOnLeaving) {
  // The typed -10 is stored as it is; the wrap happens only in DecLatEF_LostFocus, called here
  // directly in place of a focus change.
  w().DecLatEF()->setText("-10");
  EXPECT_EQ(w().AddedMean.GeoDeclination, -10) << "kept until the field is left";
  w().DecLatEF_LostFocus();
  EXPECT_EQ(w().DecLatEF()->text(), "350");
  EXPECT_EQ(w().AddedMean.GeoDeclination, 350);
  w().IncLongEF()->setText("-30");
  w().IncLongEF_LostFocus();
  EXPECT_EQ(w().IncLongEF()->text(), "-30") << "an inclination never wraps";

  // In pole mode the same two fields hold latitude and longitude, so the wrap moves from the first
  // field to the second.
  w().DirectionTypePopup()->setCurrentIndex(1);
  w().IncLongEF()->setText("-30");
  w().IncLongEF_LostFocus();
  EXPECT_EQ(w().IncLongEF()->text(), "330") << "a pole longitude wraps";
  EXPECT_EQ(w().AddedMean.VGPLongitude, 330);
  w().DecLatEF()->setText("-45");
  w().DecLatEF_LostFocus();
  EXPECT_EQ(w().AddedMean.VGPLatitude, -45) << "a latitude never wraps";
}

// Leaving a declination (or a pole longitude) adds 360 to every value below 0, however
// little below; 0 and above stay as typed.
TEST_F(NewMeanDirectionWindowTest, EveryValueBelowZeroWrapsOnLeaving) {
  const struct {
    bool pole;
    const char* typed;
    const char* left;
    double stored;
    const char* rule;
  } cases[] = {
      {false, "-0.5", "359.5", 359.5, "a declination between -1 and 0 wraps"},
      {false, "-.25", "359.75", 359.75, "also written without its leading 0"},
      {false, "-1", "359", 359, "a declination of -1 wraps"},
      {false, "-360", "0", 0, "-360 becomes 0"},
      {false, "0", "0", 0, "0 stays"},
      {false, "0.5", "0.5", 0.5, "a positive declination stays"},
      {true, "-0.5", "359.5", 359.5, "a pole longitude between -1 and 0 wraps"},
  };
  // The cases alternate between modes, so each sets the popup first; the field typed into and the
  // leaving slot follow the mode.
  for (const auto& c : cases) {
    w().DirectionTypePopup()->setCurrentIndex(c.pole ? 1 : 0);
    EditNumberField* field = c.pole ? w().IncLongEF() : w().DecLatEF();
    field->setText(c.typed);
    if (c.pole)
      w().IncLongEF_LostFocus();
    else
      w().DecLatEF_LostFocus();
    // Both the field's text and the stored value must show the wrapped number.
    EXPECT_EQ(field->text(), QString(c.left)) << c.rule;
    EXPECT_EQ(c.pole ? w().AddedMean.VGPLongitude : w().AddedMean.GeoDeclination, c.stored)
        << c.rule;
  }
}

TEST_F(NewMeanDirectionWindowTest, ARefusedTiltValueKeepsTheLastAcceptedOne) {
  // "36" is accepted and stored first; "361" is refused and emptied, yet the stored value stays
  // 36, unlike the geographic declination, which reads 0 after a refusal.
  type(w().TiltDecEF(), "361");
  EXPECT_EQ(w().AddedMean.StrDeclination, 36);
  EXPECT_TRUE(w().TiltDecEF()->text().isEmpty());
}

TEST_F(NewMeanDirectionWindowTest, OnlyTheGeographicPairStandsForBothFrames) {
  w().DecLatEF()->setText("20");
  w().IncLongEF()->setText("40");
  // Only the geographic pair is filled; pressing OK copies it into the tilt-corrected values.
  QTest::mouseClick(w().OKButton(), Qt::LeftButton);
  EXPECT_TRUE(w().ok);
  EXPECT_EQ(w().AddedMean.StrDeclination, 20);
  EXPECT_EQ(w().AddedMean.StrInclination, 40);
}

TEST_F(NewMeanDirectionWindowTest, OnlyTheTiltCorrectedPairStandsForBothFrames) {
  w().TiltDecEF()->setText("120");
  w().TiltIncEF()->setText("-30");
  EXPECT_TRUE(w().OKButton()->isEnabled());
  // OKButton_Action is called directly rather than through a click, and it still copies the
  // tilt-corrected pair into the geographic values.
  w().OKButton_Action();
  EXPECT_EQ(w().AddedMean.GeoDeclination, 120);
  EXPECT_EQ(w().AddedMean.GeoInclination, -30);
}

TEST_F(NewMeanDirectionWindowTest, ConfidenceFieldsStoreByTheirPlaceAndStatistic) {
  // Under Fisher the first confidence field fills both frames' alpha95 and both second axes.
  w().A95EditField(1)->setText("5.5");
  EXPECT_EQ(w().AddedMean.Geo_a95, 5.5);
  EXPECT_EQ(w().AddedMean.Str_a95, 5.5);
  EXPECT_EQ(w().AddedMean.Geo_a95_2, 5.5) << "a Fisher cone is round";
  EXPECT_EQ(w().AddedMean.Str_a95_2, 5.5);

  NewMeanDirectionWindow b;
  b.FitTypePopup()->setCurrentIndex(1);
  b.A95EditField(1)->setText("5.5");
  // Under Bingham field 2 sets the second axis and field 3 the azimuth.
  b.A95EditField(2)->setText("8");
  b.A95EditField(3)->setText("30");
  EXPECT_EQ(b.AddedMean.Geo_a95_2, 8) << "a Bingham ellipse has its own second axis";
  EXPECT_EQ(b.AddedMean.Str_a95_azimuth, 30);
  EXPECT_EQ(b.AddedMean.type, "Bingham");

  NewMeanDirectionWindow p;
  p.DirectionTypePopup()->setCurrentIndex(1);
  // In pole mode field 1 holds the pole's A95.
  p.A95EditField(1)->setText("7");
  EXPECT_EQ(p.AddedMean.VGP_A95, 7);
  EXPECT_EQ(p.AddedMean.type, "pole");
}

// ---- From the means list ----

struct AddCase {
  const char* rule;
  bool pressOk;
  long long rows;
};

TEST_F(NewMeanDirectionWindowTest, AddMeanDirectionAddsTheMeanOnlyAfterOk) {
  const AddCase cases[] = {{"OK adds one row", true, 1}, {"Cancel adds none", false, 0}};
  for (const AddCase& c : cases) {
    // Each case builds a new list, so the row added in the OK case is not counted in the Cancel
    // case.
    QPointer<MeansListWindow> list = new MeansListWindow;
    // The list must be the front window, since the EditSample command goes there and
    // EnableMenuItems labels and enables the item for it.
    WindowRegistry::instance().bringToFront(list);
    ASSERT_EQ(app->frontWindow(), list.data());
    app->EnableMenuItems();
    EXPECT_EQ(MenuItems::EditSample()->text(), "Add Mean Direction...");
    EXPECT_TRUE(MenuItems::EditSample()->isEnabled());
    // modal.set answers the dialog's modal run with this function, and its return is taken as the
    // run's result.
    modal.set([&](QDialog& d) {
      auto& dialog = dynamic_cast<NewMeanDirectionWindow&>(d);
      dialog.DecLatEF()->setText("20");
      dialog.IncLongEF()->setText("40");
      QTest::mouseClick(c.pressOk ? dialog.OKButton() : dialog.CancelButton(), Qt::LeftButton);
      return dialog.result();
    });
    app->routeCommand("EditSample");
    ASSERT_EQ(list->numMeans(), c.rows) << c.rule;
    if (c.rows) {
      meanDirection added;
      const auto& lines = list->list().row(0).lines;
      // loadTextLines parses the row's three text lines back into a meanDirection.
      ASSERT_TRUE(MeanText::loadTextLines(added, lines[0], lines[1], lines[2]));
      EXPECT_EQ(added.localityAbbrev, "vell");
      EXPECT_EQ(added.sourceType, "N");
      EXPECT_EQ(added.GeoDeclination, 20);
    }
    delete list.data();
  }
}

// A mean entered as Fisher is a cone whatever was typed while another statistic was chosen: OK
// writes its second alpha95 as its alpha95 and its azimuth as 0. The hidden fields keep their
// texts, and picking Bingham again shows them and keeps the ellipse.
TEST_F(NewMeanDirectionWindowTest, AFisherMeanIsWrittenAsACone) {
  const struct {
    const char* rule;
    bool backToBingham;
    const char* type;
    double a95_2, azimuth;
  } cases[] = {
      {"Bingham fields filled, then Fisher: a cone of alpha95 5", false, "Fisher", 5, 0},
      {"and back to Bingham: the 8 x 5 ellipse at 30 again", true, "Bingham", 8, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    QPointer<MeansListWindow> list = new MeansListWindow;
    WindowRegistry::instance().bringToFront(list);
    modal.set([&](QDialog& d) {
      auto& dialog = dynamic_cast<NewMeanDirectionWindow&>(d);
      dialog.DecLatEF()->setText("20");
      dialog.IncLongEF()->setText("40");
      dialog.FitTypePopup()->setCurrentIndex(1);
      dialog.A95EditField(1)->setText("5");
      dialog.A95EditField(2)->setText("8");
      dialog.A95EditField(3)->setText("30");
      dialog.FitTypePopup()->setCurrentIndex(0);
      for (int i : {2, 3}) {
        EXPECT_FALSE(dialog.A95EditField(i)->isVisibleTo(&dialog)) << "Fisher shows alpha95 alone";
      }
      if (c.backToBingham) {
        dialog.FitTypePopup()->setCurrentIndex(1);
        EXPECT_TRUE(dialog.A95EditField(2)->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.A95EditField(3)->isVisibleTo(&dialog));
      }
      EXPECT_EQ(dialog.A95EditField(2)->text(), "8") << "the hidden texts stay";
      EXPECT_EQ(dialog.A95EditField(3)->text(), "30");
      QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
      return dialog.result();
    });
    app->routeCommand("EditSample");
    ASSERT_EQ(list->numMeans(), 1);
    // The list holds the mean as its text: read it back as the fit plot does to draw it.
    meanDirection added;
    const auto& lines = list->list().row(0).lines;
    ASSERT_TRUE(MeanText::loadTextLines(added, lines[0], lines[1], lines[2]));
    // rfind at position 0 finds c.type only as a prefix, so the read type must begin with the
    // statistic's name.
    EXPECT_EQ(added.type.rfind(c.type, 0), 0u) << "the statistic read back: " << added.type;
    EXPECT_EQ(added.Geo_a95, 5);
    EXPECT_EQ(added.Str_a95, 5);
    // The Fisher case reads back 5 for the second axis and 0 for the azimuth, although 8 and 30
    // were typed into the hidden fields.
    EXPECT_EQ(added.Geo_a95_2, c.a95_2);
    EXPECT_EQ(added.Str_a95_2, c.a95_2);
    EXPECT_EQ(added.Geo_a95_azimuth, c.azimuth);
    EXPECT_EQ(added.Str_a95_azimuth, c.azimuth);
    delete list.data();
  }
}

// The means file is Latin-1 text: a typed comment keeps one byte a character, so that it reads
// back as it was typed.
TEST_F(NewMeanDirectionWindowTest, ACommentWithADegreeSignReadsBackFromTheMeansFile) {
  const testsupport::TempDir dir;
  const std::filesystem::path file = dir.path() / "Means";
  // The empty file gives the list a path to load from, and saveFile later writes the mean back to
  // that path.
  testsupport::writeFile(file, "");
  QPointer<MeansListWindow> list = new MeansListWindow;
  ASSERT_TRUE(list->LoadFromFile(QString::fromStdString(file.string())));
  WindowRegistry::instance().bringToFront(list);
  modal.set([&](QDialog& d) {
    auto& dialog = dynamic_cast<NewMeanDirectionWindow&>(d);
    dialog.show();
    dialog.DecLatEF()->setText("20");
    dialog.IncLongEF()->setText("40");
    shelltest::typeText(dialog.CommentEF(), QString::fromUtf8("45\u00B0N"));
    QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    return dialog.result();
  });
  app->routeCommand("EditSample");
  ASSERT_EQ(list->numMeans(), 1);
  ASSERT_TRUE(list->saveFile());
  const std::string bytes = testsupport::readFile(file);
  // Byte 0xB0 is the degree sign in Latin-1; in UTF-8 it would be C2 B0, so any C2 byte would mean
  // the comment was written as UTF-8.
  EXPECT_NE(bytes.find("45\xB0N"), std::string::npos) << "the degree sign is one byte: " << bytes;
  EXPECT_EQ(bytes.find('\xC2'), std::string::npos) << "no UTF-8 in the file";
  MeansList back;
  std::string error;
  // The file is read back through MeansFile::LoadFromFile, apart from the list that wrote it, and
  // any failure is reported in error.
  ASSERT_TRUE(MeansFile::LoadFromFile(back, file, error)) << error;
  ASSERT_EQ(back.numMeans(), 1u);
  meanDirection read;
  const auto& lines = back.row(0).lines;
  ASSERT_TRUE(MeanText::loadTextLines(read, lines[0], lines[1], lines[2]));
  // userComment holds Latin-1 bytes, so Latin1Text::fromBytes turns them back into the typed text.
  EXPECT_EQ(Latin1Text::fromBytes(read.userComment), QString::fromUtf8("45\u00B0N"));
  delete list.data();
}

// The ID has three columns in the mean's text form; a letter with an accent fills one of them.
TEST_F(NewMeanDirectionWindowTest, AnAccentedLetterIsOneOfTheIdsThreeColumns) {
  // Four characters are typed and three are kept: the 2 is dropped because the field holds three.
  shelltest::typeText(w().IDEditField(), QString::fromUtf8("A\u00E912"));
  EXPECT_EQ(w().IDEditField()->text(), QString::fromUtf8("A\u00E91"));
  // The literal is split because "\xE91" would read as a single hex escape; a C++ hex escape takes
  // every hex digit that follows it.
  EXPECT_EQ(w().AddedMean.userAbbrev,
            "A\xE9"
            "1");
  // MeanText::lines gives the mean's text form; FixedColumns::mid with 10 and 3 reads the ID's
  // columns from its first line, where the accented letter takes one column as byte 0xE9.
  EXPECT_EQ(FixedColumns::mid(MeanText::lines(w().AddedMean)[0], 10, 3),
            "A\xE9"
            "1");
}

}  // namespace
