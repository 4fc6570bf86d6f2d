// The room screen's frame: opening and closing, the tabs, the refresh, the
// tutorial hooks, and the room tab's level block with the room upgrade.
#include "game/screens/StoreRoomPanel.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/effects/AutoDespawn.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/StoreRoomPanel_Infor.h"
#include "game/screens/StoreRoomPanel_UnlockSkill.h"
#include "game/screens/UpNumbAnimat_obj.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/bot/WoodUI.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/Quest.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
// The top level; upgrades stop here, and the level bar is drawn full.
constexpr int kMaxRoomLevel = 100;

// Row n of the room's stage run: level div 10, but the last row at the top level.
const StageUp_PropertyBase& StageRow(int roomId, int level) {
  // Levels 0 to 9 use row 0 and 90 to 99 use row 9. Level 100 would give row 10, so it is held at
  // row 9.
  return StageUp_DataGetter::GetDataBySameID(roomId, level >= kMaxRoomLevel ? 9 : level / 10);
}

// Shows or hides an effect through its AutoHide holder and does nothing when the template has no
// holder.
void ShowEffect(AutoHide* holder, bool shown) {
  if (!holder) return;
  if (shown) holder->OnShow();
  else holder->OnHide();
}
}  // namespace

// True at levels 9, 19 and so on up to 99, where the next step is an advance into a new stage with
// its own price and perhaps a star requirement. Without a loaded room it is false.
bool StoreRoomPanel::AtTierEnd() const { return roomSave && roomSave->roomLevel % 10 == 9; }

// Sets the labels that do not depend on the room, connects the buttons and loads the effects under
// their holders. Anything that depends on the room waits for OnShow, since no record has been
// loaded yet.
void StoreRoomPanel::OnInit() {
  sitIconList.clear();
  if (sit_Nbtn) sitIconList.push_back(sit_Nbtn);
  waiter_Proper = {};
  SetText(UpTimeBtn_Text, LanguageMgr::GetTranstion(1, 4));
  SetText(UpSitBtn_Text, LanguageMgr::GetTranstion(1, 4));
  SetText(RoomAtkDec_Text, LanguageMgr::GetTranstion(1, 40));
  SetText(TimeName_Text, LanguageMgr::GetTranstion(3, 3));
  SetText(UpRoomBtn_Text, LanguageMgr::GetTranstion(1, 7));
  // The translation takes a waiter number counted from 1, so i + 1 passes 1, 2 and 3.
  for (int i = 0; i < 3; ++i) SetText(UpWaiterHead_Text[static_cast<size_t>(i)], LanguageMgr::GetTranstion(3, 4, {i + 1}));
  SetText(UpWaiter1Lv_Text, LanguageMgr::GetTranstion(3, 9));
  SetText(UpWaiter2_Text, LanguageMgr::GetTranstion(3, 9));
  SetText(UpWaiter3_Text, LanguageMgr::GetTranstion(3, 9));
  SetText(ChosePanel2Name_text, LanguageMgr::GetTranstion(3, 1));
  SetText(workerSkillDec_Text, LanguageMgr::GetTranstion(3, 11));
  SetText(workerSkillDecGray_Text, LanguageMgr::GetTranstion(3, 11));
  SetText(roleLock_Text, LanguageMgr::GetTranstion(3, 6));
  SetText(UpWaiter2Des_Text, LanguageMgr::GetTranstion(3, 10));
  SetText(UpWaiter3Des_Text, LanguageMgr::GetTranstion(3, 10));
  SetText(succRateDec_Text, LanguageMgr::GetTranstion(3, 12));

  if (closeBg_btn)
    closeBg_btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      FunctionMerge::HideUI<StoreRoomPanel>();
    });
  if (UpRoom_Nbtn) UpRoom_Nbtn->AddListener([this] { UpdateRoom(); });
  if (UpSit_Nbtn) UpSit_Nbtn->AddListener([this] { AddForge(); });
  if (UpTime_Nbtn) UpTime_Nbtn->AddListener([this] { UpdateTime(); });
  // Each listener captures its own copy of i, so button 0 calls AddWaiter(0) even after the loop
  // has ended.
  for (int i = 0; i < 3; ++i)
    if (ComButton* b = UpWaiter_Nbtn[static_cast<size_t>(i)].get()) b->AddListener([this, i] { AddWaiter(i); });
  if (ChosePanel1_Nbtn) ChosePanel1_Nbtn->AddListener([this] { ShowRoomLvPanel(); });
  if (ChosePanel2_Nbtn) ChosePanel2_Nbtn->AddListener([this] { ShowWaiterPanel(); });
  for (int i = 0; i < 5; ++i)
    if (engine::Button* b = Shill_btn[static_cast<size_t>(i)].get()) b->onClick.AddListener([this, i] { OpenSkill(i); });
  for (engine::Button* b : {roomInfo_btn.get(), LvIconBG_btn.get()})
    if (b)
      b->onClick.AddListener([this] {
        // roomSave is read at the click and not at registration, so the info screen gets the room
        // now loaded. The test covers a panel whose room failed to load.
        if (roomSave) FunctionMerge::ShowUI<StoreRoomPanel_Infor>(std::make_shared<StoreRoomPanel_InforData>(roomSave));
      });
  if (WorkerIcon_Btn) WorkerIcon_Btn->onClick.AddListener([this] { OpenManager(); });

  if (AutoHide* h = upTimeEff_AutoHide.get())
    FunctionMerge::LoadGameobj("upTime", h->transform(), {-0.1f, 43.1f, 0}, {1, 1, 1}, nullptr);
  if (AutoHide* h = upRoomLvEff_AutoHide.get())
    FunctionMerge::LoadGameobj("keji2", h->transform(), {0, 0, 0}, {1, 1, 1}, nullptr);
  if (AutoHide* h = upRoomIconEff_AutoHide.get())
    FunctionMerge::LoadGameobj("keji1", h->transform(), {0, 0, 0}, {50, 50, 50}, nullptr);
  if (AutoHide* h = upFrogeEff_AutoHide.get())
    FunctionMerge::LoadGameobj("Weapon_Up", h->transform(), {0, 0, 0}, {30, 30, 30}, [this](engine::GameObject* eff) {
      // The particle system is a child of the loaded effect, so it can only be picked up in the
      // load callback.
      Weapon_UpEff = eff->GetComponentInChildren<engine::ParticleSystem>();
    });
}

