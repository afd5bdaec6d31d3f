#pragma once
// The measures of text that the plots lay themselves out by, as a port: the plain one asks the
// font; tests install one with fixed numbers (an ascent of 12, say), so that frame positions
// do not depend on the fonts of the machine.

#include <QFont>
#include <QString>

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Pixels above the baseline.
  virtual double ascent(const QFont& font);
  // Pixels from one baseline to the next.
  virtual double height(const QFont& font);
  // Advance width of the text in pixels.
  virtual double width(const QFont& font, const QString& text);
};

// The application's text metrics; the plain one until another is installed.
TextMetrics& theTextMetrics();
// Installs text metrics (nullptr restores the plain one); the caller keeps ownership.
void setTextMetrics(TextMetrics* metrics);
