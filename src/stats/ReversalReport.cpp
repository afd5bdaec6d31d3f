/*
 * Appends styled runs and hands each new one to the listener when one is set; plainText joins the
 * run texts in order.
 */
#include "stats/ReversalReport.h"

void ReversalReport::insert(const std::string& text) {
  if (text.empty()) return;
  runs_.push_back(Run{text, style_});
  if (listener_) listener_(runs_.back());
}

std::string ReversalReport::plainText() const {
  std::string text;
  for (const Run& run : runs_) text += run.text;
  return text;
}
