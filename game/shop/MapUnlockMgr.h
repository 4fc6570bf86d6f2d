#pragma once
// The city wall of the chapter scene: one stage shown, the one the number of
// owned rooms has reached.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/camera/TouchCameraController.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class MapUnlockMgr : public Singleton<MapUnlockMgr> {
 public:
  MapUnlockMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "MapUnlockMgr"; }

  // The wall's stages, set in the scene: one more than Wall_Evolution has thresholds.
  std::vector<engine::Ref<engine::GameObject>> cityWall;
  // The controller of the main camera's rig, looked up by OnInit.
  engine::Ref<engine::TouchCameraController> camera_Set;

  // Shows the stage of the current chapter's owned rooms.
  void OnInit();
  // Shows the one stage for the index of the last owned room.
  void SetCityWallPos(int32_t unlockRoomIndex);
};

}  // namespace Korvel
