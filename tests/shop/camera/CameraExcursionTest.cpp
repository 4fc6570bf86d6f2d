// The town camera rig's scripted glides and drag switch, and the small camera
// helpers: the camera lookup, the world-to-canvas mapping, the model gesture
// and the controller's tuning.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/camera/CameraSetting.h"
#include "game/shop/camera/CarmerMgr.h"
#include "game/shop/camera/GestureRotateAndScale.h"
#include "game/shop/camera/ScreenToWorldMgr.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;
using engine::Vector2;
using engine::Vector3;

namespace {

// Tolerance for positions in world units; the checks on screen positions allow half a pixel
// instead.
constexpr float kNear = 1e-3f;

// A rig at (0, 20, -20) looking 45 degrees down at the ground's origin, with
// the controller, the main camera and the glides on its one object.
class CameraExcursionTest : public korvel::test::ShopTest {
 protected:
  CameraExcursionTest() {
    WriteSheet("AppConst", R"({"NoOperation":100000})");  // no idle mode while the glides run
    Save();
    rig_ = engine::GameObject::Create("CameraRig");
    // The main camera lookup finds the rig by this tag.
    rig_->setTag("MainCamera");
    rig_->transform()->setPosition({0, 20, -20});
    rig_->transform()->setLocalEulerAngles({45, 0, 0});
    cam_ = rig_->AddComponent<engine::Camera>();
    cam_->orthographic = true;
    // Differs from the default zoom of 25, so a glide that sets the default makes a visible
    // change.
    cam_->orthographicSize = 33;
    ctl_ = rig_->AddComponent<engine::TouchCameraController>();
    glides_ = rig_->AddComponent<CameraExcursion>();
  }
  // The chapter's anchors: four room look points (x = 10 * index), work-area
  // points beside them, the door and the enrollment spot.
  void Anchors() {
    std::string rooms, areas, children;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      rooms += (i ? ",\"look" : "\"look") + n + "\"";
      areas += (i ? ",\"work" : "\"work") + n + "\"";
      // Look point i lies at (10 * i, 0, 5) and work point i at (10 * i, 0, -5), so a wrong index
      // shows in x and a wrong list in z. The trailing comma is needed because the door and the
      // enrollment spot follow.
      children += R"({"name":"look)" + n + R"(","position":[)" + std::to_string(10 * i) + R"(,0,5]},)";
      children += R"({"name":"work)" + n + R"(","position":[)" + std::to_string(10 * i) + R"(,0,-5]},)";
    }
    Loadable("SceneModelEffertPos_1", R"({"name":"Anchors","components":[{"type":"SceneEffertAnchor",
      "LookShopRoomPos":[)" + rooms + R"(],"LookShopRoomworkingArea":[)" + areas + R"(],
      "LookDoorPos":"door","LookEnrollment":"enroll"}],"children":[)" + children +
                                                 R"({"name":"door","position":[-8,0,2]},{"name":"enroll","position":[4,0,-9]}]})");
    EffectSystemMgr::Ins()->OnInit();
    // A failed ASSERT leaves just this helper, not the test that called it, so the test would go
    // on without its anchors.
    ASSERT_NE(EffectSystemMgr::Ins()->ModelEffPos(), nullptr);
  }
  Vector3 Rig() const { return rig_->transform()->position(); }
  // Where a world point shows on the screen now.
  Vector2 OnScreen(Vector3 world) const {
    // The depth in z is dropped, since the tests compare pixels. The screen is 1080 by 1920, with
    // its centre at (540, 960).
    const Vector3 p = cam_->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Rounds to the nearest frame at 60 a second: 0.15 s becomes 9 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  engine::GameObject* rig_;
  engine::Camera* cam_;
  engine::TouchCameraController* ctl_;
  CameraExcursion* glides_;
};

TEST_F(CameraExcursionTest, TheRigFindsItsControllerAndCameraWhenItStarts) {
  EXPECT_FALSE(glides_->mobileTouchCamera);
  // The references are filled when the component starts, which takes a frame. Tests that skip this
  // frame call OnInit or rely on the glide to find the controller.
  Frames(1);
  EXPECT_EQ(glides_->mobileTouchCamera.get(), ctl_);
  EXPECT_EQ(glides_->MainCamera.get(), cam_);
  EXPECT_FLOAT_EQ(glides_->CamSize, 25);
}

