#include "ShellTestSupport.h"

#include "app/AboutWindow.h"
#include "app/SplashScr.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

using namespace shelltest;

namespace {

class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  LinkCatcher() {
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("mailto", this, "open");
  }
  ~LinkCatcher() override {
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
  }
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class SplashAbout : public ShellTest {};

const char* const controls[] = {"StaticText1", "StaticText2", "StaticText3",
                                "StaticText4", "VersionText", "EditField1"};

TEST_F(SplashAbout, BothShowTheSameControlsTheSplashOffset) {
  SplashScr* splash = SplashScr::shared();
  AboutWindow* about = AboutWindow::shared();
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->size(), QSize(504, 272));
  EXPECT_EQ(splash->windowTitle(), "Splash");
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(about->windowTitle(), "About Vellacor");
  EXPECT_EQ(about->palette().color(QPalette::Window), QColor(Qt::white));
  for (const char* name : controls) {
    QWidget* s = splash->findChild<QWidget*>(name);
    QWidget* a = about->findChild<QWidget*>(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(s->geometry(), a->geometry().translated(-4, -8)) << name;
  }
  EXPECT_EQ(about->findChild<QWidget*>("StaticText1")->geometry(), QRect(26, 11, 435, 45));
  EXPECT_EQ(splash->findChild<QWidget*>("StaticText1")->pos(), QPoint(22, 3));
  for (QWidget* w : {static_cast<QWidget*>(splash), static_cast<QWidget*>(about)}) {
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

TEST_F(SplashAbout, AboutClosesOnAClickOnItsBackgroundOnly) {
  LinkCatcher links;
  AboutWindow* about = AboutWindow::shared();
  QPointer<AboutWindow> guard = about;
  about->show();
  QTest::mouseClick(about->findChild<QLabel*>("StaticText3"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QLabel*>("StaticText4"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QLabel*>("StaticText2"), Qt::LeftButton);
  QTest::mouseClick(about->findChild<QTextEdit*>("EditField1")->viewport(), Qt::LeftButton);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->MouseOn);
  ASSERT_EQ(links.urls.size(), 2);
  EXPECT_EQ(links.urls[0].scheme(), "mailto");
  EXPECT_EQ(links.urls[1].scheme(), "https");

  QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 140));
  EXPECT_FALSE(about->isVisible());
  // A fresh about window next time.
  AboutWindow* next = AboutWindow::shared();
  EXPECT_NE(next, about);
  EXPECT_FALSE(next->MouseOn);
  next->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(SplashAbout, AboutCommandShowsItModally) {
  app->EarlyStartup();
  int runs = 0;
  modal.set([&](QDialog& dialog) {
    ++runs;
    EXPECT_EQ(dialog.windowTitle(), "About Vellacor");
    EXPECT_FALSE(static_cast<AboutWindow&>(dialog).MouseOn);
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, 140));
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(app->AppleAboutVellacor_Action());
  EXPECT_FALSE(app->AppleAboutVellacor_Action());
  EXPECT_EQ(runs, 2);
}

}  // namespace

#include "SplashAboutTest.moc"
