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
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& w : s_) w = SplitMix(x);
}

uint64_t Random::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

namespace {
// Rejection sampling keeps every value equally likely. With the bound known
// at compile time the divisions become multiplications.
template <class Next>
[[gnu::always_inline]] inline uint64_t RejectionSample(uint64_t bound, Next next) {
  const uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const uint64_t r = next();
    if (r >= threshold) return r % bound;
  }
}
}  // namespace

uint64_t Random::Below(uint64_t bound) {
  return RejectionSample(bound, [this] { return NextU64(); });
}

int Random::IntHalfOpen(int min, int max) {
  if (max <= min) return min;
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
  return v < max ? v : min;
}

float Random::FloatClosed(float min, float max) {
  if (max <= min) return min;
  // 2^24 + 1 evenly spaced steps, both ends included.
  constexpr uint64_t kSteps = (1ull << 24) + 1;
  double u = static_cast<double>(RejectionSample(kSteps, [this] { return NextU64(); })) / static_cast<double>(1ull << 24);
  return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

Random& Random::Global() { return Runtime::Get().Extension<Random>(); }

}  // namespace engine
