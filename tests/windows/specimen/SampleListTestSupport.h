#pragma once
// Helpers of the sample list window's tests: a prompter that records beeps and messages in
// their order, specimen files written or copied into a temporary folder, the rows of a window
// and dependent windows that record what their list window tells them.

#include "core/FixedColumns.h"
#include "core/NumberText.h"
#include "core/demagStep.h"
#include "windows/site/SiteListView.h"
#include "windows/site/SiteWindowTestSupport.h"
#include "windows/specimen/SampleDependentWindow.h"
#include "windows/specimen/SampleListWindow.h"
#include "windows/specimen/StepListModel.h"

#include <QItemSelectionModel>
#include <QListView>

#include <string>
#include <vector>

namespace specimentest {

namespace fs = std::filesystem;
using FixedColumns::leftAlign;
using FixedColumns::rightAlign;

// Records beeps and messages in one sequence.
class EventPrompter : public sitetest::ScriptedPrompter {
 public:
  std::vector<std::string> events;
  void beep() override { events.push_back("beep"); }
  void message(const std::string& text) override {
    ScriptedPrompter::message(text);
    events.push_back(text);
  }
};

// One step line as the CIT writer builds it.
inline std::string stepLine(const std::string& id, double dec, double inc, double errs = 1.0) {
  demagStep s;
  s.id = id;
  s.geoDec = s.strDec = s.coreDec = dec;
  s.geoInc = s.strInc = s.coreInc = inc;
  s.moment = 1e-4;
  s.errs = errs;
  s.rebuildText();
  return s.text;
}

// The error angles of the steps of a specimen; count steps at 1 degree.
inline std::vector<double> errors(int count) {
  return std::vector<double>(static_cast<std::size_t>(count), 1.0);
}

struct Orientation {
  double plateStr = 0;
  double plateDip = 0;
  double bedStr = 0;
  double bedDip = 0;
  double volume = 11;
};

// A CIT specimen file: name line, orientation line, one step per error angle ("TT 10", "TT 20",
// ... at declinations 10, 20, ...).
inline std::string citSpecimen(const std::string& name, const std::vector<double>& errs,
                               const Orientation& o = {}) {
  auto f = [](double v) { return rightAlign(NumberText::format(v, "-###.0"), 6); };
  std::vector<std::string> lines = {leftAlign(name, 13) + " a hand-made specimen",
                                    rightAlign("0.0", 7) + f(o.plateStr) + f(o.plateDip) +
                                        f(o.bedStr) + f(o.bedDip) + f(o.volume)};
  for (std::size_t k = 0; k < errs.size(); ++k)
    lines.push_back(stepLine("TT " + std::to_string(10 * (k + 1)),
                             static_cast<double>(10 * (k + 1) % 360), 20.0, errs[k]));
  return testsupport::joinLines(lines, "\r\n");
}

// A site file line of a specimen and its level.
inline std::string siteRow(const std::string& name, const std::string& level = "") {
  return leftAlign(name + std::string(20, ' '), 25) + leftAlign(level + std::string(8, ' '), 8);
}

// A line of the hand-made APP file: name 1-13, then the header's or step's fields.
inline std::string appHeader(const std::string& name, const std::string& level) {
  return leftAlign(name, 13) + " " + rightAlign(level, 7) + " " + rightAlign("90", 5) + " " +
         rightAlign("0", 5) + " " + rightAlign("0", 5) + " " + rightAlign("90", 5) +
         rightAlign("11", 3);
}
inline std::string appStep(const std::string& name, const std::string& id, const std::string& dec) {
  return leftAlign(name, 13) + " " + leftAlign(id, 6) + rightAlign(dec, 6) + rightAlign("30", 6) +
         rightAlign(dec, 6) + rightAlign("30", 6) + " " + rightAlign("1E-03", 8);
}

// A JRA line: name 1-10, identifier 11-18, components, exponent, core azimuth and dip, bedding
// dip direction and dip.
inline std::string jraLine(const std::string& name, const std::string& id, const std::string& x) {
  return leftAlign(name, 10) + leftAlign(id, 8) + rightAlign(x, 6) + rightAlign("1", 6) +
         rightAlign("0", 6) + rightAlign("0", 4) + rightAlign("45", 5) + rightAlign("10", 3) +
         rightAlign("120", 4) + rightAlign("30", 5);
}

inline void put(std::string& line, std::size_t column, const std::string& text) {
  line.replace(column - 1, text.size(), text);
}

// A GIL specimen: its 120-character header and one step line per identifier.
inline std::vector<std::string> gilSpecimen(const std::string& key, const std::string& name,
                                            const std::vector<std::string>& ids) {
  std::string header(120, ' ');
  put(header, 16, rightAlign(key, 6));
  put(header, 53, rightAlign("90", 5));
  put(header, 59, rightAlign("30", 5));
  put(header, 64, rightAlign("8", 4));
  put(header, 69, rightAlign("10", 5));
  put(header, 75, rightAlign("30", 5));
  put(header, 99, leftAlign(name, 22));
  std::vector<std::string> lines = {header};
  for (const std::string& id : ids) {
    std::string step(100, ' ');
    put(step, 16, rightAlign(key, 6));
    put(step, 25, rightAlign("10", 6));
    put(step, 31, rightAlign("20", 6));
    put(step, 64, rightAlign("1.5E-4", 9));
    put(step, 78, leftAlign(id, 5));
    put(step, 93, leftAlign("10:00:00", 8));
    lines.push_back(step);
  }
  return lines;
}

// A dependent window that records, in one log shared by all of them, what its list window
// tells it: "Ortho first", "EQarea reload", "JJ0 3=2" (step 3 told state 2).
class RecordingDependant : public SampleDependentWindow {
 public:
  RecordingDependant(SampleDependantKind kind, std::vector<std::string>& log)
      : SampleDependentWindow(kind), log_(log) {
    setTitle(kindName(kind));
    show();
  }
  bool firstLoad(Sample& sample, SampleListWindow& list) override {
    log_.push_back(name() + " first");
    loadedWith = &sample;
    firstLoadList = &list;
    return firstLoadAnswer;
  }
  bool reload(Sample& sample, SampleListWindow& list) override {
    (void)list;
    log_.push_back(name() + " reload");
    loadedWith = &sample;
    return true;
  }
  void changeStepSel(long long step, long long state) override {
    // What the list window holds when it tells: the state is already the step's.
    const SampleListWindow* list = listWindow();
    const long long held = list ? list->thisSample().measure[step]->On : -99;
    log_.push_back(name() + " " + std::to_string(step) + "=" + std::to_string(state) +
                   (held == state ? "" : " (step holds " + std::to_string(held) + ")"));
  }