TEST_F(CameraExcursionTest, APointGlideZoomsAtOnceToTheDefaultAndCallsBackWhenItEnds) {
  glides_->OnInit();
  int calls = 0;
  // From a height of 20 with a 45 degree view, the rig must stand 20 units behind the point it
  // looks at. For (10, 0, 5) it therefore ends at (10, 20, 5 - 20), which is (10, 20, -15).
  glides_->MoveCamera(Vector3{10, 0, 5}, [&] { ++calls; }, 30);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 25) << "the zoom given to this form is not used";
  Seconds(0.15f);
  EXPECT_EQ(calls, 0) << "the callback waits for the end of the glide";
  EXPECT_GT(Rig().x, 0);
  Seconds(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(Rig().x, 10, kNear);
  EXPECT_NEAR(Rig().y, 20, kNear) << "the rig keeps its height";
  EXPECT_NEAR(Rig().z, -15, kNear);
  const Vector2 at = OnScreen({10, 0, 5});
  EXPECT_NEAR(at.x, 540, 0.5f);
  EXPECT_NEAR(at.y, 960, 0.5f) << "the point lies under the screen centre";

  // A null callback is accepted, and the glide still reaches its end.
  glides_->MoveCamera(Vector3{0, 0, 0}, nullptr, 30);
  Seconds(0.4f);
  EXPECT_NEAR(Rig().x, 0, kNear) << "a glide without a callback";
}

TEST_F(CameraExcursionTest, NodeAndPanelGlidesTakeTheirZoomsAndTimes) {
  glides_->OnInit();
  engine::Transform* shop = engine::GameObject::Create("Shop")->transform();
  shop->setPosition({-6, 0, 12});

  glides_->MoveCameOnPanel(shop, -1);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 25) << "a negative zoom is the default";
  Seconds(0.35f);
  Vector2 at = OnScreen(shop->position());
  EXPECT_NEAR(at.x, 540, 0.5f);
  // The panel form puts the node at 1920 * 3 / 4 = 1440 instead of the centre, so a panel on the
  // lower screen does not cover it.
  EXPECT_NEAR(at.y, 1440, 0.5f) << "above a lower-screen panel: three quarters up";

  // This form, with a zoom but neither time nor callback, brings the node to the screen centre.
  glides_->MoveCamera(shop, 33.0f);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 33);
  Seconds(0.35f);
  at = OnScreen(shop->position());
  EXPECT_NEAR(at.y, 960, 0.5f);

  int calls = 0;
  // The overloads differ in more than argument order. Node, zoom, time, callback puts the node
  // three quarters up, while node, callback, time, zoom below puts it at the centre.
  glides_->MoveCamera(shop, 30, 1.0f, [&] { ++calls; });
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 30);
  Seconds(0.5f);
  EXPECT_EQ(calls, 0) << "this form glides for the time given";
  // Together with the first half second this makes 1.1 s, just past the 1 s asked for.
  Seconds(0.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(OnScreen(shop->position()).y, 1440, 0.5f);

  glides_->MoveCamera(shop, [&] { ++calls; }, 0.2f, 28.0f);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 28);
  Seconds(0.25f);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(OnScreen(shop->position()).y, 960, 0.5f);

  // The point is the rig's own local position, so no viewing offset is added. The zoom of 40 is
  // not used and the default of 25 applies.
  glides_->MoveCamera_local({1, 2, 3}, [&] { ++calls; }, 40);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 25);
  Seconds(0.35f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(rig_->transform()->localPosition(), (Vector3{1, 2, 3})) << "the local form goes to the point itself";
}