// Finds the save record, the basic row and the stage row for the panel's room. The three pointers
// are cleared first, so after a failure they are null and cannot point at the room shown before.
// Callers must test the result or roomSave before drawing.
bool StoreRoomPanel::LoadRoom() {
  roomSave = nullptr;
  roomBasic_Proper = nullptr;
  roomStage_Proper = nullptr;
  if (!mPanelData) return false;
  const int id = RoomId();
  roomSave = PlayerDataMgr::Ins()->GetShopRoom_ID(id, -1);
  if (!roomSave) {
    engine::Log::Error(fmt::format("房间界面：未拥有房间{}", id));
    return false;
  }
  roomBasic_Proper = &StoreBasicInfo_DataGetter::GetDataByIndex(mPanelData->room_index);
  roomStage_Proper = &StageRow(id, roomSave->roomLevel);
  return true;
}

void StoreRoomPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<StoreRoomPanelData>(data);
  downtime = 0;
  // A room the save lacks is logged and not drawn: nothing of another room's record is read.
  if (LoadRoom()) {
    // Must come before the tab is chosen, because a waiter task sets mPanelData->room to false and
    // so opens the waiter tab. It also reads roomSave, which is why it runs only after a
    // successful load.
    PointTaskTip();
    if (mPanelData->room) ShowRoomLvPanel();
    else ShowWaiterPanel();
    FrameRoom(true, 33);
  }

  MusicMgr::Ins()->PlayPanelMusic(MusicEffType::M_openUIPanel);
  FunctionMerge::HideUI<HomeScreenPanel>();
  // OnHide removes this entry with the same button and index, so the two calls have to stay
  // paired.
  GlobalFunction::SetReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  // This part also runs when the room failed to load, hence the null test.
  if (roomBasic_Proper) SetText(ChosePanel1Name_text, LanguageMgr::GetTranstion(roomBasic_Proper->StoreName));
  for (AutoHide* h : {upRoomLvEff_AutoHide.get(), upRoomIconEff_AutoHide.get(), upTimeEff_AutoHide.get(),
                      upFrogeEff_AutoHide.get()})
    ShowEffect(h, false);
}

