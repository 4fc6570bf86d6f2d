/*
 * Shows one manager as owned, obtainable or locked, and opens the manager's panel on a tap. OnInit
 * takes the saved record first, then the existence of the room, and each outcome sets its own
 * sortIndex, background and grey state. Click repeats the same two tests, so an entry shown locked
 * does not open the panel.
 */
#include "game/screens/HeroicRoleItem.h"

#include <fmt/format.h>

#include <memory>

#include "game/core/extensions/ImageExtension.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

// A room id of 0 means the manager has no room in that chapter and is skipped without a lookup.
bool HeroicRoleItem::RoomExists(const StoreManager_PropertyBase& row) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  return (row.ShopID1 != 0 && mgr.GetShopRoom_ID(row.ShopID1, 1)) ||
         (row.ShopID2 != 0 && mgr.GetShopRoom_ID(row.ShopID2, 2));
}

// Icon i covers star levels 3i + 1 to 3i + 3. At star level 4, icon 0 is full (3), icon 1 gets 4 -
// 3 = 1, and icon 2 is empty because 4 is below 7.
int HeroicRoleItem::StarSprite(int starLv, int i) {
  if (starLv < 3 * i + 1) return 0;
  if (starLv >= 3 * i + 3) return 3;
  return starLv - 3 * i;
}

void HeroicRoleItem::Awake() {
  // Both OnInit and None call this, so the flag keeps one tap from running Click several times.
  if (wired_ || !click_btn) return;
  wired_ = true;
  click_btn->onClick.AddListener([this] { Click(); });
}

void HeroicRoleItem::SetGrey(bool grey) {
  for (engine::Image* image : {icon.get(), job1Img.get()}) {
    if (!image) continue;
    if (grey)
      ImageExtension::SetSpriteGray(image);
    else
      ImageExtension::SetSpriteNormal(image);
  }
}

void HeroicRoleItem::SetRarityBg(int rarity) {
  // Rarity counts from 1, so rarity 1 takes sprite 0. A rarity outside the list keeps the present
  // background.
  if (Bg && rarity >= 1 && rarity <= static_cast<int>(Bg1_Sprite.size())) Bg->sprite = Bg1_Sprite[static_cast<size_t>(rarity - 1)];
}

void HeroicRoleItem::OnInit(const StoreManager_PropertyBase& row) {
  Awake();
  // Only the address is kept, so the row must outlive the entry's use of it: Click and the OnInit
  // without arguments read it later.
  role_proper = &row;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  roleSave = mgr.GetHeroicRoleSave(row.HeroID);
  // The room icon comes from chapter 1's room in every chapter; 0 falls back to the first row.
  if (job1Img) FunctionMerge::RoomIcon_(job1Img.get(), StoreBasicInfo_DataGetter::GetDataByID(row.ShopID1).MiniIcon);
  const std::string card = fmt::format("roleCard_{}", row.HeroID);
  if (icon && (!icon->sprite || icon->sprite->name() != card)) FunctionMerge::RoleCard(icon.get(), card);
  SetShown(lockObj, !roleSave);
  SetShown(unlockObj, roleSave != nullptr);
  // Both markers go off first, since the branches for a manager not owned return without touching
  // them.
  SetShown(up_obj, false);
  SetShown(tips_obj, false);
  for (size_t i = 0; i < starArr.size(); ++i)
    if (starArr[i]) starArr[i]->SetSprite(roleSave ? StarSprite(roleSave->starLv, static_cast<int>(i)) : 0);
  if (roleSave) {
    sortIndex = row.Rarity;
    SetText(lvText, fmt::format("Lv.{}", roleSave->Level));
    SetRarityBg(row.Rarity);
    SetGrey(false);
    SetShown(lockBG_Obj, false);
    SetShown(up_obj, ManagerDataPanel::LevelUpReady(*roleSave));
    bool tips = ManagerDataPanel::StarUpReady(*roleSave);
    // One ready item is enough: a ready star-up skips the loop, and the first ready skill ends it.
    for (int slot = 0; slot < 3 && !tips; ++slot) tips = ManagerDataPanel::SkillUpReady(*roleSave, slot);
    SetShown(tips_obj, tips);
    return;
  }
  if (RoomExists(row)) {
    sortIndex = row.Rarity + 3;
    SetRarityBg(row.Rarity);
    SetGrey(false);
    SetShown(lockBG_Obj, false);
    return;
  }
  SetGrey(true);
  SetShown(lockBG_Obj, true);
  const bool oneChapter = mgr.data && mgr.data->chapterData.Count() == 1;
  // For rarity 2 this gives 11 when the player has one chapter and the row names only ShopID2,
  // otherwise 8.
  sortIndex = row.Rarity + (oneChapter && row.ShopID1 == 0 && row.ShopID2 >= 1 ? 9 : 6);
}

void HeroicRoleItem::OnInit() {
  if (role_proper) OnInit(*role_proper);
}

void HeroicRoleItem::None() {
  Awake();
  // With no row, Click and the OnInit without arguments do nothing.
  role_proper = nullptr;
  roleSave = nullptr;
  sortIndex = 20;
  SetShown(up_obj, false);
  SetShown(tips_obj, false);
  for (const auto& star : starArr)
    if (star) star->SetSprite(0);
  SetShown(lockObj, true);
  SetShown(unlockObj, false);
  SetShown(lockBG_Obj, true);
}

void HeroicRoleItem::Click() {
  if (!role_proper) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  // An owned manager's panel also receives this entry; one that merely has its room gets null
  // instead. In the locked case only the click sound plays.
  if (roleSave)
    FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(role_proper->HeroID, this));
  else if (RoomExists(*role_proper))
    FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(role_proper->HeroID, nullptr));
}

}  // namespace Korvel
