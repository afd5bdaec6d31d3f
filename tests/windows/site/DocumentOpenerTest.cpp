// Opening documents: what a file opens as, from its name, the other items of its folder and
// the user's answers to the question about a lone site file and to the open-as dialog; the
// window that shows it (a site, a fit list, a specimen in its site, a laboratory or delimited
// text file read as a site); and what is told when nothing can be opened.

#include "windows/site/SiteWindowTestSupport.h"

#include "app/AlertDialog.h"
#include "app/ModalRun.h"
#include "dialogs/DelimitTextWindow.h"
#include "dialogs/DelimiterWindow.h"
#include "dialogs/OpenFileAsWindow.h"
#include "windows/DocumentOpener.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/site/LabSiteFiles.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace sitetest;

namespace {

std::vector<std::string> lines() {
  return {"CIT", "Locality", " 44.2 238.7  15.5             32.3  24.3", "D1"};
}

int unexpectedRun(QDialog& dialog) {
  ADD_FAILURE() << "unexpected modal dialog: " << dialog.windowTitle().toStdString();
  return int(QDialog::Rejected);
}

// Answers each modal run with the next action of the script (the dialog shown first, as a
// modal run shows it, except the platform's file dialog); a run beyond the script fails the
// test. Afterwards every further run fails the test.
class Answers {
 public:
  using Action = std::function<void(QDialog&)>;
  explicit Answers(std::vector<Action> script) : script_(std::move(script)) {
    Modal::setRunner([this](QDialog& dialog) {
      if (next_ >= script_.size()) return unexpectedRun(dialog);
      if (!qobject_cast<QFileDialog*>(&dialog)) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      }
      script_[next_++](dialog);
      EXPECT_FALSE(dialog.isVisible()) << "the answer hides the dialog";
      dialog.hide();
      return dialog.result();
    });
  }
  ~Answers() {
    Modal::setRunner(unexpectedRun);
    EXPECT_EQ(next_, script_.size()) << "every scripted dialog came";
  }
  Answers(const Answers&) = delete;
  Answers& operator=(const Answers&) = delete;

 private:
  std::vector<Action> script_;
  std::size_t next_ = 0;
};

// The question about the lone site file: its text is recorded, then OK or Cancel.
Answers::Action question(bool ok, std::vector<QString>* asked) {
  return [ok, asked](QDialog& d) {
    auto* alert = qobject_cast<AlertDialog*>(&d);
    ASSERT_NE(alert, nullptr) << "the question runs in the alert dialog";
    asked->push_back(alert->MessageText()->text());
    QTest::mouseClick(ok ? alert->OKButton() : alert->PushButton1(), Qt::LeftButton);
  };
}

// What the open-as dialog offered: its radio buttons' captions, shown and enabled.
struct Offered {
  QStringList shown;
  QStringList enabled;
};

using Choice = QRadioButton* (OpenFileAsWindow::*)() const;

