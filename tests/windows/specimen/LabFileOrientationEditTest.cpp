// What an orientation edit in a list window leaves in a laboratory's file, after a save and
// a new read. A 2G file is written whole from the specimen: every field but the orientation
// and the directions the editor recomputed reads back as the laboratory wrote it. A JRA file
// keeps every measurement as measured and derives the directions from them, so new core
// directions (a recalculation from another frame) are refused before anything changes.

#include "windows/specimen/OrientationEditorTestSupport.h"

#include "core/LabFileEdits.h"
#include "formats/TwoGBinaryFile.h"
#include "formats/TwoGFixtures.h"
#include "support/FieldWalk.h"
#include "support/VectorHelpers.h"

#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>

namespace specimentest {
namespace {

// Every field of two specimens and of their steps equal (numbers to within the last digits of
// their arithmetic), but the fields of b whose addresses are named as changed. The fields are
// walked without naming them, so that a field added later is compared too.
struct SameFields {
  const std::set<const void*>& changed;
  std::string where;

  template <class F>
  void operator()(std::size_t k, const F& x, const F& y) const {
    if (changed.count(&y)) return;
    if constexpr (std::is_same_v<F, std::vector<std::shared_ptr<demagStep>>>) {
      ASSERT_EQ(x.size(), y.size()) << where;
      for (std::size_t n = 1; n < x.size(); ++n) {
        ASSERT_TRUE(x[n] && y[n]) << where << "step " << n;
        fieldwalk::forEachField(*x[n], *y[n],
                                SameFields{changed, where + "step " + std::to_string(n) + ", "});
      }
    } else if constexpr (std::is_floating_point_v<F>) {
      const double a = static_cast<double>(x);
      EXPECT_NEAR(a, static_cast<double>(y), 1e-9 * std::max(1.0, std::fabs(a)))
          << where << "field " << k;
    } else {
      EXPECT_EQ(x, y) << where << "field " << k;
    }
  }
};

Sample read2G(const fs::path& file) {
  Sample s;
  std::string why;
  EXPECT_TRUE(TwoGBinaryFile::load2Gbinary(s, file, theIoPorts(), &why)) << file << why;
  return s;
}

// A 2G file read back after an orientation edit and a save, against the laboratory's file:
// every field of the specimen and of each step as the laboratory wrote it (the instrument's
// readings, signal values and times among them), but the orientation fields named as changed
// and each step's geographic and tilt-corrected directions (and the step line made of them),
// which hold what the editor recomputed.
void expectOnlyTheEditChanged(const Sample& laboratory, const Sample& back, const Sample& edited,
                              std::set<const void*> changed) {
  ASSERT_EQ(back.numSteps, laboratory.numSteps);
  ASSERT_EQ(edited.numSteps, laboratory.numSteps);
  for (long long n = 1; n < back.numSteps; ++n) {
    const demagStep& s = *back.measure[static_cast<std::size_t>(n)];
    const demagStep& e = *edited.measure[static_cast<std::size_t>(n)];
    EXPECT_DOUBLE_EQ(s.geoDec, e.geoDec) << n;
    EXPECT_DOUBLE_EQ(s.geoInc, e.geoInc) << n;
    EXPECT_DOUBLE_EQ(s.strDec, e.strDec) << n;
    EXPECT_DOUBLE_EQ(s.strInc, e.strInc) << n;
    changed.insert({&s.geoDec, &s.geoInc, &s.strDec, &s.strInc, &s.text});
  }
  fieldwalk::forEachField(laboratory, back, SameFields{changed, ""});
}

// The angle between two directions, degrees.
double angleBetween(double dec1, double inc1, double dec2, double inc2) {
  return testsupport::angleBetween(testsupport::dir(dec1, inc1), testsupport::dir(dec2, inc2));
}

class LabFileOrientationEditTest : public EditorTest {};

// "Change" with the orientation left as it was, then a save, on every real 2G file: nothing
// of the laboratory's file is lost, its instrument readings least of all. The editor
// recomputes the geographic and tilt-corrected directions from the core ones, which the file
// holds to a tenth of a degree, so these may move within that rounding and no further: a
// rounding of declination and inclination to a tenth moves a direction by at most 0.071
// degrees, and a tilt-corrected direction is rounded three times on the way here (core,
// geographic, tilt-corrected) and once in the file.
TEST_F(LabFileOrientationEditTest, ANoOpEditOfA2GFileKeepsEveryField) {
  VELLACOR_REQUIRE_TESTDATA();
  const std::vector<fs::path> files = twog::realFiles();
  ASSERT_FALSE(files.empty());
  runner = [](StrikeDipWindow& editor) {
    editor.SaveButton_Action();
    return int(QDialog::Accepted);
  };
  int k = 0;
  for (const fs::path& from : files) {
    SCOPED_TRACE(from.string());
    fs::path copy;
    SiteWindow* site = open2GSite(from, "site" + std::to_string(++k), copy);
    SampleListWindow* w = openSpecimen(site, QString::fromStdString(from.filename().string()));
    ASSERT_TRUE(w);
    editIn(w);
    ASSERT_TRUE(w->isChanged);
    ASSERT_TRUE(w->SaveSample());
    const Sample laboratory = read2G(from);
    const Sample back = read2G(copy);
    expectOnlyTheEditChanged(laboratory, back, w->thisSample(), {});
    for (long long n = 1; n < back.numSteps; ++n) {
      const demagStep& was = *laboratory.measure[static_cast<std::size_t>(n)];
      const demagStep& now = *back.measure[static_cast<std::size_t>(n)];
      EXPECT_LT(angleBetween(was.geoDec, was.geoInc, now.geoDec, now.geoInc), 0.3) << n;
      EXPECT_LT(angleBetween(was.strDec, was.strInc, now.strDec, now.strInc), 0.3) << n;
    }
    shelltest::closeAllWindows();
  }
}

// A new bedding dip and core-plate strike change in the file the orientation and the
// directions the editor recomputed from the core ones, and nothing else.
TEST_F(LabFileOrientationEditTest, AnEditOfA2GFileChangesOnlyTheOrientationAndDirections) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path from = twog::realFile("mn1/mn001-1a.dat");
  fs::path copy;
  SampleListWindow* w = openSpecimen(open2GSite(from, "mn1", copy), "mn001-1a.dat");
  ASSERT_TRUE(w);
  runner = [](StrikeDipWindow& editor) {
    type(editor, 2, "25");
    type(editor, 3, "100");
    editor.SaveButton_Action();
    return int(QDialog::Accepted);
  };
  editIn(w);
  ASSERT_TRUE(w->SaveSample());

