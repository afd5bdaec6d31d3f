#include "plot/StratCopySpecial.h"

#include "core/NumberText.h"
#include "plot/StratGeometry.h"

#include <cmath>

namespace StratCopySpecial {

namespace {

constexpr const char* kEol = "\r";

}  // namespace

Check heightCheck(std::string_view dpiText, std::string_view unitsText, std::string_view widthText,
                  double totalSection) {
  const double dpi = NumberText::val(dpiText);
  const double U = NumberText::val(unitsText);
  const double T = totalSection;
  const double pixels = std::trunc(T / U * dpi / 2.54);
  Check check;
  // Not finite (no units, or a field reading as infinity) counts as too small, and so does a
  // scale or resolution that is not positive, also where two negatives would make a height.
  if (!std::isfinite(pixels) || pixels < 20 || !(U > 0) || !(dpi > 0)) {
    check.HeightText =
        "Resulting image of " + NumberText::str(T) + " units of strat is really tiny";
    return check;
  }
  const double widthCm = NumberText::val(widthText);
  check.okEnabled = widthCm > 0 && std::isfinite(widthCm);
  check.HeightText = "Resulting image of " + NumberText::str(T) + " units stratigraphy" + kEol +
                     "will be " + NumberText::str(T / U) + " cm high";
  return check;
}

double levelExtent(double y_Min, double y_Max) {
  return y_Max >= y_Min ? y_Max - y_Min : 0.0;
}

std::string proposedUnits(double totalSection, double frameHeightPixels) {
  return NumberText::str(totalSection * 72 / (frameHeightPixels * 2.54));
}

double copyDpi(std::string_view dpiText) {
  return std::trunc(NumberText::val(dpiText));
}

float fontSize(double dpi) {
  return static_cast<float>(dpi * 12 / 72);
}

Picture pictureSize(std::string_view dpiText, std::string_view unitsText,
                    std::string_view widthText, double totalSection, double ascent,
                    double descent) {
  Picture p;
  p.dpi = copyDpi(dpiText);
  const double U = NumberText::val(unitsText);
  const double A = ascent;
  p.frameHeight = std::trunc(totalSection / U * p.dpi / 2.54);
  // The panes keep the same room under their frames, so the frames come out D tall.
  p.height =
      std::trunc(A + p.frameHeight + 5 + StratGeometry::sliceBottomReserve(A, descent, p.dpi));
  p.width = std::trunc(NumberText::val(widthText) * p.dpi / 2.54);
  return p;
}

std::string pictureRefusal(const Picture& picture) {
  const double W = picture.width;
  const double H = picture.height;
  if (std::isfinite(W) && std::isfinite(H) && W >= 1 && H >= 1 && W * H <= kMaxPixels) return {};
  return cannotMakeText(picture);
}

std::string cannotMakeText(const Picture& picture) {
  return "Cannot make a picture of " + NumberText::str(picture.width) + " \xd7 " +
         NumberText::str(picture.height) + " pixels";
}

}  // namespace StratCopySpecial