void StoreRoomPanel::OnHide() {
  FunctionMerge::ShowUI<HomeScreenPanel>();
  TipsMgr::Ins()->HideTaskTipsUi();
  GlobalFunction::RemoveReturnKetEvent(closeBg_btn.get(), returnEventIndex);
  MusicMgr::Ins()->StopPanelMusic();
}

// Puts the task pointer on the button that the current task asks for. Room tasks count only when
// the quest names this room, while the waiter tasks also switch the panel to the waiter tab. A
// task type not handled here hides the pointer.
void StoreRoomPanel::PointTaskTip() {
  const TaskType type = QuestManage::taskTipsType;
  const TaskDataSave* task = PlayerDataMgr::Ins()->GetTaskData(-1);
  const Quest_PropertyBase* quest =
      task ? &Quest_DataGetter::GetDataBySameID(task->phase, QuestManage::taskIdIndex) : nullptr;
  // Gives -1 when there is no task or the quest lists too few ids, so the cases below need no
  // bounds checks of their own.
  auto objId = [&](size_t n) { return quest && quest->objID.size() > n ? quest->objID[n] : -1; };
  TipsMgr& tips = *TipsMgr::Ins();
  switch (type) {
    case TaskType::UpRoomLv:
    case TaskType::UpRoomTime:
    case TaskType::UpRoomSit: {
      if (objId(0) != RoomId()) return;
      ComButton* b = type == TaskType::UpRoomLv ? UpRoom_Nbtn.get()
                     : type == TaskType::UpRoomTime ? UpTime_Nbtn.get()
                                                    : UpSit_Nbtn.get();
      if (b) tips.SetTaskTipsUiPos(b);
      return;
    }
    case TaskType::UnlockWiter:
      mPanelData->room = false;
      for (size_t i = 0; i < 3; ++i)
        if (i < roomSave->waiterLv.size() && roomSave->waiterLv[i] < 1) {
          if (ComButton* b = UpWaiter_Nbtn[i].get()) tips.SetTaskTipsUiPos(b);
          break;
        }
      return;
    case TaskType::UpWiter: {
      mPanelData->room = false;
      const int n = objId(1);
      // The quest counts waiters from 1, so 2 selects UpWaiter_Nbtn[1]. Values outside 1 to 3,
      // including -1, are ignored.
      if (n >= 1 && n <= 3)
        if (ComButton* b = UpWaiter_Nbtn[static_cast<size_t>(n - 1)].get()) tips.SetTaskTipsUiPos(b);
      return;
    }
    default:
      tips.HideTaskTipsUi();
  }
}

void StoreRoomPanel::FrameRoom(bool roomTab, float zoom) {
  const SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
  if (!anchors || !mPanelData) return;
  const auto& list = roomTab ? anchors->LookShopRoomPos : anchors->LookShopRoomworkingArea;
  const size_t i = static_cast<size_t>(mPanelData->room_index);
  // A negative index becomes a huge size_t and fails this test too, so the camera stays where it
  // is.
  if (i < list.size()) CameraExcursion::Ins()->MoveCameOnPanel(list[i].get(), zoom);
}

void StoreRoomPanel::Refresh() {
  // Loads the room again before drawing, so the record and stage row match the save as it stands
  // now. The tab that was open stays open.
  if (!mPanelData || !LoadRoom()) return;
  if (mPanelData->room) {
    ShowRoomLvPanel();
    FrameRoom(true, 30);
  } else {
    ShowWaiterPanel();
    FrameRoom(false, -1);
  }
}

