// The room screen's manager slot and skill strip, and the screens they open.
#include <fmt/format.h>

#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/StoreRoomPanel_ArtifactWeapon.h"
#include "game/screens/StoreSkillPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/SoldierSkill.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/skillTier4Level1.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
// The manager of the room in the current chapter: chapters 1 and 2 only.
const StoreManager_PropertyBase* RoomManagerRow(int roomId) {
  // The chapter picks the column matched against roomId: ShopID1 in chapter 1, ShopID2 in chapter
  // 2. Any other chapter yields null, which callers must expect.
  const int chapter = PlayerDataMgr::Ins()->ChapterOf(-1);
  if (chapter != 1 && chapter != 2) return nullptr;
  // The row is taken by reference because its address is returned; a copy in the loop variable
  // would leave the pointer dangling. The first match wins.
  for (const auto& row : StoreManager_DataGetter::GetArray())
    if ((chapter == 1 ? row.ShopID1 : row.ShopID2) == roomId) return &row;
  return nullptr;
}

// A skillLv list shorter than the strip reads as level 0, so with three entries stored, slots 3
// and 4 count as not learnt.
int SkillLevel(const ShopRoomSave& r, size_t i) { return i < r.skillLv.size() ? r.skillLv[i] : 0; }

// False for a missing image as well as for one that already carries the named sprite, so a true
// result also clears the pointer for the load that follows.
bool NeedsIcon(const engine::Image* image, const std::string& name) {
  return image && (!image->sprite || image->sprite->name() != name);
}
}  // namespace

// The cast drops the fraction: a roomSkillValue of 25 with a ShopSkillCoef of 1.5 gives 37.5,
// shown as 37.
int StoreRoomPanel::ShopBonus(const HeroicRoleSave& role) {
  const auto& row = StoreManagerLevel_DataGetter::GetDataBySameID(role.id, role.starLv);
  return static_cast<int>(role.roomSkillValue * row.ShopSkillCoef);
}

// Ends in one of three states: slot hidden, grey card with a lock, or live portrait with level and
// bonus. It also sets heroic_proper, which OpenManager reads later.
void StoreRoomPanel::ShowHeroData() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.CheckGuideRate(GuideStep::unlockShopManager)) {
    SetShown(Worker_obj, false);
    return;
  }
  heroic_proper = RoomManagerRow(RoomId());
  if (!heroic_proper) {
    // No manager runs this room: the slot shows nobody's, not the last room's.
    roleSave = nullptr;
    SetShown(Worker_obj, false);
    return;
  }
  SetShown(Worker_obj, true);
  const int heroId = heroic_proper->HeroID;
  roleSave = mgr.GetHeroicRoleSave(heroId);
  const std::string card = fmt::format("roleCard_{}", heroId);
  if (NeedsIcon(WorkerIcon_img.get(), card)) FunctionMerge::RoleCard(WorkerIcon_img.get(), card);
  engine::GameObject* portrait = skeletonGraphic ? skeletonGraphic->gameObject() : nullptr;
  // Without a save there is no own bonus to show, so the grey text previews the one worked out
  // from GetMaxRoleSave, and the star level 0 row stands in.
  if (!roleSave) {
    heroicLv_proper = &StoreManagerLevel_DataGetter::GetDataBySameID(heroId, 0);
    SetShown(roleLock_obj, true);
    SetShown(WorkerIcon_img, true);
    ImageExtension::SetSpriteGray(WorkerIcon_img.get());
    SetShown(portrait, false);
    SetText(workerSkillNumGray_Text, fmt::format("+{}%", ShopBonus(FunctionMerge::GetMaxRoleSave(heroId))));
    return;
  }
  SetText(workerSkillNum_Text, fmt::format("+{}%", ShopBonus(*roleSave)));
  SetText(workerLV_Text, fmt::format("Lv.{}", roleSave->Level));
  SetShown(roleLock_obj, false);
  SetShown(WorkerIcon_img, false);
  SetShown(portrait, true);
  // curSpineId remembers whose skeleton is loaded, so a refresh for the same hero neither reloads
  // it nor restarts the Idle loop.
  if (curSpineId != heroId && skeletonGraphic) {
    skeletonGraphic->LoadSkeletonData(heroic_proper->SpineName, heroic_proper->SpineName);
    skeletonGraphic->PlayAnimation("Idle", true);
    curSpineId = heroId;
  }
  if (engine::Transform* frame = spine_rect.get()) {
    // Hero 1 gets 0.45, heroes 2 and 3 get 0.4, heroes 4 to 8 get 0.33. For other ids 0 means
    // "leave the frame alone", as applying it would shrink the portrait to nothing.
    const float scale = heroId == 1 ? 0.45f : heroId <= 3 && heroId >= 2 ? 0.4f : heroId >= 4 && heroId <= 8 ? 0.33f : 0;
    if (scale > 0) frame->setLocalScale({scale, scale, scale});
  }
}

