/*
 * Tests the splash screen and the about window, which share six named controls; the splash places
 * each one 4 left and 8 up from where the about window has it. The tests check three things about
 * layout: texts fit at default fonts and after 1.5 times larger fonts plus fitTexts, and controls
 * keep their design places when small fonts fit. They also check link handling, through
 * QDesktopServices handlers (LinkCatcher) or a DesktopLinks opener that always fails
 * (FailingDesktop), along with the version shown and how the about window closes. The moc include
 * at the end is needed because LinkCatcher declares Q_OBJECT inside this source file.
 */
#include "ShellTestSupport.h"

#include "app/AboutWindow.h"
#include "app/DesktopLinks.h"
#include "app/ProductInfo.h"
#include "app/SplashScr.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

using namespace shelltest;

namespace {

class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  LinkCatcher() {
    // From now on QDesktopServices::openUrl sends https and mailto addresses to the slot named
    // "open", so that slot must keep its name and signature.
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("mailto", this, "open");
  }
  ~LinkCatcher() override {
    // Unset so that no later openUrl call reaches this object once it is destroyed.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
  }
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class SplashAbout : public ShellTest {};

// expectTextsFit reports an overlapping pair by indexing this array, so its texts must be
// collected in the same order.
const char* const controls[] = {"StaticText1", "StaticText2", "StaticText3",
                                "StaticText4", "VersionText", "EditField1"};

TEST_F(SplashAbout, BothShowTheSameControlsTheSplashOffset) {
  SplashScr* splash = SplashScr::shared();
  AboutWindow* about = AboutWindow::shared();
  EXPECT_TRUE(splash->isVisible());
  // The design's size, or larger where this machine's fonts need it.
  EXPECT_GE(splash->width(), 504);
  EXPECT_GE(splash->height(), 272);
  EXPECT_EQ(splash->windowTitle(), "Splash");
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(about->windowTitle(), "About Vellacor");
  EXPECT_EQ(about->palette().color(QPalette::Window), QColor(Qt::white));
  for (const char* name : controls) {
    QWidget* s = splash->findChild<QWidget*>(name);
    QWidget* a = about->findChild<QWidget*>(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_NE(a, nullptr) << name;
    // For example, about's StaticText1 at y 11 becomes y 3 in the splash, as the next two checks
    // show.
    EXPECT_EQ(s->geometry(), a->geometry().translated(-4, -8)) << name;
  }
  EXPECT_EQ(about->findChild<QWidget*>("StaticText1")->y(), 11);
  EXPECT_EQ(splash->findChild<QWidget*>("StaticText1")->y(), 3);
  for (QWidget* w : {static_cast<QWidget*>(splash), static_cast<QWidget*>(about)}) {
    EXPECT_EQ(w->findChild<QLabel*>("VersionText")->text(), App::LongVersion());
    EXPECT_EQ(w->findChild<QLabel*>("VersionText")->text(), "Vellacor 3.1.1 b2");
    EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "Vellacor");
    EXPECT_EQ(w->findChild<QLabel*>("StaticText3")->palette().color(QPalette::WindowText),
              QColor(2, 19, 255));
    EXPECT_EQ(w->findChild<QLabel*>("StaticText4")->palette().color(QPalette::WindowText),
              QColor(5, 5, 255));
    EXPECT_TRUE(w->findChild<QLabel*>("StaticText4")->font().underline());
  }
  // The citation is editable while the splash is up, only selectable in the about window.
  EXPECT_FALSE(splash->findChild<QTextEdit*>("EditField1")->isReadOnly());
  EXPECT_TRUE(about->findChild<QTextEdit*>("EditField1")->isReadOnly());
  about->close();
}

// ---- Texts laid out for the fonts of this machine ----

// Where a control's text is drawn: a label's text aligned in its contents, the citation's
// laid-out document in the text area's viewport.
QRect textRect(QWidget* control) {
  // For a label, the text's size from its font metrics is aligned inside contentsRect by the
  // label's alignment, then shifted by the label's position into window coordinates.
  if (auto* l = qobject_cast<QLabel*>(control)) {
    const QSize size = QFontMetrics(l->font()).size(0, l->text());
    return QStyle::alignedRect(Qt::LeftToRight, l->alignment(), size, l->contentsRect())
        .translated(l->pos());
  }
  auto* edit = qobject_cast<QTextEdit*>(control);
  QTextDocument* document = edit->document();
  // Wrapped to the viewport's width, as it is drawn; the size is capped at the viewport's width,
  // and the large height bound leaves the height as laid out.
  document->setTextWidth(edit->viewport()->width());
  return QRect(edit->pos() + edit->viewport()->pos(),
               document->size().toSize().boundedTo(QSize(edit->viewport()->width(), 100000)));
}

// Writes a window's picture into <build>/tests/app for a person to look at.
bool writeForPeople(const QPixmap& picture, const QString& name) {
  // applicationDirPath is the folder of the test program itself.
  const QString dir = QCoreApplication::applicationDirPath() + "/app";
  QDir().mkpath(dir);
  // Returns false if the PNG cannot be saved, which the callers turn into a failed expectation.
  return picture.save(dir + "/" + name, "PNG");
}

// Each text whole inside its control and its window, and no two texts over each other.
void expectTextsFit(QWidget* window, const char* when) {
  // Each failure below is labelled with the window's title and the phase, such as "fonts 1.5 times
  // larger".
  SCOPED_TRACE(std::string(window->windowTitle().toStdString()) + ", " + when);
  std::vector<QRect> texts;
  for (const char* name : controls) {
    QWidget* control = window->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    if (auto* l = qobject_cast<QLabel*>(control)) {
      const QFontMetrics fm(l->font());
      // Each line of a multi-line label must fit the width by itself, while the text's whole
      // height must fit the contents height.
      for (const QString& line : l->text().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line), l->contentsRect().width()) << name;
      EXPECT_LE(fm.size(0, l->text()).height(), l->contentsRect().height()) << name;
    } else {
      auto* edit = qobject_cast<QTextEdit*>(control);
      ASSERT_NE(edit, nullptr);
      edit->document()->setTextWidth(edit->viewport()->width());
      EXPECT_LE(edit->document()->size().height(), edit->viewport()->height()) << name;
      // An ideal width beyond the viewport means some piece of text cannot be wrapped to fit.
      EXPECT_LE(edit->document()->idealWidth(), edit->viewport()->width()) << name;
    }
    EXPECT_TRUE(window->rect().contains(control->geometry())) << name;
    texts.push_back(textRect(control));
  }
  // Each pair is checked once; six controls give 15 pairs.
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(texts[i].intersects(texts[j])) << controls[i] << " and " << controls[j];
}

