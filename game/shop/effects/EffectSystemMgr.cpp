#include "game/shop/effects/EffectSystemMgr.h"

#include <algorithm>

#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/TownCounts.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/storage/Warehouse.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

void EffectSystemMgr::OnInit() {
  if (modelEffPos_) return;
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  const int32_t chapter = save ? save->curChapter : PlayerData{}.curChapter;
  FunctionMerge::LoadGameobj("SceneModelEffertPos_" + std::to_string(chapter), [this](engine::GameObject* loaded) {
    modelEffPos_ = loaded->GetComponent<SceneEffertAnchor>();
    loaded->transform()->SetParent(transform(), true);
    if (SceneEffertAnchor* anchors = modelEffPos_.get()) anchors->OnInit();
    loaded->transform()->setPosition(engine::Vector3::zero());
  });
}

void EffectSystemMgr::PlayShoppingGoldEff(AiMove_Base* ai, int32_t /*roomIndex*/, engine::Transform* parent,
                                          const BigInt& money) {
  const BigInt credit = ai && ai->superSoider ? BigInt(money * 2) : money;
  // The sale's gold is in the save before any popup exists.
  PlayerDataMgr::Ins()->SetGold(credit, false, -1);
  ++TownCounts::Get().served;
  const engine::Vector3 at = parent ? parent->position() : engine::Vector3::zero();
  engine::Ref<AiMove_Base> customer(ai);
  FunctionMerge::Spawn("MoneyPool_Eff", at, WordUIMgr::Ins()->transform(), [customer, money](engine::GameObject* popup) {
    popup->transform()->setLocalRotation(engine::Quaternion::identity());
    if (auto* effect = popup->GetComponent<EffectPrefab>()) effect->PlayEff(money, customer.get());
  });
}

void EffectSystemMgr::UpShopRoomEff(int32_t roomIndex, const ShopRoomSave& save) {
  if (save.roomLevel % kCelebratedLevels != 0) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_UpRoomLv);
  const StoreBasicInfo_PropertyBase& row = StoreBasicInfo_DataGetter::GetDataByIndex(roomIndex);
  const auto decor = std::find(row.DecorModelLv.begin(), row.DecorModelLv.end(), save.roomLevel);
  SceneEffertAnchor* anchors = modelEffPos_.get();
  if (decor != row.DecorModelLv.end() && anchors && roomIndex >= 0 &&
      roomIndex < static_cast<int32_t>(anchors->ShopRoomArr.size())) {
    // Group 0 of a room is never a level's decor.
    const auto group = static_cast<size_t>(decor - row.DecorModelLv.begin()) + 1;
    const auto& groups = anchors->ShopRoomArr[static_cast<size_t>(roomIndex)];
    if (group < groups.size())
      for (const auto& spot : groups[group])
        if (spot) FunctionMerge::Spawn("jianzhao", spot->position());
  }
}

void EffectSystemMgr::UnlockWareHouseWoreker(int32_t roomIndex) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_upWaiter);
  Warehouse* house = WarehouseMgr::Ins()->At(roomIndex);
  if (!house || house->ai_lumberjack_List.empty()) return;
  if (AIWaiter_Timberjack* last = house->ai_lumberjack_List.back().get())
    FunctionMerge::Spawn("Hero_up", last->transform()->position());
}

void EffectSystemMgr::MoveCamera(CamToTrans eff, int32_t index, std::function<void()> UnlockClassRoom) {
  CameraExcursion* camera = CameraExcursion::Ins();
  camera->MoveCamera(eff, index, camera->CamSize, std::move(UnlockClassRoom));
}

}  // namespace Korvel
