#pragma once
// A room's level controller: it loads the room's model once the room is
// owned and shows the decoration and weapon parts its level allows. Chapter 1
// has room models; chapter 2 sets nothing up here.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

class Area_Store;
class RoomModelLvCol;
struct ShopRoomSave;

class Area_Store_LvCol : public engine::Component {
 public:
  Area_Store_LvCol() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Area_Store_LvCol"; }

  int32_t _index = 0;
  ShopRoomSave* shopRoomSave = nullptr;  // none while the room is not owned
  const StoreBasicInfo_PropertyBase* ShopRoomBasic_Proper = nullptr;
  engine::Ref<RoomModelLvCol> _roomModelLvCol;
  int32_t level = 0;  // the room level the models show
  engine::Ref<engine::GameObject> R_land;

  RoomModelLvCol* roomModelLvCol() const { return _roomModelLvCol.get(); }
  Area_Store* shopRoom() const;

  void OnInit(int32_t index);
  void UnlockRoom() { OnInit(_index); }
  // Decoration parts by the room level, weapon parts by the goods level.
  void UpdateRoom();
  void UpShelf();
  void UpForgeBed();
  // One more bench, for an owned room.
  void UnlockForge();
  void ShowShelfGoods(int slot, int lv);
  void HideShelfGoods(int slot);
  void ShowSitGoods(engine::Transform* item, int seat);
  void HideSitGoods(engine::Transform* item);
  void UpdateWeaopLevel() {}

 private:
  void Chapter1Init(int32_t index);
};

}  // namespace Korvel
