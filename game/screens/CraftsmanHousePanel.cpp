/*
 * Shows one craftsman house and lets the player raise its level and hire its timberjacks. A
 * refresh runs SetUIText, which reloads the saved record and picks the table rows for the present
 * level, and then SetUIButton, which depends on those pointers. Both purchase handlers call
 * SetUIText again before they test a price, so they act on the current record and not on what was
 * last drawn. After changing the save they refresh the panel first and only then read the new
 * level or count to place their effects.
 */
#include "game/screens/CraftsmanHousePanel.h"

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/WarehouseSave.h"
#include "game/screens/CraftsmanHouseDetailsPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/storage/Warehouse.h"
#include "game/tables/sheets/ShowHandymanUI.h"

namespace Korvel {

namespace {
// Hides the effect before showing it, so that one still on display from the previous press begins
// again. A missing effect is skipped.
void Restart(AutoHide* eff) {
  if (!eff) return;
  eff->OnHide();
  eff->OnShow();
}
std::string PerMinute(float v) { return CompositeFormat("{0}/{1}", {v, LanguageMgr::GetTranstion(1, 2)}); }
}  // namespace

void CraftsmanHousePanel::Fields(CraftsmanHousePanel& p, engine::FieldIO& io) {
  io("WaiterTabList", p.WaiterTabList);
  io("upRoomLvEff_AutoHide", p.upRoomLvEff_AutoHide);
  io("unlockWorker_AutoHide", p.unlockWorker_AutoHide);
  io("advRoomLvEff_AutoHide", p.advRoomLvEff_AutoHide);
  io("closeBg_btn", p.closeBg_btn);
  io("headName_Text", p.headName_Text);
  io("collectionEff_Text", p.collectionEff_Text);
  io("CollectWoodEff_Text", p.CollectWoodEff_Text);
  io("RoomLvName_Text", p.RoomLvName_Text);
  io("curCollecEffWood_Text", p.curCollecEffWood_Text);
  io("UpRoom_Nbtn", p.UpRoom_Nbtn);
  io("UpRoomBtn_Text", p.UpRoomBtn_Text);
  io("UpGold_Text", p.UpGold_Text);
  io("LvIcon_nimg", p.LvIcon_nimg);
  io("CurLv_Text", p.CurLv_Text);
  io("LvFill_img", p.LvFill_img);
  io("AddPower_Text", p.AddPower_Text);
  io("star_obj", p.star_obj);
  io("roomLvStar_Text", p.roomLvStar_Text);
  io("roomInfo_btn", p.roomInfo_btn);
  io("WaiterIconHeadName_Text", p.WaiterIconHeadName_Text);
  io("unlockNum_Text", p.unlockNum_Text);
  io("UpWaiter_Nbtn", p.UpWaiter_Nbtn);
  io("UpWaiterbtn_Text", p.UpWaiterbtn_Text);
  io("UpWaiterGold_Text", p.UpWaiterGold_Text);
  io("UpWaiterStar_obj", p.UpWaiterStar_obj);
  io("UpWaiterStar_Text", p.UpWaiterStar_Text);
}

void CraftsmanHousePanel::OnInit() {
  LanguageMgr::SetTranstion(headName_Text.get(), 62, 1);
  LanguageMgr::SetTranstion(collectionEff_Text.get(), 62, 2);
  LanguageMgr::SetTranstion(WaiterIconHeadName_Text.get(), 62, 4);
  LanguageMgr::SetTranstion(UpWaiterbtn_Text.get(), 1, 7);
  if (closeBg_btn)
    closeBg_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      ClosePanel();
    });
  // The names cross here: the room button runs UpWaiterLevel, which raises the house, while the
  // waiter button runs UnlockWaiter, which hires a timberjack.
  if (UpRoom_Nbtn) UpRoom_Nbtn->AddListener([this] { UpWaiterLevel(); });
  if (UpWaiter_Nbtn) UpWaiter_Nbtn->AddListener([this] { UnlockWaiter(); });
  if (roomInfo_btn)
    roomInfo_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      // The index is read at the click, because the panel can be shown for another house after
      // this listener was added.
      FunctionMerge::ShowUI<CraftsmanHouseDetailsPanel>(std::make_shared<CraftsmanHouseDetailsPanelData>(roomIndex()));
    });
}

void CraftsmanHousePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Data of another type, or none, leaves the previous house selected; before any data has
  // arrived, roomIndex() gives 0. This has to precede the refresh, which loads the record by that
  // index.
  if (auto d = std::dynamic_pointer_cast<CraftsmanHousePanelData>(data)) mPanelData = d;
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  RefreshPanelData();
  // Effects left active by an earlier showing are switched off, so they appear only after a
  // purchase.
  for (AutoHide* eff : {upRoomLvEff_AutoHide.get(), unlockWorker_AutoHide.get(), advRoomLvEff_AutoHide.get()})
    if (eff) eff->gameObject()->SetActive(false);
  if (Warehouse* house = WarehouseMgr::Ins()->At(roomIndex()); house && house->warehousePath)
    if (engine::Transform* wait = house->warehousePath->waitopen_Pos.get())
      CameraExcursion::Ins()->MoveCameOnPanel(wait, kCameraZoom);
  // The home screen gives way while this panel is open; OnHide brings it back, so the two calls
  // must stay paired.
  FunctionMerge::HideUI<HomeScreenPanel>();
  TipsMgr& tips = *TipsMgr::Ins();
  // A running lumberjack task moves the task pointer onto the button that fulfils it: hiring or
  // raising the house. The matching handler hides the pointer again.
  if (QuestManage::taskTipsType == TaskType::UnlockLumberjack && UpWaiter_Nbtn)
    tips.SetTaskTipsUiPos(UpWaiter_Nbtn->image());
  else if (QuestManage::taskTipsType == TaskType::UpLumberjack && UpRoom_Nbtn)
    tips.SetTaskTipsUiPos(UpRoom_Nbtn->image());
  refresh = true;
}

void CraftsmanHousePanel::OnHide() {
  GlobalFunction::RemoveReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  FunctionMerge::ShowUI<HomeScreenPanel>();
}

// A failed load leaves roomSave null, which is what NextHire, SetUIButton and the purchase
// handlers test before going on. The table pointers may still be set from an earlier load, so they
// alone do not prove that a record is present.
bool CraftsmanHousePanel::LoadSave() {
  roomSave = PlayerDataMgr::Ins()->GetWarehousSave(roomIndex(), -1);
  if (!roomSave) engine::Log::Error(CompositeFormat("工匠之家存档不存在: {0}", {roomIndex()}));
  return roomSave != nullptr;
}

// The number already hired is the index of the next entry: with Num at 2, entry 2, the third
// price, is offered. On false the output arguments are left untouched.
bool CraftsmanHousePanel::NextHire(BigInt& gold, int32_t& star) const {
  if (!roomSave || !handymanAtt_Proper) return false;
  const HandymanAtt_PropertyBase& att = *handymanAtt_Proper;
  int32_t n = roomSave->Num;
  // A negative count is logged and treated as zero; cast to size_t as it is, it would become a
  // huge index and read as the hiring limit.
  if (n < 0) {
    engine::Log::Error(CompositeFormat("工匠之家樵夫数量超出范围: {0}", {n}));
    n = 0;
  }
  const size_t i = static_cast<size_t>(n);
  if (i >= att.addWorkerLv.size()) return false;
  if (i >= att.addWorkerStar.size()) {
    engine::Log::Error(CompositeFormat("工匠之家樵夫建筑值缺少第 {0} 项", {n}));
    return false;
  }
  gold = att.addWorkerLv[i];
  star = att.addWorkerStar[i];
  return true;
}