  const Sample laboratory = read2G(from);
  const Sample back = read2G(copy);
  EXPECT_FLOAT_EQ(back.plateStr, 100.0f);
  EXPECT_NEAR(back.bedDip, 25.0, 1e-9);
  expectOnlyTheEditChanged(laboratory, back, w->thisSample(), {&back.plateStr, &back.bedDip});
  // The edit turned the directions well beyond any rounding.
  EXPECT_GT(angleBetween(laboratory.measure[1]->strDec, laboratory.measure[1]->strInc,
                         back.measure[1]->strDec, back.measure[1]->strInc),
            5.0);
}

// In the editor of a JRA specimen, "Recalculate from:" refuses the geographic and the
// tilt-corrected frame with the message (the file keeps the measured components, from which
// every read derives the directions) and goes back to the core frame, revising nothing; the
// specimen and its file stay as they were. An APP specimen, whose file keeps the directions
// it is given, may start from any frame.
TEST_F(LabFileOrientationEditTest, AJraSpecimenIsRecalculatedOnlyFromItsCoreMeasurements) {
  using LabFileEdits::Edit;
  struct Case {
    LabSite lab;
    int frame;
    Edit edit;
    bool refused;
  };
  const Case cases[] = {
      {jraSite(), 1, Edit::RecalculateFromGeographic, true},
      {jraSite(), 2, Edit::RecalculateFromTiltCorrected, true},
      {appSite(), 1, Edit::RecalculateFromGeographic, false},
      {appSite(), 2, Edit::RecalculateFromTiltCorrected, false},
  };
  auto listed = [](const StrikeDipWindow& editor) {
    QStringList out;
    for (int i = 0; i < editor.NewDemagList()->count(); ++i)
      out << editor.NewDemagList()->item(i)->text();
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lab.tag) + " from frame " + std::to_string(c.frame));
    fs::path data;
    SampleListWindow* w = openSpecimen(openLabSite(c.lab, data), "S1");
    ASSERT_TRUE(w);
    const std::string file = testsupport::readFile(data);
    const QStringList before = rowsOf(w);
    events.messages.clear();
    runner = [&](StrikeDipWindow& editor) {
      type(editor, 2, "20");  // a new bedding, so that the list shows a revision
      const QStringList revised = listed(editor);
      chooseStart(editor, c.frame);
      if (c.refused) {
        EXPECT_EQ(events.messages,
                  std::vector<std::string>{LabFileEdits::refusal(c.lab.type, c.edit)});
        EXPECT_EQ(editor.StartingMeasPopup()->currentIndex(), 0);
        EXPECT_EQ(editor.startingData, 0);
        EXPECT_EQ(listed(editor), revised);
      } else {
        EXPECT_TRUE(events.messages.empty());
        EXPECT_EQ(editor.startingData, c.frame);
      }
      editor.CancelButton_Action();
      return int(QDialog::Rejected);
    };
    editIn(w);
    EXPECT_EQ(rowsOf(w), before);
    EXPECT_FALSE(w->isChanged);
    EXPECT_EQ(testsupport::readFile(data), file);
    shelltest::closeAllWindows();
  }
}

}  // namespace
}  // namespace specimentest