  bool firstLoadAnswer = true;
  Sample* loadedWith = nullptr;
  SampleListWindow* firstLoadList = nullptr;

 private:
  std::string name() const { return kindName(dependantKind()).toStdString(); }
  std::vector<std::string>& log_;
};

class SampleListTest : public sitetest::SiteWindowTest {
 protected:
  void SetUp() override {
    SiteWindowTest::SetUp();
    setPrompter(&events);
  }
  void TearDown() override {
    for (SampleDependantKind kind : kKinds) SampleDependentWindow::setFactory(kind, {});
    SiteWindowTest::TearDown();
  }

  static constexpr SampleDependantKind kKinds[] = {
      SampleDependantKind::Ortho, SampleDependantKind::EQarea, SampleDependantKind::JJ0,
      SampleDependantKind::CurrentFit};

  // Every kind of dependant made as a recording window.
  void registerRecordingDependants() {
    for (SampleDependantKind kind : kKinds)
      SampleDependentWindow::setFactory(kind, [this, kind] {
        auto* w = new RecordingDependant(kind, log);
        made.push_back(w);
        return w;
      });
  }

  // A CIT site in its own folder of the temporary folder: the site file and one specimen file
  // per entry.
  fs::path citSite(const std::string& folder,
                   const std::vector<std::pair<std::string, std::string>>& specimens,
                   double declination = 0) {
    const fs::path where = dir / folder;
    fs::create_directories(where);
    std::vector<std::string> lines = {"Hand-made locality", coordinates(declination)};
    for (const auto& [name, content] : specimens) {
      lines.push_back(siteRow(name));
      testsupport::writeFile(where / name, content);
    }
    return writeSite(folder + ".SAM", lines, where);
  }

