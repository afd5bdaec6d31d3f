// The preferences dialog: which record it edits (the site of the specimen window right behind
// it, or the global one), how values pass between a record and its controls, what counts as
// an edit, what the set buttons write and which windows they have redraw, failed saves and
// cancelling, and its face: size, controls, tab order, resizing and keys.
//
// The plot windows that apply preferences stand here as fakes of their kind, tied to real
// site windows opened on copies of the laboratory sites bl9-1 and PI47.

#include "windows/site/SiteWindowTestSupport.h"

#include "app/App.h"
#include "app/MenuItems.h"
#include "app/WindowRegistry.h"
#include "canvas/ColorButton.h"
#include "canvas/EditNumberField.h"
#include "dialogs/PrefsFields.h"
#include "dialogs/PrefsLayout.h"
#include "dialogs/PrefsWindow.h"
#include "formats/PrefsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>
#include <tuple>

using namespace sitetest;

namespace {

// Where a label's caption shows: as wide as the line the label lays out, as high as its glyphs
// reach on that line. The line's own room above and below the glyphs is no part of it: a tall
// font makes that room larger than the box while every glyph stands inside. A caption that
// wraps keeps its lines' extent.
QRect captionInk(const QLabel& l) {
  const QFontMetrics m(l.font());
  const QRect line = m.boundingRect(l.rect(), int(l.alignment()) | Qt::TextWordWrap, l.text());
  if (l.wordWrap()) return line;
  const QRect glyphs = m.tightBoundingRect(l.text());
  return QRect(line.x(), line.y() + m.ascent() + glyphs.y(), line.width(), glyphs.height());
}

// A window of one of the kinds that take preferences: it counts the calls to take them
// again and keeps what it would draw with (its site's record, the fit plot the global one).
class PlotWindowFake : public VellWindow {
 public:
  PlotWindowFake(WindowKind kind, SiteWindow* site) : kind_(kind), site_(site) {
    setTitle("fake");
    resetColors();
    resets = 0;
  }
  WindowKind windowKind() const override { return kind_; }
  VellWindow* mySiteWindow() const override { return site_; }
  void resetColors() override {
    ++resets;
    if (kind_ == WindowKind::LSQEQPlot)
      look = *Utilities::globalPrefs;
    else if (site_)
      look = site_->sitePrefs();
  }
  int resets = 0;
  VellPrefs look;

 private:
  WindowKind kind_;
  QPointer<SiteWindow> site_;
};

VellPrefs defaults() {
  VellPrefs p;
  p.setDefault();
  return p;
}

// A record in which every preference differs from its default and from the others.
VellPrefs everyFieldChanged() {
  VellPrefs p;
  int n = 1;
  for (const PrefsFields::Field& f : PrefsFields::fields()) {
    if (f.colour)
      p.*f.colour = RGBColor(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(2 * n),
                             static_cast<std::uint8_t>(250 - n));
    else if (f.real)
      p.*f.real = n + 0.25;
    else if (f.integer && f.kind == PrefsLayout::Kind::PopUp)
      p.*f.integer = n % 5 + 1;  // within the items of every pop-up, and never 0
    else if (f.integer)
      p.*f.integer = 100 + n;
    else if (f.flag)
      p.*f.flag = false;
    ++n;
  }
  return p;
}

class PrefsWindowTest : public SiteWindowTest {
 protected:
  void TearDown() override {
    ColorButton::setPicker({});
    dialog.reset();
    SiteWindowTest::TearDown();
  }

  // A site window on a copy of a laboratory site, optionally with its own preferences file.
  SiteWindow* openSite(const std::string& name, const std::string& sam,
                       const std::optional<VellPrefs>& own = std::nullopt) {
    const fs::path folder = copyTestSite(name);
    if (own) {
      PrefsFile::Save(*own, folder, theIoPorts());
    }
    return open(folder / sam);
  }
  SiteWindow* bl9() { return openSite("bl9-1", "bl9-1.sam"); }
  SiteWindow* pi47() { return openSite("PI47", "PI47-.sam"); }

  // A fake of the kind, shown and put in front of every other window.
  PlotWindowFake* inFront(WindowKind kind, SiteWindow* site) {
    auto* w = new PlotWindowFake(kind, site);
    putInFront(w);
    return w;
  }
  static void putInFront(QWidget* w) {
    w->show();
    QCoreApplication::processEvents();
    WindowRegistry::instance().bringToFront(w);
  }

