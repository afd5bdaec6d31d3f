/*
 * Lists once, for the preferences dialog, which control edits which VellPrefs member. Each Field
 * holds a control's object name, its kind and a pointer to exactly one member, placed in the slot
 * for colours, whole numbers, real numbers or the check box. fields() builds the table on first
 * use and hands out a view of it. realText, integerText and itemIndex turn stored values into what
 * a control shows.
 */
#include "dialogs/PrefsFields.h"

#include "core/NumberText.h"

#include <vector>

namespace PrefsFields {

namespace {

using K = PrefsLayout::Kind;
using P = VellPrefs;

// The member pointer's slot follows its value type, and the other slots stay null.
Field colour(const char* control, RGBColor P::*m) {
  return {control, K::ColourButton, m};
}
Field popUp(const char* control, long long P::*m) {
  return {control, K::PopUp, nullptr, m};
}
// The kind is a parameter because the print sizes use a text field, not a number field.
Field wholeNumber(const char* control, K kind, long long P::*m) {
  return {control, kind, nullptr, m};
}
Field realNumber(const char* control, K kind, double P::*m) {
  return {control, kind, nullptr, nullptr, m};
}

std::vector<Field> makeFields() {
  return {
      // The plot colours.
      colour("IncVisButton", &P::OrthoInclVisColor),
      colour("IncSelButton", &P::OrthoInclSelColor),
      colour("InclLineButton", &P::ZijInclLineColor),
      colour("DecVisButton", &P::OrthoDeclVisColor),
      colour("DecSelButton", &P::OrthoDeclSelColor),
      colour("DeclLineButton", &P::ZijDeclLineColor),
      colour("ZijBackColorButton", &P::ZijBackColor),
      colour("ZijTickColorButton", &P::ZijTickColor),
      colour("UHVisButton", &P::UHVisColor),
      colour("UHSelButton", &P::UHSelColor),
      colour("UHLineButton", &P::EQUHLineColor),
      colour("LHVisButton", &P::LHVisColor),
      colour("LHSelButton", &P::LHSelColor),
      colour("LHLineButton", &P::EQLHLineColor),
      colour("EQCircColorButton", &P::EQCircColor),
      colour("EQTickColorButton", &P::EQTickColor),
      colour("EQBackColorButton", &P::EQBackColor),
      colour("JJ0VisColButton", &P::JJ0VisColor),
      colour("JJ0SelColButton", &P::JJ0SelColor),
      colour("JJ0LineColButton", &P::JJ0LineColor),
      colour("JJ0DerColButton", &P::JJ0DerColor),
      colour("JJ0BackColButton", &P::JJ0BackColor),
      colour("JJ0TickColButton", &P::JJ0TickColor),
      // The sample list.
      realNumber("MADThresEditField", K::NumberField, &P::MADThreshold),
      // Equal-area sizes; the Print column takes any typed text.
      popUp("ScreenLabelPopup", &P::LabelEQScreen),
      popUp("CopyLabelPopup", &P::LabelEQCopy),
      popUp("PrintLabelPopup", &P::LabelEQPrint),
      wholeNumber("ScreenLabelSize", K::NumberField, &P::LabelEQSizeScreen),
      wholeNumber("CopyLabelSize", K::NumberField, &P::LabelEQSizeCopy),
      wholeNumber("PrintLabelSize", K::TextField, &P::LabelEQSizePrint),
      realNumber("EQPointScreenSize", K::NumberField, &P::PointEQScreenSize),
      realNumber("EQPointCopySize", K::NumberField, &P::PointEQCopySize),
      realNumber("EQPointPrintSize", K::TextField, &P::PointEQPrintSize),
      // Orthogonal sizes.
      popUp("OrthoScreenLabelPopup", &P::OrthoScreenLabel),
      popUp("OrthoCopyLabelPopup", &P::OrthoCopyLabel),
      popUp("OrthoPrintLabelPopup", &P::OrthoPrintLabel),
      wholeNumber("OrthoLabelScreenSizeEF", K::NumberField, &P::OrthoScreenLabelSize),
      wholeNumber("OrthoLabelCopySizeEF", K::NumberField, &P::OrthoCopyLabelSize),
      wholeNumber("OrthoLabelPrintSizeEF", K::TextField, &P::OrthoPrintLabelSize),
      realNumber("OrthoScreenPointSizeEF", K::NumberField, &P::OrthoScreenPointSize),
      realNumber("OrthoCopyPointSizeEF", K::NumberField, &P::OrthoCopyPointSize),
      realNumber("OrthoPrintPointSizeEF", K::TextField, &P::OrthoPrintPointSize),
      // The present-day field.
      colour("PDFlhButton", &P::PDFlhcolor),
      colour("PDFuhButton", &P::PDFuhcolor),
      {"PDFtilt", K::CheckBox, nullptr, nullptr, nullptr, &P::PDFtilt},
      popUp("PDFsymbolmenu", &P::PDFsymbol),
  };
}

}  // namespace

std::span<const Field> fields() {
  // A function-local static is built once, even under concurrent first calls, and lives to the end
  // of the program, so the returned span stays valid.
  static const std::vector<Field> all = makeFields();
  return all;
}

// Reals go through NumberText::exact, and whole numbers through NumberText::str below.
std::string realText(double value) {
  return NumberText::exact(value);
}

std::string integerText(long long value) {
  return NumberText::str(value);
}

int itemIndex(long long value, int itemCount) {
  // No items or a negative value give index 0; for example, value 5 with 3 items gives 2, and
  // value 1 gives 1.
  if (itemCount <= 0 || value < 0) return 0;
  if (value >= itemCount) return itemCount - 1;
  return static_cast<int>(value);
}

}  // namespace PrefsFields
