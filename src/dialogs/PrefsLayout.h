#pragma once
// The face of the preferences dialog as data: every control with its name, kind, tab panel,
// text, box and first value, in the order the window creates them (which is also the order
// Tab moves through a panel). Boxes are left, top, width and height in pixels from the
// top-left corner of the window's content area, on a tab as outside it.

#include <span>

namespace PrefsLayout {

// The window's content size at creation.
inline constexpr int kWidth = 459;
inline constexpr int kHeight = 482;

enum class Kind { TabPanel, Label, ColourButton, NumberField, TextField, PopUp, CheckBox, Button };

// The items of a pop-up menu.
enum class Items { None, LabelModes, Symbols };

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Control {
  const char* name;
  Kind kind;
  // 1 to 4: the tab panel ("Ortho Plot", "Equal Area", "J/J0 Plot", "List"); 0 outside it.
  int panel;
  // The caption of a label, check box or button, the first text of a field.
  const char* text;
  Box box;
  bool centred = false;
  Items items = Items::None;
  int selected = 0;
  const char* toolTip = nullptr;
};

// The tab captions, panel 1 first.
std::span<const char* const> tabCaptions();
// The items of a pop-up menu, index 0 first.
std::span<const char* const> itemsOf(Items items);
// Every control of the window in creation order: the tab panel first, then each panel's
// controls, then the three push buttons.
std::span<const Control> controls();

}  // namespace PrefsLayout
