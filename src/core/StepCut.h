#pragma once
// Cutting steps from a specimen in memory: the selected measured steps go, the later ones move
// up (and so take other step letters), the origin step stays last whatever its state.

class Sample;

namespace StepCut {

// Removes every selected step (state 2) but the origin step; returns how many went.
long long removeSelected(Sample& sample);

}  // namespace StepCut
