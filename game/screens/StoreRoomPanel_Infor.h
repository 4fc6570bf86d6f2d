#pragma once
// A room's details screen. Here: it opens with the room's record; its pages
// come with their own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct ShopRoomSave;

struct StoreRoomPanel_InforData : UIDataBase {
  explicit StoreRoomPanel_InforData(ShopRoomSave* room) : roomSave(room) {}
  ShopRoomSave* roomSave = nullptr;
};

class StoreRoomPanel_Infor : public RecordScreen<StoreRoomPanel_InforData> {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_Infor"; }
};

}  // namespace Korvel
