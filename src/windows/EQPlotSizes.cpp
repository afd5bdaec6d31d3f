/*
 * Writes one of the three size sets that the preferences hold for an equal-area canvas, chosen by
 * use, into the canvas. copyPicture switches to the copy set, renders, puts the image on the
 * clipboard, then restores the screen set.
 */
#include "windows/EQPlotSizes.h"

#include "canvas/EQCanvas.h"
#include "core/VellPrefs.h"
#include "plot/LevelPlot.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace EQPlotSizes {
namespace {

struct Sizes {
  long long labelMode, labelSize;
  double pointSize;
};

// Screen, and any value outside the enum, fall through to the screen set.
Sizes sizesFor(const VellPrefs& p, Use use) {
  switch (use) {
    case Use::Copy:
      return {p.LabelEQCopy, p.LabelEQSizeCopy, p.PointEQCopySize};
    case Use::Print:
      return {p.LabelEQPrint, p.LabelEQSizePrint, p.PointEQPrintSize};
    case Use::Screen:
      break;
  }
  return {p.LabelEQScreen, p.LabelEQSizeScreen, p.PointEQScreenSize};
}

}  // namespace

void use(EQCanvas& canvas, const VellPrefs& prefs, Use use) {
  const Sizes s = sizesFor(prefs, use);
  canvas.drawLabel = s.labelMode;
  canvas.labelSize = s.labelSize;
  // The canvas derives the symbols' half-size from this at every drawing.
  canvas.StandardSymbolSize = LevelPlot::symbolSize(s.pointSize);
}

void copyPicture(EQCanvas& canvas, const VellPrefs& prefs) {
  use(canvas, prefs, Use::Copy);
  auto* mime = new QMimeData;
  // The picture is rendered while the copy sizes are in place; the clipboard takes ownership of
  // the mime data.
  mime->setImageData(canvas.MakePicture());
  QApplication::clipboard()->setMimeData(mime);
  // Restores the screen sizes, so the canvas never paints with the copy set.
  use(canvas, prefs, Use::Screen);
}

}  // namespace EQPlotSizes
