/*
 * Sets up warehouses from their saves and staffs them with lumberjacks; WarehouseMgr collects them
 * from its children and passes unlocks on by index. A saved level below 0 means waiting to be
 * unlocked, 0 locked and above 0 open. Opening goes through SetState, which requests the building,
 * and then through CreaterWoreker, which fills the worker list in slot order.
 */
#include "game/shop/storage/Warehouse.h"

#include <string>

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/WarehouseSave.h"
#include "game/shop/bot/AIWaiter_Timberjack.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/WaitOpen.h"

namespace Korvel {

using engine::Vector3;

void Warehouse::OnInit(int32_t idx) {
  const int32_t first = FirstRoom(idx);
  Area_Store_Mgr* rooms = Area_Store_Mgr::Ins();
  shopRoom1 = rooms->RoomAt(first);
  // The two rooms lie two indices apart: a first room of 1 goes with room 3.
  shopRoom2 = rooms->RoomAt(first + 2);
  ai_lumberjack_List.clear();
  index = idx;
  if (WarehousePath* path = warehousePath.get()) path->OnInit();
  // SetState ignores a change to the state it already has, so a repeated set-up must start from
  // locked to open again.
  roomState = RoomState::_lock;
  warehouseSave = PlayerDataMgr::Ins()->GetWarehousSave(idx, -1);
  const int32_t level = warehouseSave ? warehouseSave->level : 0;
  if (level < 0) {
    SetState(RoomState::_waitUnlock);
  } else if (level > 0) {
    SetState(RoomState::_open);
    for (int32_t slot = 0; slot < warehouseSave->Num; ++slot) CreaterWoreker(slot);
  }
  // Waiting and locked warehouses are both hidden.
  gameObject()->SetActive(level > 0);
}

void Warehouse::SetState(RoomState state) {
  if (state == roomState) return;
  roomState = state;
  if (state != RoomState::_open) return;
  if (WaitOpen* site = waitOpen.get()) {
    FunctionMerge::Despawn(site->transform());
    waitOpen.reset();
  }
  // A building that is already there is kept, so opening again loads no second one.
  if (model) return;
  // Under the house's own object, so that the tapped part of the building has
  // the house, whose place among its siblings is its index, as grandparent.
  FunctionMerge::LoadGameobj("Warehouse_1", transform(), [this](engine::GameObject* building) {
    if (!building) return;
    model = building;
    static const Vector3 kPlaces[4] = {{75.30002f, 0.0012f, 21.3f},
                                       {-53.45794f, 0.0012f, 21.27968f},
                                       {75.3f, 0.0012f, -46.90001f},
                                       {-53.45796f, 0.0012f, -46.92035f}};
    engine::Transform* t = building->transform();
    if (index >= 0 && index < 4) t->setPosition(kPlaces[index]);
    t->Rotate({0, static_cast<float>(kBuildingYaw), 0});
    // Seat models of slots 0 to 5 are the building's children 6, 5, 1, 2, 3, 4.
    static constexpr int kSeatChild[kWorkerSlots] = {6, 5, 1, 2, 3, 4};
    for (int slot = 0; slot < kWorkerSlots; ++slot) {
      const int child = kSeatChild[slot];
      // A child that the building lacks leaves an empty entry. Seats start hidden, and
      // CreaterWoreker shows one when its worker arrives.
      sitModel[static_cast<size_t>(slot)] = child < t->childCount() ? t->GetChild(child)->gameObject() : nullptr;
      if (engine::GameObject* seat = sitModel[static_cast<size_t>(slot)].get()) seat->SetActive(false);
    }
  });
}

void Warehouse::CreaterWoreker(int32_t slot) {
  // Workers are appended, so slots must be filled in ascending order. With two workers, slot 1
  // returns here and slot 2 makes the third.
  if (slot < static_cast<int32_t>(ai_lumberjack_List.size())) return;
  const WarehousePath* path = warehousePath.get();
  const int32_t spots = path ? static_cast<int32_t>(path->worker_Pos.size()) : 0;
  if (slot < 0 || slot >= kWorkerSlots || slot >= spots) {
    // A hire count from a damaged save: no seat and no spot for this slot.
    engine::Log::Error("仓库 " + std::to_string(index) + " 的工人位置越界：" + std::to_string(slot));
    return;
  }
  engine::GameObject* root = FunctionMerge::Spawn("AI_Basic_Lumberjack");
  AIWaiter_Timberjack* worker = root ? root->GetComponent<AIWaiter_Timberjack>() : nullptr;
  engine::GameObject* body = worker ? FunctionMerge::Spawn("worker_1003", root->transform()) : nullptr;
  // A worker without its component or body is given back, and the slot stays free for another
  // call.
  if (!body) {
    if (root) FunctionMerge::Despawn(root);
    return;
  }
  body->transform()->setLocalPosition(Vector3::zero());
  body->transform()->setLocalScale(Vector3::one());
  if (engine::Transform* spot = path->worker_Pos[static_cast<size_t>(slot)].get())
    root->transform()->setPosition(spot->position());
  worker->OnInit(this, body->transform(), slot);
  ai_lumberjack_List.emplace_back(worker);
  if (engine::GameObject* seat = sitModel[static_cast<size_t>(slot)].get()) seat->SetActive(true);
}

// A repeated call adds neither building nor worker, since the state is already open and slot 0 is
// taken.
void Warehouse::UnlockWarehouse() {
  gameObject()->SetActive(true);
  if (warehouseSave) warehouseSave->level = 1;
  SetState(RoomState::_open);
  CreaterWoreker(0);
}

void WarehouseMgr::OnInit() {
  warehouseList.clear();
  // A child without a warehouse keeps its place, so that positions stay indices.
  for (engine::Transform* child : transform()->children()) warehouseList.emplace_back(child->GetComponent<Warehouse>());
  // Runs as a second loop, so the list is complete before the first warehouse is set up.
  for (size_t i = 0; i < warehouseList.size(); ++i)
    if (Warehouse* w = warehouseList[i].get()) w->OnInit(static_cast<int32_t>(i));
}

void WarehouseMgr::UnlockWarehouse(int32_t idx) {
  if (Warehouse* w = At(idx)) w->UnlockWarehouse();
}

}  // namespace Korvel
