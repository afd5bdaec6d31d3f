#pragma once
// Which control of the preferences dialog shows which of the 46 preferences, and of which
// kind it is: the one table by which the dialog fills its controls from a record, builds a
// record from them and hears their edits. Rows stand in the order the dialog fills them: the
// 23 plot colours, the MAD threshold, the equal-area label modes, label sizes and point
// sizes, the orthogonal ones, then the present-day field.

#include "core/RGBColor.h"
#include "core/VellPrefs.h"
#include "dialogs/PrefsLayout.h"

#include <span>
#include <string>

namespace PrefsFields {

struct Field {
  const char* control;     // the control's name in the dialog
  PrefsLayout::Kind kind;  // colour button, number or text field, pop-up menu or check box
  // Exactly one of these names the preference.
  RGBColor VellPrefs::*colour = nullptr;
  long long VellPrefs::*integer = nullptr;
  double VellPrefs::*real = nullptr;
  bool VellPrefs::*flag = nullptr;
};

std::span<const Field> fields();

// The text a size or threshold field shows: a real in the shortest plain form that reads back
// as the same value ("7", "2.5"); an integer in decimal.
std::string realText(double value);
std::string integerText(long long value);

// A pop-up menu's chosen item for a stored index: one outside the items (only a hand-edited
// file holds such) stands at the nearer end.
int itemIndex(long long value, int itemCount);

}  // namespace PrefsFields
