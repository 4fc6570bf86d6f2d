#pragma once
// The town's warehouses (craftsman houses), one per child of the manager's
// object. Warehouse w supplies the rooms at positions 2w - (w mod 2) and that
// position + 2 with wood, through up to six timberjacks; its state comes from
// its save record, it opens with shop room 0, 1, 4 or 5 and loads its
// building once.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/bot/AIWaiter_Timberjack.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/storage/WarehousePath.h"

namespace Korvel {

class WaitOpen;
struct WarehouseSave;

class Warehouse : public engine::Component {
 public:
  static constexpr int kWorkerSlots = 6;
  static constexpr int kBuildingYaw = 90;

  Warehouse() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Warehouse"; }

  engine::Ref<WarehousePath> warehousePath;
  RoomState roomState = RoomState::_lock;
  int32_t index = 0;
  std::vector<engine::Ref<AIWaiter_Timberjack>> ai_lumberjack_List;  // position = worker slot
  engine::Ref<WaitOpen> waitOpen;
  WarehouseSave* warehouseSave = nullptr;
  engine::Ref<Area_Store> shopRoom1;
  engine::Ref<Area_Store> shopRoom2;  // may not be built
  engine::Ref<engine::GameObject> model;  // the building, loaded when it opens
  std::array<engine::Ref<engine::GameObject>, kWorkerSlots> sitModel;

  void OnInit(int32_t index);
  void SetState(RoomState state);
  // The timberjack of a worker slot, unless the list already has that many.
  void CreaterWoreker(int32_t slot);
  // Shown, level 1 in the save, open, with the timberjack of slot 0.
  void UnlockWarehouse();
  // The first room position a warehouse supplies (the second is 2 further).
  static int32_t FirstRoom(int32_t index) { return 2 * index - index % 2; }
};

// The building's level looks: nothing to set up.
class WarehouseLvModel : public engine::Component {
 public:
  WarehouseLvModel() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarehouseLvModel"; }
  void OnInit() {}
};

class WarehouseMgr : public Singleton<WarehouseMgr> {
 public:
  WarehouseMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarehouseMgr"; }

  std::vector<engine::Ref<Warehouse>> warehouseList;  // in child order

  void OnInit();
  void UnlockWarehouse(int32_t index);
  // The warehouse at a position, or none.
  Warehouse* At(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(warehouseList.size())
               ? warehouseList[static_cast<size_t>(index)].get()
               : nullptr;
  }
};

}  // namespace Korvel
