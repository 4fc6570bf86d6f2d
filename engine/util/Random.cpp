/*
 * Expands one seed into the four state words and maps raw draws onto int and float ranges; an
 * empty range returns min without using up a draw.
 */
#include "engine/util/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& w : s_) w = SplitMix(x);
}

int Random::IntHalfOpen(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits because the span of two ints can pass INT_MAX: from -2000000000 to 2000000000
  // it is 4000000000.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

int Random::IntClosed(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

double Random::Unit() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

float Random::FloatHalfOpen(float min, float max) {
  if (max <= min) return min;
  float v = static_cast<float>(min + (static_cast<double>(max) - min) * Unit());
  // Narrowing to float can round a value just below max up to max, which the half-open range
  // excludes.
  return v < max ? v : min;
}

Random& Random::Global() { return Runtime::Get().Extension<Random>(); }

}  // namespace engine