  PrefsWindow& openDialog() {
    dialog = std::make_unique<PrefsWindow>();
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return *dialog;
  }

  QLineEdit* field(const char* name) const { return dialog->textField(name); }
  QString fieldText(const char* name) const { return field(name)->text(); }
  QString popUpText(const char* name) const { return dialog->popUp(name)->currentText(); }
  bool setButtonsEnabled() const {
    return dialog->OKButton()->isEnabled() && dialog->SetAll()->isEnabled();
  }
  bool setButtonsDisabled() const {
    return !dialog->OKButton()->isEnabled() && !dialog->SetAll()->isEnabled();
  }

  // What the dialog shows of the default record, on both plot tabs.
  void expectDefaultsShown() {
    for (const char* f :
         {"EQPointScreenSize", "EQPointCopySize", "EQPointPrintSize", "OrthoScreenPointSizeEF",
          "OrthoCopyPointSizeEF", "OrthoPrintPointSizeEF"})
      EXPECT_EQ(fieldText(f), "7") << f;
    for (auto [screen, copy, print] :
         {std::tuple{"ScreenLabelSize", "CopyLabelSize", "PrintLabelSize"},
          std::tuple{"OrthoLabelScreenSizeEF", "OrthoLabelCopySizeEF", "OrthoLabelPrintSizeEF"}}) {
      EXPECT_EQ(fieldText(screen), "6");
      EXPECT_EQ(fieldText(copy), "6");
      EXPECT_EQ(fieldText(print), "4");
    }
    for (auto [screen, copy, print] :
         {std::tuple{"ScreenLabelPopup", "CopyLabelPopup", "PrintLabelPopup"},
          std::tuple{"OrthoScreenLabelPopup", "OrthoCopyLabelPopup", "OrthoPrintLabelPopup"}}) {
      EXPECT_EQ(popUpText(screen), "None");
      EXPECT_EQ(popUpText(copy), "All");
      EXPECT_EQ(popUpText(print), "All");
    }
    EXPECT_EQ(fieldText("MADThresEditField"), "30");
    EXPECT_EQ(popUpText("PDFsymbolmenu"), "Asterisks");
    EXPECT_TRUE(dialog->PDFtilt()->isChecked());
  }

  fs::path globalFile() const { return prefsDir / PrefsFile::fileName; }
  VellPrefs readPrefs(const fs::path& file) {
    VellPrefs p;
    EXPECT_TRUE(PrefsFile::Load(p, file, theIoPorts()));
    return p;
  }