// The open-as dialog: what it offers is recorded; the choice (none: nullptr) is clicked, then
// OK or Cancel.
Answers::Action openAs(Choice choice, bool ok, Offered* offered = nullptr) {
  return [choice, ok, offered](QDialog& d) {
    auto* w = qobject_cast<OpenFileAsWindow*>(&d);
    ASSERT_NE(w, nullptr) << "the open-as dialog runs";
    if (offered) {
      for (QRadioButton* b : {w->SampleButton(), w->MeansButton(), w->SAMButton(), w->AppButton(),
                              w->JRAbutton(), w->TextSiteButton(), w->TextSampleButton()}) {
        if (b->isVisible()) offered->shown.append(b->text());
        if (b->isVisible() && b->isEnabled()) offered->enabled.append(b->text());
      }
    }
    if (choice) QTest::mouseClick((w->*choice)(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(ok ? w->OKButton() : w->CancelButton(), Qt::LeftButton);
  };
}

// File > Open's dialog: the file is chosen, or the dialog cancelled (empty path).
Answers::Action chooseFile(const fs::path& file) {
  return [file](QDialog& d) {
    auto* files = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(files, nullptr) << "the platform's open dialog runs";
    if (file.empty()) {
      files->reject();
      return;
    }
    files->selectFile(toQString(file));
    static_cast<QDialog*>(files)->accept();
  };
}

// The column-mapping dialog: the edit is made, then OK or Cancel.
Answers::Action mapping(std::function<void(DelimitTextWindow&)> edit, bool ok) {
  return [edit, ok](QDialog& d) {
    auto* w = qobject_cast<DelimitTextWindow*>(&d);
    ASSERT_NE(w, nullptr) << "the column-mapping dialog runs";
    if (edit) edit(*w);
    QTest::mouseClick(ok ? w->OKButton() : w->CancelButton(), Qt::LeftButton);
  };
}

class DocumentOpening : public SiteWindowTest {
 protected:
  void SetUp() override {
    SiteWindowTest::SetUp();
    Modal::setRunner(unexpectedRun);
    DocumentOpener::install(*app);
    // What a specimen's opening asks of its site window, and the window it gets.
    DocumentOpener::setSpecimenOpener([this](SiteWindow& site, const QString& name) {
      specimens.push_back({&site, name});
      return specimenShown ? static_cast<VellWindow*>(new SpecimenWindowFake(&site)) : nullptr;
    });
    delete DelimiterWindow::shared();
  }
  void TearDown() override {
    DocumentOpener::setSpecimenOpener({});
    DocumentOpener::setMeansFileOpener({});
    delete DelimiterWindow::shared();
    SiteWindowTest::TearDown();
  }
  SiteWindow* siteWindow(const QString& name) {
    return qobject_cast<SiteWindow*>(app->FindSiteWindow(name));
  }
  static int windowCount() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return WindowRegistry::instance().WindowCount();
  }
  static std::vector<SiteWindow*> siteWindows() {
    std::vector<SiteWindow*> out;
    for (QWidget* w : WindowRegistry::instance().windows())
      if (auto* s = qobject_cast<SiteWindow*>(w)) out.push_back(s);
    return out;
  }
  static int fitLists() {
    int n = 0;
    for (QWidget* w : WindowRegistry::instance().windows())
      n += bool(qobject_cast<LSQListWindow*>(w));
    return n;
  }
  bool open(const fs::path& file) { return app->OpenAFile(toQString(file)); }
  // A small APP laboratory file of one specimen A1.
  fs::path writeApp(const fs::path& file) {
    using namespace labsite;
    testsupport::writeFile(
        file, testsupport::joinLines(
                  {appSiteLine("Loc", "1", "2", "3"), appHeader("A1"), appStep("A1")}, "\r\n"));
    return file;
  }

  struct SpecimenCall {
    QPointer<SiteWindow> site;
    QString name;
  };
  std::vector<SpecimenCall> specimens;
  bool specimenShown = true;
  std::vector<QString> asked;
};

const QString kNoSiteForSample =
    "A sample file opens from its site: open the site's .SAM file, or keep the sample beside "
    "exactly one .SAM file";

}  // namespace

// ---- Site files and fit files ----

TEST_F(DocumentOpening, ASiteFileOpensWhateverTheCaseOfItsExtension) {
  const fs::path file = writeSite("abc.sam", lines());
  EXPECT_TRUE(app->OpenAFile(toQString(file)));
  SiteWindow* w = siteWindow("abc.sam");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->site().rows.size(), 1u);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(DocumentOpening, AnOpenSiteComesForwardAndIsNotReadAgain) {
  const fs::path file = writeSite("D.SAM", lines());
  ASSERT_TRUE(app->OpenAFile(toQString(file)));
  SiteWindow* w = siteWindow("D.SAM");
  ASSERT_NE(w, nullptr);
  w->site().rows.clear();
  w->hide();

  // The same file, reached through a link to its folder.
  fs::create_directory_symlink(dir.path(), dir / "link");
  EXPECT_TRUE(app->OpenAFile(toQString(dir / "link" / "D.SAM")));
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 1);
  EXPECT_TRUE(w->isVisible()) << "a hidden site window is shown again";
  EXPECT_TRUE(w->site().rows.empty()) << "nothing is read";
  EXPECT_EQ(app->frontWindow(), w);
}

