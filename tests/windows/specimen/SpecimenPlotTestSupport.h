#pragma once
// Helpers of the specimen plot windows' tests: the real plot windows registered with the list
// windows, a copy of the BL9 site (BL9001-1: seven steps and the origin, latitude 45), specimens
// made by hand, the list window's Next and Previous Sample as the list's own asking command
// does them, and where a point control lies in its window.

#include "app/AppPorts.h"
#include "app/QtColors.h"
#include "app/QtPaths.h"
#include "canvas/CanvasPorts.h"
#include "windows/specimen/EQ_Plot_Window.h"
#include "windows/specimen/SampleListTestSupport.h"
#include "windows/specimen/Zij_Plot_Window.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <string>
#include <vector>

namespace plottest {

namespace fs = std::filesystem;
using specimentest::leftAlign;
using specimentest::rightAlign;

// One step of a hand-made specimen: the same direction in core, geographic and tilt-corrected
// coordinates (the specimen lies flat and unturned).
struct StepSpec {
  std::string id;
  double dec;
  double inc;
};

// A CIT specimen of these steps, error angles of 1 degree.
inline std::string specimen(const std::string& name, const std::vector<StepSpec>& steps) {
  std::vector<std::string> lines = {leftAlign(name, 13) + " made for the plots",
                                    "    0.0   0.0   0.0   0.0   0.0  11.0"};
  for (const StepSpec& s : steps) lines.push_back(specimentest::stepLine(s.id, s.dec, s.inc));
  return testsupport::joinLines(lines, "\r\n");
}

// n steps "TT 10", "TT 20", ... pointing down at 20 degrees, declinations 10, 20, ...
inline std::vector<StepSpec> evenSteps(int n) {
  std::vector<StepSpec> steps;
  for (int k = 1; k <= n; ++k) steps.push_back({"TT " + std::to_string(10 * k), 10.0 * k, 20});
  return steps;
}

class SpecimenPlotTest : public specimentest::SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    setCanvasPrompter(&events);
    EQ_Plot_Window::registerWindow();
    Zij_Plot_Window::registerWindow();
  }
  void TearDown() override {
    SampleListTest::TearDown();
    setCanvasPrompter(nullptr);
  }

  // The list window of a specimen of a copy of the BL9 site (skip the test first when the
  // laboratory files are absent).
  SampleListWindow* openBL9(const std::string& name = "BL9001-1") {
    const fs::path folder = copyTestSite("bl9-1");
    site = open(folder / "bl9-1.sam");
    return site ? openSpecimen(site, QString::fromStdString(name)) : nullptr;
  }

  // A site of hand-made specimens, and the list window of the first.
  SampleListWindow* openMade(const std::vector<std::pair<std::string, std::string>>& specimens) {
    site = open(citSite("Made", specimens));
    return site ? openSpecimen(site, QString::fromStdString(specimens.front().first)) : nullptr;
  }

  static EQ_Plot_Window* eqOf(SampleListWindow* list) {
    list->OpenEQareaWindow();
    return qobject_cast<EQ_Plot_Window*>(list->EQareaWind());
  }
  static Zij_Plot_Window* zijOf(SampleListWindow* list) {
    list->OpenOrthoWindow();
    return qobject_cast<Zij_Plot_Window*>(list->OrthoWind());
  }

  // The list window's own Next and Previous Sample: asks about unsaved changes first ("Save",
  // "Cancel", "No"; only No goes on here), then reads the neighbouring specimen of the site
  // into the same window and reloads its dependants.
  static void bindListMoves(SampleListWindow* list) {
    for (bool forward : {true, false}) {
      list->AddMenuHandler(forward ? "SampleNextSample" : "SamplePreviousSample", [list, forward] {
        if (list->isChanged &&
            thePrompter().ask("Save changes to " + list->thisSample().fullname + "?", "Save",
                              "Cancel", "No") != Prompter::Answer::No)
          return true;
        const fs::path next =
            list->mySiteWindow()->site().nextSampleFile(list->sampleFile(), forward);
        list->LoadSampleFromFile(toQString(next), list->mySiteWindow());
        list->isChanged = false;
        list->updateDependentWindows();
        return true;
      });
    }
  }

  // Where a point control lies in its window's content, and its size.
  static QRect box(const PlotPointHere* p, const SpecimenPlotWindow* w) {
    return QRect(p->mapTo(w->centralWidget(), QPoint(0, 0)), p->size());
  }
  // The rendered widget, point controls included.
  static QImage picture(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  // Writes the picture as a PNG beside the test's files, and into the folder that
  // VELLACOR_PICTURES names, when it names one, for a person to look at.
  void keep(const QImage& image, const std::string& name) {
    EXPECT_TRUE(image.save(toQString(dir / name), "PNG"));
    const QString folder = qEnvironmentVariable("VELLACOR_PICTURES");
    if (!folder.isEmpty()) image.save(folder + "/" + QString::fromStdString(name), "PNG");
  }

  SiteWindow* site = nullptr;
};

}  // namespace plottest