  std::unique_ptr<PrefsWindow> dialog;
};

// ---- Which record the dialog edits ----

// No specimen window right behind the dialog: the global record, with "Set Global Defaults"
// the only set button, and both set buttons waiting for an edit.
TEST_F(PrefsWindowTest, WithoutASpecimenWindowBehindTheGlobalRecordIsEdited) {
  VELLACOR_REQUIRE_TESTDATA();
  struct Case {
    const char* rule;
    std::optional<WindowKind> front;  // none: no window at all; Site: the site window itself
  } cases[] = {
      {"no window at all", std::nullopt},
      {"the site window in front", WindowKind::Site},
      {"a fit list in front", WindowKind::LSQList},
      {"a fit plot in front", WindowKind::LSQEQPlot},
      {"a means list in front", WindowKind::MeansList},
      {"a locality window in front", WindowKind::SiteEQArea},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    shelltest::closeAllWindows();
    if (c.front) {
      SiteWindow* site = openSite(std::string("bl9-1"), "bl9-1.sam");
      inFront(WindowKind::SampleList, site);  // further back: counts for nothing
      if (*c.front == WindowKind::Site)
        putInFront(site);
      else
        inFront(*c.front, site);
    }
    openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Editing from Global Preferences");
    EXPECT_FALSE(dialog->frontmostLocality);
    EXPECT_FALSE(dialog->OKButton()->isVisible());
    EXPECT_TRUE(dialog->SetAll()->isDefault());
    EXPECT_FALSE(dialog->OKButton()->isDefault());
    EXPECT_TRUE(setButtonsDisabled());
    expectDefaultsShown();
    dialog.reset();
    fs::remove_all(dir / "bl9-1");
  }
}

// A specimen window of bl9-1 right behind: bl9-1's record, titled by its folder; "Set Current
// Site" is the default once the folder holds a file of its own.
TEST_F(PrefsWindowTest, ASpecimenWindowRightBehindGivesItsSitesRecord) {
  VELLACOR_REQUIRE_TESTDATA();
  VellPrefs own = defaults();
  own.MADThreshold = 45;
  for (WindowKind kind : {WindowKind::SampleList, WindowKind::SampleZijPlot,
                          WindowKind::SampleEQPlot, WindowKind::JJ0}) {
    for (bool hasFile : {false, true}) {
      SCOPED_TRACE(std::string("kind ") + std::to_string(int(kind)) +
                   (hasFile ? ", site with its own file" : ", site without a file"));
      shelltest::closeAllWindows();
      fs::remove_all(dir / "bl9-1");
      SiteWindow* site =
          openSite("bl9-1", "bl9-1.sam", hasFile ? std::optional(own) : std::nullopt);
      PlotWindowFake* specimen = inFront(kind, site);
      openDialog();
      EXPECT_EQ(dialog->windowTitle(), "Editing from bl9-1's Prefs");
      EXPECT_EQ(dialog->LocalityListWindow, specimen);
      ASSERT_TRUE(dialog->frontmostLocality);
      EXPECT_EQ(*dialog->frontmostLocality, site->site().siteFolder);
      EXPECT_TRUE(dialog->OKButton()->isVisible());
      EXPECT_EQ(dialog->OKButton()->isDefault(), hasFile);
      EXPECT_EQ(dialog->SetAll()->isDefault(), !hasFile);
      EXPECT_TRUE(setButtonsDisabled());
      // The site's values, not the global ones.
      EXPECT_EQ(fieldText("MADThresEditField"), hasFile ? "45" : "30");
      dialog.reset();
    }
  }
}

// A site without a folder (a delimited-text site) has nowhere to keep a file of its own: its
// specimen windows open the global record.
TEST_F(PrefsWindowTest, ASiteWithoutFolderEditsTheGlobalRecord) {
  auto* site = new SiteWindow;
  site->takeSite(Site());
  inFront(WindowKind::SampleList, site);
  openDialog();
  EXPECT_EQ(dialog->windowTitle(), "Editing from Global Preferences");
  EXPECT_FALSE(dialog->OKButton()->isVisible());
}

// ---- Between a record and the controls ----

// Loading a record and making one from the untouched controls gives every preference back,
// for the defaults and for a record whose every value differs from them.
TEST_F(PrefsWindowTest, LoadThenMakeGivesBackAllFields) {
  ASSERT_EQ(PrefsFields::fields().size(), 46u);
  openDialog();
  for (const VellPrefs& record : {defaults(), everyFieldChanged()}) {
    dialog->LoadPrefs(record);
    EXPECT_EQ(dialog->MakePrefs(), record);
  }
  // Each control stands for its own preference: no two rows share one.
  const VellPrefs changed = everyFieldChanged();
  for (const PrefsFields::Field& f : PrefsFields::fields()) {
    SCOPED_TRACE(f.control);
    VellPrefs one = defaults();
    if (f.colour) one.*f.colour = changed.*f.colour;
    if (f.real) one.*f.real = changed.*f.real;
    if (f.integer) one.*f.integer = changed.*f.integer;
    if (f.flag) one.*f.flag = !(one.*f.flag);
    dialog->LoadPrefs(one);
    EXPECT_EQ(dialog->MakePrefs(), one);
    dialog->LoadPrefs(defaults());
  }
}

// What a field's text stores: the leading number, cut toward zero for the whole-number
// preferences; what a record's value shows.
TEST_F(PrefsWindowTest, FieldTextsConvertByTheLeadingNumberRule) {
  openDialog();
  struct Case {
    const char* rule;
    const char* control;
    const char* text;
    double stored;
  } cases[] = {
      {"a label size is cut toward zero", "ScreenLabelSize", "6.9", 6},
      {"a negative label size is cut toward zero", "OrthoLabelCopySizeEF", "-2.7", -2},
      {"a point size keeps its fraction", "EQPointScreenSize", "7.5", 7.5},
      {"a Print field without a number stores 0", "PrintLabelSize", "abc", 0},
      {"a Print field stores the number before its letters", "OrthoLabelPrintSizeEF", "12pt", 12},
      {"an emptied Print point size stores 0", "EQPointPrintSize", "", 0},
      {"an emptied Screen size stores 0", "OrthoScreenPointSizeEF", "", 0},
      {"a label size beyond the 64-bit range stands at its limit", "CopyLabelSize", "1e30",
       9223372036854775807.0},
      {"a real beyond any number stores 0", "MADThresEditField", "1e999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    dialog->LoadPrefs(defaults());
    field(c.control)->setText(c.text);
    const VellPrefs made = dialog->MakePrefs();
    for (const PrefsFields::Field& f : PrefsFields::fields()) {
      if (std::string_view(f.control) != c.control) continue;
      const double stored = f.real ? made.*f.real : static_cast<double>(made.*f.integer);
      EXPECT_EQ(stored, c.stored);
    }
  }
  // Shown in the shortest form that reads back the same.
  VellPrefs p = defaults();
  p.PointEQScreenSize = 2.5;
  p.MADThreshold = 0.1;
  p.OrthoPrintLabelSize = -3;
  dialog->LoadPrefs(p);
  EXPECT_EQ(fieldText("EQPointScreenSize"), "2.5");
  EXPECT_EQ(fieldText("MADThresEditField"), "0.1");
  EXPECT_EQ(fieldText("OrthoLabelPrintSizeEF"), "-3");
}

// A menu value outside the items that only a hand-edited file holds stands at the nearer end
// and is read back from there.
TEST_F(PrefsWindowTest, PopUpValuesOutsideTheItemsAreClamped) {
  openDialog();
  struct Case {
    const char* rule;
    long long symbol, mode;
    const char* symbolShown;
    const char* modeShown;
  } cases[] = {
      {"above the items: the last", 9, 9, "Asterisks", "4rth"},
      {"below the items: the first", -1, -1, "Filled square", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    VellPrefs p = defaults();
    p.PDFsymbol = c.symbol;
    p.LabelEQScreen = c.mode;
    dialog->LoadPrefs(p);
    EXPECT_EQ(popUpText("PDFsymbolmenu"), c.symbolShown);
    EXPECT_EQ(popUpText("ScreenLabelPopup"), c.modeShown);
    const VellPrefs made = dialog->MakePrefs();
    EXPECT_EQ(made.PDFsymbol, dialog->PDFsymbolmenu()->currentIndex());
    EXPECT_EQ(made.LabelEQScreen, dialog->popUp("ScreenLabelPopup")->currentIndex());
  }
}

// ---- What counts as an edit ----

// A letter is refused by the Screen and Copy size fields and the MAD field, which changes
// nothing; a Print field takes it, and that is an edit. Digits go into either kind.
TEST_F(PrefsWindowTest, TypedKeysAndTheSetButtons) {
  struct Case {
    const char* rule;
    const char* control;
    const char* typed;
    bool taken;
  } cases[] = {
      {"a Screen label size refuses a letter", "ScreenLabelSize", "x", false},
      {"a Copy point size refuses a letter", "OrthoCopyPointSizeEF", "x", false},
      {"the MAD threshold refuses a letter", "MADThresEditField", "q", false},
      {"a Print label size takes a letter", "PrintLabelSize", "x", true},
      {"a Print point size takes a letter", "OrthoPrintPointSizeEF", "x", true},
      {"a Screen size takes a digit", "OrthoLabelScreenSizeEF", "5", true},
      {"the MAD threshold takes a point", "MADThresEditField", ".", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    openDialog();
    QLineEdit* f = field(c.control);
    const QString before = f->text();
    f->setFocus();
    f->end(false);
    QTest::keyClicks(f, c.typed);
    EXPECT_EQ(f->text(), c.taken ? before + c.typed : before);
    EXPECT_EQ(setButtonsEnabled(), c.taken);
    EXPECT_TRUE(c.taken || setButtonsDisabled());
  }
}

// The colour picker: cancelling is no edit; accepting a colour, even the one shown, is.
TEST_F(PrefsWindowTest, AnAcceptedColourIsAnEdit) {
  struct Case {
    const char* rule;
    const char* button;
    bool accept;
    bool sameColour;
  } cases[] = {
      {"a cancelled picker changes nothing", "IncVisButton", false, false},
      {"the same colour accepted is an edit", "JJ0DerColButton", true, true},
      {"a new colour accepted is an edit", "PDFuhButton", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    openDialog();
    ColorButton* b = dialog->colourButton(c.button);
    const QColor shown = b->myColor;
    ColorButton::setPicker([&](const QColor& start, const QString&, QWidget*) {
      EXPECT_EQ(start, shown);
      return c.accept ? std::optional(c.sameColour ? start : QColor(1, 2, 3))
                      : std::optional<QColor>();
    });
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(setButtonsEnabled(), c.accept);
    EXPECT_TRUE(c.accept || setButtonsDisabled());
    EXPECT_EQ(b->myColor, c.accept && !c.sameColour ? QColor(1, 2, 3) : shown);
  }
}

// Menus and the check box are edits too.
TEST_F(PrefsWindowTest, AChosenItemOrTheCheckBoxIsAnEdit) {
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which == 0 ? "a menu item chosen" : "the check box clicked");
    openDialog();
    if (which == 0)
      dialog->popUp("OrthoCopyLabelPopup")->setCurrentIndex(3);
    else
      QTest::mouseClick(dialog->PDFtilt(), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(setButtonsEnabled());
  }
}

// ---- The set buttons ----

class PrefsSitesTest : public PrefsWindowTest {
 protected:
  void SetUp() override {
    PrefsWindowTest::SetUp();
    if (testsupport::testDataDir().empty()) return;
    pi = pi47();
    piZij = inFront(WindowKind::SampleZijPlot, pi);
    piEQ = inFront(WindowKind::SampleEQPlot, pi);
    piJJ0 = inFront(WindowKind::JJ0, pi);
    fitPlot = inFront(WindowKind::LSQEQPlot, nullptr);
  }
  // bl9-1 with its windows of every kind, its list right behind the dialog.
  void openBl9(const std::optional<VellPrefs>& own = std::nullopt) {
    bl = openSite("bl9-1", "bl9-1.sam", own);
    blZij = inFront(WindowKind::SampleZijPlot, bl);
    blEQ = inFront(WindowKind::SampleEQPlot, bl);
    blJJ0 = inFront(WindowKind::JJ0, bl);
    blLocality = inFront(WindowKind::SiteEQArea, bl);
    blList = inFront(WindowKind::SampleList, bl);
  }
  // Deletes bl9-1's windows and forgets them, so that plots() no longer holds them.
  void closeBl9() {
    for (PlotWindowFake** w : {&blZij, &blEQ, &blJJ0, &blLocality, &blList}) {
      delete *w;
      *w = nullptr;
    }
    delete bl;
    bl = nullptr;
  }
  std::vector<PlotWindowFake*> plots() const {
    return {blZij, blEQ, blJJ0, blLocality, piZij, piEQ, piJJ0, fitPlot};
  }
  std::vector<int> resets() const {
    std::vector<int> out;
    for (PlotWindowFake* w : plots()) out.push_back(w->resets);
    return out;
  }
  // An edit that changes the record: a new MAD threshold and orthogonal background.
  void edit() {
    field("MADThresEditField")->setText("12.5");
    ColorButton::setPicker(
        [](const QColor&, const QString&, QWidget*) { return std::optional(QColor(10, 20, 30)); });
    QTest::mouseClick(dialog->colourButton("ZijBackColorButton"), Qt::LeftButton);
  }
  VellPrefs edited() const {
    VellPrefs p = defaults();
    p.MADThreshold = 12.5;
    p.ZijBackColor = RGBColor(10, 20, 30);
    return p;
  }
  fs::path blFile() const { return dir / "bl9-1" / PrefsFile::fileName; }

  SiteWindow* pi = nullptr;
  SiteWindow* bl = nullptr;
  PlotWindowFake *piZij = nullptr, *piEQ = nullptr, *piJJ0 = nullptr, *fitPlot = nullptr;
  PlotWindowFake *blZij = nullptr, *blEQ = nullptr, *blJJ0 = nullptr, *blLocality = nullptr,
                 *blList = nullptr;
};

// "Set Current Site" writes bl9-1's file and has the specimen plots of every site read their
// site's record again: bl9-1's take the new values, PI47's keep theirs; the locality window
// and the fit plot are left alone. A file the site had is replaced.
TEST_F(PrefsSitesTest, SetCurrentSiteWritesTheSiteAndRedrawsItsSpecimenPlots) {
  VELLACOR_REQUIRE_TESTDATA();
  for (bool hadFile : {false, true}) {
    SCOPED_TRACE(hadFile ? "the site had its own file" : "the site had no file");
    if (hadFile) {
      VellPrefs own = defaults();
      own.PDFsymbol = 2;
      openBl9(own);
    } else {
      openBl9();
    }
    openDialog();
    scripted.messages.clear();
    edit();
    VellPrefs expected = edited();
    if (hadFile) expected.PDFsymbol = 2;
    dialog->OKButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(readPrefs(blFile()), expected);
    EXPECT_EQ(bl->sitePrefs(), expected);
    EXPECT_EQ(resets(), (std::vector<int>{1, 1, 1, 0, 1, 1, 1, 0}));
    for (PlotWindowFake* w : {blZij, blEQ, blJJ0}) EXPECT_EQ(w->look, expected);
    for (PlotWindowFake* w : {piZij, piEQ, piJJ0}) EXPECT_EQ(w->look, defaults());
    EXPECT_EQ(pi->sitePrefs(), defaults());
    EXPECT_EQ(*Utilities::globalPrefs, defaults());
    EXPECT_FALSE(fs::exists(globalFile()));
    EXPECT_EQ(scripted.messages, std::vector<std::string>{});
    // Next round: a fresh bl9-1.
    dialog.reset();
    closeBl9();
    fs::remove_all(dir / "bl9-1");
    for (PlotWindowFake* w : plots())
      if (w) w->resets = 0;
  }
}

// "Set Global Defaults" writes the global file; every site takes its record again, PI47 (no
// file) the new values, bl9-1 its own file's, a site without folder the new values; then all
// five kinds of plot window redraw.
TEST_F(PrefsSitesTest, SetGlobalDefaultsWritesTheGlobalFileAndEverySiteTakesItAgain) {
  VELLACOR_REQUIRE_TESTDATA();
  VellPrefs own = defaults();
  own.MADThreshold = 50;
  openBl9(own);
  auto* noFolder = new SiteWindow;
  noFolder->takeSite(Site());
  PlotWindowFake* noFolderEQ = inFront(WindowKind::SampleEQPlot, noFolder);
  putInFront(blList);
  openDialog();
  edit();
  dialog->SetAll()->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(readPrefs(globalFile()), edited());
  EXPECT_EQ(*Utilities::globalPrefs, edited());
  EXPECT_EQ(pi->sitePrefs(), edited());
  EXPECT_EQ(noFolder->sitePrefs(), edited());
  EXPECT_EQ(bl->sitePrefs(), own);
  EXPECT_EQ(readPrefs(blFile()), own) << "the site's own file is not touched";
  EXPECT_EQ(resets(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(noFolderEQ->resets, 1);
  for (PlotWindowFake* w : {piZij, piEQ, piJJ0, fitPlot, noFolderEQ}) EXPECT_EQ(w->look, edited());
  for (PlotWindowFake* w : {blZij, blEQ, blJJ0, blLocality}) EXPECT_EQ(w->look, own);
}

// A save that fails says so once (the file's own message) and leaves the dialog open as it
// was; no window redraws and no site takes its record again.
TEST_F(PrefsSitesTest, AFailedSaveKeepsTheDialogOpenAndResetsNothing) {
  VELLACOR_REQUIRE_TESTDATA();
  openBl9();
  for (bool global : {false, true}) {
    SCOPED_TRACE(global ? "the global file" : "the site's file");
    scripted.messages.clear();
    openDialog();
    edit();
    const QString title = dialog->windowTitle();
    if (global) {
      // A plain file where the configuration folder goes (root ignores permissions).
      testsupport::writeFile(prefsDir / "config", "not a folder");
      app->setPreferencesFolder(prefsDir / "config");
      dialog->SetAll()->click();
      EXPECT_EQ(pi->sitePrefs(), defaults()) << "no site re-derives";
    } else {
      fs::remove_all(dir / "bl9-1");
      dialog->OKButton()->click();
    }
    EXPECT_EQ(scripted.messages, std::vector<std::string>{"Problem saving preferences"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), title);
    EXPECT_TRUE(dialog->OKButton()->isVisible());
    EXPECT_TRUE(setButtonsEnabled());
    EXPECT_EQ(fieldText("MADThresEditField"), "12.5");
    EXPECT_EQ(resets(), std::vector<int>(8, 0));
  }
}

// "Cancel", Escape and the close box apply nothing, whatever was edited.
TEST_F(PrefsSitesTest, CancellingChangesNoRecordFileOrWindow) {
  VELLACOR_REQUIRE_TESTDATA();
  openBl9();
  const VellPrefs blBefore = bl->sitePrefs();
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way == 0 ? "Cancel" : way == 1 ? "Escape" : "the close box");
    openDialog();
    edit();
    if (way == 0)
      dialog->CancelButton(0)->click();
    else if (way == 1)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(bl->sitePrefs(), blBefore);
    EXPECT_EQ(*Utilities::globalPrefs, defaults());
    EXPECT_FALSE(fs::exists(blFile()));
    EXPECT_FALSE(fs::exists(globalFile()));
    EXPECT_EQ(resets(), std::vector<int>(8, 0));
  }
}

// Return presses the default set button while it is enabled; before an edit it does nothing.
TEST_F(PrefsSitesTest, ReturnPressesTheEnabledDefaultButton) {
  VELLACOR_REQUIRE_TESTDATA();
  struct Case {
    const char* rule;
    bool siteHasFile;
    bool edited;
    bool siteFileWritten;
    bool globalFileWritten;
  } cases[] = {
      {"a disabled default is not pressed", true, false, true, false},
      {"\"Set Current Site\" when the site has its file", true, true, true, false},
      {"\"Set Global Defaults\" when it has none", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    fs::remove(globalFile());
    if (c.siteHasFile)
      openBl9(defaults());
    else
      openBl9();
    openDialog();
    if (c.edited) edit();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->isVisible(), !c.edited);
    EXPECT_EQ(fs::exists(blFile()), c.siteFileWritten);
    EXPECT_EQ(fs::exists(globalFile()), c.globalFileWritten);
    if (c.siteHasFile && c.edited) {
      EXPECT_EQ(readPrefs(blFile()), edited());
    }
    dialog.reset();
    closeBl9();
    fs::remove_all(dir / "bl9-1");
  }
}

// Edit > Preferences makes a dialog through the installed factory, runs it and drops it.
TEST_F(PrefsWindowTest, TheApplicationRunsTheInstalledDialog) {
  app->setPreferencesDialogFactory([] { return new PrefsWindow; });
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::EditPreferences()->isEnabled());
  QPointer<QDialog> ran;
  modal.set([&](QDialog& d) {
    ran = &d;
    EXPECT_EQ(d.windowTitle(), "Editing from Global Preferences");
    static_cast<PrefsWindow&>(d).CancelButton()->click();
    return d.result();
  });
  app->routeCommand("EditPreferences");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ran.isNull()) << "the dialog is gone after its run";
}

// ---- The face ----

// The design size, the 88 controls by kind, and "Ortho Plot" at every opening.
TEST_F(PrefsWindowTest, SizeControlsAndFirstTab) {
  openDialog();
  EXPECT_EQ(dialog->size(), QSize(459, 482));
  // Each control of the layout once, under its name.
  EXPECT_EQ(PrefsLayout::controls().size(), 88u);
  for (const PrefsLayout::Control& c : PrefsLayout::controls())
    EXPECT_EQ(dialog->findChildren<QWidget*>(c.name).size(), 1) << c.name;
  struct Count {
    const char* kind;
    qsizetype found, expected;
  } counts[] = {
      {"labels", dialog->findChildren<QLabel*>(QRegularExpression("^StaticText")).size(), 38},
      {"colour buttons", dialog->findChildren<ColorButton*>().size(), 25},
      {"number fields", dialog->findChildren<EditNumberField*>().size(), 9},
      {"fields of either kind", dialog->findChildren<QLineEdit*>().size(), 13},
      {"pop-up menus", dialog->findChildren<QComboBox*>().size(), 7},
      {"check boxes", dialog->findChildren<QCheckBox*>().size(), 1},
      {"push buttons", dialog->findChildren<QPushButton*>().size(), 3},
  };
  for (const Count& c : counts) EXPECT_EQ(c.found, c.expected) << c.kind;
  EXPECT_EQ(dialog->PrefTabs()->count(), 4);
  EXPECT_EQ(dialog->PrefTabs()->tabText(3), "List");
  dialog->PrefTabs()->setCurrentIndex(2);
  openDialog();
  EXPECT_EQ(dialog->PrefTabs()->currentIndex(), 0);
  EXPECT_EQ(dialog->PrefTabs()->tabText(0), "Ortho Plot");
}

// Every control stands at its box measured from the window, and every caption is whole and
// clear of the other controls of its panel (one label reaches under a button by design).
TEST_F(PrefsWindowTest, ControlsStandAtTheirBoxesAndCaptionsAreWhole) {
  openDialog();
  for (int panel = 1; panel <= 4; ++panel) {
    dialog->PrefTabs()->setCurrentIndex(panel - 1);
    std::vector<QWidget*> onPanel;
    for (const PrefsLayout::Control& c : PrefsLayout::controls()) {
      if (c.panel != panel) continue;
      QWidget* w = dialog->findChild<QWidget*>(c.name);
      ASSERT_TRUE(w) << c.name;
      EXPECT_TRUE(w->isVisible()) << c.name;
      EXPECT_EQ(w->mapTo(dialog.get(), QPoint(0, 0)), QPoint(c.box.left, c.box.top)) << c.name;
      if (c.kind != PrefsLayout::Kind::Label) {
        EXPECT_EQ(w->width(), c.box.width) << c.name;
      }
      onPanel.push_back(w);
    }
    for (QWidget* w : onPanel) {
      auto* l = qobject_cast<QLabel*>(w);
      if (!l) continue;
      QRect text = captionInk(*l);
      EXPECT_TRUE(l->rect().contains(text))
          << l->objectName().toStdString() << " " << text.x() << "," << text.y() << " "
          << text.width() << "x" << text.height() << " in " << l->width() << "x" << l->height();
      text.translate(l->pos());
      for (QWidget* other : onPanel)
        if (other != w && other->geometry().intersects(text))
          ADD_FAILURE() << l->objectName().toStdString() << " runs into "
                        << other->objectName().toStdString();
    }
  }
}

// Tab moves through a panel's fields, menus and check box in the order of its table and
// never stops on a colour button.
TEST_F(PrefsWindowTest, TabFollowsEachPanelsTable) {
  openDialog();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  for (int panel = 1; panel <= 4; ++panel) {
    SCOPED_TRACE(panel);
    dialog->PrefTabs()->setCurrentIndex(panel - 1);
    std::vector<QString> expected;
    for (const PrefsLayout::Control& c : PrefsLayout::controls())
      if (c.panel == panel && c.kind != PrefsLayout::Kind::Label &&
          c.kind != PrefsLayout::Kind::ColourButton)
        expected.push_back(c.name);
    if (expected.empty()) continue;  // "J/J0 Plot" holds only colour buttons
    dialog->findChild<QWidget*>(expected.front())->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited{QApplication::focusWidget()->objectName()};
    for (size_t i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
    // After the panel come the push buttons ("Set Current Site" is hidden over no site).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->CancelButton());
  }
}

// The tabs grow with the window, the push buttons follow its bottom edge and the symbol menu
// its right edge; nothing else moves.
TEST_F(PrefsWindowTest, ResizingMovesOnlyTheAnchoredControls) {
  openDialog();
  dialog->PrefTabs()->setCurrentIndex(1);
  auto at = [&](QWidget* w) { return QRect(w->mapTo(dialog.get(), QPoint(0, 0)), w->size()); };
  QWidget* symbols = dialog->PDFsymbolmenu();
  QWidget* tilt = dialog->PDFtilt();
  const QRect tabs0 = at(dialog->PrefTabs()), symbols0 = at(symbols), tilt0 = at(tilt);
  const QRect ok0 = at(dialog->OKButton()), cancel0 = at(dialog->CancelButton()),
              setAll0 = at(dialog->SetAll());
  dialog->resize(459 + 100, 482);
  EXPECT_EQ(at(dialog->PrefTabs()), tabs0.adjusted(0, 0, 100, 0));
  EXPECT_EQ(at(symbols), symbols0.translated(100, 0));
  EXPECT_EQ(at(tilt), tilt0);
  EXPECT_EQ(at(dialog->SetAll()), setAll0);
  dialog->resize(459, 482 + 50);
  EXPECT_EQ(at(dialog->PrefTabs()), tabs0.adjusted(0, 0, 0, 50));
  EXPECT_EQ(at(symbols), symbols0);
  EXPECT_EQ(at(tilt), tilt0);
  EXPECT_EQ(at(dialog->OKButton()), ok0.translated(0, 50));
  EXPECT_EQ(at(dialog->CancelButton()), cancel0.translated(0, 50));
  EXPECT_EQ(at(dialog->SetAll()), setAll0.translated(0, 50));
}

}  // namespace