// A site is the same site only when it is the same file, links resolved: a site file of the
// same name in another folder opens a window of its own beside the first, each showing its own
// file; the same file by another path comes forward.
TEST_F(DocumentOpening, ASiteIsTheSameSiteOnlyWhenItIsTheSameFile) {
  const fs::path first = writeSite("D.SAM", lines(), dir / "one");
  const fs::path second = writeSite(
      "D.SAM", {"CIT", "Other locality", " 44.2 238.7  15.5             32.3  24.3", "E1", "E2"},
      dir / "two");
  fs::create_directory_symlink(dir / "one", dir / "link");
  fs::create_symlink(first, dir / "alias.SAM");
  ASSERT_TRUE(open(first));
  SiteWindow* one = siteWindows().front();

  const struct {
    const char* rule;
    fs::path file;
    bool sameAsFirst;
  } cases[] = {
      {"through a link to its folder", dir / "link" / "D.SAM", true},
      {"by a path that goes round about", dir / "two" / ".." / "one" / "D.SAM", true},
      {"through a link to the file itself", dir / "alias.SAM", true},
      {"another folder's file of the same name", second, false},
  };
  for (const auto& c : cases) {
    one->hide();
    EXPECT_TRUE(open(c.file)) << c.rule;
    SiteWindow* front = qobject_cast<SiteWindow*>(app->frontWindow());
    ASSERT_NE(front, nullptr) << c.rule;
    EXPECT_EQ(front == one, c.sameAsFirst) << c.rule;
    EXPECT_EQ(one->isVisible(), c.sameAsFirst) << c.rule;
  }
  // Side by side, each with its own file.
  ASSERT_EQ(siteWindows().size(), 2u);
  SiteWindow* two = siteWindows().front();
  EXPECT_EQ(names(*one), std::vector<std::string>{"D1"});
  EXPECT_EQ(names(*two), (std::vector<std::string>{"E1", "E2"}));
  EXPECT_EQ(two->site().siteFolder, dir / "two");
  EXPECT_TRUE(scripted.messages.empty());
}

// The same holds between a site file and a laboratory file: another folder's laboratory site
// of the name that a site file has is another site, and the site file is read.
TEST_F(DocumentOpening, ALaboratorySiteInAnotherFolderIsAnotherSite) {
  ASSERT_TRUE(open(writeApp(dir / "lab" / "R1.APP")));
  SiteWindow* lab = siteWindow("R1.SAM");
  ASSERT_NE(lab, nullptr);
  lab->hide();
  ASSERT_TRUE(open(writeSite("R1.SAM", lines())));
  EXPECT_EQ(siteWindows().size(), 2u);
  EXPECT_FALSE(lab->isVisible());
  SiteWindow* read = siteWindows().front();
  EXPECT_EQ(read->site().siteFolder, dir.path());
  EXPECT_EQ(names(*read), std::vector<std::string>{"D1"});
}

