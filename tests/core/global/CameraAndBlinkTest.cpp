/*
 * Covers the camera maths, the blinking text and a few rectangle and vector helpers. The camera
 * tests place a tagged camera and compare the ground point under the screen centre with the
 * position proposed for a new target. The blink test moves time on in whole frames, 60 to the
 * second, and reads the text's alpha between fades.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/extensions/GameObjectExtension.h"
#include "game/core/extensions/Vertor3Extension.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

class CameraAndBlinkTest : public korvel::test::EngineTest {
 protected:
  // The tests never hand this camera to GlobalFunction, so it has to be found in the scene; the
  // tag is what marks it as the main one.
  engine::Camera* TownCamera(Vector3 position, Vector3 euler) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition(position);
    go->transform()->setEulerAngles(euler);
    return go->AddComponent<engine::Camera>();
  }
};

TEST_F(CameraAndBlinkTest, TargetComesUnderTheScreenCentreAtTheCameraHeight) {
  // Looking straight down from 10 above (5, 0): the centre is over (5, 0, 0).
  TownCamera({5, 10, 0}, {90, 0, 0});
  GlobalFunction* g = GlobalFunction::Ins();
  const Vector3 centre = g->CalcScreenCenterPosOnPanel();
  EXPECT_NEAR(centre.x, 5, 1e-3);
  EXPECT_NEAR(centre.z, 0, 1e-3);
  // The camera shifts by the gap between the target and the current centre: (8, 0, 3) less (5, 0,
  // 0) is (3, 0, 3), so (5, 10, 0) becomes (8, 10, 3).
  const Vector3 move = g->GetCameraMovePos(Vector3{8, 0, 3});
  EXPECT_NEAR(move.x, 8, 1e-3);
  EXPECT_NEAR(move.y, 10, 1e-3);
  EXPECT_NEAR(move.z, 3, 1e-3);
}

TEST_F(CameraAndBlinkTest, NoGroundInViewGivesTheOrigin) {
  TownCamera({0, 10, 0}, {-90, 0, 0});  // looking up
  // Zero doubles as the answer for no hit, so a caller cannot tell it from a real hit at the
  // origin.
  EXPECT_EQ(GlobalFunction::Ins()->CalcScreenCenterPosOnPanel(), Vector3::zero());
}

TEST_F(CameraAndBlinkTest, BlinkingTextFadesWhileActive) {
  auto* text = engine::GameObject::Create("tip")->AddComponent<engine::Text>();
  GlobalFunction::Ins()->DoTextFade(text);
  // The fades run during the waits: out over 0.6 s, back in over the next 0.6 s.
  Frames(36);
  // 36 frames are 0.6 s, one whole fade; the margin of 0.05 allows for its last step.
  EXPECT_LT(text->color.a, 0.05f);
  Frames(36);
  EXPECT_GT(text->color.a, 0.95f);
  // Once a check finds the object inactive the routine ends: no more fades.
  text->gameObject()->SetActive(false);
  // 150 frames are 2.5 s, longer than a full cycle of 1.2 s, so the routine has certainly met a
  // check while the text was inactive. Switching the text on again must not revive it.
  Frames(150);
  const float settled = text->color.a;
  text->gameObject()->SetActive(true);
  Frames(60);
  EXPECT_EQ(text->color.a, settled);

  auto* idle = engine::GameObject::Create("idle")->AddComponent<engine::Text>();
  // Inactive from the start, so the routine ends before its first fade and alpha stays at 1.
  idle->gameObject()->SetActive(false);
  GlobalFunction::Ins()->DoTextFade(idle);
  Frames(40);
  EXPECT_EQ(idle->color.a, 1.0f);
}

TEST_F(CameraAndBlinkTest, RectangleAndVectorHelpers) {
  engine::GameObject* go = engine::GameObject::Create("panel");
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->setSizeDelta({100, 50});
  // Replaces the width and must leave the height at 50.
  GameObjectExtension::SetSizeWidth(rect, 80);
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{80, 50}));
  GameObjectExtension::AnchorPosY(rect, 7);
  EXPECT_EQ(rect->anchoredPosition().y, 7);
  const MyVertor3 v(1, 2, 3);
  EXPECT_EQ(Vertor3Extension::CoverToVector3(&v), (Vector3{1, 2, 3}));
  // A null vector gives zero and a log line, so the caller gets a usable position either way.
  EXPECT_EQ(Vertor3Extension::CoverToVector3(nullptr), Vector3::zero());
  EXPECT_TRUE(log_.Contains("未知错误 MyVertor3为空"));
}

}  // namespace
