#pragma once
// The two frames in which every direction is held: geographic (as measured, the bedding not
// removed) and tilt-corrected (the bedding rotated back to horizontal).

#include <array>

enum class CoordinateFrame { Geographic, TiltCorrected };

// Both frames, geographic first: the order in which every mean fills them.
inline constexpr std::array<CoordinateFrame, 2> kBothFrames{CoordinateFrame::Geographic,
                                                            CoordinateFrame::TiltCorrected};

// One value for each frame, looked up by the frame.
template <class T>
struct PerFrame {
  T geographic{};
  T tiltCorrected{};

  T& operator[](CoordinateFrame f) {
    return f == CoordinateFrame::Geographic ? geographic : tiltCorrected;
  }
  const T& operator[](CoordinateFrame f) const {
    return f == CoordinateFrame::Geographic ? geographic : tiltCorrected;
  }
};