TEST_F(DocumentOpening, ASiteFileNamedLikeALaboratorySiteBringsThatSiteForward) {
  // The APP reader names its site after the file: R1.APP gives the site R1.SAM.
  ASSERT_TRUE(open(writeApp(dir / "lab" / "R1.APP")));
  SiteWindow* w = siteWindow("R1.SAM");
  ASSERT_NE(w, nullptr);
  w->hide();
  // No such file exists yet beside the laboratory file: reading it would fail, so the site
  // is found, not read.
  EXPECT_TRUE(open(dir / "lab" / "R1.SAM"));
  EXPECT_EQ(siteWindows().size(), 1u);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(DocumentOpening, ASiteOpenedForASpecimenIsLeftAsItIs) {
  const fs::path file = writeSite("D.SAM", lines());
  ASSERT_TRUE(app->OpenAFile(toQString(file)));
  SiteWindow* w = siteWindow("D.SAM");
  w->hide();
  EXPECT_TRUE(DocumentOpener::openSite(toQString(file), {}, DocumentOpener::OpenMode::Step));
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(specimens.empty()) << "a step opens no specimen";
  // The specimen's window comes from its site window; without one the opening fails.
  specimenShown = false;
  EXPECT_FALSE(DocumentOpener::openSite(toQString(file), "D1", DocumentOpener::OpenMode::Specimen));
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(specimens.size(), 1u);
  EXPECT_EQ(specimens[0].site, w);
  EXPECT_EQ(specimens[0].name, "D1");
}

TEST_F(DocumentOpening, FitFilesOpenANewListEveryTime) {
  for (const char* name : {"abc.lsq", "ABC.LSQ"}) {
    testsupport::writeFile(dir / name, "");
    EXPECT_TRUE(open(dir / name)) << name << ": a fit file, case ignored";
  }
  EXPECT_EQ(fitLists(), 2);
  EXPECT_TRUE(open(dir / "abc.lsq"));
  EXPECT_EQ(fitLists(), 3) << "an open list of the same file is not looked for";
  EXPECT_TRUE(siteWindows().empty());
}

TEST_F(DocumentOpening, NoFileOpensNothing) {
  EXPECT_FALSE(app->OpenAFile(QString()));
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 0);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(DocumentOpening, AnUnreadableSiteFileOpensNoWindow) {
  fs::create_directories(dir / "folder.SAM");
  EXPECT_FALSE(app->OpenAFile(toQString(dir / "folder.SAM")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 0);
  ASSERT_EQ(scripted.messages.size(), 1u);
  EXPECT_EQ(scripted.messages[0].rfind("Cannot read folder.SAM: ", 0), 0u);
}

// ---- A specimen beside the lone site file of its folder ----

TEST_F(DocumentOpening, ASpecimenBesideTheLoneSiteFileOpensInItsSite) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path site = copyTestSite("bl9-1");
  Offered offered;
  {
    Answers answers(
        {question(true, &asked), openAs(&OpenFileAsWindow::SampleButton, true, &offered)});
    EXPECT_TRUE(open(site / "BL9001-1"));
  }
  EXPECT_EQ(asked, std::vector<QString>{"OK to use 'bl9-1.sam' as .SAM?"});
  EXPECT_EQ(offered.shown, (QStringList{"Sample File", "Means File", ".SAM File"}))
      << "the reduced dialog";
  EXPECT_EQ(offered.enabled, (QStringList{"Sample File", ".SAM File"}))
      << "no means list takes the file yet";
  SiteWindow* w = siteWindow("bl9-1.sam");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->site().rows.size(), 9u);
  ASSERT_EQ(specimens.size(), 1u);
  EXPECT_EQ(specimens[0].site, w);
  EXPECT_EQ(specimens[0].name, "BL9001-1");

  // Opened again for another specimen, the site is neither brought forward nor read.
  w->hide();
  w->site().rows.pop_back();
  {
    Answers answers({question(true, &asked), openAs(&OpenFileAsWindow::SampleButton, true)});
    EXPECT_TRUE(open(site / "BL9002-1"));
  }
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->site().rows.size(), 8u);
  EXPECT_EQ(siteWindows().size(), 1u);
  ASSERT_EQ(specimens.size(), 2u);
  EXPECT_EQ(specimens[1].site, w);
  EXPECT_EQ(specimens[1].name, "BL9002-1");

  // A specimen that its site cannot show: false, and the site stays.
  specimenShown = false;
  {
    Answers answers({question(true, &asked), openAs(&OpenFileAsWindow::SampleButton, true)});
    EXPECT_FALSE(open(site / "BL9003-1"));
  }
  EXPECT_EQ(siteWindows().size(), 1u);
}

