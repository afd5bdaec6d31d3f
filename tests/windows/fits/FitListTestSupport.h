#pragma once
// Helpers of the fit list's tests: an App, a prompter that answers questions from a script and
// notes what was on screen when it was asked, file operations with a trash that can fail, fit
// files and site files written or copied into a temporary folder.

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/ProgressWindow.h"
#include "app/QtPaths.h"
#include "app/ShellTestSupport.h"
#include "core/LSQStep.h"
#include "support/FileOpsFake.h"
#include "support/TestSupport.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/site/SiteWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTreeView>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fittest {

namespace fs = std::filesystem;

inline const std::string kLineFit = "BR04a         L  A1  123.4 -45.7 130.0 -40.0 C-H     6   2.3";
inline const std::string kPlaneFit =
    "BR04b         P  B   210.0  12.5 215.2   8.0 D-K     8   4.1   12.3 -100.5   15.0  250.2";
inline const std::string kLeftOut =
    "Fit left out! If you save the .LSQ file, fit will be lost forever";

// Records messages and questions with their captions; answers each question with the next
// scripted answer (Cancel when the script is used up). onAsk runs as a question comes.
class ScriptedPrompter : public shelltest::RecordingPrompter {
 public:
  std::vector<std::string> questions;
  std::vector<std::string> captions;
  std::deque<Answer> answers;
  int beeps = 0;
  std::function<void()> onAsk;

  void beep() override { ++beeps; }
  Answer ask(const std::string& text, const std::string& ok, const std::string& cancel,
             const std::string& no) override {
    questions.push_back(text);
    captions.push_back(ok + "/" + cancel + (no.empty() ? "" : "/" + no));
    if (onAsk) onAsk();
    if (answers.empty()) return Answer::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

class FitListTest : public shelltest::ShellTest {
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

  fs::path writeFits(const std::vector<std::string>& lines, const std::string& name = "SITE.LSQ",
                     const fs::path& folder = {}) {
    const fs::path file = (folder.empty() ? dir.path() : folder) / name;
    testsupport::writeFile(file, testsupport::joinLines(lines, "\r"));
    return file;
  }

  // A CIT site file whose mean bedding is given, so that it opens unchanged and silent.
  fs::path writeSite(const std::string& name, const std::vector<std::string>& specimens,
                     const fs::path& folder = {}) {
    std::vector<std::string> lines = {"CIT", "Locality",
                                      " 44.2 238.7  15.5             32.3  24.3"};
    lines.insert(lines.end(), specimens.begin(), specimens.end());
    const fs::path file = (folder.empty() ? dir.path() : folder) / name;
    testsupport::writeFile(file, testsupport::joinLines(lines, "\r"));
    return file;
  }

  // A copy of a folder of the real laboratory files.
  fs::path copyTestSite(const std::string& site) {
    const fs::path from = testsupport::testDataDir() / "cit" / site;
    const fs::path to = dir / site;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
      fs::copy_file(entry.path(), to / entry.path().filename());
    return to;
  }

  SiteWindow* openSite(const fs::path& file) {
    auto* w = new SiteWindow;
    EXPECT_TRUE(w->LoadSiteFromFile(toQString(file))) << file;
    return w;
  }

  // A new list window loaded from the file, as an opener makes it.
  LSQListWindow* openList(const fs::path& file, SiteWindow* site = nullptr) {
    auto* w = new LSQListWindow;
    if (site) w->setMySiteWindow(site);
    EXPECT_TRUE(w->LoadLSQFromFile(toQString(file))) << file;
    return w;
  }

  static QString cell(const LSQListWindow& w, int row, int column) {
    return w.LSQlist()->model()->index(row, column).data().toString();
  }
  static std::vector<QString> column(const LSQListWindow& w, int c) {
    std::vector<QString> out;
    for (int r = 0; r < w.LSQlist()->model()->rowCount(); ++r) out.push_back(cell(w, r, c));
    return out;
  }
  static std::vector<int> selectedRows(const LSQListWindow& w) {
    std::vector<int> rows;
    for (const QModelIndex& i : w.LSQlist()->selectionModel()->selectedRows())
      rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // Runs what closing left for later; true when the window is gone.
  template <class W>
  static bool gone(const QPointer<W>& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }
  // The hidden or shown site windows of the run.
  static std::vector<SiteWindow*> siteWindows() {
    std::vector<SiteWindow*> out;
    for (QWidget* w : WindowRegistry::instance().windows())
      if (auto* site = qobject_cast<SiteWindow*>(w)) out.push_back(site);
    return out;
  }
  static bool progressShown() {
    for (QWidget* w : WindowRegistry::instance().windows())
      if (qobject_cast<ProgressWindow*>(w)) return true;
    return false;
  }
  bool saveEnabled() {
    app->EnableMenuItems();
    return MenuItems::FileSaveAs()->isEnabled();
  }

  ScriptedPrompter scripted;
  testsupport::TempDir trash;
  FileOpsFake fileOps{trash / "Trash"};
  testsupport::TempDir dir;
};

}  // namespace fittest
