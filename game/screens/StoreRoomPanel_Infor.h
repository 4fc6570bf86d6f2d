#pragma once
// A room's details screen. Here: it opens with the room's record; its pages come with their own work.
#include <memory>
#include <string>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct ShopRoomSave;
struct HeroicRoleSave;

struct StoreRoomPanel_InforData : UIDataBase {
  StoreRoomPanel_InforData(ShopRoomSave* room) : roomSave(room) {}
  ShopRoomSave* roomSave = nullptr;
};

class StoreRoomPanel_Infor : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_Infor"; }
  std::shared_ptr<StoreRoomPanel_InforData> mPanelData;  // the record of the current opening

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override { mPanelData = std::dynamic_pointer_cast<StoreRoomPanel_InforData>(data); }
};

}  // namespace Korvel
