// The locality fields: what their text changes do to the site, and the keys that move between
// them and into the site list.

#include "windows/site/SiteWindowTestSupport.h"

#include <QTest>

using namespace sitetest;

namespace {

// A site file tagged CIT by default: the tag, the locality, a line of numbers and, when asked, two
// specimens F1 and F2 at levels 1.0 and 2.0 in fixed columns.
std::vector<std::string> siteLines(bool withRows, const std::string& tag = "CIT") {
  // The third number, 15.5, is the declination, as the declination tests below read it back.
  std::vector<std::string> lines = {tag, "Locality", " 44.2 238.7  15.5             32.3  24.3"};
  if (withRows) {
    lines.push_back("F1                       1.0     ");
    lines.push_back("F2                       2.0     ");
  }
  return lines;
}

class LocalityFields : public SiteWindowTest {
 protected:
  // Activates the window and waits until it really is active; otherwise focus changes and key
  // clicks would go nowhere.
  SiteWindow* openSite(bool withRows = true, const std::string& tag = "CIT") {
    SiteWindow* w = open(writeSite("F.SAM", siteLines(withRows, tag)));
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
    return w;
  }
  // While a level cell is being edited, its editor is the only visible QLineEdit inside the list.
  // The helper returns nullptr when no cell is open.
  static QLineEdit* levelEditor(SiteWindow* w) {
    for (QLineEdit* e : w->SiteList()->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
};

}  // namespace

TEST_F(LocalityFields, ReadOnlyFieldsTakeNoTypingAndMarkNothing) {
  SiteWindow* w = openSite();
  w->SiteInfo()->setFocus();
  QTest::keyClicks(w->SiteInfo(), "abc");
  EXPECT_EQ(w->SiteInfo()->text(), "Locality");
  EXPECT_FALSE(w->isModified());
  // Outside the mode the locality field leaves Tab to the window's order.
  EXPECT_FALSE(w->SiteInfo_KeyDown(Qt::Key_Tab, Qt::NoModifier, "\t"));
}

TEST_F(LocalityFields, TypedLocalityMarksTheSite) {
  SiteWindow* w = openSite();
  // Enters the editing mode, then clears both the site's and the window's change marks, so only
  // the typed "!" can mark the site.
  w->_EditSample_Action();
  w->site().isChanged = false;
  w->SetWindowModified(false);
  w->SiteInfo()->setFocus();
  // End moves the cursor past "Locality", so the click appends "!".
  QTest::keyClick(w->SiteInfo(), Qt::Key_End);
  QTest::keyClicks(w->SiteInfo(), "!");
  EXPECT_TRUE(w->isModified());
  EXPECT_EQ(w->site().SiteInfo, "Locality!");
}

// The locality and the levels go into the .SAM, Latin-1 text: a character Latin-1 cannot hold
// is refused with a beep, one it holds goes in as one byte.
TEST_F(LocalityFields, TypedTextTakesOnlyWhatLatin1Holds) {
  SiteWindow* w = openSite();
  w->_EditSample_Action();
  const int before = scripted.beeps;
  w->SiteInfo()->setFocus();
  QTest::keyClick(w->SiteInfo(), Qt::Key_End);
  // U+03A9 (Greek capital omega) has no Latin-1 byte, so it is refused with one beep; U+00E9 then
  // goes in as the single byte 0xE9.
  shelltest::typeText(w->SiteInfo(), QString::fromUtf8("\u03A9"));
  EXPECT_EQ(scripted.beeps - before, 1);
  EXPECT_EQ(w->SiteInfo()->text(), "Locality") << "refused";
  shelltest::typeText(w->SiteInfo(), QString::fromUtf8("\u00E9"));
  EXPECT_EQ(w->site().SiteInfo, "Locality\xE9");

  w->SiteInfo()->setFocus();
  // Shift+Tab from the locality opens the first row's level editor, where a character beyond
  // Latin-1 is refused in the same way.
  QTest::keyClick(w->SiteInfo(), Qt::Key_Backtab, Qt::ShiftModifier);
  QLineEdit* e = levelEditor(w);
  ASSERT_NE(e, nullptr);
  // U+20AC (euro sign) has no Latin-1 byte: a second beep, and both the editor and the stored
  // level keep "1.0".
  shelltest::typeText(e, QString::fromUtf8("\u20AC"));
  EXPECT_EQ(scripted.beeps - before, 2);
  EXPECT_EQ(e->text(), "1.0") << "refused";
  EXPECT_EQ(w->site().rows[0].level, "1.0");
}

TEST_F(LocalityFields, TheLocalityFieldMovesForwardAndBackInTheMode) {
  SiteWindow* w = openSite();
  w->_EditSample_Action();
  w->SiteInfo()->setFocus();
  QTest::keyClick(w->SiteInfo(), Qt::Key_Tab);
  EXPECT_TRUE(w->SiteLatitude()->hasFocus()) << "Tab goes to the first writable coordinate";

  w->SiteInfo()->setFocus();
  // A left curly bracket moves focus like Tab and is not inserted into the text.
  QTest::keyClick(w->SiteInfo(), Qt::Key_BraceLeft, Qt::NoModifier);
  EXPECT_TRUE(w->SiteLatitude()->hasFocus()) << "so does a left curly bracket";
  EXPECT_EQ(w->SiteInfo()->text(), "Locality") << "which is not typed";

  w->SiteInfo()->setFocus();
  QTest::keyClick(w->SiteInfo(), Qt::Key_Backtab, Qt::ShiftModifier);
  QLineEdit* e = levelEditor(w);
  ASSERT_NE(e, nullptr) << "Shift+Tab opens the first row's level cell";
  // The first row's level cell becomes current, with its whole text selected for overtyping.
  EXPECT_EQ(w->SiteList()->currentIndex(), w->SiteList()->model()->index(0, 1));
  EXPECT_EQ(e->selectedText(), "1.0");
}

TEST_F(LocalityFields, WithNoRowsTheListTakesTheFocus) {
  SiteWindow* w = openSite(false);
  w->_EditSample_Action();
  w->SiteInfo()->setFocus();
  // With no rows, the bar key moves focus to the list itself, as Tab from the declination does
  // below.
  QTest::keyClick(w->SiteInfo(), Qt::Key_Bar, Qt::NoModifier);
  EXPECT_TRUE(w->SiteList()->hasFocus());
  w->SiteMagDec()->setFocus();
  QTest::keyClick(w->SiteMagDec(), Qt::Key_Tab);
  EXPECT_TRUE(w->SiteList()->hasFocus());
}

TEST_F(LocalityFields, TheDeclinationFieldMovesOnInAndOutOfTheMode) {
  SiteWindow* w = openSite();
  w->SiteMagDec()->setFocus();
  // Outside the mode, Tab from the declination goes to the list and Return goes back to the
  // longitude.
  QTest::keyClick(w->SiteMagDec(), Qt::Key_Tab);
  EXPECT_TRUE(w->SiteList()->hasFocus()) << "outside the mode: the list";
  w->SiteMagDec()->setFocus();
  QTest::keyClick(w->SiteMagDec(), Qt::Key_Return);
  EXPECT_TRUE(w->SiteLongitude()->hasFocus()) << "Return goes back to the longitude";

  w->_EditSample_Action();
  w->SiteMagDec()->setFocus();
  // In the mode, a left curly bracket from the declination opens the first row's level editor
  // instead.
  QTest::keyClick(w->SiteMagDec(), Qt::Key_BraceLeft);
  ASSERT_NE(levelEditor(w), nullptr) << "in the mode: the first row's level cell";
  EXPECT_EQ(w->SiteList()->currentIndex().row(), 0);
  w->SiteMagDec()->setFocus();
  QTest::keyClick(w->SiteMagDec(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w->SiteLongitude()->hasFocus());
}

TEST_F(LocalityFields, TheDeclinationNeverChangesByTypingAlone) {
  SiteWindow* w = openSite();
  EXPECT_TRUE(w->SiteMagDec()->isReadOnly());
  w->_EditSample_Action();
  // The mode makes the field writable; what is typed waits for confirmation.
  EXPECT_FALSE(w->SiteMagDec()->isReadOnly());
  w->SiteMagDec()->setFocus();
  QTest::keyClicks(w->SiteMagDec(), "9");
  // changemag() reports a typed value still waiting for confirmation; meanwhile the site keeps
  // 15.5.
  EXPECT_TRUE(w->changemag());
  EXPECT_EQ(w->site().magdec, 15.5);
  // Leaving the field asks; the unanswered question discards the typed value.
  w->SiteList()->setFocus();
  EXPECT_EQ(scripted.questions.size(), 1u);
  EXPECT_FALSE(w->changemag());
  EXPECT_EQ(w->site().magdec, 15.5);
  EXPECT_EQ(w->SiteMagDec()->text(), "15.5");
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(LocalityFields, AnotherKindOfSiteRefusesATypedDeclinationOnce) {
  // A reader may leave the declination field writable; an APP site's declination cannot change.
  SiteWindow* w = openSite(true, "APP");
  w->_EditSample_Action();
  // Forces the field writable, as a reader might leave it, to reach the refusal for a site that is
  // not CIT.
  w->SiteMagDec()->setReadOnly(false);
  w->SiteMagDec()->setFocus();
  QTest::keyClicks(w->SiteMagDec(), "9");
  EXPECT_TRUE(w->changemag());
  w->SiteList()->setFocus();
  // The refusal is a message rather than a question. The field is restored as an APP site shows
  // it, with a degree sign (U+00B0) after the number, unlike a CIT site's plain "15.5".
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"can only change the magnetic declination for CIT files."});
  EXPECT_EQ(w->SiteMagDec()->text(), QString("15.5") + QChar(0xB0));
  EXPECT_FALSE(w->changemag());
  EXPECT_TRUE(w->isModified());
  EXPECT_EQ(w->site().magdec, 15.5);
  // Leaving the field again without a change shows nothing.
  w->SiteMagDec()->setFocus();
  w->SiteList()->setFocus();
  // With nothing typed since, leaving the field again adds no second message.
  EXPECT_EQ(scripted.messages.size(), 1u);
}