  // A small laboratory site of two specimens, S1 of two steps and S2 of one: its tag, type
  // code, data file extension and data lines.
  struct LabSite {
    const char* tag;
    long long type;
    const char* extension;
    std::vector<std::string> lines;
  };
  static LabSite appSite() {
    return {
        "APP",
        Site::kAPP,
        ".APP",
        {"     RED CLIFFS  45.5 123.4  -5.0", appHeader("S1", "7.5"), appStep("S1", "NRM", "100"),
         appStep("S1", "AF 10", "110"), appHeader("S2", "2"), appStep("S2", "NRM", "120")}};
  }
  static LabSite jraSite() {
    return {"JRA",
            Site::kJRA,
            ".JRA",
            {jraLine("S1", "NRM", "1"), jraLine("S1", "AF 10", "2"), jraLine("S2", "NRM", "3")}};
  }
  // The laboratory site opened from a folder of its own, its data file in `data`.
  SiteWindow* openLabSite(const LabSite& lab, fs::path& data) {
    const fs::path folder = dir / lab.tag;
    data = folder / (std::string("SITE") + lab.extension);
    testsupport::writeFile(data, testsupport::joinLines(lab.lines));
    return open(writeSite(
        "SITE.SAM",
        {lab.tag, "Ridge five", coordinates(10), siteRow("S1", "1"), siteRow("S2", "2")}, folder));
  }
  // A 2G site of one real file copied into a folder of its own, the copy in `copy`.
  SiteWindow* open2GSite(const fs::path& from, const std::string& folderName, fs::path& copy) {
    const fs::path folder = dir / folderName;
    fs::create_directories(folder);
    copy = folder / from.filename();
    fs::copy_file(from, copy);
    return open(writeSite("2G.SAM",
                          {"2G", "Real 2G", coordinates(0), siteRow(from.filename().string(), "1")},
                          folder));
  }

  // The coordinate line of a site at 45 N 100 E with this declination and a flat mean bedding
  // (so that no site computes one).
  static std::string coordinates(double declination) {
    return " 45.0 100.0" + rightAlign(NumberText::format(declination, "-###.0"), 6) +
           std::string(12, ' ') + "  0.0   0.0";
  }

  static SampleListWindow* asList(VellWindow* w) { return qobject_cast<SampleListWindow*>(w); }
  SampleListWindow* openSpecimen(SiteWindow* site, const QString& name) {
    return asList(site->OpenSampleWindow(name));
  }
  // The sample list windows open now, hidden ones included.
  static int listWindowCount() {
    int n = 0;
    for (QWidget* w : WindowRegistry::instance().windows())
      if (qobject_cast<SampleListWindow*>(w)) ++n;
    return n;
  }

  static QString row(const SampleListWindow* w, int r) { return w->rows()->text(r); }
  static int rowCount(const SampleListWindow* w) { return w->rows()->rowCount(); }
  static bool italic(const SampleListWindow* w, int r) { return w->rows()->italic(r); }
  static bool selected(const SampleListWindow* w, int r) {
    return w->DemagList()->selectionModel()->isSelected(w->rows()->index(r, 0));
  }
  static long long on(const SampleListWindow* w, long long step) {
    return w->thisSample().measure[static_cast<std::size_t>(step)]->On;
  }
  // The states of steps 1 .. numSteps.
  static std::vector<long long> states(const SampleListWindow* w) {
    std::vector<long long> out;
    for (long long n = 1; n <= w->thisSample().numSteps; ++n) out.push_back(on(w, n));
    return out;
  }
  static std::vector<int> selectedRows(const SampleListWindow* w) {
    std::vector<int> out;
    for (int r = 0; r < rowCount(w); ++r)
      if (selected(w, r)) out.push_back(r);
    return out;
  }

  // Every row shows its step's state: selected exactly for a selected step (2), italic exactly
  // for a hidden one (0).
  static void expectRowsShowStates(const SampleListWindow* w) {
    ASSERT_EQ(rowCount(w), w->thisSample().numSteps);
    for (int r = 0; r < rowCount(w); ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      EXPECT_EQ(selected(w, r), on(w, r + 1) == 2);
      EXPECT_EQ(italic(w, r), on(w, r + 1) == 0);
    }
  }

  EventPrompter events;
  std::vector<std::string> log;
  std::vector<QPointer<RecordingDependant>> made;
};

}  // namespace specimentest
