// The pseudo-random generator behind every random choice of the program:
// puzzle shapes, the random puzzle button and the names of temporary files.
// The program seeds its generator from the clock, the command-line tool from
// --seed; the same seed gives the same sequence on every machine (the engine
// and the fraction are computed by us, not by the standard library's
// distributions, whose results may differ).
#pragma once

#include <cstdint>

namespace ketta {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    static std::uint64_t clockSeed();
    // A fraction in [0, 1).
    double fraction();
    // A whole number in 0..n-1 for n >= 1.
    int below(int n);

  private:
    std::uint64_t next();
    std::uint64_t state_[4];
};

}  // namespace ketta
