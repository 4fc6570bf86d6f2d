/*
 * Shows and sells a room's fifth skill for gems. Opening keeps the room record it is handed;
 * SetSkillUi then picks the table row by that record's id and draws the owned or the unowned look.
 * The upgrade button runs UpdateRoomSkill, which needs that row, marks the skill in the record,
 * redraws the room screen and closes this one. Both the drawing and the purchase ask Owned for the
 * state.
 */
#include "game/screens/StoreRoomPanel_ArtifactWeapon.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/Artifact.h"

namespace Korvel {

using screenshow::SetText;

namespace {
// A bonus of 15 becomes a green +15%; the result is then itself an argument of the translated
// sentence.
constexpr const char* kBonus = "<color=#4FFF01>+{0}%</color>";
}

void StoreRoomPanel_ArtifactWeapon::Fields(StoreRoomPanel_ArtifactWeapon& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("close_btn", p.close_btn);
  io("title2_Text", p.title2_Text);
  io("desc_Text", p.desc_Text);
  io("skillDec1_Text", p.skillDec1_Text);
  io("skillDec2_Text", p.skillDec2_Text);
  io("up_text", p.up_text);
  io("upGold_text", p.upGold_text);
  io("max_Text", p.max_Text);
  io("skillIcon_img", p.skillIcon_img);
  io("upSkill_Nbtn", p.upSkill_Nbtn);
}

// Slot 4 is the fifth skill. No data, no room or a shorter skill list all read as not owned.
bool StoreRoomPanel_ArtifactWeapon::Owned() const {
  const ShopRoomSave* room = mPanelData ? mPanelData->roomSave : nullptr;
  return room && room->skillLv.size() > 4 && room->skillLv[4] > 0;
}

void StoreRoomPanel_ArtifactWeapon::OnInit() {
  for (engine::Button* b : {closeBg_btn.get(), close_btn.get()})
    if (b)
      b->onClick.AddListener([this] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
        ClosePanel();
      });
  SetText(title2_Text, LanguageMgr::GetTranstion(30, 5));
  SetText(max_Text, LanguageMgr::GetTranstion(30, 1));
  SetText(up_text, LanguageMgr::GetTranstion(1, 7));
  // The listener reads the record when clicked, so it follows whichever room the latest opening
  // passed in.
  if (upSkill_Nbtn) upSkill_Nbtn->AddListener([this] { UpdateRoomSkill(); });
}

void StoreRoomPanel_ArtifactWeapon::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Data of another type casts to null; drawing and purchase then both return early.
  mPanelData = std::dynamic_pointer_cast<StoreRoomPanel_ArtifactWeaponData>(data);
  MusicMgr::Ins()->PlayPanelMusic(MusicEffType::M_openUIPanel);
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
  SetSkillUi();
}

void StoreRoomPanel_ArtifactWeapon::SetSkillUi() {
  if (!mPanelData || !mPanelData->roomSave) return;
  // Kept in a member because the purchase takes its price from it and refuses to run while it is
  // null.
  skillLv_proper = &Artifact_DataGetter::GetDataByID(mPanelData->roomSave->id);
  const Artifact_PropertyBase& row = *skillLv_proper;
  SetText(skillDec1_Text, LanguageMgr::GetTranstion(30, 3, {CompositeFormat(kBonus, {row.SuccessRate})}));
  SetText(skillDec2_Text, LanguageMgr::GetTranstion(30, 4, {CompositeFormat(kBonus, {row.SellingPrice})}));
  SetText(desc_Text, LanguageMgr::GetTranstion(row.desc));
  if (!Owned()) {
    SetText(upGold_text, GlobalFunction::NumberExtension(int64_t{row.UpCostGems}));
    FunctionMerge::LoadSprite(skillIcon_img.get(), "ArtifactWeapon", row.icon + "_gray");
    if (upSkill_Nbtn) upSkill_Nbtn->CheckJewel(row.UpCostGems);
  } else {
    FunctionMerge::LoadSprite(skillIcon_img.get(), "ArtifactWeapon", row.icon);
    if (upSkill_Nbtn) upSkill_Nbtn->SetMaxLevSprite();
  }
}

void StoreRoomPanel_ArtifactWeapon::UpdateRoomSkill() {
  ShopRoomSave* room = mPanelData ? mPanelData->roomSave : nullptr;
  if (!room || !skillLv_proper) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The gem check comes last, so it is not reached for an owned skill or when slot 4 does not
  // exist.
  if (!Owned() && room->skillLv.size() > 4 && mgr.CheckJewel(skillLv_proper->UpCostGems, true)) {
    // Owned turns true here, before the redraws, and a further click only plays the click sound.
    room->skillLv[4] = 1;
    // Ids count from 1 and positions from 0, so room 3 stands at position 2.
    const int position = room->id - 1;
    if (Area_Store* store = Area_Store_Mgr::Ins()->RoomAt(position)) store->ShowSpectProb();
    if (auto* panel = FunctionMerge::GetUI<StoreRoomPanel>()) {
      panel->Refresh();
      panel->ShowRoomSkill();
      panel->UnlockSkill(4);
      if (engine::Image* icon = panel->skillIconList_img[4].get()) FunctionMerge::Spawn("UpGoods", icon->transform());
    }
    EffectSystemMgr::Ins()->UnlockSpectProb(position);
    FunctionMerge::PlayMusicEff(MusicEffType::M_upSoldierSkill);
    FunctionMerge::HideUI<StoreRoomPanel_ArtifactWeapon>();
    return;
  }
  if (!Owned() && mgr.GetJewel() < skillLv_proper->UpCostGems) TipsMgr::Ins()->OpenTips_JewelNotEnough();
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
}

// Removes the same button and index pair that OnShow registered for the back key.
void StoreRoomPanel_ArtifactWeapon::OnHide() { GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex); }

}  // namespace Korvel
