// A parent of unit scale answers InverseTransformPoint without dividing by
// that scale: the answer must keep the bits of the division, signed zeros,
// subnormals, infinities and NaNs included.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

class UnitScaleTest : public EngineTest {};

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

TEST_F(UnitScaleTest, InverseTransformPointKeepsTheBitsOfTheDivision) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Parent {
    const char* name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  const std::vector<Parent> parents = {
      {"at the origin, unturned", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
      {"moved and turned", {3.5f, -1, 7}, Quaternion::Euler(0, 37, 0), {1, 1, 1}},
      {"tilted, scaled on y only", {-2, 0.25f, 1e6f}, Quaternion::Euler(20, -110, 5), {1, 2, 1}},
      {"scaled on x and z", {0, 0, 0}, Quaternion::identity(), {0.5f, 1, -3}},
  };
  const std::vector<Vector3> points = {
      {3, -2, 5},
      {-0.0f, -1, -1},  // x of the local point -0 under the unturned parent
      {-0.0f, -0.0f, -0.0f},
      {1e-40f, -1e-42f, 1e-45f},  // subnormal differences
      {1e30f, -1e30f, 3e38f},
      {kInf, 0, 0},  // an infinity, and NaNs where it meets a zero
      {0, kNaN, 1},
      {0.1f, 0.2f, 0.3f},
  };
  for (const Parent& p : parents) {
    GameObject* g = GameObject::Create(p.name);
    Transform* t = g->transform();
    t->setLocalPosition(p.position);
    t->setLocalRotation(p.rotation);
    t->setLocalScale(p.scale);
    const Vector3 scale = t->lossyScale();  // read at run time: the divisions below are done
    for (const Vector3& point : points) {
      const Vector3 local = t->InverseTransformDirection(point - t->position());
      const Vector3 want{local.x / scale.x, local.y / scale.y, local.z / scale.z};
      const Vector3 got = t->InverseTransformPoint(point);
      const std::string where = std::string(p.name) + ", point (" + std::to_string(point.x) + ", " +
                                std::to_string(point.y) + ", " + std::to_string(point.z) + ")";
      EXPECT_EQ(Bits(got.x), Bits(want.x)) << where;
      EXPECT_EQ(Bits(got.y), Bits(want.y)) << where;
      EXPECT_EQ(Bits(got.z), Bits(want.z)) << where;
    }
  }
}

}  // namespace
}  // namespace korvel::test