void StoreRoomPanel::Update() {
  downtime += engine::Time::deltaTime();
  // The buttons are checked on the first frame where more than a second has gathered, and then
  // counting starts again from zero. Gold can change while the panel is open, and this keeps the
  // upgrade button in step without a check on every frame.
  if (downtime <= 1) return;
  downtime = 0;
  if (roomSave && RoomUpPanel_obj && RoomUpPanel_obj->activeSelf()) ShowBtn_UpRoom();
}

void StoreRoomPanel::ShowTabs(bool roomTab) {
  ComButton* on = roomTab ? ChosePanel1_Nbtn.get() : ChosePanel2_Nbtn.get();
  ComButton* off = roomTab ? ChosePanel2_Nbtn.get() : ChosePanel1_Nbtn.get();
  // The open tab's button is gray and the other one normal, and the two name colors swap in the
  // same way.
  if (on) on->SetGray();
  if (off) off->SetNormal();
  SetShown(RoomUpPanel_obj, roomTab);
  SetShown(RoomWaiterPanel_obj, !roomTab);
  if (ChosePanel1Name_text) ChosePanel1Name_text->color = roomTab ? roomNameColor1 : roomNameColor2;
  if (ChosePanel2Name_text) ChosePanel2Name_text->color = roomTab ? roomNameColor2 : roomNameColor1;
}

void StoreRoomPanel::ShowRoomLvPanel() {
  if (!roomSave) return;
  // The forge-time row is chosen afresh on each draw, before the calls that redraw the tab.
  roomTime_Proper = &ForgeTimeRow();
  ShowUpRoomText();
  ShowBtn_UpRoom();
  ShowRoomSkill();
  ShowHeroData();
}

void StoreRoomPanel::ShowUpRoomText() {
  if (!roomSave) return;
  const ShopRoomSave& r = *roomSave;
  const StageUp_PropertyBase& stage = *roomStage_Proper;
  const int id = RoomId();
  // Hidden first and shown again only at a tier end that requires stars, so the star block does
  // not linger after an advance.
  SetShown(star_obj, false);
  ShowTabs(true);
  SetText(lv_Text, fmt::format("Lv.{}", r.roomLevel));
  // Shows two for each full ten levels: level 37 gives 6 and level 100 gives 20.
  SetText(lv2_Text, fmt::format("Lv.{}", 2 * (r.roomLevel / 10)));
  SetText(RoomLvName_Text, LanguageMgr::GetTranstion(stage.ShopStageID));
  const int rate = static_cast<int>(TechSkillManage::GetRoomForgetRote(id));
  // From 80 the rate is green, from 61 to 79 orange and below that red. The cast above drops any
  // fraction, so 79.9 counts as 79.
  const char* colour = rate >= 80 ? "#27A20D" : rate >= 61 ? "#FF9D03" : "#FA0718";
  SetText(successRate_num_text, fmt::format("<color={}>{}%</color>", colour, rate));
  SetText(RoomLvDec_Text, GlobalFunction::NumberExtension(TechSkillManage::GetShopRoomRevenue(id)));
  if (engine::Image* icon = LvIcon_img.get())
    if (!icon->sprite || icon->sprite->name() != stage.StageIcon) FunctionMerge::RoomStage_(icon, stage.StageIcon);
  ShowClerkMarker();

  engine::GameObject* powerGroup = AddPower_Text ? AddPower_Text->transform()->parent()->gameObject() : nullptr;
  if (r.roomLevel < kMaxRoomLevel) {
    SetShown(powerGroup, stage.PowerGainAdvance > 0);
    SetText(AddPower_Text, "+" + GlobalFunction::NumberExtension(stage.IncomeAdvance));
    SetText(UpRoomBtn_Text, LanguageMgr::GetTranstion(1, AtTierEnd() ? 6 : 4));
    // The bar shows progress within the tier: level 37 fills 0.7 and level 40 starts again at 0.
    if (LvFill_img) LvFill_img->setFillAmount(static_cast<float>(r.roomLevel % 10) / 10.0f);
    if (AtTierEnd()) {
      SetText(UpGold_Text, GlobalFunction::NumberExtension(stage.AdvancementCost));
      if (stage.PromotionValueReq > 0) {
        SetShown(star_obj, true);
        SetText(roomLvStar_Text, GlobalFunction::NumberExtension(stage.PromotionValueReq));
        const bool enough = PlayerDataMgr::Ins()->GetBuildingVlue(-1) >= stage.PromotionValueReq;
        SetShown(roomLvStarTips_obj, enough);
        if (roomLvStar_Text) roomLvStar_Text->color = enough ? GlobalFunction::color_green : GlobalFunction::color_red;
      }
    } else {
      SetText(UpGold_Text, GlobalFunction::NumberExtension(r.upRoomGold));
    }
  } else {
    if (LvFill_img) LvFill_img->setFillAmount(1);
    SetShown(powerGroup, false);
  }
  ShowDeskAndTimeLines();
}

