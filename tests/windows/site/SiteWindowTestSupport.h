#pragma once
// Helpers of the site window's tests: an App, a prompter that answers questions from a
// script, file operations that can fail, and site files written or copied into a temporary
// folder.

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/QtPaths.h"
#include "app/ShellTestSupport.h"
#include "support/FileOpsFake.h"
#include "support/TestSupport.h"
#include "windows/site/SiteWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTreeView>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace sitetest {

namespace fs = std::filesystem;

// Records messages and questions; answers each question with the next scripted answer
// (Cancel when the script is used up).
class ScriptedPrompter : public shelltest::RecordingPrompter {
 public:
  std::vector<std::string> questions;
  std::deque<Answer> answers;
  Answer ask(const std::string& text, const std::string& ok, const std::string& cancel,
             const std::string& no) override {
    questions.push_back(text);
    captions.push_back(ok + "/" + cancel + (no.empty() ? "" : "/" + no));
    if (answers.empty()) return Answer::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<std::string> captions;
};

class SiteWindowTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    setPrompter(&scripted);
    setFileOps(&fileOps);
    Utilities::globalPrefs = std::make_unique<VellPrefs>();
    Utilities::globalPrefs->setDefault();
  }
  void TearDown() override {
    ShellTest::TearDown();
    setFileOps(nullptr);
  }

  // A site file of these lines (CR line ends, as old files have them) in the folder.
  fs::path writeSite(const std::string& name, const std::vector<std::string>& lines,
                     const fs::path& folder = {}) {
    const fs::path file = (folder.empty() ? dir.path() : folder) / name;
    testsupport::writeFile(file, testsupport::joinLines(lines, "\r"));
    return file;
  }

  // A copy of a folder of the real laboratory files; empty when they are absent.
  fs::path copyTestSite(const std::string& site) {
    const fs::path from = testsupport::testDataDir() / "cit" / site;
    const fs::path to = dir / site;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
      fs::copy_file(entry.path(), to / entry.path().filename());
    return to;
  }

  SiteWindow* open(const fs::path& file) {
    auto* w = new SiteWindow;
    EXPECT_TRUE(w->LoadSiteFromFile(toQString(file))) << file;
    return w;
  }

  static QString text(const QLineEdit* field) { return field->text(); }
  static std::vector<std::string> names(const SiteWindow& w) {
    std::vector<std::string> out;
    for (const Site::Row& r : w.site().rows) out.push_back(r.name);
    return out;
  }
  static QString cell(const SiteWindow& w, int row, int column) {
    return w.SiteList()->model()->index(row, column).data().toString();
  }
  // Runs what closing left for later; true when the window is gone.
  static bool gone(const QPointer<SiteWindow>& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }
  bool saveEnabled() {
    app->EnableMenuItems();
    return MenuItems::FileSaveAs()->isEnabled();
  }

  ScriptedPrompter scripted;
  FileOpsFake fileOps;
  testsupport::TempDir dir;
};

// A window of some kind that shows a specimen of a site (or of none).
class SpecimenWindowFake : public VellWindow {
 public:
  explicit SpecimenWindowFake(VellWindow* site) : site_(site) { setTitle("A1"); }
  WindowKind windowKind() const override { return WindowKind::SampleList; }
  VellWindow* mySiteWindow() const override { return site_; }

 private:
  QPointer<VellWindow> site_;
};

}  // namespace sitetest
