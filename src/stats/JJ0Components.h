#pragma once
// The magnetisation components of a J/J0 window: up to three directions, each entered as an
// azimuth and plunge in geographic or tilt-corrected coordinates, completed to a basis of three
// geographic vectors whose matrix (the vectors as columns) is inverted, so that row N of the
// inverse applied to a step vector v gives aN in v = a1 comp1 + a2 comp2 + a3 comp3. Also the
// roles and labels of the window's three panes for a count, and the check of the component
// dialog's fields.
//
// A component entered tilt-corrected depends on the bedding of the specimen shown: its
// geographic vector is derived again, from the entry kept in its source, for every specimen.

#include "core/myVector.h"
#include "core/EigenResult.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class JJ0Components {
 public:
  // A tilt-corrected direction (degrees) taken back to geographic coordinates with the bedding
  // of the specimen shown; a new unit vector.
  using ToGeographic = std::function<myVector(double declination, double inclination)>;

  // One row of the component dialog, its texts already read as numbers.
  struct Entry {
    double azimuth = 0.0;  // taken as declination, degrees, not wrapped
    double plunge = 0.0;   // taken as inclination, degrees; beyond +-90 it points past vertical
    bool geo = true;       // entered in geographic coordinates
  };

  // What a build of the matrix leaves: whether JJ0CompMat holds an inverse, the count it ended
  // with, and the message to show the user (empty when there is none).
  struct Build {
    bool built = false;
    long long numComponents = 0;
    std::string message;
  };

  // What one pane plots: its role (0 the whole vector; 1, 2, 3 the coefficient of that
  // component; -1 the part normal to component 1), its component and its label.
  struct Pane {
    bool inUse = false;
    long long componentNumber = 0;
    myVector component;
    std::string compLabel;
  };

  // The three panes for the present count, with the splitter shares of the pane area.
  struct Panes {
    Pane main;    // JJ0Plot, at the bottom, always in use
    Pane panel1;  // JJ0Panel1, above it, from one component on
    Pane panel2;  // JJ0Panel2, at the top, from two components on
    double Separator1Percent = 0.0;
    double Separator2Percent = 0.0;
  };

  // The dialog's fields in the order the keyboard visits them.
  enum class Field { None, Azimuth1, Plunge1, Azimuth2, Plunge2, Azimuth3, Plunge3 };
  struct FieldTexts {
    std::string azimuth;
    std::string plunge;
  };

  // Messages of the builds, word for word.
  static constexpr const char* kIdenticalMessage =
      "Components are identical; dropping to 1 component";
  static constexpr const char* kBuildErrorMessage =
      "Error building component matrix for J/J0 components";

  // Two directions closer to parallel than this (the length of their cross product) count as
  // one, and three whose triple product is smaller than this are singular: the degree constant
  // leaves opposite directions 1.8e-8 apart, whose inverse would only amplify noise.
  static constexpr double kDegenerate = 1e-6;

  long long numComponents = 0;
  myVector comp1, comp2, comp3;                    // geographic basis for the specimen shown
  myVector comp1source, comp2source, comp3source;  // as entered (comp3source is the unit
                                                   // normal of comp1 and comp2 with two
                                                   // components)
  bool comp1Geo = false, comp2Geo = false, comp3Geo = false;
  std::optional<EigenResult> JJ0CompMat;  // the inverse; none until the first build

  // Takes the dialog's choice: the count (0 to 3) and, for each component in use, its source,
  // frame and geographic vector; with two components the third is the unit vector along
  // comp1 x comp2, geographic. The matrix is not built here.
  void define(long long count, const std::array<Entry, 3>& entries,
              const ToGeographic& toGeographic);

  // Completes the basis (one component: comp2 horizontal 90 degrees clockwise of comp1's
  // declination, comp3 = comp1 x comp2; two: comp3 the unit vector along comp1 x comp2, so that
  // its coefficient is the moment along their normal whatever their angle) and inverts it. Two
  // (nearly) parallel components drop to one with kIdenticalMessage; a singular set of three
  // loses its third silently, and any set that cannot be inverted loses its last component,
  // down to none. A lowered count takes that count's configuration (for two, comp3source is
  // their unit normal and geographic). Built is false only for a count outside 0 to 3, with
  // kBuildErrorMessage.
  Build buildComponentMatrix();

  // Derives the geographic vectors of the tilt-corrected entries again for the specimen shown
  // and builds the matrix; nothing happens while there is no component.
  Build rebuildComps(const ToGeographic& toGeographic);

  // The panes' roles, components and labels for the present count.
  Panes panes() const;

  // The coefficients (a1, a2, a3) of v in the basis, by the inverse; zeros before a build.
  std::array<double, 3> coefficients(const myVector& v) const;
  // The length of the part of v normal to component 1.
  double normalPart(const myVector& v) const;

  // A direction as the labels write it: declination under "-###.#", a blank, inclination
  // under "-##.#" ("235.8 68.").
  static std::string directionText(const myVector& v);

  // The first field the dialog's OK refuses among the rows in use (1 to rows), row by row,
  // azimuth before plunge: an azimuth beyond +-360 or a plunge beyond +-180 (limits included
  // as valid), or a number reading as infinity. Texts are read as the number they begin with.
  static Field refusedField(long long rows, const std::array<FieldTexts, 3>& texts);
};