TEST_F(CameraExcursionTest, AnchorGlidesAimAtTheChaptersLookPoints) {
  Anchors();
  int calls = 0;
  auto done = [&] { ++calls; };

  glides_->MoveCamera(CamToTrans::CamTo_ShopRoom, 2, 30, done);
  EXPECT_TRUE(glides_->mobileTouchCamera) << "the anchor glide finds the controller itself";
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 30);
  // Checked at 0.4 s and again at 0.6 s, to either side of the half second.
  Seconds(0.4f);
  EXPECT_EQ(calls, 0) << "anchor glides take 0.5 s";
  Seconds(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(OnScreen({20, 0, 5}).y, 960, 0.5f);
  EXPECT_NEAR(OnScreen({20, 0, 5}).x, 540, 0.5f);

  // The Foge target takes its point from the work-area list, so index 1 is (10, 0, -5). Without a
  // zoom argument the default is used.
  glides_->MoveCamera(CamToTrans::CamTo_ShopRoom_Foge, 1, done);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 25);
  Seconds(0.6f);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(OnScreen({10, 0, -5}).x, 540, 0.5f);

  // A value other than 25 shows that the zoom is read from the rig when the glide is called.
  glides_->CamSize = 27;
  EffectSystemMgr::Ins()->MoveCamera(CamToTrans::CamTo_ShopRoom, 3, done);
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 27) << "the world effects' glide takes the rig's default zoom";
  Seconds(0.6f);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(OnScreen({30, 0, 5}).x, 540, 0.5f);

  struct Case {
    const char* what;
    CamToTrans eff;
    int index;
    bool moves;
    Vector3 target;
  };
  // Valid room indexes are 0 to 3, so 4 tests the edge and -1 the other side. The enrollment spot
  // is a single anchor, which is why an index of 7 does no harm there.
  const Case cases[] = {
      {"a room past the four look points", CamToTrans::CamTo_ShopRoom, 5, false, {}},
      {"the index just past the list", CamToTrans::CamTo_ShopRoom, 4, false, {}},
      {"a negative room index", CamToTrans::CamTo_ShopRoom_Foge, -1, false, {}},
      {"the door glides without calling back", CamToTrans::CamTo_Door, 0, true, {-8, 0, 2}},
      {"the enrollment spot likewise", CamToTrans::Enrollment, 7, true, {4, 0, -9}},
      {"the cash desk has no anchor", CamToTrans::_cashDesk, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from 12 proves that the call itself sets 21, even when the target has no anchor and
    // the rig stays put.
    ctl_->SetCamZoom(12);
    // Read afresh on each pass, because the door and enrollment cases leave the rig in a new place
    // for the next one.
    const Vector3 before = Rig();
    glides_->MoveCamera(c.eff, c.index, 21, done);
    EXPECT_FLOAT_EQ(ctl_->CamZoom(), 21) << "the zoom is set in every case";
    Seconds(0.6f);
    // The count stays at 3 from the glides above: none of these cases calls back, not even the two
    // that move. A caller that waits for the callback would wait in vain.
    EXPECT_EQ(calls, 3);
    if (c.moves) {
      EXPECT_NEAR(OnScreen(c.target).x, 540, 0.5f);
      EXPECT_NEAR(OnScreen(c.target).y, 960, 0.5f);
    } else {
      EXPECT_EQ(Rig(), before);
    }
  }
}

TEST_F(CameraExcursionTest, AnAnchorGlideWithoutAControllerDoesNothing) {
  Anchors();
  // ctl_ is invalid from here on, so this test reads just the rig.
  engine::DestroyImmediate(ctl_);
  int calls = 0;
  glides_->MoveCamera(CamToTrans::CamTo_ShopRoom, 0, [&] { ++calls; });
  Seconds(0.6f);
  // Without a controller the request is dropped whole: the rig does not move and the callback does
  // not run.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Rig(), (Vector3{0, 20, -20}));
}

TEST_F(CameraExcursionTest, ClosingTheDragSwitchHoldsThePlayersCameraForTenSecondsAtMost) {
  glides_->OnInit();
  glides_->IsShowMoveCamera(false);
  EXPECT_FALSE(ctl_->allowInput);
  // Closing the switch starts a 10 s countdown that opens it again, so a caller that forgets to do
  // so cannot lock the player's camera for good.
  EXPECT_FLOAT_EQ(glides_->openCameraDowdtime, 10);
  // 9.9 s are 594 frames and the next 0.2 s add 12, so the checks fall on both sides of frame 600.
  Seconds(9.9f);
  EXPECT_FALSE(ctl_->allowInput);
  Seconds(0.2f);
  EXPECT_TRUE(ctl_->allowInput) << "switched back on by the countdown";

  glides_->IsShowMoveCamera(false);
  Seconds(2);
  glides_->IsShowMoveCamera(true);
  EXPECT_TRUE(ctl_->allowInput);
  // Opening early also clears the countdown, so nothing is left running from the earlier close.
  EXPECT_FLOAT_EQ(glides_->openCameraDowdtime, 0);
}

TEST_F(CameraExcursionTest, TheCameraSettingDampsTheControllersGlides) {
  rig_->AddComponent<CameraSetting>();
  Frames(1);
  EXPECT_FLOAT_EQ(ctl_->autoScrollDamping, 600);
}