TEST_F(DocumentOpening, DecliningTheSiteFileGivesTheFullDialog) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path site = copyTestSite("bl9-1");
  struct Case {
    const char* rule;
    Choice choice;
    bool ok;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"Cancel opens nothing", nullptr, false, {}},
      {"Cancel after a choice opens nothing", &OpenFileAsWindow::JRAbutton, false, {}},
      {"a sample needs a site to open in",
       &OpenFileAsWindow::SampleButton,
       true,
       {kNoSiteForSample.toStdString()}},
  };
  for (const Case& c : cases) {
    asked.clear();
    scripted.messages.clear();
    Offered offered;
    {
      Answers answers({question(false, &asked), openAs(c.choice, c.ok, &offered)});
      EXPECT_FALSE(open(site / "BL9001-1")) << c.rule;
    }
    EXPECT_EQ(asked.size(), 1u) << c.rule;
    EXPECT_EQ(offered.shown,
              (QStringList{"Sample File", "Means File", ".SAM File", "APP File", "JRA File",
                           "Delimited text (whole site)", "Delimited text (one sample)"}))
        << c.rule << ": the full dialog";
    EXPECT_EQ(offered.enabled, (QStringList{"Sample File", ".SAM File", "APP File", "JRA File",
                                            "Delimited text (whole site)"}))
        << c.rule;
    EXPECT_EQ(scripted.messages, c.messages) << c.rule;
    EXPECT_EQ(windowCount(), 0) << c.rule << ": no window, the dialogs gone";
    EXPECT_TRUE(specimens.empty()) << c.rule;
  }
}

TEST_F(DocumentOpening, ALaboratoryFileBesideALoneSiteFileIsAskedAboutFirst) {
  writeSite("S.SAM", lines());
  const fs::path app1 = writeApp(dir / "R1.APP");
  // OK: the reduced dialog, without "APP File"; its Cancel opens nothing.
  Offered offered;
  {
    Answers answers({question(true, &asked), openAs(nullptr, false, &offered)});
    EXPECT_FALSE(open(app1));
  }
  EXPECT_EQ(asked, std::vector<QString>{"OK to use 'S.SAM' as .SAM?"});
  EXPECT_FALSE(offered.shown.contains("APP File"));
  EXPECT_EQ(windowCount(), 0);
  // Cancel: the file goes by its name to the APP opener.
  {
    Answers answers({question(false, &asked)});
    EXPECT_TRUE(open(app1));
  }
  SiteWindow* w = siteWindow("R1.SAM");
  ASSERT_NE(w, nullptr) << "read by the APP reader";
  EXPECT_EQ(names(*w), std::vector<std::string>{"A1"});
  EXPECT_EQ(w->site().siteType, Site::kAPP);
}

TEST_F(DocumentOpening, AStepFileOpensTheAdoptedSiteAlone) {
  writeSite("S.SAM", lines());
  for (const char* name : {"A1.STEP", "A1step"}) {
    testsupport::writeFile(dir / name, "anything\n");
    {
      Answers answers({question(true, &asked)});
      EXPECT_TRUE(open(dir / name)) << name;
    }
    SiteWindow* w = siteWindow("S.SAM");
    ASSERT_NE(w, nullptr) << name;
    EXPECT_TRUE(specimens.empty()) << name << ": no specimen window";
    EXPECT_EQ(siteWindows().size(), 1u) << name;
    // An open site is left as it is.
    w->hide();
    {
      Answers answers({question(true, &asked)});
      EXPECT_TRUE(open(dir / name)) << name;
    }
    EXPECT_FALSE(w->isVisible()) << name;
    shelltest::closeAllWindows();
  }
}

