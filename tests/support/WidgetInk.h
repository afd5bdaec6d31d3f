#pragma once
// Where widgets put ink, as a user sees it: a control's box holds room around what it draws,
// and a tall font's line holds room above and below its glyphs, so two boxes may meet while
// nothing drawn does.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace testsupport {

// The widget's own drawing, without its background or its children.
inline QImage ownInk(QWidget* w) {
  QImage picture(w->size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  w->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
  return picture;
}

// How many pixels of their window both widgets draw on, each drawn alone; of b only the part
// inside its rectangle partOfB counts (a group box's title, say, without its frame).
inline int sharedInk(QWidget* a, QWidget* b, QRect partOfB = {}) {
  if (partOfB.isNull()) partOfB = b->rect();
  const QImage inkA = ownInk(a), inkB = ownInk(b);
  const QPoint atA = a->mapTo(a->window(), QPoint(0, 0));
  const QPoint atB = b->mapTo(b->window(), QPoint(0, 0));
  const QRect both = QRect(atA, a->size()).intersected(partOfB.translated(atB));
  int shared = 0;
  for (int y = both.top(); y <= both.bottom(); ++y)
    for (int x = both.left(); x <= both.right(); ++x)
      shared +=
          qAlpha(inkA.pixel(QPoint(x, y) - atA)) > 0 && qAlpha(inkB.pixel(QPoint(x, y) - atB)) > 0;
  return shared;
}

}  // namespace testsupport
