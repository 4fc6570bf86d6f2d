// The room screen's purchases besides the level: forge desks and forge time
// on the room tab, the three clerks on the clerk tab.
#include <fmt/format.h>

#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/extensions/MathExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/NumberFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/WaiterBase.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
// The price of the next desk, or none at the last desk; a desk count the
// price list does not reach is logged and counts as the last.
const BigInt* NextDeskPrice(const StoreBasicInfo_PropertyBase& basic, const ShopRoomSave& r) {
  // Tested before the list, so a room with all its desks returns null without an error in the log.
  if (r.forgeLv >= basic.MaxServiceDesks) return nullptr;
  if (r.forgeLv < 0 || static_cast<size_t>(r.forgeLv) >= basic.ForgeUnlockCost.size()) {
    engine::Log::Error(fmt::format("房间{}的锻造台价格缺少第{}项", r.id, r.forgeLv));
    return nullptr;
  }
  // The current desk count is the index of the next price: with 2 desks, entry 2 prices the third.
  // The pointer leads into the table row, so the caller does not own it.
  return &basic.ForgeUnlockCost[static_cast<size_t>(r.forgeLv)];
}

std::string Seconds(float t) { return NumberFormat::FormatFloat(t) + "s"; }

void Error() { FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error); }

// The three clerk arrays reach slot i.
bool HasClerkSlot(const ShopRoomSave& r, int i) {
  // The cast may wrap a negative i, but the sign is tested before n is used. The upper limit comes
  // from the record alone, so index 3 would pass if its arrays held four entries.
  const auto n = static_cast<size_t>(i);
  return i >= 0 && n < r.waiterLv.size() && n < r.waiterCd.size() && n < r.waiterUpGold.size();
}
}  // namespace

// The row is found by the room's position, counted from 0, not by its id; without panel data it is
// row 0.
const ForgeTime_PropertyBase& StoreRoomPanel::ForgeTimeRow() const {
  return ForgeTime_DataGetter::GetDataByIndex(mPanelData ? mPanelData->room_index : 0);
}

// For display only; the stored time stays as it is. A bonus of 20 turns 5 seconds into 5 * 0.8 =
// 4.
float StoreRoomPanel::ShownServiceTime(float t) {
  const float bonus = TechSkillManage::GetSkillBonusCount(TechSkillType::skill_3);
  return MathExtension::ConvertOneDecimal(t * (1 - bonus * 0.01f));
}

// Needs roomSave, roomBasic_Proper and roomTime_Proper to be set, as it reads all three without a
// test.
void StoreRoomPanel::ShowDeskAndTimeLines() {
  const ShopRoomSave& r = *roomSave;
  const StoreBasicInfo_PropertyBase& basic = *roomBasic_Proper;
  SetText(SitNum_Text, LanguageMgr::GetTranstion(3, 2) + fmt::format("\n<color=#7D5035>{}</color>", r.forgeLv));
  // The marks outlive a room, so all are hidden first; otherwise a room with 4 desks opened after
  // one with 6 would keep two marks too many.
  for (const auto& mark : sitIconList) SetShown(mark, false);
  for (int k = 0; k < basic.MaxServiceDesks; ++k) {
    // The list grows only when it is too short, and later rooms reuse the copies. A failed copy is
    // still pushed as null, which keeps entry k the mark of desk k.
    if (static_cast<size_t>(k) >= sitIconList.size()) {
      if (!sit_Nbtn) break;
      engine::GameObject* copy = engine::Instantiate(sit_Nbtn->gameObject(), sit_Nbtn->transform()->parent());
      sitIconList.push_back(copy ? copy->GetComponent<ComButton>() : nullptr);
    }
    ComButton* mark = sitIconList[static_cast<size_t>(k)].get();
    if (!mark) continue;
    // With 3 of 5 desks bought, marks 0 to 2 are normal and 3 and 4 grey.
    if (k < r.forgeLv) mark->SetNormal();
    else mark->SetGray();
  }
  if (const BigInt* price = NextDeskPrice(basic, r)) SetText(upSitGold_Text, GlobalFunction::NumberExtension(*price));
  const ForgeTime_PropertyBase& time = *roomTime_Proper;
  if (r.forgeTimeLv < time.MaxLevel) SetText(UpTimeGold_Text, GlobalFunction::NumberExtension(r.upForgeTimeGold));
  // The casts prevent integer division: level 15 of 60 fills 0.25. A top level of zero counts as
  // full and avoids dividing by it.
  const float fill = time.MaxLevel > 0 ? static_cast<float>(r.forgeTimeLv) / static_cast<float>(time.MaxLevel) : 1.0f;
  for (engine::Image* img : {timeFill_img.get(), timeFill2_img.get()})
    if (img) img->setFillAmount(fill);
  SetText(Time_Text, Seconds(r.curforgeTime));
}

