/*
 * Holds the preferences dialog's layout as constant data and builds its control list once. Small
 * builders fill a Control for each kind. addSizeBlock lays the same fifteen label-mode and size
 * controls onto a given panel. makeControls pushes every control in creation order: the tab panel,
 * then panels 1 to 4, then the three push buttons. controls() keeps that list in a function-local
 * static, so every span it returns points into the same vector for the whole run; tabCaptions()
 * and itemsOf() hand out spans over the caption and item arrays, which live just as long.
 */
#include "dialogs/PrefsLayout.h"

#include <vector>

namespace PrefsLayout {

namespace {

// A Control of panel n shows on the tab at index n-1 here. createControls numbers its pages from 1
// in this order, so reordering this array moves every control to another tab.
constexpr const char* kTabs[] = {"Ortho Plot", "Equal Area", "J/J0 Plot", "List"};

// Items of the label-mode menus. MakePrefs stores the chosen index, not the text, so inserting or
// reordering items changes what saved records mean.
constexpr const char* kLabelModes[] = {"None", "All", "Selected", "2nd", "3rd", "4rth"};

// Items of the present-day-field symbol menu, likewise stored by index.
constexpr const char* kSymbols[] = {"Filled square", "Filled circle", "Open square",   "Star",
                                    "Point",         "Up triangle",   "Down triangle", "Asterisks"};

using K = Kind;
// Names the centred argument of label() so calls read as such; false leaves a caption
// left-aligned.
constexpr bool kCentred = true;

Control label(const char* name, int panel, const char* text, Box box, bool centred = false) {
  return {name, K::Label, panel, text, box, centred};
}
Control colour(const char* name, int panel, Box box) {
  return {name, K::ColourButton, panel, "", box};
}
// A number field's text is its first value, empty unless given; only the MAD threshold gives one.
Control number(const char* name, int panel, Box box, const char* text = "") {
  return {name, K::NumberField, panel, text, box};
}
Control text(const char* name, int panel, Box box) {
  return {name, K::TextField, panel, "", box};
}
// selected is the first chosen item, an index into itemsOf(items).
Control popUp(const char* name, int panel, Box box, Items items, int selected,
              const char* toolTip = nullptr) {
  return {name, K::PopUp, panel, "", box, false, items, selected, toolTip};
}

// The block of label modes and sizes that "Ortho Plot" and "Equal Area" share, at the same
// places on both.
struct SizeBlockNames {
  const char* labelPoints;
  const char* screen;
  const char* copy;
  const char* print;
  const char* labelSize;
  const char* screenLabelSize;
  const char* copyLabelSize;
  const char* printLabelSize;
  const char* screenPopup;
  const char* copyPopup;
  const char* printPopup;
  const char* pointSize;
  const char* screenPointSize;
  const char* copyPointSize;
  const char* printPointSize;
};

// Pushes the fifteen controls at fixed boxes, so both panels get the same places and only the
// names differ. Screen and copy sizes are number fields, while print sizes are plain text fields.
// The screen mode starts at item 0, "None", and the copy and print modes at item 1, "All". Push
// order is also Tab order within the block: label sizes, then the three mode menus, then point
// sizes.
void addSizeBlock(std::vector<Control>& out, int panel, const SizeBlockNames& n) {
  out.push_back(label(n.labelPoints, panel, "Label Points:", {19, 219, 82, 20}));
  out.push_back(label(n.screen, panel, "Screen", {119, 194, 66, 20}));
  out.push_back(label(n.copy, panel, "Copy", {220, 194, 53, 20}));
  out.push_back(label(n.print, panel, "Print", {318, 194, 52, 20}));
  out.push_back(label(n.labelSize, panel, "Label Size:", {19, 251, 76, 20}));
  out.push_back(number(n.screenLabelSize, panel, {114, 250, 53, 22}));
  out.push_back(number(n.copyLabelSize, panel, {212, 251, 52, 21}));
  out.push_back(text(n.printLabelSize, panel, {304, 251, 66, 22}));
  out.push_back(popUp(n.screenPopup, panel, {105, 219, 80, 20}, Items::LabelModes, 0));
  out.push_back(popUp(n.copyPopup, panel, {199, 219, 80, 20}, Items::LabelModes, 1));
  out.push_back(popUp(n.printPopup, panel, {296, 219, 80, 20}, Items::LabelModes, 1));
  out.push_back(label(n.pointSize, panel, "Point Size:", {19, 283, 76, 20}));
  out.push_back(number(n.screenPointSize, panel, {114, 283, 53, 22}));
  out.push_back(number(n.copyPointSize, panel, {212, 284, 52, 21}));
  out.push_back(text(n.printPointSize, panel, {304, 284, 66, 22}));
}

std::vector<Control> makeControls() {
  std::vector<Control> c;
  // The tab panel goes first. When createControls meets it, it makes pages 1 to 4 and records
  // them, so every later control with a panel number finds its parent. Its box is the one
  // placeControls grows with the window.
  c.push_back({"PrefTabs",
               K::TabPanel,
               0,
               "",
               {0, 0, 460, 428},
               false,
               Items::None,
               0,
               "choose symbol for Present Day Field"});

  // "Ortho Plot"
  c.push_back(label("StaticText1", 1, "Inclination Color:", {19, 76, 129, 16}));
  c.push_back(label("StaticText2", 1, "Declination Color:", {19, 102, 144, 16}));
  c.push_back(label("StaticText3", 1, "Visible", {151, 43, 45, 16}));
  c.push_back(label("StaticText4", 1, "Selected", {202, 43, 60, 16}, kCentred));
  // Push order is Tab order, so focus goes inclination visible, declination visible, declination
  // selected, then inclination selected.
  c.push_back(colour("IncVisButton", 1, {150, 72, 40, 20}));
  c.push_back(colour("DecVisButton", 1, {150, 100, 40, 20}));
  c.push_back(colour("DecSelButton", 1, {210, 100, 40, 20}));
  c.push_back(colour("IncSelButton", 1, {210, 72, 40, 20}));
  c.push_back(label("StaticText9", 1, "Line", {270, 41, 42, 20}, kCentred));
  c.push_back(colour("InclLineButton", 1, {272, 72, 40, 20}));
  c.push_back(colour("DeclLineButton", 1, {272, 100, 40, 20}));
  c.push_back(label("StaticText10", 1, "Background Color:", {20, 130, 119, 20}));
  c.push_back(colour("ZijBackColorButton", 1, {185, 130, 40, 20}));
  c.push_back(label("StaticText11", 1, "Axis Color:", {19, 162, 100, 20}));
  c.push_back(colour("ZijTickColorButton", 1, {185, 162, 40, 20}));
  // Boxes here, as on every panel, are in window coordinates; placeControls subtracts the panel's
  // origin below the tab strip.
  addSizeBlock(
      c, 1,
      {"StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText34",
       "OrthoLabelScreenSizeEF", "OrthoLabelCopySizeEF", "OrthoLabelPrintSizeEF",
       "OrthoScreenLabelPopup", "OrthoCopyLabelPopup", "OrthoPrintLabelPopup", "StaticText35",
       "OrthoScreenPointSizeEF", "OrthoCopyPointSizeEF", "OrthoPrintPointSizeEF"});

  // "Equal Area"
  c.push_back(label("StaticText5", 2, "Upper Hemisphere Color:", {19, 71, 159, 20}));
  c.push_back(label("StaticText6", 2, "Lower Hemisphere Color:", {19, 100, 160, 20}));
  c.push_back(colour("UHVisButton", 2, {181, 72, 40, 20}));
  c.push_back(colour("LHVisButton", 2, {181, 100, 40, 20}));
  c.push_back(colour("LHSelButton", 2, {249, 100, 40, 20}));
  c.push_back(colour("UHSelButton", 2, {249, 72, 40, 20}));
  c.push_back(label("StaticText7", 2, "Visible", {174, 41, 51, 20}, kCentred));
  c.push_back(label("StaticText8", 2, "Selected", {241, 41, 59, 20}, kCentred));
  c.push_back(colour("LHLineButton", 2, {325, 100, 40, 20}));
  c.push_back(colour("UHLineButton", 2, {325, 72, 40, 20}));
  c.push_back(label("StaticText12", 2, "Line", {317, 41, 59, 20}, kCentred));
  c.push_back(label("StaticText13", 2, "Background Inside Net Color:", {21, 131, 171, 20}));
  c.push_back(colour("EQCircColorButton", 2, {212, 131, 40, 20}));
  c.push_back(label("StaticText14", 2, "Axis Color:", {22, 163, 100, 20}));
  c.push_back(colour("EQTickColorButton", 2, {125, 163, 40, 20}));
  c.push_back(label("StaticText15", 2, "Background Color:", {199, 164, 116, 20}));
  c.push_back(colour("EQBackColorButton", 2, {327, 164, 40, 20}));
  addSizeBlock(c, 2,
               {"StaticText24", "StaticText25", "StaticText26", "StaticText27", "StaticText28",
                "ScreenLabelSize", "CopyLabelSize", "PrintLabelSize", "ScreenLabelPopup",
                "CopyLabelPopup", "PrintLabelPopup", "StaticText29", "EQPointScreenSize",
                "EQPointCopySize", "EQPointPrintSize"});
  c.push_back(label("StaticText36", 2, "Present Day Field preferences:", {19, 329, 206, 20}));
  c.push_back(label("StaticText37", 2, "Upper Hemisphere Color:", {19, 355, 159, 20}));
  c.push_back(label("StaticText38", 2, "Lower Hemisphere Color:", {22, 380, 160, 20}));
  c.push_back(colour("PDFuhButton", 2, {190, 350, 40, 20}));
  c.push_back(colour("PDFlhButton", 2, {190, 380, 40, 20}));
  // The one check box; LoadPrefs and MakePrefs reach it by this name through PDFtilt().
  c.push_back({"PDFtilt",
               K::CheckBox,
               2,
               "Tilt-correct PDF",
               {255, 380, 142, 29},
               false,
               Items::None,
               0,
               "Check box if you would like to show Present Day field in tilt-corrected "
               "coordinates"});
  // placeControls finds this menu by its name to keep it at its distance from the window's right
  // edge, so renaming it here alone stops that.
  c.push_back(popUp("PDFsymbolmenu", 2, {300, 350, 118, 20}, Items::Symbols, 0,
                    "Choose symbol for this mean"));

  // "J/J0 Plot"
  c.push_back(label("StaticText16", 3, "Intensity Color:", {24, 75, 129, 16}));
  c.push_back(label("StaticText17", 3, "Derivative Color:", {24, 103, 144, 16}));
  c.push_back(label("StaticText18", 3, "Visible", {156, 42, 45, 16}));
  c.push_back(label("StaticText19", 3, "Selected", {213, 42, 60, 16}, kCentred));
  c.push_back(colour("JJ0VisColButton", 3, {155, 71, 40, 20}));
  c.push_back(colour("JJ0DerColButton", 3, {190, 99, 40, 20}));
  c.push_back(colour("JJ0SelColButton", 3, {221, 71, 40, 20}));
  c.push_back(label("StaticText20", 3, "Line", {304, 40, 42, 20}, kCentred));
  c.push_back(colour("JJ0LineColButton", 3, {306, 71, 40, 20}));
  c.push_back(label("StaticText21", 3, "Background Color:", {25, 129, 119, 20}));
  c.push_back(colour("JJ0BackColButton", 3, {190, 129, 40, 20}));
  c.push_back(label("StaticText22", 3, "Axis Color:", {24, 160, 100, 20}));
  c.push_back(colour("JJ0TickColButton", 3, {190, 160, 40, 20}));

  // "List"
  c.push_back(label("StaticText23", 4,
                    "Automatically hide measurements with MAD greater than:", {20, 43, 205, 40}));
  // "30" is only the text before LoadPrefs fills the field from the record during opening.
  c.push_back(number("MADThresEditField", 4, {237, 52, 80, 22}, "30"));

  // Below the tabs, seen from the left: "Cancel", "Set Current Site", "Set Global Defaults".
  c.push_back({"OKButton", K::Button, 0, "Set Current Site", {119, 442, 124, 20}});
  c.push_back({"CancelButton", K::Button, 0, "Cancel", {19, 442, 60, 20}});
  c.push_back({"SetAll", K::Button, 0, "Set Global Defaults", {255, 442, 136, 20}});
  return c;
}

}  // namespace

std::span<const char* const> tabCaptions() {
  return kTabs;
}

// None gives an empty span, so createControls adds no items to such a menu.
std::span<const char* const> itemsOf(Items items) {
  switch (items) {
    case Items::LabelModes:
      return kLabelModes;
    case Items::Symbols:
      return kSymbols;
    case Items::None:
      break;
  }
  return {};
}

std::span<const Control> controls() {
  // Built on the first call only and kept for the program's life. The static's initialisation runs
  // once even if callers race, so spans returned earlier stay valid.
  static const std::vector<Control> all = makeControls();
  return all;
}

}  // namespace PrefsLayout
