/*
 * Gives a VellPrefs record its default values, copies one record into another, and compares only
 * the fields that govern how specimen plots look. A newly built record holds zeros until
 * setDefault or copy fills it. Colours are RGB triples: 255,255,255 is white and 0,0,0 is black.
 */
#include "core/VellPrefs.h"

// Each of the 46 fields is assigned here, so no value from before survives a call.
void VellPrefs::setDefault() {
  EQBackColor = {255, 255, 255};
  EQCircColor = {255, 255, 255};
  EQLHLineColor = {200, 200, 255};
  EQTickColor = {0, 0, 0};
  EQUHLineColor = {255, 255, 150};
  JJ0BackColor = {255, 255, 255};
  JJ0DerColor = {200, 200, 255};
  JJ0LineColor = {150, 0, 0};
  JJ0SelColor = {255, 0, 0};
  JJ0TickColor = {0, 0, 0};
  JJ0VisColor = {255, 200, 200};
  LabelEQCopy = 1;
  LabelEQPrint = 1;
  LabelEQScreen = 0;
  LabelEQSizeCopy = 6;
  LabelEQSizePrint = 4;
  LabelEQSizeScreen = 6;
  LHSelColor = {0, 0, 255};
  LHVisColor = {200, 200, 255};
  // isSameAs does not compare MADThreshold, so two records that differ only here count as the same
  // there but not under operator==.
  MADThreshold = 30;
  OrthoDeclSelColor = {0, 0, 255};
  OrthoDeclVisColor = {200, 200, 255};
  OrthoInclSelColor = {255, 0, 0};
  OrthoInclVisColor = {255, 200, 200};
  UHSelColor = {255, 255, 0};
  UHVisColor = {255, 255, 150};
  ZijBackColor = {255, 255, 255};
  ZijDeclLineColor = {0, 0, 0};
  ZijInclLineColor = {0, 0, 0};
  ZijTickColor = {0, 0, 0};
  PointEQScreenSize = 7;
  PointEQCopySize = 7;
  PointEQPrintSize = 7;
  OrthoScreenPointSize = 7;
  OrthoScreenLabel = 0;
  OrthoScreenLabelSize = 6;
  OrthoCopyLabel = 1;
  OrthoCopyLabelSize = 6;
  OrthoCopyPointSize = 7;
  OrthoPrintLabel = 1;
  OrthoPrintLabelSize = 4;
  OrthoPrintPointSize = 7;
  PDFuhcolor = {0, 0, 0};
  PDFlhcolor = {0, 0, 0};
  PDFtilt = true;
  PDFsymbol = 7;
}

// Member-wise assignment, so every field is taken without a list to keep in step with the class.
void VellPrefs::copy(const VellPrefs& other) {
  *this = other;
}

// Colours are compared through AreColorsEqual and numbers with ==. The five EQ colours, the four
// Zij colours and MADThreshold are left out, which leaves 36 of the 46 fields.
bool VellPrefs::isSameAs(const VellPrefs& o) const {
  using Utilities::AreColorsEqual;
  return AreColorsEqual(OrthoDeclSelColor, o.OrthoDeclSelColor) &&
         AreColorsEqual(OrthoInclVisColor, o.OrthoInclVisColor) &&
         AreColorsEqual(OrthoInclSelColor, o.OrthoInclSelColor) &&
         AreColorsEqual(OrthoDeclVisColor, o.OrthoDeclVisColor) &&
         AreColorsEqual(UHVisColor, o.UHVisColor) && AreColorsEqual(UHSelColor, o.UHSelColor) &&
         AreColorsEqual(LHVisColor, o.LHVisColor) && AreColorsEqual(LHSelColor, o.LHSelColor) &&
         AreColorsEqual(JJ0SelColor, o.JJ0SelColor) && AreColorsEqual(JJ0VisColor, o.JJ0VisColor) &&
         AreColorsEqual(JJ0BackColor, o.JJ0BackColor) &&
         AreColorsEqual(JJ0DerColor, o.JJ0DerColor) &&
         AreColorsEqual(JJ0LineColor, o.JJ0LineColor) &&
         AreColorsEqual(JJ0TickColor, o.JJ0TickColor) && LabelEQCopy == o.LabelEQCopy &&
         LabelEQScreen == o.LabelEQScreen && LabelEQPrint == o.LabelEQPrint &&
         LabelEQSizeCopy == o.LabelEQSizeCopy && LabelEQSizeScreen == o.LabelEQSizeScreen &&
         LabelEQSizePrint == o.LabelEQSizePrint && PointEQScreenSize == o.PointEQScreenSize &&
         PointEQCopySize == o.PointEQCopySize && PointEQPrintSize == o.PointEQPrintSize &&
         OrthoCopyLabel == o.OrthoCopyLabel && OrthoPrintLabel == o.OrthoPrintLabel &&
         OrthoScreenLabel == o.OrthoScreenLabel && OrthoCopyLabelSize == o.OrthoCopyLabelSize &&
         OrthoScreenLabelSize == o.OrthoScreenLabelSize &&
         OrthoPrintLabelSize == o.OrthoPrintLabelSize &&
         OrthoCopyPointSize == o.OrthoCopyPointSize &&
         OrthoScreenPointSize == o.OrthoScreenPointSize &&
         OrthoPrintPointSize == o.OrthoPrintPointSize && AreColorsEqual(PDFuhcolor, o.PDFuhcolor) &&
         AreColorsEqual(PDFlhcolor, o.PDFlhcolor) && PDFtilt == o.PDFtilt &&
         PDFsymbol == o.PDFsymbol;
}
