/*
 * Runs the buy marker of a locked room. InitWaitOpen ties it to a table row, CheckUpRoom redraws
 * it from what the player owns, and both ways of buying pass CanBuy before Pay spends anything.
 * Display and purchase test in the same order, building value first and gold second.
 */
#include "game/shop/rooms/WaitOpen.h"

#include <string>

#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/TipsType.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {
constexpr int kRoomLookZoom = 33;
constexpr int kStoreBasicInfoId_SecondRoom = 2;
}  // namespace

void WaitOpen::Start() {
  if (engine::Button* button = OpenBtn.get()) {
    // Cleared first, so that the button holds a single handler and one tap starts one purchase.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { UnloclRoom(); });
  }
}

void WaitOpen::Update() {
  curTime += engine::Time::deltaTime();
  // InitWaitOpen has just drawn the marker, so the first second needs no refresh. After that it is
  // redrawn each frame and follows changes in gold.
  if (curTime > 1) CheckUpRoom();
}

void WaitOpen::InitWaitOpen(int32_t idx) {
  index = idx;
  id = idx + 1;
  curTime = 0;
  // Keeps the address of the row, not a copy; until it is set, refresh and purchase do nothing.
  _roomBasic_proper = &StoreBasicInfo_DataGetter::GetDataByIndex(idx);
  LanguageMgr::SetTranstion(name_Text.get(), _roomBasic_proper->StoreName);
  CheckUpRoom();
}

// Has three outcomes: the missing building value in red, the gold price in red, or the gold price
// in green with glow and button. The glow goes off first, so the early returns leave it off.
void WaitOpen::CheckUpRoom() {
  if (engine::GameObject* glow = eff.get()) glow->SetActive(false);
  const StoreBasicInfo_PropertyBase* row = _roomBasic_proper;
  if (!row) return;
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  engine::Text* price = gold_Text.get();
  if (!save->CheckBuildingValue(row->ConstructionReq, false)) {
    if (engine::Button* icon = goldIcon.get()) icon->interactable = false;
    if (price) {
      price->text = GlobalFunction::NumberExtension(row->ConstructionReq);
      price->color = redColor;
    }
    return;
  }
  if (price) price->text = GlobalFunction::NumberExtension(row->BuildGoldCost);
  if (engine::Button* icon = goldIcon.get()) icon->interactable = true;
  if (!save->CheckGold(row->BuildGoldCost, false)) {
    if (price) price->color = redColor;
    return;
  }
  if (row->ID == kStoreBasicInfoId_SecondRoom) GuideMgr::CheckTriggerGuide(GuideStep::BuildSecondRoom);
  if (engine::GameObject* glow = eff.get()) glow->SetActive(true);
  if (engine::Button* button = OpenBtn.get()) button->gameObject()->SetActive(true);
  if (price) price->color = greenColor;
}

bool WaitOpen::CanBuy(bool withArgument) {
  const StoreBasicInfo_PropertyBase* row = _roomBasic_proper;
  if (!row) return false;
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  // Only the two branches for a shortage fill this and go on to the tip; the other two return
  // directly.
  std::string shortOf;
  if (!save->CheckBuildingValue(row->ConstructionReq, false))
    shortOf = withArgument ? LanguageMgr::GetTranstion(2, 1, {row->ConstructionReq}) : LanguageMgr::GetTranstion(2, 1);
  else if (!save->CheckGold(row->BuildGoldCost, false))
    shortOf = LanguageMgr::GetTranstion(2, 2);
  else if (save->GetShopRoom_ID(id, -1)) {
    // Bought already (a second tap, or the tutorial's own call): nothing is paid twice.
    engine::Log::Error("房间已解锁：" + std::to_string(id));
    return false;
  } else
    return true;
  TipsMgr::Ins()->ShowUnlockRoomTips(static_cast<int32_t>(TipsType::buildComplete), row->MiniIcon,
                                     LanguageMgr::GetTranstion(row->StoreName), shortOf);
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  return false;
}

// Tests nothing itself and reads the row unchecked, so it may only follow a CanBuy that returned
// true. The cost is passed as a negative change: a price of 500 becomes -500.
void WaitOpen::Pay(bool buildingValueEffect) {
  const StoreBasicInfo_PropertyBase* row = _roomBasic_proper;
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  engine::Transform* button = OpenBtn ? OpenBtn->transform() : nullptr;
  save->SetBuildingValue(row->UnlockValue, button, buildingValueEffect);
  save->SetGold(-row->BuildGoldCost, false, -1);
  Area_Store_Mgr::Ins()->UnlockRoom(index);
}

void WaitOpen::UnloclRoom() {
  if (!CanBuy(true)) return;
  const SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
  // The camera move is optional; a room without a look anchor is still bought.
  if (anchors && index >= 0 && index < static_cast<int>(anchors->LookShopRoomPos.size()))
    if (engine::Transform* look = anchors->LookShopRoomPos[static_cast<size_t>(index)].get())
      CameraExcursion::Ins()->MoveCamera(look, static_cast<float>(kRoomLookZoom));
  Pay(true);
}

bool WaitOpen::UnloclRoom_Bool() {
  if (!CanBuy(false)) return false;
  Pay(false);
  return true;
}

}  // namespace Korvel
