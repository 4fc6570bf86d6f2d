#pragma once
// The game's one random source (xoshiro256**), seeded and reproducible on
// every platform. Draws name their range: half-open [min, max) or closed [min, max].
#include <bit>
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(uint64_t seed);

  uint64_t NextU64() {
    const uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return result;
  }
  uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
  // [min, max); gives min when max <= min.
  int IntHalfOpen(int min, int max);
  // [min, max]; gives min when max <= min.
  int IntClosed(int min, int max);
  // [min, max).
  float FloatHalfOpen(float min, float max);
  // [min, max], both ends reachable. Inline: the arena's catch-up draws
  // millions of them at a start after a long absence.
  float FloatClosed(float min, float max) {
    if (max <= min) return min;
    // 2^24 + 1 evenly spaced steps, both ends included.
    constexpr uint64_t kSteps = (1ull << 24) + 1;
    const double u = static_cast<double>(Below(kSteps)) / static_cast<double>(1ull << 24);
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
  }
  // [0, 1).
  double Unit();

  // The runtime's source; Runtime::Reset gives a fresh one with the default seed.
  static Random& Global();
  static void SeedGlobal(uint64_t seed) { Global().Seed(seed); }

  static constexpr uint64_t kDefaultSeed = 0x5EEDC0DEull;

 private:
  // Uniform in [0, bound): rejection sampling keeps every value equally
  // likely. Inline, so that a bound known at compile time folds its division.
  uint64_t Below(uint64_t bound) {
    const uint64_t threshold = (0 - bound) % bound;
    for (;;) {
      const uint64_t r = NextU64();
      if (r >= threshold) return r % bound;
    }
  }
  uint64_t s_[4];
};

}  // namespace engine
