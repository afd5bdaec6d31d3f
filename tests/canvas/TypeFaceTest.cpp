// The type faces that plots and reports name, as this desktop shows them.
#include "canvas/PixelDrawing.h"
#include "support/EvenAdvances.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

// The family the font database gives for the font, as a user is shown it.
QString shownFamily(const QFont& font) {
  return QFontInfo(font).family();
}

}  // namespace

TEST(TypeFace, TheNamedFacesStandForTheSystemsFontsAndKeepThePaintersSize) {
  const struct {
    const char* rule;
    const char* name;
    QFont expected;
    bool fixedColumns;
  } cases[] = {
      {"Monaco is the system's fixed font, its characters advancing alike", "Monaco",
       QFontDatabase::systemFont(QFontDatabase::FixedFont), true},
      {"the name is taken in any letter case", "monaco",
       QFontDatabase::systemFont(QFontDatabase::FixedFont), true},
      {"Geneva is the system's default sans font", "Geneva",
       QFontDatabase::systemFont(QFontDatabase::GeneralFont), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const QFont face = PixelDrawing::typeFace(c.name);
    EXPECT_EQ(shownFamily(face), shownFamily(c.expected));
    if (c.fixedColumns) {
      EXPECT_EQ(testsupport::unevenCharacters(face).toStdString(), "");
    }

    QImage picture(40, 40, QImage::Format_ARGB32);
    QPainter p(&picture);
    PixelDrawing::setTextSize(p, 9);
    PixelDrawing::setTextFont(p, c.name);
    EXPECT_EQ(p.font().pixelSize(), 9) << "the size set before stays";
    EXPECT_EQ(shownFamily(p.font()), shownFamily(c.expected));
  }
}
