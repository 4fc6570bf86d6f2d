#include "game/screens/HeroicRoleItem.h"

#include <fmt/format.h>

#include <memory>

#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

bool HeroicRoleItem::RoomExists(const StoreManager_PropertyBase& row) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  return (row.ShopID1 != 0 && mgr.GetShopRoom_ID(row.ShopID1, 1)) ||
         (row.ShopID2 != 0 && mgr.GetShopRoom_ID(row.ShopID2, 2));
}

void HeroicRoleItem::Awake() {
  if (wired_ || !click_btn) return;
  wired_ = true;
  click_btn->onClick.AddListener([this] { Click(); });
}

void HeroicRoleItem::OnInit(const StoreManager_PropertyBase& row) {
  Awake();
  role_proper = &row;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  roleSave = mgr.GetHeroicRoleSave(row.HeroID);
  SetShown(lockObj, !roleSave);
  SetShown(unlockObj, roleSave != nullptr);
  if (roleSave) {
    sortIndex = row.Rarity;
    SetText(lvText, fmt::format("Lv.{}", roleSave->Level));
    SetShown(lockBG_Obj, false);
    return;
  }
  if (RoomExists(row)) {
    sortIndex = row.Rarity + 3;
    SetShown(lockBG_Obj, false);
    return;
  }
  SetShown(lockBG_Obj, true);
  const bool oneChapter = mgr.data && mgr.data->chapterData.Count() == 1;
  sortIndex = row.Rarity + (oneChapter && row.ShopID1 == 0 && row.ShopID2 >= 1 ? 9 : 6);
}

void HeroicRoleItem::OnInit() {
  if (role_proper) OnInit(*role_proper);
}

void HeroicRoleItem::None() {
  Awake();
  role_proper = nullptr;
  roleSave = nullptr;
  sortIndex = 20;
  SetShown(lockObj, true);
  SetShown(unlockObj, false);
  SetShown(lockBG_Obj, true);
}

void HeroicRoleItem::Click() {
  if (!role_proper) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (roleSave)
    FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(role_proper->HeroID, this));
  else if (RoomExists(*role_proper))
    FunctionMerge::ShowUI<ManagerDataPanel>(std::make_shared<ManagerDataPanelData>(role_proper->HeroID, nullptr));
}

}  // namespace Korvel