TEST_F(DocumentOpening, WithTwoSiteFilesNoQuestionAndTheNameDecides) {
  using namespace labsite;
  writeSite("a.SAM", lines());
  writeSite("b.sam", lines());
  writeApp(dir / "siteAPP");
  testsupport::writeFile(dir / "data.DAT", datFile("4"));
  // No modal run is scripted: a question or a dialog fails the test.
  EXPECT_TRUE(open(dir / "siteAPP"));
  SiteWindow* app1 = siteWindow("siteAPP.SAM");
  ASSERT_NE(app1, nullptr) << "the APP reader's site";
  EXPECT_EQ(app1->site().siteType, Site::kAPP);
  EXPECT_TRUE(open(dir / "data.DAT"));
  SiteWindow* twoG = siteWindow("data.SAM");
  ASSERT_NE(twoG, nullptr) << "the 2G folder's site";
  EXPECT_EQ(twoG->site().siteType, Site::k2G);
}

TEST_F(DocumentOpening, TheSiteFileChoiceReadsTheFileItselfAsASite) {
  // Reduced: beside a lone site file, the file is taken for the site after all.
  writeSite("S.SAM", lines());
  const fs::path other = writeSite("other", lines());
  {
    Answers answers({question(true, &asked), openAs(&OpenFileAsWindow::SAMButton, true)});
    EXPECT_TRUE(open(other));
  }
  SiteWindow* w = siteWindow("other");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(names(*w), std::vector<std::string>{"D1"});
  EXPECT_EQ(siteWindow("S.SAM"), nullptr);

  // Full: no site file beside it; the file is read as a site of its own, and a window of
  // that file is brought forward the next time.
  const fs::path alone = writeSite("other", lines(), dir / "alone");
  {
    Answers answers({openAs(&OpenFileAsWindow::SAMButton, true)});
    EXPECT_TRUE(open(alone));
  }
  EXPECT_EQ(siteWindows().size(), 2u);
  SiteWindow* own = siteWindows().front();
  ASSERT_NE(own, w);
  EXPECT_EQ(own->site().siteFolder, dir / "alone");
  own->hide();
  own->site().rows.clear();
  {
    Answers answers({openAs(&OpenFileAsWindow::SAMButton, true)});
    EXPECT_TRUE(open(alone));
  }
  EXPECT_TRUE(own->isVisible());
  EXPECT_TRUE(own->site().rows.empty());
  EXPECT_EQ(siteWindows().size(), 2u);
}

TEST_F(DocumentOpening, TheFullDialogsLaboratoryChoicesGoToTheirOpeners) {
  struct Case {
    const char* rule;
    Choice choice;
    const char* file;
    const char* site;  // as the kind's reader names it: the file's name + ".SAM"
    long long type;
  };
  using namespace labsite;
  const Case cases[] = {
      {"APP File", &OpenFileAsWindow::AppButton, "R1.txt", "R1.txt.SAM", Site::kAPP},
      {"JRA File", &OpenFileAsWindow::JRAbutton, "R2.txt", "R2.txt.SAM", Site::kJRA},
  };
  writeApp(dir / "R1.txt");
  testsupport::writeFile(dir / "R2.txt",
                         testsupport::joinLines({jraLine("A1"), jraLine("B2")}, "\r\n"));
  for (const Case& c : cases) {
    {
      Answers answers({openAs(c.choice, true)});
      EXPECT_TRUE(open(dir / c.file)) << c.rule;
    }
    SiteWindow* w = siteWindow(c.site);
    ASSERT_NE(w, nullptr) << c.rule;
    EXPECT_EQ(w->site().siteType, c.type) << c.rule;
  }
}

