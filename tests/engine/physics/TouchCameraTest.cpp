// The town camera rig under drags and pinches.
#include <gtest/gtest.h>

#include "engine/camera/TouchCameraController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Drives a camera rig with injected touches and reads back where the rig stands and how large the
// orthographic view is. The fixture hangs a tilted camera under the rig and puts the controller on
// the rig, so drags show in the rig's position and pinches in the camera's size. Frames must run
// after each gesture before its effect is checked.
class TouchCameraTest : public EngineTest {
 protected:
  TouchCameraTest() {
    rig_ = GameObject::Create("CameraRig");
    rig_->transform()->setPosition({0, 20, -20});
    GameObject* camObj = GameObject::Create("Main Camera", rig_->transform());
    camObj->transform()->setLocalEulerAngles({45, 0, 0});
    cam_ = camObj->AddComponent<Camera>();
    cam_->orthographic = true;
    cam_->orthographicSize = 25;
    ctl_ = rig_->AddComponent<TouchCameraController>();
    ctl_->camZoomMin = 10;
    ctl_->camZoomMax = 40;
  }
  // The finger starts at (540, 960) and moves towards smaller y in ten steps; 14 frames leave a
  // few over after the last step.
  void DragDown(float pixels) {
    Input::Drag({540, 960}, {540, 960 - pixels}, 10);
    Frames(14);
  }
  GameObject* rig_;
  Camera* cam_;
  TouchCameraController* ctl_;
};

TEST_F(TouchCameraTest, ADragMovesTheRigOverTheGround) {
  DragDown(200);
  Vector3 p = rig_->transform()->position();
  EXPECT_GT(p.z, -20) << "pulling the ground down moves the view forward";
  EXPECT_FLOAT_EQ(p.y, 20) << "the rig keeps its height";
  EXPECT_NEAR(p.x, 0, 1e-4f);

  ctl_->allowInput = false;
  Vector3 held = rig_->transform()->position();
  DragDown(200);
  EXPECT_EQ(rig_->transform()->position(), held) << "dragging switched off";
  ctl_->allowInput = true;

  GameObject* canvas = RectTransform::CreateObject("UI");
  canvas->AddComponent<Canvas>();
  // The panel has to lie under the drag's starting point for the touch to belong to it.
  RectTransform::CreateObject("Panel", canvas->transform())->AddComponent<Image>();
  DragDown(200);
  EXPECT_EQ(rig_->transform()->position(), held) << "a touch that starts on a control is the UI's";
}

TEST_F(TouchCameraTest, PinchZoomsWithinLimitsAndBoundsHoldTheRig) {
  Input::InjectTouch(0, TouchPhase::Began, {440, 960});
  Input::InjectTouch(1, TouchPhase::Began, {640, 960});
  Input::InjectTouch(0, TouchPhase::Moved, {340, 960}, 1);
  Input::InjectTouch(1, TouchPhase::Moved, {740, 960}, 1);
  Frames(3);
  // The gap grows from 200 to 400 pixels, so the size goes from 25 to 25 x 200 / 400 = 12.5.
  EXPECT_FLOAT_EQ(ctl_->CamZoom(), 12.5f) << "fingers twice as far apart: half the size";
  ctl_->SetCamZoom(1);
  // The 1 asked for is below camZoomMin and is raised to 10.
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 10);
  Input::InjectTouch(0, TouchPhase::Ended, {340, 960});
  Input::InjectTouch(1, TouchPhase::Ended, {740, 960});
  Frames(2);

  // The second number of each bound limits the rig's z: from its start at -20 it can go forward by
  // 2 at most.
  ctl_->boundaryMin = {-5, -22};
  ctl_->boundaryMax = {5, -18};
  DragDown(600);
  EXPECT_FLOAT_EQ(rig_->transform()->position().z, -18);
  Frames(60);
  EXPECT_FLOAT_EQ(rig_->transform()->position().z, -18) << "the glide after release stays inside";
}

}  // namespace
}  // namespace korvel::test
