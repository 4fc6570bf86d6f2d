/*
 * Moves the town camera by script. The moves share one pattern: check for the controller, set the
 * zoom at once, turn the target into a rig position with Centred or AbovePanel, and let Glide
 * tween the node there. MoveCamera_local and PlaceLocal differ, taking a finished local position.
 * Separately, IsShowMoveCamera blocks the player's input and Update gives it back when the time
 * runs out.
 */
#include "game/shop/camera/CameraExcursion.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/global/GlobalFunction.h"
#include "game/shop/effects/EffectSystemMgr.h"

namespace Korvel {

void CameraExcursion::OnInit() { Init(); }

void CameraExcursion::Init() {
  mobileTouchCamera = gameObject()->GetComponent<engine::TouchCameraController>();
  MainCamera = gameObject()->GetComponent<engine::Camera>();
}

void CameraExcursion::Start() {
  // OnInit may have run already; this covers a rig that nobody initialised before its first frame.
  if (!mobileTouchCamera) Init();
}

bool CameraExcursion::HasController() { return static_cast<bool>(mobileTouchCamera); }

void CameraExcursion::IsShowMoveCamera(bool Open) {
  if (engine::TouchCameraController* ctl = mobileTouchCamera.get()) ctl->allowInput = Open;
  // Blocking again while blocked restarts the full 10 s. Opening clears the timer, and Update then
  // has nothing to count.
  openCameraDowdtime = Open ? 0 : 10;
}

void CameraExcursion::Update() {
  engine::TouchCameraController* ctl = mobileTouchCamera.get();
  // Time runs only while input is blocked, so a caller that forgets to open it again cannot lock
  // the player out for good.
  if (!ctl || ctl->allowInput) return;
  openCameraDowdtime -= engine::Time::deltaTime();
  if (openCameraDowdtime <= 0) ctl->allowInput = true;
}

void CameraExcursion::SetZoom(float zoom) {
  if (engine::TouchCameraController* ctl = mobileTouchCamera.get()) ctl->SetCamZoom(zoom);
}

void CameraExcursion::Glide(engine::Vector3 to, float time, Callback done) {
  engine::Tween glide = engine::DOMove(transform(), to, time);
  if (done) glide.OnComplete(std::move(done));
}

engine::Vector3 CameraExcursion::Centred(engine::Vector3 target) {
  return GlobalFunction::Ins()->GetCameraMovePos(target);
}

engine::Vector3 CameraExcursion::AbovePanel(engine::Transform* target) {
  return GlobalFunction::Ins()->GetCameraMovePos2(target->gameObject());
}

void CameraExcursion::MoveCamera(CamToTrans eff, int roomIndex, Callback UnlockClassRoom) {
  MoveCamera(eff, roomIndex, CamSize, std::move(UnlockClassRoom));
}

void CameraExcursion::MoveCamera(CamToTrans eff, int roomIndex, float zoom, Callback UnlockClassRoom) {
  // Unlike the other moves, this one looks up the components itself, so it also works before
  // OnInit or Start has run.
  if (!HasController()) Init();
  if (!HasController()) return;
  // The zoom comes before the anchor checks, so it changes even when there is no anchor to glide
  // to.
  SetZoom(zoom);
  SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
  if (!anchors) return;
  auto lookPoint = [&](const std::vector<engine::Ref<engine::Transform>>& points) -> engine::Transform* {
    // With 6 points, indices 0 to 5 are valid and 6 gives null. An entry with no node also ends as
    // null, and the glide is skipped.
    if (roomIndex < 0 || roomIndex >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(roomIndex)].get();
  };
  engine::Transform* target = nullptr;
  bool callsBack = false;
  switch (eff) {
    case CamToTrans::CamTo_ShopRoom:
      target = lookPoint(anchors->LookShopRoomPos);
      callsBack = true;
      break;
    case CamToTrans::CamTo_ShopRoom_Foge:
      target = lookPoint(anchors->LookShopRoomworkingArea);
      callsBack = true;
      break;
    case CamToTrans::CamTo_Door:
      target = anchors->LookDoorPos.get();
      break;
    case CamToTrans::Enrollment:
      target = anchors->LookEnrollment.get();
      break;
    default:
      break;
  }
  // No glide means no callback, so a caller must not depend on UnlockClassRoom running for an
  // index without a point.
  if (!target) return;
  // For the door and enrollment the callback is dropped here, not run early.
  Glide(Centred(target->position()), 0.5f, callsBack ? std::move(UnlockClassRoom) : nullptr);
}

void CameraExcursion::MoveCameOnPanel(engine::Transform* obj, float camsize) {
  if (!HasController() || !obj) return;
  // A negative camsize such as -1 becomes CamSize, while 0 is passed on as a real zoom.
  SetZoom(OrDefault(camsize));
  Glide(AbovePanel(obj), 0.3f, nullptr);
}

void CameraExcursion::MoveCamera(engine::Transform* obj, float camsize) {
  if (!HasController() || !obj) return;
  SetZoom(OrDefault(camsize));
  Glide(Centred(obj->position()), 0.3f, nullptr);
}

void CameraExcursion::MoveCamera(engine::Vector3 obj, float camsize) {
  if (!HasController()) return;
  SetZoom(OrDefault(camsize));
  Glide(Centred(obj), 0.3f, nullptr);
}

void CameraExcursion::MoveCamera(engine::Vector3 obj, Callback action, float /*camsize*/) {
  if (!HasController()) return;
  // The zoom parameter is unnamed because it is ignored; a caller that needs its own zoom has to
  // use an overload that applies it.
  SetZoom(CamSize);
  Glide(Centred(obj), 0.3f, std::move(action));
}

void CameraExcursion::PlaceLocal(engine::Vector3 localPos, float zoom) {
  SetZoom(zoom);
  // Set even without a controller, as only the zoom depends on one. There is no tween, so the rig
  // jumps.
  transform()->setLocalPosition(localPos);
}

void CameraExcursion::MoveCamera_local(engine::Vector3 obj, Callback action, float /*camsize*/) {
  if (!HasController()) return;
  SetZoom(CamSize);
  // obj is the final position in the parent's space and does not go through Centred, so a world
  // point would land in the wrong place.
  engine::Tween glide = engine::DOLocalMove(transform(), obj, 0.3f);
  if (action) glide.OnComplete(std::move(action));
}

void CameraExcursion::MoveCamera2(engine::Transform* obj, Callback action, float time) {
  if (!HasController() || !obj) return;
  SetZoom(CamSize);
  Glide(AbovePanel(obj), time, std::move(action));
}

void CameraExcursion::MoveCamera(engine::Transform* obj, Callback action) {
  MoveCamera(obj, std::move(action), 0.3f, CamSize);
}

void CameraExcursion::MoveCamera(engine::Transform* obj, Callback action, float time, float camsize) {
  if (!HasController() || !obj) return;
  SetZoom(camsize);
  Glide(Centred(obj->position()), time, std::move(action));
}

void CameraExcursion::MoveCamera(engine::Transform* obj, Callback action, float time) {
  MoveCamera(obj, std::move(action), time, CamSize);
}

// Argument order alone separates this from the overload taking the callback second: this one aims
// above the panel, that one centres the node. Here camSize is a whole number and a negative one is
// not replaced by CamSize.
void CameraExcursion::MoveCamera(engine::Transform* obj, int camSize, float time, Callback action) {
  if (!HasController() || !obj) return;
  SetZoom(static_cast<float>(camSize));
  Glide(AbovePanel(obj), time, std::move(action));
}

}  // namespace Korvel