TEST_F(DocumentOpening, WhatAReaderThrowsIsToldAndNothingOpens) {
  DocumentOpener::setMeansFileOpener(
      [](const QString&) -> bool { throw std::runtime_error("the disk went away"); });
  testsupport::writeFile(dir / "means.txt", "x\n");
  Offered offered;
  {
    Answers answers({openAs(&OpenFileAsWindow::MeansButton, true, &offered)});
    EXPECT_FALSE(open(dir / "means.txt"));
  }
  EXPECT_TRUE(offered.enabled.contains("Means File")) << "offered once means files open";
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Cannot read means.txt: the disk went away"});
}

// ---- File > Open, the command line and the desktop ----

TEST_F(DocumentOpening, FileOpenCancelledOpensNothingAndSaysNothing) {
  {
    Answers answers({chooseFile({})});
    EXPECT_FALSE(app->FileOpen_Action());
  }
  EXPECT_EQ(windowCount(), 0);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(DocumentOpening, FileOpenIsEnabledOnceTheOpenerIsThere) {
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::FileOpen()->isEnabled());
}

TEST_F(DocumentOpening, TheCommandLineAndTheDesktopOpenAfterStartUp) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path site = copyTestSite("bl9-1");
  app->EarlyStartup();
  app->Event_Open();
  // main hands each command-line path to the open-document event after start-up.
  app->Event_OpenDocument(toQString(site / "bl9-1.sam"));
  SiteWindow* w = siteWindow("bl9-1.sam");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->site().rows.size(), 9u);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(siteWindow("bl9-1.sam"), nullptr);

  // The desktop's request arrives as an event of the application.
  QFileOpenEvent event(toQString(site / "bl9-1.sam"));
  QCoreApplication::sendEvent(qApp, &event);
  w = siteWindow("bl9-1.sam");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->site().rows.size(), 9u);
}

TEST_F(DocumentOpening, TheExampleOpensQuietlyAndUnmarked) {
  ASSERT_TRUE(
      app->OpenAFile(toQString(fs::path(VELLACOR_EXAMPLES_DIR) / "redbeds" / "redbeds.SAM")));
  SiteWindow* w = siteWindow("redbeds.SAM");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_FALSE(w->isModified());
  EXPECT_EQ(w->windowTitle(), "redbeds.SAM");
}

// ---- Delimited text opened as a site ----

TEST_F(DocumentOpening, DelimitedTextOpensAnUntitledSiteKeepingItsMapping) {
  testsupport::writeFile(dir / "site.csv", "A,B\n1,2\n");
  struct Case {
    const char* rule;
    bool ok;
    std::map<std::string, std::string> mapping;
  };
  const Case cases[] = {
      {"OK: the mapping, the preset row kept", true, {{"moment", "1: A"}, {"unused", "2: B"}}},
      {"Cancel: an empty entry", false, {}},
  };
  for (const Case& c : cases) {
    {
      Answers answers(
          {chooseFile(dir / "site.csv"), openAs(&OpenFileAsWindow::TextSiteButton, true),
           mapping([](DelimitTextWindow& w) { w.FieldsPopup(0)->setCurrentText("Moment"); },
                   c.ok)});
      EXPECT_TRUE(app->FileOpen_Action()) << c.rule;
    }
    const std::vector<SiteWindow*> sites = siteWindows();
    ASSERT_EQ(sites.size(), 1u) << c.rule;
    SiteWindow* w = sites[0];
    EXPECT_TRUE(w->isVisible()) << c.rule;
    EXPECT_EQ(w->windowTitle(), "Untitled") << c.rule;
    EXPECT_TRUE(w->site().rows.empty()) << c.rule << ": no specimen is listed";
    EXPECT_FALSE(w->isModified()) << c.rule;
    EXPECT_EQ(w->fieldMappings, (std::vector<std::map<std::string, std::string>>{{}, c.mapping}))
        << c.rule;
    EXPECT_EQ(w->fieldDelimiter, ",") << c.rule;
    // The locality fields keep what they are, each shown from its start.
    const std::pair<QLineEdit*, QString> fields[] = {{w->SiteInfo(), "Info"},
                                                     {w->SiteLatitude(), "Latitude"},
                                                     {w->SiteLongitude(), "Longitude"},
                                                     {w->SiteMagDec(), "Magnetic Declination"}};
    for (const auto& [field, shown] : fields) {
      EXPECT_EQ(field->text(), shown) << c.rule;
      EXPECT_EQ(field->cursorPosition(), 0) << c.rule << ": " << shown.toStdString();
    }
    EXPECT_TRUE(scripted.messages.empty()) << c.rule;
    shelltest::closeAllWindows();
  }
}

