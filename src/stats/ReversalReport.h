#pragma once
// The reversal test's report as the styled runs of a text area. It stands for the area the
// test writes into: it holds the style of the next insertion (font, size, bold, underline,
// colour), which stays in force until changed, and every insertion appends one run at the end
// of the text with that style. A window shows the report by inserting the runs in order into
// its own styled text area, as they come (listener) or afterwards (runs).
//
// Run texts are UTF-8, since the report's wording carries an em dash, which Latin-1 lacks;
// lines end with the shared end-of-line string.

#include "core/RGBColor.h"

#include <functional>
#include <string>
#include <vector>

class ReversalReport {
 public:
  struct Style {
    std::string font;  // empty: the text area's own font
    int size = 12;     // points
    bool bold = false;
    bool underline = false;
    RGBColor colour{0, 0, 0};
    bool operator==(const Style&) const = default;
  };

  struct Run {
    std::string text;
    Style style;
    bool operator==(const Run&) const = default;
  };

  static constexpr RGBColor kBlack{0, 0, 0};
  static constexpr RGBColor kRed{255, 0, 0};
  static constexpr RGBColor kGreen{0, 136, 0};

  void setFont(const std::string& font) { style_.font = font; }
  void setSize(int points) { style_.size = points; }
  void setBold(bool bold) { style_.bold = bold; }
  void setUnderline(bool underline) { style_.underline = underline; }
  void setColour(RGBColor colour) { style_.colour = colour; }
  const Style& style() const { return style_; }

  // Appends the text in the present style; an empty text appends nothing.
  void insert(const std::string& text);

  const std::vector<Run>& runs() const { return runs_; }
  // Every run's text, in order, without styles.
  std::string plainText() const;

  // Called with every run as it is appended.
  void setListener(std::function<void(const Run&)> listener) { listener_ = std::move(listener); }

 private:
  Style style_;
  std::vector<Run> runs_;
  std::function<void(const Run&)> listener_;
};
