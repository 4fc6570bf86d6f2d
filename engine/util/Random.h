#pragma once
// The game's one random source (xoshiro256**), seeded and reproducible on
// every platform. Draws name their range: half-open [min, max) or closed [min, max].
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(uint64_t seed);

  uint64_t NextU64();
  uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
  // [min, max); gives min when max <= min.
  int IntHalfOpen(int min, int max);
  // [min, max]; gives min when max <= min.
  int IntClosed(int min, int max);
  // [min, max).
  float FloatHalfOpen(float min, float max);
  // [min, max], both ends reachable.
  float FloatClosed(float min, float max);
  // [0, 1).
  double Unit();

  // The runtime's source; Runtime::Reset gives a fresh one with the default seed.
  static Random& Global();
  static void SeedGlobal(uint64_t seed) { Global().Seed(seed); }

  static constexpr uint64_t kDefaultSeed = 0x5EEDC0DEull;

 private:
  uint64_t Below(uint64_t bound);  // uniform in [0, bound)
  uint64_t s_[4];
};

}  // namespace engine
