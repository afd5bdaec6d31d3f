/*
 * Gives the plain text metrics by asking QFontMetricsF, and holds the process-wide current
 * metrics. setTextMetrics swaps these, and a null argument falls back to the static plain
 * instance.
 */
#include "canvas/TextMetrics.h"

#include <QFontMetricsF>

double TextMetrics::ascent(const QFont& font) {
  return QFontMetricsF(font).ascent();
}

double TextMetrics::height(const QFont& font) {
  return QFontMetricsF(font).height();
}

double TextMetrics::width(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

namespace {
TextMetrics plainMetrics;
TextMetrics* currentMetrics = &plainMetrics;
}  // namespace

TextMetrics& theTextMetrics() {
  return *currentMetrics;
}
void setTextMetrics(TextMetrics* metrics) {
  currentMetrics = metrics ? metrics : &plainMetrics;
}
