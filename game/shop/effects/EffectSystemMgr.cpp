/*
 * Credits a sale's gold and spawns the town's one-shot effects at places found by room index. The
 * places come from the chapter's anchor set, which OnInit loads, and from the live rooms, their
 * paths and their workers. The upgrade and hire methods expect a save record that already holds
 * the new level or count, and a room that already holds the new worker. When a place is missing,
 * the visual is skipped, while gold already credited or a sound already started stays.
 */
#include "game/shop/effects/EffectSystemMgr.h"

#include <algorithm>

#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/TownCounts.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/storage/Warehouse.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

void EffectSystemMgr::OnInit() {
  if (modelEffPos_) return;
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  // Without a loaded save the chapter falls back to the default of a fresh PlayerData, so an
  // anchor set is still requested.
  const int32_t chapter = save ? save->curChapter : PlayerData{}.curChapter;
  FunctionMerge::LoadGameobj("SceneModelEffertPos_" + std::to_string(chapter), [this](engine::GameObject* loaded) {
    modelEffPos_ = loaded->GetComponent<SceneEffertAnchor>();
    loaded->transform()->SetParent(transform(), true);
    if (SceneEffertAnchor* anchors = modelEffPos_.get()) anchors->OnInit();
    // Placed after the parenting, so the anchors end up relative to the world origin wherever this
    // manager's own object stands.
    loaded->transform()->setPosition(engine::Vector3::zero());
  });
}

void EffectSystemMgr::PlayShoppingGoldEff(AiMove_Base* ai, int32_t /*roomIndex*/, engine::Transform* parent,
                                          const BigInt& money) {
  // A boosted sale of 50 credits 100, but the popup below receives the plain 50 and adds x2 to it.
  // Passing credit to the popup would show the doubling twice.
  const BigInt credit = ai && ai->superSoider ? BigInt(money * 2) : money;
  // The sale's gold is in the save before any popup exists.
  PlayerDataMgr::Ins()->SetGold(credit, false, -1);
  ++TownCounts::Get().served;
  const engine::Vector3 at = parent ? parent->position() : engine::Vector3::zero();
  // The callback holds the customer through a Ref and the money by value, so it can run after the
  // customer is gone. PlayEff then gets null and shows the plain text.
  engine::Ref<AiMove_Base> customer(ai);
  FunctionMerge::Spawn("MoneyPool_Eff", at, WordUIMgr::Ins()->transform(), [customer, money](engine::GameObject* popup) {
    popup->transform()->setLocalRotation(engine::Quaternion::identity());
    if (auto* effect = popup->GetComponent<EffectPrefab>()) effect->PlayEff(money, customer.get());
  });
}

void EffectSystemMgr::UpShopRoomEff(int32_t roomIndex, const ShopRoomSave& save) {
  // Levels 10, 20 and 30 pass; level 25 returns here without even the sound.
  if (save.roomLevel % kCelebratedLevels != 0) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_UpRoomLv);
  const StoreBasicInfo_PropertyBase& row = StoreBasicInfo_DataGetter::GetDataByIndex(roomIndex);
  // The entry's position in DecorModelLv selects the decor group: a level equal to the second
  // entry has offset 1 and so uses group 2.
  const auto decor = std::find(row.DecorModelLv.begin(), row.DecorModelLv.end(), save.roomLevel);
  SceneEffertAnchor* anchors = modelEffPos_.get();
  if (decor != row.DecorModelLv.end() && anchors && roomIndex >= 0 &&
      roomIndex < static_cast<int32_t>(anchors->ShopRoomArr.size())) {
    // Group 0 of a room is never a level's decor.
    const auto group = static_cast<size_t>(decor - row.DecorModelLv.begin()) + 1;
    const auto& groups = anchors->ShopRoomArr[static_cast<size_t>(roomIndex)];
    // A room may have fewer anchor groups than decor levels; a group beyond the end is skipped.
    if (group < groups.size())
      for (const auto& spot : groups[group])
        if (spot) FunctionMerge::Spawn("jianzhao", spot->position());
  }
  // Tested separately from the decor, so a level found in both lists plays both effects, and a
  // missing anchor set does not hold back the forges.
  if (std::find(row.ShelfModelLv.begin(), row.ShelfModelLv.end(), save.roomLevel) == row.ShelfModelLv.end()) return;
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  const Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
  if (!path) return;
  // The working forges only, and no more than the room has benches.
  const size_t forges = std::min(static_cast<size_t>(std::max(save.forgeLv, 0)), path->forge_Pos.size());
  // The count was raised to at least 0 before its cast to size_t, where a negative value would
  // turn huge. With forgeLv 4 and three benches, j runs from 0 to 2.
  for (size_t j = 0; j < forges; ++j)
    if (const engine::Transform* bench = path->forge_Pos[j]) FunctionMerge::Spawn("UpForge", bench->position());
}

