/*
 * Turns the number of owned rooms into a wall stage: the wall objects are switched off, the
 * thresholds pick an index, and that one object is switched on. OnInit passes -1 when no room is
 * owned.
 */
#include "game/shop/MapUnlockMgr.h"

#include "engine/camera/Camera.h"
#include "engine/util/Log.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void MapUnlockMgr::OnInit() {
  if (engine::Camera* cam = engine::Camera::main()) camera_Set = cam->GetComponentInParent<engine::TouchCameraController>();
  const auto* rooms = PlayerDataMgr::Ins()->GetAllShopRoomData(-1);
  SetCityWallPos((rooms && !rooms->IsNull() ? rooms->Count() : 0) - 1);
}

void MapUnlockMgr::SetCityWallPos(int32_t unlockRoomIndex) {
  for (const auto& wall : cityWall)
    if (engine::GameObject* g = wall.get()) g->SetActive(false);
  size_t stage = 0;
  const IntArray& evolution = Const_DataGetter::Data().Wall_Evolution;
  // The last threshold met decides. With thresholds 3 and 6, room index 3 means four rooms, which
  // gives stage 1.
  for (size_t i = 0; i < evolution.size(); ++i)
    if (unlockRoomIndex + 1 >= evolution[i]) stage = i + 1;
  // A scene with fewer stages than the constant names shows none.
  if (stage >= cityWall.size()) {
    engine::Log::Error("城墙阶段有误：" + std::to_string(stage));
    return;
  }
  if (engine::GameObject* g = cityWall[stage].get()) g->SetActive(true);
}

}  // namespace Korvel
