// Cameras' conversions, picking by ray and thrown bodies.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Checks the path from a point in the world to the screen and back, then from a screen point to a
// ray and to the colliders it strikes, and last how a body moves under an impulse, gravity and
// drag. The camera and box helpers build the scenes for the first two tests; the others place
// their own objects. Expected distances and speeds come from plain geometry and fixed steps of
// 0.02 s, so they depend on the exact positions used.
class PickingTest : public EngineTest {
 protected:
  // At (0, 10, -10) and tilted down by 45 degrees, the camera looks straight at the world's
  // origin, about 14.14 away. The ray test places its boxes along that line.
  Camera* MakeCamera(bool ortho) {
    GameObject* g = GameObject::Create("Main Camera");
    g->setTag("MainCamera");
    g->transform()->setPosition({0, 10, -10});
    g->transform()->setEulerAngles({45, 0, 0});
    auto* c = g->AddComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 8;
    return c;
  }
  GameObject* Box(const char* name, Vector3 at, const char* tag, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->transform()->setPosition(at);
    g->setTag(tag);
    g->setLayer(layer);
    g->AddComponent<BoxCollider>()->size = {2, 2, 2};
    return g;
  }
};

TEST_F(PickingTest, WorldToScreenRoundTrips) {
  for (bool ortho : {false, true}) {
    // Starts the second pass without the first pass's camera, which carries the same tag and would
    // be a second candidate for Camera::main().
    Runtime::Reset();
    Camera* cam = MakeCamera(ortho);
    EXPECT_EQ(Camera::main(), cam);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, 1, 4}, Vector3{-5, 2, 12}}) {
      // The z of the screen point is the depth in front of the camera; the way back needs it to
      // choose one point along the view line.
      Vector3 s = cam->WorldToScreenPoint(p);
      Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, p.x, 1e-3f) << ortho;
      EXPECT_NEAR(back.y, p.y, 1e-3f) << ortho;
      EXPECT_NEAR(back.z, p.z, 1e-3f) << ortho;
    }
    // The point the camera looks at lands on the screen's centre.
    Vector3 centre = cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 5);
    EXPECT_NEAR(centre.x, Screen::width() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.y, Screen::height() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 5, 1e-4f);
  }
}

TEST_F(PickingTest, ARayThroughAScreenPointPicksTheNearestCollider) {
  Camera* cam = MakeCamera(false);
  Box("far", {0, -3, 3}, "Monster");  // further along the same ray
  GameObject* near = Box("near", {0, 0, 0}, "Monster");
  // The ray reaches the height of this box's top, y -4, at z 4, while the box spans z -6 to -4. It
  // is missed, which leaves two hits for RaycastAll.
  Box("ground", {0, -5, -5}, "Untagged");
  Vector3 screen = cam->WorldToScreenPoint({0, 0, 0});
  Ray ray = cam->ScreenPointToRay(screen);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, &hit));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_TRUE(hit.collider->gameObject()->CompareTag("Monster"));
  auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);

  near->setLayer(LayerMask::NameToLayer("Ignore Raycast"));
  ASSERT_TRUE(Physics::Raycast(ray, &hit));
  EXPECT_EQ(hit.gameObject()->name(), "far") << "the default mask skips Ignore Raycast";
  LayerMask::SetLayerName(8, "Town");
  near->setLayer(8);
  ASSERT_TRUE(Physics::Raycast(ray, &hit, Physics::Infinity, LayerMask::GetMask({"Town"})));
  EXPECT_EQ(hit.gameObject(), near);
  near->SetActive(false);
  // The far box is still on the ray, but its layer 0 is not in the Town mask, so hiding the near
  // one leaves nothing to hit.
  ASSERT_TRUE(Physics::Raycast(ray, &hit, Physics::Infinity, LayerMask::GetMask({"Town"})) == false);
  EXPECT_FALSE(Physics::Raycast(ray, 5.0f)) << "out of reach";
}

TEST_F(PickingTest, SpheresAndRotatedScaledBoxes) {
  GameObject* s = GameObject::Create("coin");
  s->transform()->setPosition({0, 0, 5});
  s->transform()->setLocalScale({2, 2, 2});
  s->AddComponent<SphereCollider>()->radius = 0.5f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), &hit));
  EXPECT_NEAR(hit.distance, 4, 1e-4f) << "radius scaled by 2";
  // The coin's surface at distance 4 would hide the crate's edge at about 4.29, so it has to be
  // gone before the next ray.
  DestroyImmediate(s);

  GameObject* b = GameObject::Create("crate");
  b->transform()->setPosition({0, 0, 5});
  b->transform()->setEulerAngles({0, 45, 0});
  b->AddComponent<BoxCollider>();
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), &hit));
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-4f) << "the edge of the turned box comes first";
}

TEST_F(PickingTest, AThrownBodyFallsAndTakesImpulses) {
  GameObject* coin = GameObject::Create("coin");
  auto* body = coin->AddComponent<Rigidbody>();
  body->AddForce({0, 10, 0}, ForceMode::Impulse);
  Frames(50, 0.02f);  // one second of fixed steps
  EXPECT_NEAR(body->velocity.y, 10 - 9.81f, 1e-3f);
  // Summing 50 steps differs from the closed form 5.095 by about half a step's fall, 9.81 x 0.02 /
  // 2 = 0.098, hence the wide tolerance.
  EXPECT_NEAR(coin->transform()->position().y, 10 - 9.81f * 0.5f, 0.15f);
  body->isKinematic = true;
  Vector3 held = coin->transform()->position();
  Frames(10, 0.02f);
  EXPECT_EQ(coin->transform()->position(), held);

  // Angular drag slows the spin step by step: 1 / (1 + drag x step) each step.
  body->isKinematic = false;
  body->angularVelocity = {0, 100, 0};
  body->angularDrag = 10;
  Frames(1, 0.02f);
  // Drag 10 over a step of 0.02 gives a divisor of 1 + 0.2, so 100 becomes about 83.33.
  EXPECT_NEAR(body->angularVelocity.y, 100 / 1.2f, 1e-3f);
  body->angularDrag = 0;
  Frames(1, 0.02f);
  EXPECT_NEAR(body->angularVelocity.y, 100 / 1.2f, 1e-3f) << "no drag keeps the spin";
}

}  // namespace
}  // namespace korvel::test
