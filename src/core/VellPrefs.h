#pragma once
// The display preferences that every plot window consults: colours of the plot elements,
// label modes and sizes, point sizes for screen, copy and print, the MAD threshold and the
// drawing of the present-day field. One application-wide record and one per open site.
// Reading and writing the preferences file is PrefsFile's.

#include "core/RGBColor.h"

class VellPrefs {
 public:
  // A new record holds zeros (black colours, 0, false) until setDefault, a load or copy
  // fills it.
  RGBColor EQBackColor;
  RGBColor EQCircColor;
  RGBColor EQLHLineColor;
  RGBColor EQTickColor;
  RGBColor EQUHLineColor;
  RGBColor JJ0BackColor;
  RGBColor JJ0DerColor;
  RGBColor JJ0LineColor;
  RGBColor JJ0SelColor;
  RGBColor JJ0TickColor;
  RGBColor JJ0VisColor;
  long long LabelEQCopy = 0;
  long long LabelEQPrint = 0;
  long long LabelEQScreen = 0;
  long long LabelEQSizeCopy = 0;
  long long LabelEQSizePrint = 0;
  long long LabelEQSizeScreen = 0;
  RGBColor LHSelColor;
  RGBColor LHVisColor;
  double MADThreshold = 0;
  RGBColor OrthoDeclSelColor;
  RGBColor OrthoDeclVisColor;
  RGBColor OrthoInclSelColor;
  RGBColor OrthoInclVisColor;
  RGBColor UHSelColor;
  RGBColor UHVisColor;
  RGBColor ZijBackColor;
  RGBColor ZijDeclLineColor;
  RGBColor ZijInclLineColor;
  RGBColor ZijTickColor;
  double PointEQScreenSize = 0;
  double PointEQCopySize = 0;
  double PointEQPrintSize = 0;
  double OrthoScreenPointSize = 0;
  long long OrthoScreenLabel = 0;
  long long OrthoScreenLabelSize = 0;
  long long OrthoCopyLabel = 0;
  long long OrthoCopyLabelSize = 0;
  double OrthoCopyPointSize = 0;
  long long OrthoPrintLabel = 0;
  long long OrthoPrintLabelSize = 0;
  double OrthoPrintPointSize = 0;
  RGBColor PDFuhcolor;
  RGBColor PDFlhcolor;
  bool PDFtilt = false;
  long long PDFsymbol = 0;

  // Sets all 46 preferences to their defaults.
  void setDefault();
  // Takes all 46 preferences of the other record.
  void copy(const VellPrefs& other);
  // True when the 36 preferences that decide how specimen plots look are equal; the
  // backgrounds and lines of the equal-area and orthogonal plots and the MAD threshold take
  // no part.
  bool isSameAs(const VellPrefs& other) const;

  // All 46 preferences equal.
  bool operator==(const VellPrefs&) const = default;
};
