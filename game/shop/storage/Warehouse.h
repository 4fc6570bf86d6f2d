#pragma once
// The craftsman houses of a chapter town, which supply the rooms with wood.
// Here: the houses in order and their timberjacks, which the hiring
// celebration reaches, and a house's opening with its shop rooms, which
// loads its building once; the states from the save, timberjacks and hiring
// come with the warehouses' own work.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/storage/WarehousePath.h"

namespace Korvel {

class Warehouse;

// A timberjack of a warehouse. Here: which house and slot it belongs to.
class AIWaiter_Timberjack : public engine::Component {
 public:
  AIWaiter_Timberjack() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AIWaiter_Timberjack"; }
  engine::Ref<Warehouse> room;
  int32_t index = 0;  // worker slot, 0 to 5
};

class Warehouse : public engine::Component {
 public:
  Warehouse() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Warehouse"; }
  engine::Ref<WarehousePath> warehousePath;  // its layout of spots (set in the scene)
  int32_t index = 0;  // 0 to 3
  std::vector<engine::Ref<AIWaiter_Timberjack>> ai_lumberjack_List;  // position = worker slot
  RoomState roomState = RoomState::_lock;
  engine::Ref<engine::GameObject> model;  // the building, loaded when it opens

  void OnInit(int32_t _index) {
    index = _index;
    if (WarehousePath* path = warehousePath.get()) path->OnInit();
  }
  void SetState(RoomState state);
  // Shown, level 1 in its save, open.
  void UnlockWarehouse();
};

class WarehouseMgr : public Singleton<WarehouseMgr> {
 public:
  WarehouseMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WarehouseMgr"; }
  std::vector<engine::Ref<Warehouse>> warehouseList;  // in child order; position = index

  // The warehouses of the child nodes, in order.
  void OnInit();
  void UnlockWarehouse(int32_t index) {
    if (Warehouse* house = At(index)) house->UnlockWarehouse();
  }
  Warehouse* At(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(warehouseList.size())
               ? warehouseList[static_cast<size_t>(index)].get()
               : nullptr;
  }
};

}  // namespace Korvel