void scaleFonts(QWidget* window, double factor) {
  for (const char* name : controls) {
    QWidget* control = window->findChild<QWidget*>(name);
    QFont font = control->font();
    // Scales every control's point size by the factor; 1.5 turns 10 points into 15.
    font.setPointSizeF(font.pointSizeF() * factor);
    control->setFont(font);
  }
}

TEST_F(SplashAbout, TextsAreWholeAtTheDefaultFontAndOneAndAHalfTimesLarger) {
  SplashScr* splash = SplashScr::shared();
  AboutWindow* about = AboutWindow::shared();
  // The about window is shown so that both windows are laid out on screen before their texts are
  // measured.
  about->show();
  expectTextsFit(splash, "default fonts");
  expectTextsFit(about, "default fonts");
  EXPECT_TRUE(writeForPeople(splash->grab(), "splash.png"));
  EXPECT_TRUE(writeForPeople(about->grab(), "about.png"));
  scaleFonts(splash, 1.5);
  // fitTexts is called after the fonts change so that each window lays itself out again for the
  // larger texts.
  splash->fitTexts();
  scaleFonts(about, 1.5);
  about->fitTexts();
  expectTextsFit(splash, "fonts 1.5 times larger");
  expectTextsFit(about, "fonts 1.5 times larger");
  // The window grew with its texts and still shows the one before the other.
  const QWidget* cite = about->findChild<QWidget*>("EditField1");
  const QWidget* mail = about->findChild<QWidget*>("StaticText3");
  EXPECT_LT(cite->y(), mail->y());
  // 280 is the design height checked in the next test, so the window must have grown.
  EXPECT_GT(about->height(), 280);
  EXPECT_TRUE(writeForPeople(about->grab(), "about_large_fonts.png"));
  // The splash keeps the about window's layout, 4 left and 8 up.
  for (const char* name : controls)
    EXPECT_EQ(splash->findChild<QWidget*>(name)->pos(),
              about->findChild<QWidget*>(name)->pos() - QPoint(4, 8))
        << name;
  about->close();
}

