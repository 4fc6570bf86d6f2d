/*
 * Gives each warehouse its number, state and visibility from the level in its save record, and
 * opens it on request. Opening at start and a later unlock both pass through SetState, so the
 * building is loaded and placed in one spot. WarehouseMgr::OnInit has to run before an unlock,
 * because it fills the list that the index refers to.
 */
#include "game/shop/storage/WarehouseMgr.h"

#include "engine/math/Quaternion.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/WarehouseSave.h"

namespace Korvel {

void Warehouse::OnInit(int32_t idx) {
  index = idx;
  roomState = RoomState::_lock;
  warehouseSave = PlayerDataMgr::Ins()->GetWarehousSave(idx, -1);
  const int32_t level = warehouseSave ? warehouseSave->level : 0;
  // Level 0 or no record keeps _lock; a level below 0 waits for the unlock, with the object still
  // hidden.
  if (level < 0) SetState(RoomState::_waitUnlock);
  else if (level > 0) SetState(RoomState::_open);
  gameObject()->SetActive(level > 0);
}

void Warehouse::SetState(RoomState state) {
  if (state == roomState) return;
  roomState = state;
  // A model that is already there is kept, so entering _open again loads no second building.
  if (state != RoomState::_open || model) return;
  engine::GameObject* building = FunctionMerge::LoadGameobj("Warehouse_1");
  if (!building) return;
  model = building;
  static const engine::Vector3 kPlaces[4] = {{75.30002f, 0.0012f, 21.3f},
                                             {-53.45794f, 0.0012f, 21.27968f},
                                             {75.3f, 0.0012f, -46.90001f},
                                             {-53.45796f, 0.0012f, -46.92035f}};
  if (index >= 0 && index < 4) building->transform()->setPosition(kPlaces[index]);
  building->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
}

void Warehouse::UnlockWarehouse() {
  gameObject()->SetActive(true);
  if (warehouseSave) warehouseSave->level = 1;
  SetState(RoomState::_open);
}

void WarehouseMgr::OnInit() {
  warehouseList.clear();
  for (engine::Transform* child : transform()->children())
    if (auto* w = child->GetComponent<Warehouse>()) warehouseList.emplace_back(w);
  // Numbers count warehouses, not children: if the first child has no Warehouse, the second gets
  // index 0.
  for (size_t i = 0; i < warehouseList.size(); ++i) warehouseList[i]->OnInit(static_cast<int32_t>(i));
}

void WarehouseMgr::UnlockWarehouse(int32_t idx) {
  if (idx < 0 || idx >= static_cast<int32_t>(warehouseList.size())) return;
  if (Warehouse* w = warehouseList[static_cast<size_t>(idx)].get()) w->UnlockWarehouse();
}

}  // namespace Korvel
