#pragma once
// What the game does with the town's camera rig: scripted glides to rooms,
// anchors, buildings and world points, each setting its zoom at once and
// gliding the rig's node (a completion callback where the move has one), and
// a timed switch that stops the player's dragging and pinching for 10 s at
// most. It sits on the rig's scene object beside the touch camera controller
// and the main camera.
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/effects/CamToTrans.h"

namespace Korvel {

class CameraExcursion : public Singleton<CameraExcursion> {
 public:
  using Callback = std::function<void()>;
  std::string TypeName() const override { return "CameraExcursion"; }

  engine::Ref<engine::TouchCameraController> mobileTouchCamera;
  float CamSize = 25;  // default zoom of scripted moves
  engine::Ref<engine::GameObject> RoomUpCamera;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::Camera> RoomUp_Camera;
  float openCameraDowdtime = 0;  // seconds until the player's dragging comes back

  // Find the controller and the camera on the rig's own object.
  void OnInit();
  void Init();
  void Start() override;
  // The drag switch: false stops the player's dragging and pinching, for 10 s at most.
  void IsShowMoveCamera(bool Open);
  void Update() override;

  // To an anchor of the chapter's anchor set. Room and work-area targets glide
  // in 0.5 s and call back on completion; a room index past the list changes
  // only the zoom. The door and enrollment glide without calling back; the
  // cash desk has no anchor and changes only the zoom.
  void MoveCamera(CamToTrans eff, int roomIndex, Callback UnlockClassRoom);
  void MoveCamera(CamToTrans eff, int roomIndex, float zoom, Callback UnlockClassRoom);
  // To a node above a lower-screen panel, in 0.3 s (a negative zoom: CamSize).
  void MoveCameOnPanel(engine::Transform* obj, float camsize);
  // Centred on a node or a world point, in 0.3 s (a negative zoom: CamSize).
  void MoveCamera(engine::Transform* obj, float camsize);
  void MoveCamera(engine::Vector3 obj, float camsize);
  // Centred on a world point at CamSize (the zoom given is not used), in 0.3 s.
  void MoveCamera(engine::Vector3 obj, Callback action, float camsize);
  // The rig's local position becomes obj, at CamSize (the zoom given is not used).
  void MoveCamera_local(engine::Vector3 obj, Callback action, float camsize);
  // Above the panel at CamSize, in the time given.
  void MoveCamera2(engine::Transform* obj, Callback action, float time);
  // Centred on a node: at CamSize in 0.3 s; in the time given at camsize or CamSize.
  void MoveCamera(engine::Transform* obj, Callback action);
  void MoveCamera(engine::Transform* obj, Callback action, float time, float camsize);
  void MoveCamera(engine::Transform* obj, Callback action, float time);
  // Above the panel at camSize, in the time given.
  void MoveCamera(engine::Transform* obj, int camSize, float time, Callback action);
  // At once: the rig's local position and the zoom.
  void PlaceLocal(engine::Vector3 localPos, float zoom);

 private:
  bool HasController();
  void SetZoom(float zoom);
  // Glides the rig's node to a world position; the callback (if any) on completion.
  void Glide(engine::Vector3 to, float time, Callback done);
  engine::Vector3 Centred(engine::Vector3 target);
  engine::Vector3 AbovePanel(engine::Transform* target);
  float OrDefault(float camsize) const { return camsize < 0 ? CamSize : camsize; }
};

}  // namespace Korvel