TEST_F(SplashAbout, ControlsKeepTheirDesignPlacesWhereTheirTextsFit) {
  AboutWindow* about = AboutWindow::shared();
  // Fonts small enough for every text to fit its place as designed.
  for (const char* name : controls) {
    QWidget* control = about->findChild<QWidget*>(name);
    QFont font = control->font();
    // Seven-pixel fonts are small enough for every text to fit, so fitTexts must leave the design
    // size of 487 by 280 and each design rectangle.
    font.setPixelSize(7);
    control->setFont(font);
  }
  about->fitTexts();
  EXPECT_EQ(about->size(), QSize(487, 280));
  const std::pair<const char*, QRect> places[] = {
      {"StaticText1", QRect(26, 11, 435, 45)},  {"StaticText2", QRect(95, 77, 249, 69)},
      {"StaticText3", QRect(90, 227, 241, 20)}, {"StaticText4", QRect(90, 247, 355, 25)},
      {"VersionText", QRect(53, 52, 385, 27)},  {"EditField1", QRect(26, 156, 438, 59)},
  };
  for (const auto& [name, place] : places)
    EXPECT_EQ(about->findChild<QWidget*>(name)->geometry(), place) << name;
  about->close();
}

// The citation of the about window can be selected with the mouse, but it takes no keyboard
// and shows no text cursor: nothing can be typed there. The splash's can be edited.
TEST_F(SplashAbout, AboutCitationShowsNoTextCursor) {
  AboutWindow* about = AboutWindow::shared();
  auto* cite = about->findChild<QTextEdit*>("EditField1");
  EXPECT_TRUE(cite->isReadOnly());
  // Only mouse selection is allowed, with no keyboard interaction, which is why no text cursor
  // shows.
  EXPECT_EQ(cite->textInteractionFlags(), Qt::TextSelectableByMouse);
  auto* splashCite = SplashScr::shared()->findChild<QTextEdit*>("EditField1");
  EXPECT_TRUE(splashCite->textInteractionFlags() & Qt::TextEditable);
  about->close();
}

// ---- Addresses the desktop cannot open ----

class FailingDesktop {
 public:
  FailingDesktop() {
    // Records each address asked for and reports failure, as if the desktop could not open it; the
    // destructor clears the opener.
    DesktopLinks::setOpener([this](const QUrl& url) {
      asked.append(url);
      return false;
    });
  }
  ~FailingDesktop() { DesktopLinks::setOpener({}); }
  QList<QUrl> asked;
};