TEST_F(CameraExcursionTest, TheCameraLookupFindsTheMainAndTheUICamera) {
  CarmerMgr* cameras = CarmerMgr::Ins();
  EXPECT_EQ(cameras->MainCamera(), cam_);
  // A failed lookup is not remembered: the same call succeeds below once the object exists.
  EXPECT_EQ(cameras->UICamera(), nullptr);
  // The object is given no tag, so its name is what the lookup goes by.
  engine::GameObject* ui = engine::GameObject::Create("UICamera");
  auto* uiCam = ui->AddComponent<engine::Camera>();
  EXPECT_EQ(cameras->UICameraTrans(), ui->transform());
  EXPECT_EQ(cameras->UICamera(), uiCam);

  // Destroys the camera that the lookup has already returned once. The next call must give null
  // rather than the old pointer, and rig_ and cam_ are invalid afterwards.
  engine::DestroyImmediate(rig_);
  EXPECT_EQ(cameras->MainCamera(), nullptr);
  auto* next = engine::GameObject::Create("Next");
  next->setTag("MainCamera");
  auto* nextCam = next->AddComponent<engine::Camera>();
  EXPECT_EQ(cameras->MainCamera(), nextCam) << "a destroyed camera is looked up again";
}

TEST_F(CameraExcursionTest, TheFollowNodeScalesWithTheZoomAndMapsWorldPoints) {
  engine::GameObject* canvas = engine::RectTransform::CreateObject("WorldCanvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* follow = engine::RectTransform::CreateObject("Follow", canvas->transform());
  auto* mapper = engine::GameObject::Create("ScreenToWorld")->AddComponent<ScreenToWorldMgr>();
  // Set before the first frame, because the mapper takes the node's rect transform from it when it
  // starts.
  mapper->FollowParentTrans = follow->transform();
  Frames(1);
  ASSERT_EQ(mapper->FollowParentRectTrans.get(), follow->transform());

  // The first SetScale takes half of the current size as its reference, so 23 gives 11.5. The size
  // has to be set before that call.
  cam_->orthographicSize = 23;
  mapper->SetScale();
  EXPECT_TRUE(mapper->isSetScale);
  EXPECT_FLOAT_EQ(mapper->CarmerOriginalOrthographicSize, 11.5f);
  // The rates fit 1.5 * reference / size: 1.5 * 11.5 / 23 = 0.75, and 1.5 at size 11.5 further
  // down. Zooming in therefore enlarges the follow node.
  EXPECT_FLOAT_EQ(mapper->cameraRate, 0.75f);
  EXPECT_EQ(follow->transform()->localScale(), (Vector3{0.75f, 0.75f, 0.75f}));
  cam_->orthographicSize = 11.5f;
  mapper->SetScale();
  EXPECT_FLOAT_EQ(mapper->CarmerOriginalOrthographicSize, 11.5f) << "the reference is taken once";
  EXPECT_FLOAT_EQ(mapper->cameraRate, 1.5f);
  EXPECT_EQ(mapper->TargetScale, (Vector3{1.5f, 1.5f, 1.5f}));

  engine::Transform* marker = engine::GameObject::Create("Marker")->transform();
  // The odd position and scale make it visible that AddChild resets both under the new parent.
  marker->setPosition({5, 5, 5});
  marker->setLocalScale({3, 3, 3});
  mapper->AddChild(marker, true);
  EXPECT_EQ(marker->parent(), follow->transform());
  EXPECT_EQ(marker->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(marker->localScale(), (Vector3{1, 1, 1}));

  // The ground's origin shows at the screen centre; 100 pixels to its right
  // are 100 units of the overlay canvas, 100 / 1.5 of the follow node scaled
  // by 1.5.
  const Vector3 right = cam_->ScreenToWorldPoint({640, 960, 20 * 1.41421356f});
  const Vector2 local = mapper->GetUILocalPostion(right);
  EXPECT_NEAR(local.x, 100 / 1.5f, 0.01f);
  EXPECT_NEAR(local.y, 0, 0.01f);
  EXPECT_NEAR(mapper->screenPoint.x, 640, 0.01f);
  EXPECT_EQ(mapper->uiLocalPostion, local);

  // With the camera gone the mapping returns zero instead of failing, so a caller cannot tell this
  // from a point that really maps to zero.
  engine::DestroyImmediate(rig_);
  EXPECT_EQ(mapper->GetUILocalPostion(right), (Vector2{0, 0})) << "no main camera";
}

class GestureTest : public korvel::test::ShopTest {
 protected:
  // The model and the control are separate objects, and SetTarget is the one link between them.
  GestureTest() {
    model_ = engine::GameObject::Create("Model")->transform();
    gesture_ = engine::RectTransform::CreateObject("ModelView")->AddComponent<GestureRotateAndScale>();
    gesture_->SetTarget(model_);
  }
  // Puts the fingers at these places this frame, then runs the move step.
  void Step(std::initializer_list<std::pair<engine::TouchPhase, Vector2>> fingers) {
    int id = 0;
    // Finger ids follow the order in the list, so a test must list the same finger first in each
    // step.
    for (auto [phase, at] : fingers) engine::Input::InjectTouch(id++, phase, at);
    // The touches take effect in the next frame, so OnMove has to come after it. Calling OnMove
    // directly skips the check that the pointer is down, which has its own test below.
    Frames(1);
    gesture_->OnMove();
  }
  engine::Transform* model_;
  GestureRotateAndScale* gesture_;
};

TEST_F(GestureTest, OneFingerTurnsTheModelAboutTheVerticalAxis) {
  using P = engine::TouchPhase;
  // The first step just puts the finger down, so the turn is measured from x = 500.
  Step({{P::Began, {500, 500}}});
  Step({{P::Moved, {530, 500}}});
  // Angles are read back between 0 and 360, so a turn of -30 degrees shows as 330.
  EXPECT_NEAR(model_->eulerAngles().y, 330, 0.01f) << "30 pixels right turn it by -30 degrees";
  EXPECT_NEAR(model_->eulerAngles().x, 0, 0.01f);
}

TEST_F(GestureTest, APinchScalesEachAxisWithinItsLimits) {
  using P = engine::TouchPhase;
  // Unequal axes show that the change is added to each axis and limited there, instead of scaling
  // the model as a whole.
  model_->setLocalScale({1, 1.2f, 0.9f});
  Step({{P::Began, {500, 500}}});
  Step({{P::Moved, {500, 500}}, {P::Began, {600, 500}}});
  EXPECT_EQ(model_->localScale(), (Vector3{1, 1.2f, 0.9f})) << "a second finger just down is only remembered";
  // The fingers go from 100 to 110 pixels apart, and each pixel adds 0.01, so the axes grow by
  // 0.1.
  Step({{P::Moved, {490, 500}}, {P::Moved, {600, 500}}});
  EXPECT_NEAR(model_->localScale().x, 1.1f, 1e-5f) << "10 pixels wider: +0.1 on each axis";
  EXPECT_NEAR(model_->localScale().y, 1.3f, 1e-5f);
  EXPECT_NEAR(model_->localScale().z, 1.0f, 1e-5f);
  // The gap grows from 110 to 500 pixels, which would add 3.9, so all three axes stop at the upper
  // limit and lose their differences.
  Step({{P::Moved, {300, 500}}, {P::Moved, {800, 500}}});
  EXPECT_EQ(model_->localScale(), (Vector3{1.3f, 1.3f, 1.3f})) << "capped at 1.3";
  // Closing from 500 to 10 pixels would take off 4.9, so the lower limit applies.
  Step({{P::Moved, {500, 500}}, {P::Moved, {510, 500}}});
  EXPECT_EQ(model_->localScale(), (Vector3{0.7f, 0.7f, 0.7f})) << "floored at 0.7";
}

TEST_F(GestureTest, MovesCountOnlyWhileThePointerIsDownAndWithATarget) {
  engine::PointerEventData e;
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, {500, 500});
  engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {540, 500}, 1);
  Frames(2);
  // The 40 pixel move stays current because no further frame runs. An accepted call would turn the
  // model by another 40 degrees, so an unchanged angle proves that the call was ignored.
  gesture_->OnPointerMove(e);
  EXPECT_NEAR(model_->eulerAngles().y, 0, 0.01f) << "no press on the control";
  gesture_->OnPointerDown(e);
  gesture_->OnPointerMove(e);
  // 40 pixels to the right turn the model by -40 degrees, which reads as 320.
  EXPECT_NEAR(model_->eulerAngles().y, 320, 0.01f);
  gesture_->OnPointerUp(e);
  gesture_->OnPointerMove(e);
  EXPECT_NEAR(model_->eulerAngles().y, 320, 0.01f);
  gesture_->OnPointerDown(e);
  // Clearing the target while the pointer is down is allowed. The model itself still exists, so
  // its angle can be read afterwards.
  gesture_->SetTarget(nullptr);
  gesture_->OnPointerMove(e);
  EXPECT_NEAR(model_->eulerAngles().y, 320, 0.01f) << "no target";
}

}  // namespace