void StoreRoomPanel::ShowDeskAndTimeButtons() {
  const ShopRoomSave& r = *roomSave;
  if (ComButton* b = UpSit_Nbtn.get()) {
    // Uses the same helper as AddForge, so the button and the purchase agree on when no desk is
    // left.
    if (const BigInt* price = NextDeskPrice(*roomBasic_Proper, r)) b->CheckGold(*price);
    else b->SetMaxLevSprite();
  }
  if (ComButton* b = UpTime_Nbtn.get()) {
    if (roomTime_Proper && r.forgeTimeLv < roomTime_Proper->MaxLevel) b->CheckGold(r.upForgeTimeGold);
    else b->SetMaxLevSprite();
  }
}

void StoreRoomPanel::AddForge() {
  if (!roomSave) return;
  TipsMgr& tips = *TipsMgr::Ins();
  // The task tip goes away on the click itself, even when the purchase then fails.
  if (QuestManage::taskTipsType == TaskType::UpRoomSit || QuestManage::taskTipsType == TaskType::UpRoomForg)
    tips.HideTaskTipsUi();
  const BigInt* next = NextDeskPrice(*roomBasic_Proper, *roomSave);
  if (!next) return;
  const BigInt price = *next;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.CheckGold(price, true)) {
    tips.OpenTips_GoldNotEnough(price);
    Error();
    return;
  }
  mgr.UpForge(RoomId(), -1);
  // Read after UpForge, so a new count of 3 gives index 2, the desk just bought.
  const int desk = roomSave->forgeLv - 1;
  if (AutoHide* eff = upFrogeEff_AutoHide.get()) {
    // If the mark is missing the effect still plays, just without being moved.
    if (desk >= 0 && static_cast<size_t>(desk) < sitIconList.size() && sitIconList[static_cast<size_t>(desk)])
      eff->transform()->setPosition(sitIconList[static_cast<size_t>(desk)]->position());
    eff->OnShow();
  }
  if (Weapon_UpEff) Weapon_UpEff->Play();
  const int index = mPanelData->room_index;
  if (Area_Store* area = Area_Store_Mgr::Ins()->RoomAt(index)) area->CreateWorker_forge(desk);
  FunctionMerge::PlayMusicEff(MusicEffType::M_upForger);
  mgr.SetBuildingValue(roomBasic_Proper->UnlockDeskValue, UpSit_Nbtn ? UpSit_Nbtn->transform() : nullptr, false);
  EffectSystemMgr::Ins()->UnlockRoomForge(index, *roomSave);
  ShowRoomLvPanel();
}

void StoreRoomPanel::UpdateTime() {
  if (!roomSave) return;
  TipsMgr& tips = *TipsMgr::Ins();
  if (QuestManage::taskTipsType == TaskType::UpRoomTime) tips.HideTaskTipsUi();
  const ForgeTime_PropertyBase& time = ForgeTimeRow();
  if (roomSave->forgeTimeLv >= time.MaxLevel) {
    Error();
    return;
  }
  const BigInt price = roomSave->upForgeTimeGold;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.CheckGold(price, true)) {
    tips.OpenTips_GoldNotEnough(price);
    Error();
    return;
  }
  // Taken before the upgrade, because the forgers are told the seconds saved and not the new time:
  // 10 down to 9.5 passes 0.5.
  const float oldTime = roomSave->curforgeTime;
  mgr.UpdateShopRoomTime(RoomId(), -1);
  const int index = mPanelData->room_index;
  if (Area_Store* area = Area_Store_Mgr::Ins()->RoomAt(index))
    for (const auto& forger : area->ForgeList)
      if (forger) forger->UpForgeTime(oldTime - roomSave->curforgeTime);
  ShowRoomLvPanel();
  FunctionMerge::PlayMusicEff(MusicEffType::M_upTime);
  // Splits the levels into six steps, each paying building value once. With a top level of 60 the
  // step is 10: reaching level 10 pays for i = 1 and raises addStarTimeLv to 1, so level 11 pays
  // nothing. Thresholds passed without payment are caught up in the same loop.
  const int step = time.MaxLevel / 6;
  for (int i = 1; i <= 6; ++i) {
    if (roomSave->forgeTimeLv >= i * step && i > roomSave->addStarTimeLv) {
      mgr.SetBuildingValue(roomBasic_Proper->QuarterUpValue, UpTime_Nbtn ? UpTime_Nbtn->transform() : nullptr, false);
      roomSave->addStarTimeLv += 1;
    }
  }
  if (AutoHide* dial = upTimeEff_AutoHide.get()) {
    // An effect still active from an earlier click is hidden first, then turned and shown anew.
    if (dial->gameObject()->activeSelf()) dial->OnHide();
    const float turn = time.MaxLevel > 0 ? static_cast<float>(roomSave->forgeTimeLv) / static_cast<float>(time.MaxLevel) : 1;
    // Level 15 of 60 is a quarter turn, so the angle is -90 degrees.
    dial->transform()->setLocalEulerAngles({0, 0, -turn * 360.0f});
    dial->OnShow();
  }
}