void CraftsmanHousePanel::SetUIText() {
  if (!LoadSave()) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const WarehouseSave& save = *roomSave;
  const int32_t house = roomIndex();
  const int32_t level = save.level;
  // Houses count from 0 but the table's ids from 1, and a stage spans ten levels: house 0 at level
  // 23 looks up id 1, stage 2.
  handymanUP_Proper = &HandymanUP_DataGetter::GetDataBySameID(house + 1, level / 10);
  handymanAtt_Proper = &HandymanAtt_DataGetter::GetDataByIndex(house);
  const HandymanUP_PropertyBase& stage = *handymanUP_Proper;
  const HandymanAtt_PropertyBase& att = *handymanAtt_Proper;
  if (RoomLvName_Text) RoomLvName_Text->text = LanguageMgr::GetTranstion(stage.name);
  // Rows count from 0, so level 1 reads row 0. The value is the rate of one timberjack; the total
  // below multiplies it by the number hired, so 1.5 with 3 hired gives 4.5.
  const float v = ShowHandymanUI_DataGetter::GetDataByIndex(level - 1).value;
  if (curCollecEffWood_Text) curCollecEffWood_Text->text = PerMinute(v);
  if (CollectWoodEff_Text)
    CollectWoodEff_Text->text = PerMinute(FunctionMerge::CorrectFloat(v * static_cast<float>(save.Num), 2));
  if (unlockNum_Text) unlockNum_Text->text = LanguageMgr::GetTranstion(62, 5) + CompositeFormat("{0}", {save.Num});
  if (CurLv_Text) CurLv_Text->text = CompositeFormat("Lv.{0}", {level});
  // At the level limit the icon index steps back by one, because dividing by ten has already moved
  // on to a further stage. With a MaxLv of 50, level 50 gives 5 - 1 = 4, the same sprite as level
  // 49.
  if (LvIcon_nimg) LvIcon_nimg->SetSprite(level / 10 - (level >= att.MaxLv ? 1 : 0));
  // The bar shows progress within the stage: level 37 fills 0.7. The limit branch below overrides
  // this, since a limit of 50 would otherwise give an empty bar.
  if (LvFill_img) LvFill_img->setFillAmount(static_cast<float>(level % 10) / 10.0f);
  // The star line and the gain line are reset before the branches, as an earlier refresh may have
  // left them in the other state.
  if (star_obj) star_obj->SetActive(false);
  Controls::ShowParent(AddPower_Text.get(), true);
  if (level < att.MaxLv) {
    const HandymanUP_PropertyBase& next = HandymanUP_DataGetter::GetDataBySameID(house + 1, level / 10 + 1);
    if (AddPower_Text) AddPower_Text->text = CompositeFormat("+{0}", {next.Capacity});
    // A level ending in 9 is the last of its stage, so going from 19 to 20 is an advance and costs
    // the stage's ProteCost; other steps cost the record's upConst. SetUIButton and UpWaiterLevel
    // make the same split, and all three must agree or the price shown would differ from the one
    // charged.
    if (level % 10 == 9) {
      LanguageMgr::SetTranstion(UpRoomBtn_Text.get(), 1, 6);
      if (UpGold_Text) UpGold_Text->text = GlobalFunction::NumberExtension(stage.ProteCost);
      if (stage.ProteNeedStar > 0 && !mgr.CheckBuildingValue(stage.ProteNeedStar, false)) {
        if (star_obj) star_obj->SetActive(true);
        if (roomLvStar_Text) roomLvStar_Text->text = CompositeFormat("{0}", {stage.ProteNeedStar});
      }
    } else {
      LanguageMgr::SetTranstion(UpRoomBtn_Text.get(), 1, 4);
      if (UpGold_Text) UpGold_Text->text = GlobalFunction::NumberExtension(save.upConst);
    }
  } else {
    if (LvFill_img) LvFill_img->setFillAmount(1);
    Controls::ShowParent(AddPower_Text.get(), false);
  }
  BigInt gold;
  int32_t star = 0;
  // Relies on handymanAtt_Proper having been set above. The star requirement is displayed only
  // while the building value falls short of it.
  if (NextHire(gold, star)) {
    if (UpWaiter_Nbtn) UpWaiter_Nbtn->CheckGold(gold, star);
    if (UpWaiterGold_Text) UpWaiterGold_Text->text = GlobalFunction::NumberExtension(gold);
    if (star > 0) {
      if (UpWaiterStar_Text) UpWaiterStar_Text->text = CompositeFormat("{0}", {star});
      if (UpWaiterStar_obj) UpWaiterStar_obj->SetActive(!mgr.CheckBuildingValue(star, false));
    } else if (UpWaiterStar_obj) {
      UpWaiterStar_obj->SetActive(false);
    }
  } else {
    if (UpWaiterStar_obj) UpWaiterStar_obj->SetActive(false);
    if (UpWaiter_Nbtn) UpWaiter_Nbtn->SetMaxLevSprite();
  }
  // Tabs fill from the front: with Num at 2, tabs 0 and 1 show as hired and the rest as free.
  for (size_t i = 0; i < WaiterTabList.size(); ++i)
    if (ComSprite* tab = WaiterTabList[i].get()) tab->SetSprite(static_cast<int32_t>(i) < save.Num ? 1 : 0);
}

