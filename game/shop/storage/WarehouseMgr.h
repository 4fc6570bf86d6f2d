#pragma once
// The town's warehouses (craftsman houses), one per child of the manager's
// object. Here: each warehouse's state from its save and its opening, which
// loads the building once; its timberjacks and their seats come with the
// warehouses' own work.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/rooms/Area_Store.h"

namespace Korvel {

struct WarehouseSave;

class Warehouse : public engine::Component {
 public:
  Warehouse() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Warehouse"; }

  RoomState roomState = RoomState::_lock;
  int32_t index = 0;
  WarehouseSave* warehouseSave = nullptr;
  engine::Ref<engine::GameObject> model;  // the building, loaded when it opens

  void OnInit(int32_t index);
  void SetState(RoomState state);
  // Shown, level 1 in the save, open.
  void UnlockWarehouse();
};

class WarehouseMgr : public Singleton<WarehouseMgr> {
 public:
  WarehouseMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarehouseMgr"; }

  std::vector<engine::Ref<Warehouse>> warehouseList;  // in child order

  void OnInit();
  void UnlockWarehouse(int32_t index);
};

}  // namespace Korvel