TEST_F(SplashAbout, AFailedAddressIsShownToTheUser) {
  FailingDesktop desktop;
  app->EarlyStartup();
  // A failed opening makes quickguide_Action return false and show one message naming the address.
  EXPECT_FALSE(app->quickguide_Action());
  ASSERT_EQ(desktop.asked.size(), 1);
  EXPECT_EQ(desktop.asked[0], QUrl(ProductInfo::quickGuideAddress()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].find(ProductInfo::quickGuideAddress().toStdString()),
            std::string::npos);

  // The links of the about window: the mail address bare, the page whole; the window stays.
  AboutWindow* about = AboutWindow::shared();
  about->show();
  QTest::mouseClick(about->findChild<QLabel*>("StaticText3"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QLabel*>("StaticText4"), Qt::LeftButton);
  // Clicking the two link labels adds one message each, for three in all.
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(desktop.asked[1].scheme(), "mailto");
  const std::string mail = ProductInfo::mailAddress().mid(7).toStdString();
  EXPECT_NE(prompter.messages[1].find("\n" + mail + "\n"), std::string::npos);
  EXPECT_EQ(prompter.messages[1].find("mailto:"), std::string::npos);
  EXPECT_NE(prompter.messages[2].find(ProductInfo::webAddress().toStdString()), std::string::npos);
  EXPECT_TRUE(about->isVisible());
  about->close();
}

TEST_F(SplashAbout, AnOpenedAddressSaysNothing) {
  LinkCatcher links;
  app->EarlyStartup();
  app->quickguide_Action();
  ASSERT_EQ(links.urls.size(), 1);
  EXPECT_EQ(links.urls[0], QUrl(ProductInfo::quickGuideAddress()));
  EXPECT_TRUE(prompter.messages.empty());
}

// ---- One version ----

// The numbers shown are the build's own: the project's version in CMake.
TEST_F(SplashAbout, TheVersionShownIsTheBuildsVersion) {
  // Built as major.minor.bug and compared below with the version macro the build defines.
  const QString numbers = QStringLiteral("%1.%2.%3")
                              .arg(ProductInfo::majorVersion)
                              .arg(ProductInfo::minorVersion)
                              .arg(ProductInfo::bugVersion);
  EXPECT_EQ(numbers, QStringLiteral(VELLACOR_VERSION));
  // Beta 2 of that version.
  EXPECT_EQ(ProductInfo::shortVersion(), numbers + " b2");
  EXPECT_EQ(App::LongVersion(), "Vellacor " + numbers + " b2");
  app->EarlyStartup();
  // EarlyStartup gives the application its short version.
  EXPECT_EQ(QCoreApplication::applicationVersion(), ProductInfo::shortVersion());
  AboutWindow* about = AboutWindow::shared();
  EXPECT_EQ(about->findChild<QLabel*>("VersionText")->text(), App::LongVersion());
  about->close();
}

TEST_F(SplashAbout, AboutClosesOnAClickOnItsBackgroundOnly) {
  LinkCatcher links;
  AboutWindow* about = AboutWindow::shared();
  // A QPointer becomes null once the window is deleted, which the last check relies on.
  QPointer<AboutWindow> guard = about;
  about->show();
  QTest::mouseClick(about->findChild<QLabel*>("StaticText3"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QLabel*>("StaticText4"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QLabel*>("StaticText2"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QTextEdit*>("EditField1")->viewport(), Qt::LeftButton);
  // Clicks on the links, the plain label and the citation leave the window open, and MouseOn stays
  // false.
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->MouseOn);
  ASSERT_EQ(links.urls.size(), 2);
  EXPECT_EQ(links.urls[0].scheme(), "mailto");
  EXPECT_EQ(links.urls[1].scheme(), "https");

  // The point at x 5, y 140 lies left of every control (the smallest design x is 26), so the click
  // lands on the background.
  QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 140));
  EXPECT_FALSE(about->isVisible());
  // A fresh about window next time.
  AboutWindow* next = AboutWindow::shared();
  EXPECT_NE(next, about);
  EXPECT_FALSE(next->MouseOn);
  next->close();
  // The closed window is deleted only when deferred deletions run, which this call forces.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(SplashAbout, AboutCommandShowsItModally) {
  app->EarlyStartup();
  int runs = 0;
  // Stands in for the modal loop: checks the dialog, closes it with a background click and answers
  // Rejected.
  modal.set([&](QDialog& dialog) {
    ++runs;
    EXPECT_EQ(dialog.windowTitle(), "About Vellacor");
    EXPECT_FALSE(static_cast<AboutWindow&>(dialog).MouseOn);
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, 140));
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(app->AppleAboutVellacor_Action());
  EXPECT_FALSE(app->AppleAboutVellacor_Action());
  // Two runs show that each command opens the window modally again.
  EXPECT_EQ(runs, 2);
}

}  // namespace

#include "SplashAboutTest.moc"
