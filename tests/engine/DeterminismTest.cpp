#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DeterminismTest : public korvel::test::EngineTest {};

struct Walker : Component {
  void Update() override {
    Vector3 p = transform()->position();
    p.x += Random::Global().FloatClosed(-1, 1) * Time::deltaTime();
    transform()->setPosition(p);
    if (Random::Global().IntHalfOpen(0, 100) == 0) GameObject::Create("spawn")->AddComponent<Walker>();
  }
};

std::vector<float> Simulate(uint64_t seed) {
  Runtime::Reset();
  Random::SeedGlobal(seed);
  for (int i = 0; i < 5; ++i) GameObject::Create("w")->AddComponent<Walker>();
  Runtime::Get().RunFrames(600, 1.0f / 60);
  std::vector<float> xs;
  for (Walker* w : FindObjectsOfType<Walker>()) xs.push_back(w->transform()->position().x);
  return xs;
}

TEST_F(DeterminismTest, SameSeedGivesTheSameWorld) {
  auto a = Simulate(9);
  auto b = Simulate(9);
  auto c = Simulate(10);
  EXPECT_GT(a.size(), 5u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