void StoreRoomPanel::ShowBtn_UpRoom() {
  if (!roomSave) return;
  if (ComButton* b = UpRoom_Nbtn.get()) {
    const StageUp_PropertyBase& stage = *roomStage_Proper;
    // The top level is tested first because 100 % 10 is 0, so AtTierEnd is false there and the
    // button would otherwise be priced like an ordinary upgrade.
    if (roomSave->roomLevel >= kMaxRoomLevel) b->SetMaxLevSprite();
    else if (!AtTierEnd()) b->CheckGold(roomSave->upRoomGold);
    else if (stage.PromotionValueReq <= 0) b->CheckGold(stage.AdvancementCost);
    else b->CheckGold(stage.AdvancementCost, stage.PromotionValueReq);
  }
  ShowDeskAndTimeButtons();
}

// Raises the room by one step: it checks stars and gold, updates the save, then refreshes the
// scene and the panel. Returning before UpdateShopRoomLv leaves the level unchanged, so both
// shortage tests stay ahead of it.
void StoreRoomPanel::UpdateRoom() {
  if (!roomSave || roomSave->roomLevel >= kMaxRoomLevel) return;
  TipsMgr& tips = *TipsMgr::Ins();
  if (QuestManage::taskTipsType == TaskType::UpRoomLv) tips.HideTaskTipsUi();
  // Kept from before the upgrade so that the weapon refresh below runs only if the weapon level
  // really rose.
  const int oldWeapon = roomSave->weap_lv;
  const StageUp_PropertyBase& stage = *roomStage_Proper;
  const bool advance = AtTierEnd();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Stars are tested before CheckGold is called with true, so a star shortage ends the attempt
  // without reaching the gold step.
  if (advance && stage.PromotionValueReq > 0 && mgr.GetBuildingVlue(-1) < stage.PromotionValueReq) {
    tips.OpenTips_StarNotEnough(stage.PromotionValueReq);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  // Level 39 pays the stage's advancement cost, while level 37 pays the room's own upgrade price.
  const BigInt price = advance ? stage.AdvancementCost : roomSave->upRoomGold;
  if (!mgr.CheckGold(price, true)) {
    tips.OpenTips_GoldNotEnough(price);
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }

  if (advance) ShowEffect(upRoomIconEff_AutoHide.get(), true);
  if (ComButton* b = UpRoom_Nbtn.get()) {
    std::shared_ptr<engine::Sprite> icon = decIocn_Nimg ? decIocn_Nimg->sprite() : nullptr;
    FunctionMerge::Spawn("UpNumbAnimat_obj", b->position(), transform(), [&](engine::GameObject* obj) {
      if (auto* num = obj->GetComponent<UpNumbAnimat_obj>()) {
        if (advance) num->SetNum(icon, stage.PowerGainAdvance, 0.5f);
        else num->SetNum(icon, stage.PowerGainUpgrade, 0.5f);
      }
    });
  }
  const int id = RoomId();
  const int index = mPanelData->room_index;
  mgr.UpdateShopRoomLv(id, -1);
  EffectSystemMgr::Ins()->UpShopRoomEff(index, *roomSave);
  Area_Store* area = Area_Store_Mgr::Ins()->RoomAt(index);
  if (area && area->woodUI) area->woodUI->SetCurWoodNum(area);

  // Read after UpdateShopRoomLv, so this is the new level. Whether this step was an advance was
  // settled earlier in advance, since AtTierEnd would now answer for the new level.
  const int level = roomSave->roomLevel;
  const auto& unlockAt = roomBasic_Proper->PassiveSkillLv;
  for (size_t i = 0; i < unlockAt.size(); ++i) {
    if (unlockAt[i] != level) continue;
    // The skill must have a slot in the save and lie within the first four; anything else is
    // logged and unlocks nothing. The loop ends at the first matching level either way, so one
    // upgrade opens at most one skill screen.
    if (i < roomSave->skillLv.size() && i < 4) {
      roomSave->skillLv[i] = 1;
      mgr.CheckShopRoomSkill(*roomSave);
      FunctionMerge::ShowUI<StoreRoomPanel_UnlockSkill>(
          std::make_shared<StoreRoomPanel_UnlockSkillData>(id, static_cast<int>(i)));
    } else {
      engine::Log::Error(fmt::format("房间{}的技能{}超出范围", id, i));
    }
    if (ComButton* b = UpRoom_Nbtn.get()) b->Stop();
    break;
  }
  // Crossing a tier changes the stage row, and the redraw at the end reads prices and icon from
  // it, so it must be replaced first.
  roomStage_Proper = &StageRow(id, level);
  FunctionMerge::PlayMusicEff(MusicEffType::M_UpRoomLv);
  if (AutoHide* flash = upRoomLvEff_AutoHide.get()) {
    // Hiding before showing restarts the flash if it is still visible from the previous upgrade.
    flash->OnHide();
    // Each level is 30 units along the bar, so level 37 puts the flash at 210. A full tier has
    // remainder 0 and is placed at the end, 300, instead of at the start.
    const float x = level % 10 == 0 ? 300.0f : static_cast<float>(level % 10) * 30.0f;
    flash->transform()->setLocalPosition({x, 0, 0});
    flash->OnShow();
  }
  Area_Store_Mgr& rooms = *Area_Store_Mgr::Ins();
  if (roomSave->weap_lv > oldWeapon) rooms.UpdateWeaopLevel(index);
  if (level % 10 == 0) {
    rooms.UpdateRoomLevel(index);
    FunctionMerge::Spawn("AutoDespawn_Action", [index](engine::GameObject* timer) {
      if (auto* t = timer->GetComponent<AutoDespawn_Action>())
        t->SetAutoDespawn(1.3f, [index] { Area_Store_Mgr::Ins()->UpdateRoomModel(index); });
    });
  }
  ShowRoomLvPanel();
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
}

engine::GameObject* StoreRoomPanel::GetBtn_Guide(int slot) {
  // Turns a control reference into its game object and gives null for an unbound control, so
  // callers must accept null for known slots as well as unknown ones.
  auto obj = [](const auto& ref) -> engine::GameObject* { return ref ? ref->gameObject() : nullptr; };
  switch (slot) {
    case 0: return obj(UpRoom_Nbtn);
    case 1: return obj(UpSit_Nbtn);
    case 2: return obj(ChosePanel2_Nbtn);
    case 3: return obj(UpWaiter_Nbtn[0]);
    case 4: return obj(WorkerIcon_Btn);
    default: return nullptr;
  }
}

engine::Transform* StoreRoomPanel::GetTrans_Guide(int slot) {
  if (slot == 0) return guideClose_trans.get();
  // The icon is tested before its transform is taken; slot 0 returns its reference directly, which
  // may also be null.
  if (slot == 1) return WorkerIcon_img ? WorkerIcon_img->transform() : nullptr;
  return nullptr;
}

}  // namespace Korvel
