#pragma once
// One demagnetisation step of a specimen: the direction measured after one treatment in core,
// geographic and tilt-corrected coordinates, its moment and errors, its display state, its
// fixed-column step line, and the instrument readings of a 2G step. The frames are filled by
// whoever writes them; nothing here keeps them consistent.

#include "core/LazyText.h"
#include "core/myVector.h"

#include <memory>
#include <string>
#include <vector>

class demagStep {
 public:
  // The values of the step line, kept until the line is first read.
  struct LineValues {
    std::string id;
    double geoDec, geoInc, strDec, strInc, moment, errs, coreDec, coreInc;
    double stdErrX, stdErrY, stdErrZ;
    // The 84-column step line of these values.
    std::string text() const;
  };

  std::string id;  // identifier as the laboratory file gives it ("NRM", "AF 10", "ORIGIN")
  double geoDec = 0.0;
  double geoInc = 0.0;
  double strDec = 0.0;
  double moment = 0.0;  // in the unit of the laboratory file
  double errs = 0.0;    // error angle, degrees
  double coreInc = 0.0;
  double coreDec = 0.0;
  long long On = 0;  // 0 hidden, 1 shown, 2 selected
  double strInc = 0.0;
  LazyText<LineValues> text;  // the 84-column step line
  // What the step's line held after its columns when it was read or pasted (a laboratory
  // writes its operator, date and time there), kept as it stood and written back after them.
  std::string trailer;
  // Standard errors of the north, east and down components, in the moment's unit.
  double stdErrX = 0.0;
  double stdErrY = 0.0;
  double stdErrZ = 0.0;
  // Fields of a 2G step record, written back only by the 2G writers.
  double J = 0.0;
  double DATmomentX = 0.0;
  double DATmomentY = 0.0;
  double DATmomentZ = 0.0;
  double DATpercentX = 0.0;
  double DATpercentY = 0.0;
  double DATpercentZ = 0.0;
  double DATnx = 0.0;
  double DATny = 0.0;
  double DATnz = 0.0;
  double signaldrift = 0.0;
  double signalholder = 0.0;
  std::string time;  // 18 characters as stored
  double signalnoise = 0.0;

  // Components of the moment vector (x north, y east, z down) in each frame.
  double coreNorth() const;
  double coreEast() const;
  double coreDown() const;
  double GeoNorth() const;
  double GeoEast() const;
  double geoDown() const;
  double strNorth() const;
  double strEast() const;
  double strDown() const;
  // The three components of a frame at once, each the very value of its function above; the
  // sines and cosines are taken once for the three.
  myVector coreComponents() const;
  myVector geoComponents() const;
  myVector strComponents() const;

  // Takes over every field of the source, the 2G instrument readings and the text after the
  // line included. Nothing changes when there is no source.
  void copy(const demagStep* source);

  // Treatment type ("NRM", "AF", "TT") and level (10, 250) of the identifier.
  std::string DemagType() const;
  double DemagLevel() const;

  // This step's values for the export field names (compared without regard to case), each
  // followed by the delimiter; names that are not step fields add nothing.
  std::string exportLine(const std::vector<std::string>& names, const std::string& delimiter) const;

  // Sets the 84-column step line to the fields' present values (it is formatted when it is
  // first read).
  void rebuildText();
  // Exactly what rebuildText does, the values kept in the given place until the line is read:
  // a reader may give the steps of one specimen places in one allocation.
  void rebuildText(std::shared_ptr<LineValues> place);
  // Exactly what rebuildText does.
  void cuttext();
  // Reads the fields of the step line back from text; nothing is computed between frames.
  void rebuildStep();
  // Kept for the readers that call it after building the line; has no effect.
  void buildDirCosines() {}

  // The geographic direction with a tilt of the given strike and dip restored (degrees).
  myVector geo2core(double strike, double dip) const;
};
