#pragma once
// The text that describes a specimen above its step list: its name, the orientation of its
// core plate and of the bedding, its volume or mass and the declination it was read with.

#include <string>
#include <vector>

class Sample;

namespace SampleInfo {

// The four lines, as bytes (the name as the file gives it, the degree sign in Latin-1).
// With trueNorth the strikes are counted from true north: the specimen's own declination is
// added and the sum is not brought back into 0-360 (355 with a declination of 10 shows 365).
// Otherwise they are counted from magnetic north, as stored.
std::vector<std::string> lines(const Sample& sample, bool trueNorth);

}  // namespace SampleInfo
