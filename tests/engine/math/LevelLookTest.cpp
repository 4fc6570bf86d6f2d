// LookRotation turns a level direction about the world up by a shorter way
// than the general sums: its answers must be the general ones bit for bit,
// signed zeros included, and every other direction must take the general way.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"

namespace korvel::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string Show(Vector3 v) {
  auto one = [](float f) {
    char bits[16];
    std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<uint32_t>(f));
    return std::to_string(f) + "/0x" + bits;
  };
  return "(" + one(v.x) + ", " + one(v.y) + ", " + one(v.z) + ")";
}

// NaNs compare by their being NaN; every other value by its bits.
bool Same(float a, float b) { return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

void ExpectGeneral(Vector3 forward, Vector3 up) {
  const Quaternion got = Quaternion::LookRotation(forward, up);
  const Quaternion want = Quaternion::LookRotationGeneral(forward, up);
  EXPECT_TRUE(Same(got.x, want.x) && Same(got.y, want.y) && Same(got.z, want.z) && Same(got.w, want.w))
      << "forward " << Show(forward) << " up " << Show(up) << ": got (" << got.x << ", " << got.y << ", " << got.z
      << ", " << got.w << "), want (" << want.x << ", " << want.y << ", " << want.z << ", " << want.w << ")";
}

TEST(LevelLookTest, LevelDirectionsGiveTheGeneralBits) {
  // Every sign and zero of each axis, lengths from subnormal through the
  // limits of the length checks to ones whose squares overflow.
  const std::vector<float> sizes = {0.0f, 1e-45f, 1e-38f, 1e-20f, 3e-6f, 1e-5f, 1.0000001e-5f, 7e-3f, 0.5f,
                                    1.0f, 1.0000001f, 3.0f, 1234.5f, 1e19f, 1.9e19f, 1e30f, 3.4e38f};
  std::vector<float> values;
  for (float s : sizes) {
    values.push_back(s);
    values.push_back(-s);
  }
  for (float a : values)
    for (float c : values) ExpectGeneral({a, 0.0f, c}, Vector3::up());

  // Directions all round, as the movers' steps give them: a few apart, a
  // little off an axis, nearly backwards.
  std::mt19937 draw(20260101);
  std::uniform_real_distribution<float> angle(-3.1415927f, 3.1415927f);
  std::uniform_real_distribution<float> length(1e-3f, 50.0f);
  for (int i = 0; i < 200000; ++i) {
    const float t = angle(draw), r = length(draw);
    ExpectGeneral({r * std::sin(t), 0.0f, r * std::cos(t)}, Vector3::up());
  }
  for (float tiny : {1e-7f, -1e-7f, 1e-4f, -1e-4f})
    for (float axis : {1.0f, -1.0f}) {
      ExpectGeneral({axis, 0.0f, tiny}, Vector3::up());
      ExpectGeneral({tiny, 0.0f, axis}, Vector3::up());
    }
}

TEST(LevelLookTest, OtherDirectionsAndUpsTakeTheGeneralWay) {
  const std::vector<std::pair<Vector3, Vector3>> cases = {
      {{1, -0.0f, 2}, Vector3::up()},  // y of -0: not level
      {{1, 1e-30f, 2}, Vector3::up()},
      {{kInf, 0.0f, 1}, Vector3::up()},
      {{1, 0.0f, -kInf}, Vector3::up()},
      {{kNaN, 0.0f, 1}, Vector3::up()},
      {{0.3f, 0.0f, -0.7f}, {-0.0f, 1, 0}},
      {{0.3f, 0.0f, -0.7f}, {0, 1, -0.0f}},
      {{0.3f, 0.0f, -0.7f}, {0, 2, 0}},
      {{0.3f, 0.0f, -0.7f}, Vector3::forward()},
      {{0, 1, 0}, Vector3::up()},
      {{0.2f, -0.9f, 0.1f}, Vector3::up()},
  };
  for (const auto& [forward, up] : cases) ExpectGeneral(forward, up);
}

}  // namespace
}  // namespace korvel::test
