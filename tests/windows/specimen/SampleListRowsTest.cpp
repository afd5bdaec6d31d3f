// The rows and the information text of a listed specimen: step letters, the origin step, the
// MAD threshold, the orientation text and its panel.

#include "windows/specimen/SampleListTestSupport.h"

#include "support/EvenAdvances.h"

#include <QLabel>
#include <QToolButton>

namespace specimentest {
namespace {

class SampleListRowsTest : public SampleListTest {
 protected:
  SampleListWindow* listOf(const std::string& name, const std::vector<double>& errs,
                           const Orientation& o = {}, double declination = 0) {
    SiteWindow* site = open(citSite(name, {{name, citSpecimen(name, errs, o)}}, declination));
    return openSpecimen(site, QString::fromStdString(name));
  }
};

// Steps 1-26 are A-Z, then a-z from 27, then the characters after z; the origin step is the
// last row whatever letter it gets.
TEST_F(SampleListRowsTest, TheOriginStepTakesTheLetterAfterTheLastMeasuredStep) {
  struct Case {
    int measured;
    QString originLabel;
    QString lastMeasuredLabel;
  };
  for (const Case& c : {Case{25, "Z", "Y"}, Case{26, "a", "Z"}, Case{53, "|", "{"}}) {
    SCOPED_TRACE(c.measured);
    SampleListWindow* w = listOf("S" + std::to_string(c.measured), errors(c.measured));
    ASSERT_TRUE(w);
    ASSERT_EQ(rowCount(w), c.measured + 1);
    EXPECT_EQ(row(w, c.measured), c.originLabel + " Origin");
    EXPECT_EQ(row(w, c.measured - 1).left(2), c.lastMeasuredLabel + " ");
    if (c.measured > 26) {
      EXPECT_EQ(row(w, 26).left(2), "a ");
    }
  }
}

// A step whose error angle lies above the site's MAD threshold starts hidden: not selected,
// italic, grey. One at the threshold stays shown in roman type.
TEST_F(SampleListRowsTest, StepsAboveTheMadThresholdStartHidden) {
  SampleListWindow* w = listOf("MAD", {30.0, 30.1, 5.0});
  ASSERT_TRUE(w);
  ASSERT_EQ(w->mySiteWindow()->sitePrefs().MADThreshold, 30.0);
  EXPECT_EQ(states(w), (std::vector<long long>{1, 0, 1, 1}));
  EXPECT_FALSE(italic(w, 0));
  EXPECT_TRUE(italic(w, 1));
  EXPECT_FALSE(italic(w, 2));
  EXPECT_TRUE(selectedRows(w).empty());

  // The hidden row is painted grey, the others are not.
  QCoreApplication::processEvents();
  const QImage picture = w->DemagList()->viewport()->grab().toImage();
  auto colourIn = [&](int r) {
    const QRect cell = w->DemagList()->visualRect(w->rows()->index(r, 0));
    return picture.pixelColor(cell.right() - 3, cell.center().y());
  };
  EXPECT_EQ(colourIn(1), QColor(0x70, 0x70, 0x70));
  EXPECT_NE(colourIn(0), QColor(0x70, 0x70, 0x70));
  EXPECT_NE(colourIn(2), QColor(0x70, 0x70, 0x70));
}

// The threshold is the site's own.
TEST_F(SampleListRowsTest, TheThresholdIsTheSites) {
  const fs::path file = citSite("Strict", {{"A", citSpecimen("A", {4.0, 6.0})}});
  testsupport::writeFile(dir / "Strict" / "Vellacor Preferences", "MADThreshold,5\n");
  SiteWindow* site = open(file);
  ASSERT_EQ(site->sitePrefs().MADThreshold, 5.0);
  SampleListWindow* w = openSpecimen(site, "A");
  ASSERT_TRUE(w);
  EXPECT_EQ(states(w), (std::vector<long long>{1, 0, 1}));
}

// The information text: the name, the strikes from true north (the declination added, not
// brought back into 0-360), the dips, the volume and the declination.
TEST_F(SampleListRowsTest, TheInformationTextGivesTheOrientationFromTrueNorth) {
  Orientation o;
  o.plateStr = 355.5;
  o.plateDip = 16.5;
  o.bedStr = 40.5;
  o.bedDip = 10.5;
  o.volume = 10.5;
  SampleListWindow* w = listOf("OR1", errors(2), o, 10);
  ASSERT_TRUE(w);
  const QString deg(QChar(0xB0));
  EXPECT_EQ(w->InfoText()->text().split('\n'),
            (QStringList{"Sample OR1", "Core plate strike TN 365.5" + deg + " dip 16.5" + deg,
                         "Bedding strike TN 50.5" + deg + " dip 10.5" + deg,
                         "Volume/Mass 10.5; Magn. Decl. 10.0"}));
}

// Before a loader fills it the window is "Untitled", with "Sample Info" and no row.
TEST_F(SampleListRowsTest, ANewWindowIsEmpty) {
  auto* w = new SampleListWindow;
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->title(), "Untitled");
  EXPECT_EQ(w->InfoText()->text(), "Sample Info");
  EXPECT_EQ(rowCount(w), 0);
  EXPECT_FALSE(w->hasSample());
  EXPECT_EQ(w->sampleFileName(), "");
  EXPECT_FALSE(w->isChanged);
  EXPECT_GE(w->width(), 442);
  EXPECT_EQ(w->height(), 184);
}

// The list is wide enough for the step lines up to the core direction, in this desktop's
// fixed font, and no wider than it needs.
TEST_F(SampleListRowsTest, TheListShowsTheStepLinesUpToTheCoreDirection) {
  SampleListWindow* w = listOf("W1", errors(2));
  ASSERT_TRUE(w);
  const QFontMetrics metrics(w->DemagList()->font());
  EXPECT_EQ(testsupport::unevenCharacters(w->DemagList()->font()).toStdString(), "");
  const int needed = metrics.horizontalAdvance(row(w, 0).left(59));
  EXPECT_GE(w->DemagList()->viewport()->width(), needed);
}

// The triangle opens the panel to four lines of the text, the list giving up the room, and
// closes it again; any number of times, the window keeping its size.
TEST_F(SampleListRowsTest, TheInformationPanelOpensAndClosesInPlace) {
  SampleListWindow* w = listOf("TRI", errors(2));
  ASSERT_TRUE(w);
  QCoreApplication::processEvents();
  const QRect list = w->DemagList()->geometry();
  const QRect info = w->InfoText()->geometry();
  const QSize size = w->size();
  const int line = QFontMetrics(w->InfoText()->font()).lineSpacing();
  EXPECT_EQ(w->InfoTriangle()->arrowType(), Qt::RightArrow);
  w->InfoTriangle()->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(w->InfoTriangle()->arrowType(), Qt::DownArrow);
  EXPECT_EQ(w->InfoText()->height(), info.height() + 3 * line);
  EXPECT_GE(w->InfoText()->height(), 4 * line);
  EXPECT_EQ(w->DemagList()->geometry().top(), list.top() + 3 * line);
  EXPECT_EQ(w->DemagList()->geometry().bottom(), list.bottom());
  EXPECT_EQ(w->size(), size);
  for (int k = 0; k < 5; ++k) w->InfoTriangle_Action();
  QCoreApplication::processEvents();
  EXPECT_EQ(w->InfoTriangle()->arrowType(), Qt::RightArrow);
  EXPECT_EQ(w->DemagList()->geometry(), list);
  EXPECT_EQ(w->InfoText()->geometry(), info);
}

}  // namespace
}  // namespace specimentest
