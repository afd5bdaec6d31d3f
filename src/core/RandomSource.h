#pragma once
// The port through which the simulated statistical tests draw their random numbers, so that a
// simulation can be repeated: tests hand the tests a seeded generator, the program one seeded
// from the system.

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform number strictly between 0 and 1.
  virtual double next() = 0;
};

// The application's random source: a generator seeded from the system at first use, until
// another is installed.
RandomSource& theRandomSource();
// Installs a random source (nullptr restores the system-seeded one); the caller keeps
// ownership.
void setRandomSource(RandomSource* source);
