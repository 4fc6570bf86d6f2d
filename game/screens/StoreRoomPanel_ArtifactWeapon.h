#pragma once
// A room's artifact weapon screen. Here: it opens with the room's record; its
// pages come with their own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct ShopRoomSave;

struct StoreRoomPanel_ArtifactWeaponData : UIDataBase {
  explicit StoreRoomPanel_ArtifactWeaponData(ShopRoomSave* room) : roomSave(room) {}
  ShopRoomSave* roomSave = nullptr;
};

class StoreRoomPanel_ArtifactWeapon : public RecordScreen<StoreRoomPanel_ArtifactWeaponData> {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_ArtifactWeapon"; }
};

}  // namespace Korvel
