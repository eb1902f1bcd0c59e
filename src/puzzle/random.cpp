/*
 * Expands one seed into four state words, then steps them to draw 64-bit values, which become
 * fractions and bounded whole numbers.
 */
#include "puzzle/random.h"

#include <chrono>

namespace ketta {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    // splitMix advances seed by reference, so the four words differ and cannot all be zero, a
    // state next would never leave.
    for (auto& word : state_) word = splitMix(seed);
}

std::uint64_t Random::clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// xoshiro256**: fast, small and good enough for puzzle shapes.
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::below(int n) {
    // A fraction of 0.75 with n = 10 gives 7; n of 1 or less returns 0 without a draw.
    return n <= 1 ? 0 : static_cast<int>(fraction() * n);
}

}  // namespace ketta