void CraftsmanHousePanel::SetUIButton() {
  // Runs after SetUIText, which supplies the record and both table rows; if any is missing, the
  // button keeps its former look.
  if (!roomSave || !handymanAtt_Proper || !handymanUP_Proper || !UpRoom_Nbtn) return;
  const int32_t level = roomSave->level;
  if (level >= handymanAtt_Proper->MaxLv) UpRoom_Nbtn->SetMaxLevSprite();
  else if (level % 10 != 9) UpRoom_Nbtn->CheckGold(roomSave->upConst);
  else UpRoom_Nbtn->CheckGold(handymanUP_Proper->ProteCost);
}

void CraftsmanHousePanel::UpWaiterLevel() {
  TipsMgr& tips = *TipsMgr::Ins();
  if (QuestManage::taskTipsType == TaskType::UpLumberjack) tips.HideTaskTipsUi();
  // Reloads the record and the stage row, so the level and price tested below are current.
  SetUIText();
  if (!roomSave || !handymanAtt_Proper || !handymanUP_Proper) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int32_t level = roomSave->level;
  if (level >= handymanAtt_Proper->MaxLv) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  if (level % 10 != 9) {
    const BigInt price = roomSave->upConst;
    if (!mgr.CheckGold(price, true)) {
      tips.OpenTips_GoldNotEnough(price);
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
      return;
    }
    mgr.WarehousUp(roomIndex(), -1);
    RefreshPanelData();
    if (AutoHide* eff = upRoomLvEff_AutoHide.get()) {
      // The level is read after the refresh, so the flash lands on the step just reached: at level
      // 14 it sits at 4 * 35.8 = 143.2.
      eff->transform()->setLocalPosition({static_cast<float>(roomSave->level % 10) * kFlashStep, 0, 0});
      Restart(eff);
    }
    FunctionMerge::PlayMusicEff(MusicEffType::M_UpRoomLv);
    return;
  }
  // An advance: the building value is tested, never spent; its shortfall
  // alone is told by the star line only.
  const HandymanUP_PropertyBase& stage = *handymanUP_Proper;
  // Tested before the gold, so a shortfall of building value ends the call before CheckGold runs.
  if (!mgr.CheckBuildingValue(stage.ProteNeedStar, false)) return;
  const BigInt price = stage.ProteCost;
  if (!mgr.CheckGold(price, true)) {
    tips.OpenTips_GoldNotEnough(price);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  FunctionMerge::PlayMusicEff(MusicEffType::M_UpRoomLv);
  mgr.WarehousUp(roomIndex(), -1);
  RefreshPanelData();
  Restart(advRoomLvEff_AutoHide.get());
}

void CraftsmanHousePanel::UnlockWaiter() {
  // Refreshes the record and the table row that NextHire reads; at the hiring limit, or without a
  // record, the press does nothing more.
  SetUIText();
  BigInt gold;
  int32_t star = 0;
  if (!NextHire(gold, star)) return;
  TipsMgr& tips = *TipsMgr::Ins();
  if (QuestManage::taskTipsType == TaskType::UnlockLumberjack) tips.HideTaskTipsUi();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.CheckBuildingValue(star, false)) return;  // the star line tells it
  if (!mgr.CheckGold(gold, true)) {
    tips.OpenTips_GoldNotEnough(gold);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  FunctionMerge::PlayMusicEff(MusicEffType::M_unlockSoilder);
  const int32_t house = roomIndex();
  mgr.UnlockWarehouseWaiter(house, -1);
  RefreshPanelData();
  // Num now counts the new timberjack, so its index in the house and among the tabs is one less: a
  // third hire is index 2.
  const int32_t hired = roomSave->Num;
  if (Warehouse* w = WarehouseMgr::Ins()->At(house)) {
    w->CreaterWoreker(hired - 1);
    // The worker is created first, since the spawn effect takes its position from the last entry
    // of the list.
    if (!w->ai_lumberjack_List.empty())
      if (AIWaiter_Timberjack* last = w->ai_lumberjack_List.back().get())
        FunctionMerge::Spawn("UpForge", last->transform()->position());
  }
  EffectSystemMgr::Ins()->UnlockWareHouseWoreker(house);
  if (AutoHide* eff = unlockWorker_AutoHide.get()) {
    const int32_t tab = hired - 1;
    // The hired count can exceed the tabs in the template; the effect then plays where it last
    // stood.
    if (tab >= 0 && tab < static_cast<int32_t>(WaiterTabList.size()) && WaiterTabList[static_cast<size_t>(tab)])
      eff->transform()->setPosition(WaiterTabList[static_cast<size_t>(tab)]->transform()->position());
    Restart(eff);
  }
}

}  // namespace Korvel
