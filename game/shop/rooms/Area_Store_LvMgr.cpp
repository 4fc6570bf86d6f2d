/*
 * Sets up how the town's room positions look at scene start and keeps their markers in step with
 * progress afterwards. OnInit starts the room level controllers and then derives each position's
 * marker from two numbers, the scene level and the count of owned rooms. CheckBattleRoom reads
 * both again and swaps just the markers that no longer fit, so it can be called repeatedly.
 * Markers are spawned under the position's anchor and despawned through Return, which also empties
 * their slot.
 */
#include "game/shop/rooms/Area_Store_LvMgr.h"

#include <string>

#include "engine/templates/Template.h"
#include "game/battle/BattleSystem.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/save/records/GameSceneLevel.h"
#include "game/shop/storage/Warehouse.h"

namespace Korvel {

using engine::GameObject;
using engine::Transform;

namespace {

// A missing level record or a position outside the box list counts as not taken.
bool BossBoxTaken(int k) {
  const GameSceneLevel* level = PlayerDataMgr::Ins()->GetGameSceneLevelSave(-1);
  return level && k >= 0 && k < level->bossBox.Length() && level->bossBox[static_cast<size_t>(k)];
}

// The slot is emptied along with the despawn, since CheckBattleRoom reads an empty slot as room
// for a new marker.
void Return(Area_Store_LvMgr::Marker& marker) {
  if (GameObject* g = marker.get()) FunctionMerge::Despawn(g);
  marker.reset();
}

// Tells the two kinds of marker that share the waitUnlock slots apart. It looks for a part of the
// name, because PlaceMarker adds a number to the stem.
bool Named(const Area_Store_LvMgr::Marker& marker, const char* part) {
  const GameObject* g = marker.get();
  return g && g->name().find(part) != std::string::npos;
}

}  // namespace

// The list holds plain pointers to records that the save owns, so it is rebuilt before each use of
// its size.
void Area_Store_LvMgr::ReadOwnedRooms() {
  shopRoomSave.clear();
  if (const auto* rooms = PlayerDataMgr::Ins()->GetAllShopRoomData(-1))
    for (int i = 0; i < rooms->Count(); ++i) shopRoomSave.push_back((*rooms)[static_cast<size_t>(i)].get());
}

// Even positions use variant 1 and odd ones variant 2, so position 3 asks for battleRoom_2. A
// position without an anchor gets no marker.
GameObject* Area_Store_LvMgr::PlaceMarker(const char* stem, int k) {
  Transform* anchor = k < static_cast<int>(room_pos.size()) ? room_pos[static_cast<size_t>(k)].get() : nullptr;
  if (!anchor) return nullptr;
  return FunctionMerge::Spawn(std::string(stem) + std::to_string(k % 2 == 0 ? 1 : 2), anchor);
}

void Area_Store_LvMgr::OnInit() {
  // The bell tower's effect parts, gathered under one object.
  Transform* tower = nullptr;
  if (Transform* a = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr)
    if (Transform* b = a->childCount() > 8 ? a->GetChild(8) : nullptr)
      tower = b->childCount() > 0 ? b->GetChild(0) : nullptr;
  if (tower) {
    GameObject* group = GameObject::Create("zhonglou", tower);
    group->transform()->setLocalPosition(engine::Vector3::zero());
    // Child 2 moves before child 1: taking child 1 out first would shift the later children down,
    // and index 2 would then name another part.
    if (tower->childCount() > 2) tower->GetChild(2)->SetParent(group->transform(), true);
    if (tower->childCount() > 1) tower->GetChild(1)->SetParent(group->transform(), true);
    zhonglou_Eff = group;
  }
  ReadOwnedRooms();
  for (size_t k = 0; k < allRoom.size(); ++k)
    if (Area_Store_LvCol* lvCol = allRoom[k].get()) lvCol->OnInit(static_cast<int32_t>(k));

  // With level 4 and two owned rooms, positions 0 and 1 get no marker, position 2 is won but not
  // bought, position 3 is the fight and positions 4 to 7 are locked. A won position keeps the
  // fight look until its boss box is taken.
  const int L = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  const int n = static_cast<int>(shopRoomSave.size());
  for (int k = 0; k < kPositions; ++k) {
    if (k + 1 == L)
      combatRoom[static_cast<size_t>(k)] = PlaceMarker("battleRoom_", k);
    else if (k >= L)
      lockRoom[static_cast<size_t>(k)] = PlaceMarker("LockRoom_", k);
    else if (k < L - 1 && k >= n)
      waitUnlock[static_cast<size_t>(k)] = PlaceMarker(BossBoxTaken(k) ? "waitUnlockRoom_" : "battleRoom_", k);
  }
  // Hidden before the SetOtherHouse calls below, which copy a building in its hidden state and
  // then show the source.
  for (const auto& house : otherHouse)
    if (GameObject* g = house.get()) g->SetActive(false);
  const CustomerFlowSave* flow = PlayerDataMgr::Ins()->GetCustomerFlowSave(-1);
  BeginAddSpeedCustomer(flow && flow->curAddSpeedId > 0);
  for (int k = 0; k < kPositions; ++k) SetOtherHouse(k);
}

// Acts for positions 2 and 5 and ignores the others. Each call appends another copy, so a repeated
// call for the same position would add one more building.
void Area_Store_LvMgr::SetOtherHouse(int k) {
  size_t source = 0;
  engine::Vector3 at;
  if (k == 2) {
    source = 0;
    at = {78.5f, 0.0024f, -17.2f};
  } else if (k == 5) {
    source = 1;
    at = {74.5f, 0.0024f, -80.6f};
  } else {
    return;
  }
  GameObject* original = source < otherHouse.size() ? otherHouse[source].get() : nullptr;
  if (!original) return;
  // Copied while its source is still hidden, so the copy stays hidden.
  GameObject* copy = engine::Instantiate(original, original->transform()->parent());
  if (copy) {
    copy->transform()->setPosition(at);
    otherHouse.emplace_back(copy);
  }
  original->SetActive(true);
}

void Area_Store_LvMgr::CheckBattleRoom() {
  ReadOwnedRooms();
  const int L = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  const int n = static_cast<int>(shopRoomSave.size());
  // Positions from the scene level on are left as they are, so their locked markers stay in place.
  for (int k = 0; k < L && k < kPositions && k < BattleSystem::maxGameLevel - 1; ++k) {
    const auto i = static_cast<size_t>(k);
    // When the level rises from 3 to 4, the fight marker at position 2 is returned and one is
    // placed at position 3.
    if (k + 1 == L) {
      if (!combatRoom[i]) combatRoom[i] = PlaceMarker("battleRoom_", k);
    } else if (combatRoom[i]) {
      Return(combatRoom[i]);
    }
    if (lockRoom[i]) Return(lockRoom[i]);
    if (k >= n && k + 1 < L) {
      const bool box = BossBoxTaken(k);
      // A marker of the wrong kind is returned first, which leaves the slot empty for the right
      // one. This is how the fight look turns into the ready-to-buy look once the box is taken.
      if ((box && Named(waitUnlock[i], "battleRoom")) || (!box && Named(waitUnlock[i], "waitUnlockRoom")))
        Return(waitUnlock[i]);
      if (!waitUnlock[i]) waitUnlock[i] = PlaceMarker(box ? "waitUnlockRoom_" : "battleRoom_", k);
    } else if (waitUnlock[i]) {
      Return(waitUnlock[i]);
    }
  }
}

// Warehouses are numbered without gaps although their rooms are not, hence the table. Other rooms
// open none.
void Area_Store_LvMgr::UnlockRoom(int index) {
  int warehouse = -1;
  switch (index) {
    case 0: warehouse = 0; break;
    case 1: warehouse = 1; break;
    case 4: warehouse = 2; break;
    case 5: warehouse = 3; break;
    default: return;
  }
  WarehouseMgr::Ins()->UnlockWarehouse(warehouse);
}

void Area_Store_LvMgr::BeginAddSpeedCustomer(bool begin) {
  if (GameObject* g = zhonglou_Eff.get()) g->SetActive(begin);
}

}  // namespace Korvel