TEST_F(DocumentOpening, DelimitedTextThatGivesNoMappingLeavesTheSiteEmpty) {
  fs::create_directories(dir / "folder");
  // Two lines of 1001 fields each: the comma is found, and the header is too wide.
  const std::string wide = std::string(1000, ',') + "\n";
  testsupport::writeFile(dir / "wide.txt", wide + wide);
  testsupport::writeFile(dir / "one.txt", "Sample Dec Inc\n");
  struct Case {
    const char* rule;
    const char* file;
    std::vector<Answers::Action> delimiter;  // the delimiter dialog's answer, when it comes
    std::string message;                     // its start, or its end after "..."
  };
  const auto cancel = [](QDialog& d) {
    auto* w = qobject_cast<DelimiterWindow*>(&d);
    ASSERT_NE(w, nullptr) << "the delimiter is asked for";
    QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
  };
  const auto closeBox = [](QDialog& d) {
    ASSERT_NE(qobject_cast<DelimiterWindow*>(&d), nullptr) << "the delimiter is asked for";
    d.close();
  };
  const Case cases[] = {
      {"a folder given as the file", "folder", {}, "Cannot read folder: "},
      {"1001 fields", "wide.txt", {}, "...: too many columns"},
      {"no delimiter given: Cancel", "one.txt", {cancel}, ""},
      {"no delimiter given: the close box", "one.txt", {closeBox}, ""},
  };
  for (const Case& c : cases) {
    scripted.messages.clear();
    std::vector<Answers::Action> script = {openAs(&OpenFileAsWindow::TextSiteButton, true)};
    script.insert(script.end(), c.delimiter.begin(), c.delimiter.end());
    {
      Answers answers(std::move(script));
      EXPECT_FALSE(open(dir / c.file)) << c.rule;
    }
    const std::vector<SiteWindow*> sites = siteWindows();
    ASSERT_EQ(sites.size(), 1u) << c.rule << ": the site window stays";
    EXPECT_TRUE(sites[0]->isVisible()) << c.rule;
    EXPECT_TRUE(sites[0]->site().rows.empty()) << c.rule;
    EXPECT_EQ(sites[0]->fieldMappings.size(), 1u) << c.rule << ": nothing appended";
    EXPECT_TRUE(sites[0]->fieldDelimiter.empty()) << c.rule;
    const std::string m = c.message;
    if (m.empty()) {
      EXPECT_TRUE(scripted.messages.empty()) << c.rule;
    } else {
      ASSERT_EQ(scripted.messages.size(), 1u) << c.rule;
      const std::string& got = scripted.messages[0];
      if (m.rfind("...", 0) == 0)
        EXPECT_TRUE(got.size() >= m.size() - 3 &&
                    got.compare(got.size() - (m.size() - 3), std::string::npos, m.substr(3)) == 0)
            << c.rule << ": " << got;
      else
        EXPECT_EQ(got.rfind(m, 0), 0u) << c.rule << ": " << got;
    }
    shelltest::closeAllWindows();
  }
  // No file at all: false, the window stays.
  auto* w = new SiteWindow;
  EXPECT_FALSE(w->LoadTextSiteFromFile(QString()));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->fieldMappings.size(), 1u);
}
