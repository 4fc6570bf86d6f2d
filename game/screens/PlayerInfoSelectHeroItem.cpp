/*
 * Draws one head icon and answers a tap on it. The id's range decides its kind: below 100 a
 * manager, from 100 to 999 a soldier, from 1000 an icon that needs no ownership. FlashItem looks
 * up the matching sheet row and keeps it; OnClick uses that row to explain a locked icon, or
 * passes an available one to the screen. The id must therefore be set, and FlashItem run, before
 * taps can be explained.
 */
#include "game/screens/PlayerInfoSelectHeroItem.h"

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"

namespace Korvel {

namespace {

// Without a save or profile the result is -1, which matches no icon with an id of 0 or more.
int32_t WornIcon() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && save->playerInfoData ? save->playerInfoData->playerIconID : -1;
}

void Show(engine::GameObject* g, bool shown) {
  if (g) g->SetActive(shown);
}
}  // namespace

const TacticalDossier_PropertyBase* DossierByHeadIcon(int32_t iconID) {
  for (const TacticalDossier_PropertyBase& row : TacticalDossier_DataGetter::GetArray())
    if (row.HeadIcon == iconID) return &row;
  return nullptr;
}

void PlayerInfoSelectHeroItem::Awake() {
  if (engine::Button* b = SelectBtn.get()) b->onClick.AddListener([this] { OnClick(); });
}

void PlayerInfoSelectHeroItem::FlashItem() {
  HideOutLine();
  FunctionMerge::LoadHeroIcon(HeroIconImg.get(), 100, iconID);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The worn icon needs no sheet row: Locked is false for it, so OnClick never asks for its unlock
  // conditions.
  if (iconID == WornIcon()) {
    Show(BlackMaskObj.get(), false);
    Show(CurrSelectOutLineObj.get(), true);
    return;
  }
  if (iconID < 100) {
    Show(BlackMaskObj.get(), !mgr.GetAllHeroicRoleSave().ContainsKey(iconID));
    for (const StoreManager_PropertyBase& row : StoreManager_DataGetter::GetArray())
      if (row.HeroID == iconID) {
        heroExcleData_proper = row;
        // The frame number follows the rarity with an offset of 2, so rarity 1 takes frame 3.
        // Soldiers and the icons from 1000 up have fixed frames.
        FunctionMerge::CellType(CellImg.get(), 116, row.Rarity + 2);
        break;
      }
  } else if (iconID < 1000) {
    const TacticalDossier_PropertyBase* row = DossierByHeadIcon(iconID);
    if (row) {
      tacticalDossier_proper = *row;
      curclickSoldierID = row->ID;
    } else {
      // Drops the row of an earlier id, so a locked tap cannot show another soldier's name and
      // conditions.
      tacticalDossier_proper.reset();
      curclickSoldierID = -1;
      engine::Log::Info("BUG");
    }
    Show(BlackMaskObj.get(), !mgr.GetAllSodilerSave().ContainsKey(curclickSoldierID));
    FunctionMerge::CellType(CellImg.get(), 116, 2);
  } else {
    Show(BlackMaskObj.get(), false);
    FunctionMerge::CellType(CellImg.get(), 116, 1);
  }
}

// Asks the save at the time of the tap instead of reading the mask, so an icon gained since the
// last FlashItem already counts as owned.
bool PlayerInfoSelectHeroItem::Locked() const {
  if (iconID == WornIcon() || iconID >= 1000) return false;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // The soldier's id is the icon's minus 100 here; the content keeps every
  // head icon at its dossier id + 100, so this agrees with the grid's mask.
  return iconID < 100 ? mgr.GetHeroicRoleSave(iconID) == nullptr : mgr.GetSodilerSave(iconID - 100) == nullptr;
}

void PlayerInfoSelectHeroItem::OnClick() {
  // The screen is looked up on the first tap and kept for later ones; with no such parent the tap
  // does nothing.
  if (!panel) panel = GetComponentInParent<PlayerProfileAndSettingsPanel>();
  PlayerProfileAndSettingsPanel* screen = panel.get();
  if (!screen) return;
  if (Locked()) {
    // Stands in when no row was found, giving the tips empty lists. It has to live as long as the
    // two references below, which may be bound to it.
    const std::vector<int> none;
    const std::vector<int>& cond = iconID < 100 ? (heroExcleData_proper ? heroExcleData_proper->UnlockCond : none)
                                                : (tacticalDossier_proper ? tacticalDossier_proper->UnlockCond : none);
    const std::vector<int>& name = iconID < 100 ? (heroExcleData_proper ? heroExcleData_proper->HeroName : none)
                                                : (tacticalDossier_proper ? tacticalDossier_proper->HeroName : none);
    screen->SetTips(iconID, cond, name, transform()->position());
    return;
  }
  Show(CurrSelectOutLineObj.get(), true);
  screen->OnHeroItemClick(iconID);
}

void PlayerInfoSelectHeroItem::HideOutLine() { Show(CurrSelectOutLineObj.get(), false); }

}  // namespace Korvel
