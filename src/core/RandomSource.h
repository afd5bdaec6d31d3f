#pragma once
// The port through which the simulated statistical tests draw their random numbers, handed to
// them by their caller, so that a simulation can be repeated: tests hand the tests a seeded
// generator, the program one seeded from the system.

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform number strictly between 0 and 1.
  virtual double next() = 0;
};