// A null entry stands for a missing row: the marker skips that clerk, ShowClerkSlot hides its
// button and AddWaiter refuses it.
void StoreRoomPanel::LoadWaiterRows() {
  for (int i = 0; i < 3; ++i) {
    const WaiterBase_PropertyBase& row = WaiterBase_DataGetter::GetDataBySameID(RoomId(), i);
    // The getter falls back to another room's row when this one is missing.
    waiter_Proper[static_cast<size_t>(i)] = row.ID == RoomId() ? &row : nullptr;
  }
}

// roomSave must be set. One clerk that can be hired now is enough, so the search ends at the
// first.
void StoreRoomPanel::ShowClerkMarker() {
  SetShown(waiterTips_obj, false);
  LoadWaiterRows();  // this room's rows, whichever tab was drawn before
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  for (int i = 0; i < 3; ++i) {
    const WaiterBase_PropertyBase* row = waiter_Proper[static_cast<size_t>(i)];
    if (!HasClerkSlot(*roomSave, i) || roomSave->waiterLv[static_cast<size_t>(i)] != 0 || !row) continue;
    // The gold check passes false here, where the purchases pass true, since drawing a marker buys
    // nothing.
    if (mgr.GetBuildingVlue(-1) >= row->unlockValue && mgr.CheckGold(row->unlockCost, false)) {
      SetShown(waiterTips_obj, true);
      return;
    }
  }
}

void StoreRoomPanel::ShowWaiterPanel() {
  if (!roomSave) return;
  SetShown(waiterTips_obj, false);
  // Must come before ShowWaiterText, which draws from the loaded rows and does not fetch them.
  LoadWaiterRows();
  ShowWaiterText();
  ShowHeroData();
}

void StoreRoomPanel::ShowWaiterText() {
  ShowTabs(false);
  for (int i = 0; i < 3; ++i) ShowClerkSlot(i);
}

void StoreRoomPanel::ShowClerkSlot(int i) {
  const auto n = static_cast<size_t>(i);
  ComButton* button = UpWaiter_Nbtn[n].get();
  const WaiterBase_PropertyBase* row = waiter_Proper[n];
  if (!HasClerkSlot(*roomSave, i) || !row) {
    engine::Log::Error(fmt::format("房间{}缺少店员{}的数据", RoomId(), i));
    if (button) button->gameObject()->SetActive(false);
    return;
  }
  const ShopRoomSave& r = *roomSave;
  const int level = r.waiterLv[n];
  SetText(UpWaiterGold_Text[n], GlobalFunction::NumberExtension(r.waiterUpGold[n]));
  const bool hired = level >= 1;
  // Only the third clerk depends on another: it stays closed until the second is hired. For the
  // first two this is true.
  const bool previousHired = i < 2 || (HasClerkSlot(r, 1) && r.waiterLv[1] >= 1);
  // The first clerk takes this branch even at level 0, so it is never drawn locked.
  if (i == 0 || hired) {
    SetText(UpWaiterAtk_Text[n], Seconds(ShownServiceTime(r.waiterCd[n])));
    SetShown(arrow_obj[n], true);
    SetText(witerLv_Text[n], fmt::format("Lv.{}", level));
    SetText(UpWaiterBtn_Text[n], LanguageMgr::GetTranstion(1, hired ? 4 : 7));
    SetShown(UpWaiterStar_obj[n], false);
    if (i > 0) {
      SetShown(UpWaiterLock_obj[n], false);
      if (ComSprite* bg = UpWaiterIconBG_Nimg[n].get()) bg->SetSprite(0);
      ImageExtension::SetSpriteNormal(UpWaiterIcon_img[n].get());
    }
    if (i == 2) SetShown(UpWaiter3LockIcon_obj, false);
    if (level < row->maxLv) {
      if (button) button->CheckGold(r.waiterUpGold[n]);
      // Both times pass through ShownServiceTime, so they compare like with like: 8 seconds with a
      // reduction of 0.5 and no bonus shows 8 and then 7.5.
      SetText(UpWaiterNextAtk_Text[n], Seconds(ShownServiceTime(r.waiterCd[n] - row->upReduceTime)));
    } else {
      if (button) button->SetMaxLevSprite();
      SetText(UpWaiterNextAtk_Text[n], "");
      SetShown(arrow_obj[n], false);
    }
    return;
  }
  // Not hired: the lock, the building value needed and the hiring price.
  SetText(witerLv_Text[n], "");
  SetText(UpWaiterBtn_Text[n], LanguageMgr::GetTranstion(1, 7));
  SetShown(UpWaiterLock_obj[n], true);
  const bool shortValue = PlayerDataMgr::Ins()->GetBuildingVlue(-1) < row->unlockValue;
  // The star hint waits for the previous clerk; until then the third slot shows its lock icon
  // instead.
  SetShown(UpWaiterStar_obj[n], shortValue && previousHired);
  SetText(UpWaiterStarNum_Text[n], GlobalFunction::NumberExtension(row->unlockValue));
  if (ComSprite* bg = UpWaiterIconBG_Nimg[n].get()) bg->SetSprite(1);
  ImageExtension::SetSpriteGray(UpWaiterIcon_img[n].get());
  if (button) button->CheckGold(row->unlockCost, row->unlockValue);
  if (i == 2) {
    // The screen is shared between rooms, so this sprite may remain from a room whose third clerk
    // was at the top level.
    if (button && button->m_MaxLevSprite) button->m_MaxLevSprite->SetActive(false);
    if (button) button->gameObject()->SetActive(previousHired);
    SetShown(UpWaiter3LockIcon_obj, !previousHired);
  }
}