// Slots 0 to 3 take their rows from the room's own skill table; slot 4 comes from SoldierSkill
// through the room's ActiveSkillID, so roomBasic_Proper must be set before this runs.
void StoreRoomPanel::ShowRoomSkill() {
  if (!roomSave) return;
  const ShopRoomSave& r = *roomSave;
  for (size_t i = 0; i < 4; ++i) {
    const auto& row = skillTier4Level1_DataGetter::GetDataBySameID(RoomId(), static_cast<int>(i));
    engine::Image* icon = skillIconList_img[i].get();
    if (NeedsIcon(icon, row.Icon)) FunctionMerge::RoomSkill176x176_(icon, row.Icon);
    // Level 0 shows the lock, level 1 neither object, level 2 the level-two background.
    SetShown(skillLockList_obj[i], SkillLevel(r, i) < 1);
    SetShown(SkillLv2Bg_obj[i], SkillLevel(r, i) == 2);
  }
  const auto& weapon = SoldierSkill_DataGetter::GetDataByID(roomBasic_Proper->ActiveSkillID);
  if (engine::Image* icon = skillIconList_img[4].get()) {
    if (NeedsIcon(icon, weapon.Icon)) FunctionMerge::HeroRoomSkill_(icon, weapon.Icon);
    // Both branches are needed: the same image serves every refresh, so an icon greyed earlier
    // would stay grey after the skill is learnt.
    if (SkillLevel(r, 4) <= 0) ImageExtension::SetSpriteGray(icon);
    else ImageExtension::SetSpriteNormal(icon);
  }
  SetShown(Shill5Lock_obj, SkillLevel(r, 4) == 0);
  SetShown(Shill5Lock2_obj, SkillLevel(r, 4) == 0);
}

// Accepts all five slots, unlike GetSkillBtn, which stops at the four passive ones.
void StoreRoomPanel::UnlockSkill(int index) {
  if (index < 0 || index >= 5) return;
  engine::Image* icon = skillIconList_img[static_cast<size_t>(index)].get();
  if (icon) FunctionMerge::LoadGameobj("UpGoods", icon->transform()->parent(), {0, 0, 0}, {1, 1, 1}, nullptr);
}

// Gives the unlock screen the point its icon flies to. Null, for a bad index or an unset button,
// makes that screen close without a flight.
engine::Transform* StoreRoomPanel::GetSkillBtn(int index) {
  if (index < 0 || index >= 4) return nullptr;
  engine::Button* b = Shill_btn[static_cast<size_t>(index)].get();
  return b ? b->transform() : nullptr;
}

// Slot 4 opens its screen at any level. The others need level 1 or more; an unlearnt one only
// clicks. A negative index turns into a huge one in the cast, reads as level 0 and ends there too.
void StoreRoomPanel::OpenSkill(int i) {
  if (!roomSave) return;
  if (i == 4) {
    FunctionMerge::ShowUI<StoreRoomPanel_ArtifactWeapon>(std::make_shared<StoreRoomPanel_ArtifactWeaponData>(roomSave));
    return;
  }
  if (SkillLevel(*roomSave, static_cast<size_t>(i)) <= 0) {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    return;
  }
  FunctionMerge::ShowUI<StoreSkillPanel>(std::make_shared<StoreSkillPanelData>(RoomId(), i));
}

// The click sounds even when no manager runs the room; only the panel depends on heroic_proper.
void StoreRoomPanel::OpenManager() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (heroic_proper)
    FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(heroic_proper->HeroID, nullptr));
}

}  // namespace Korvel