void EffectSystemMgr::UnlockSpectProb(int32_t index) {
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(index);
  const Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
  // The spot comes from the room's own path, so this effect does not depend on the chapter's
  // anchor set.
  if (path && path->spectProbPos) FunctionMerge::Spawn("UpGoods", path->spectProbPos->position());
}

void EffectSystemMgr::UnlockRoomForge(int32_t roomIndex, const ShopRoomSave& save) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_upForger);
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  // forgeLv counts forgers while ForgeList starts at 0, so forgeLv 3 means index 2. If the list
  // still holds two forgers, the index is out of range and just the sound plays.
  const int32_t newest = save.forgeLv - 1;
  if (!room || newest < 0 || newest >= static_cast<int32_t>(room->ForgeList.size())) return;
  if (const AIWaiter_Forger* forger = room->ForgeList[static_cast<size_t>(newest)].get())
    FunctionMerge::Spawn("GoodsUp_Ui", forger->transform()->position());
}

bool EffectSystemMgr::HasClerkSpots(int32_t roomIndex, const ShopRoomSave& save) const {
  const SceneEffertAnchor* anchors = modelEffPos_.get();
  if (!anchors || roomIndex < 0 || roomIndex >= static_cast<int32_t>(anchors->ShopWaiterList.size())) return false;
  // Only the number of spots matters, as the effects appear at the clerk and not at the spot.
  // Three spots with waiterNum 4 give false, as does an anchor set that is not loaded yet.
  return static_cast<int32_t>(anchors->ShopWaiterList[static_cast<size_t>(roomIndex)].size()) >= save.waiterNum;
}

void EffectSystemMgr::UnlockStoreRoomWaiter(int32_t roomIndex, const ShopRoomSave& save) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_upWaiter);
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  // The empty check must come before back(), which is undefined on an empty vector. The newest
  // clerk is taken to be the last in the list.
  if (!room || room->waiterList.empty() || !HasClerkSpots(roomIndex, save)) return;
  if (const AIWaiter_Clerk* clerk = room->waiterList.back().get())
    FunctionMerge::Spawn("GoodsUp_Ui", clerk->transform()->position());
}

void EffectSystemMgr::UpStoreRoomWaiter(int32_t roomIndex, const ShopRoomSave& save, int32_t index) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_upWaiter);
  const Area_Store* room = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  // The index is checked as a signed number against both ends before the cast below, so -1 cannot
  // become a huge position.
  if (!room || index < 0 || index >= static_cast<int32_t>(room->waiterList.size()) ||
      !HasClerkSpots(roomIndex, save))
    return;
  if (const AIWaiter_Clerk* clerk = room->waiterList[static_cast<size_t>(index)].get())
    FunctionMerge::Spawn("Hero_up", clerk->transform()->position());
}

void EffectSystemMgr::UnlockWareHouseWoreker(int32_t roomIndex) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_upWaiter);
  Warehouse* house = WarehouseMgr::Ins()->At(roomIndex);
  // The sound has already played, so a missing or empty warehouse loses just the visual.
  if (!house || house->ai_lumberjack_List.empty()) return;
  if (AIWaiter_Timberjack* last = house->ai_lumberjack_List.back().get())
    FunctionMerge::Spawn("Hero_up", last->transform()->position());
}

void EffectSystemMgr::MoveCamera(CamToTrans eff, int32_t index, std::function<void()> UnlockClassRoom) {
  CameraExcursion* camera = CameraExcursion::Ins();
  camera->MoveCamera(eff, index, camera->CamSize, std::move(UnlockClassRoom));
}

}  // namespace Korvel