void StoreRoomPanel::AddWaiter(int index) {
  if (!roomSave) return;
  TipsMgr& tips = *TipsMgr::Ins();
  if (QuestManage::taskTipsType == TaskType::UnlockWiter || QuestManage::taskTipsType == TaskType::UpWiter)
    tips.HideTaskTipsUi();
  // The test against 2 must precede the row lookup, because waiter_Proper has three entries
  // whatever the length of the record's arrays.
  if (!HasClerkSlot(*roomSave, index) || index > 2 || !waiter_Proper[static_cast<size_t>(index)]) {
    engine::Log::Error(fmt::format("房间{}没有店员{}", RoomId(), index));
    return;
  }
  const auto n = static_cast<size_t>(index);
  const WaiterBase_PropertyBase& row = *waiter_Proper[n];
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int roomIndex = mPanelData->room_index;
  Area_Store* area = Area_Store_Mgr::Ins()->RoomAt(roomIndex);
  // The level picks the path: from 1 up the click is an upgrade, below that a hiring. At the top
  // level it ends silently.
  if (roomSave->waiterLv[n] >= 1) {
    if (roomSave->waiterLv[n] >= row.maxLv) return;
    const BigInt price = roomSave->waiterUpGold[n];
    if (!mgr.CheckGold(price, true)) {
      tips.OpenTips_GoldNotEnough(price);
      Error();
      return;
    }
    // Kept from before UpWaiter so that the clerk in the room receives the difference.
    const float oldTime = roomSave->waiterCd[n];
    mgr.UpWaiter(RoomId(), index, -1);
    if (area && n < area->waiterList.size() && area->waiterList[n])
      area->waiterList[n]->UpWaiter(oldTime - roomSave->waiterCd[n]);
    FunctionMerge::PlayMusicEff(MusicEffType::M_upWaiter);
    ShowWaiterPanel();
    EffectSystemMgr::Ins()->UpStoreRoomWaiter(roomIndex, *roomSave, index);
    return;
  }
  // Hiring: the building value first, then the gold.
  if (mgr.GetBuildingVlue(-1) >= row.unlockValue && mgr.CheckGold(row.unlockCost, true)) {
    mgr.UnlockWaiter(RoomId(), index, -1);
    if (area) area->CreateWorker_Waiter(index, true);
    FunctionMerge::PlayMusicEff(MusicEffType::M_upWaiter);
    ShowWaiterPanel();
    EffectSystemMgr::Ins()->UnlockStoreRoomWaiter(roomIndex, *roomSave);
    return;
  }
  // The failed condition does not tell which half failed, so the value is tested again. When both
  // fall short, only the building value tip opens.
  if (mgr.GetBuildingVlue(-1) < row.unlockValue) tips.OpenTips_StarNotEnough(row.unlockValue);
  else tips.OpenTips_GoldNotEnough(row.unlockCost);
  Error();
}

}  // namespace Korvel
