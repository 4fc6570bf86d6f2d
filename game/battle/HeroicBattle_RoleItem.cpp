/*
 * Shows one owned hero as a list item and lets a tap change whether that hero is on the lineup.
 * OnInit fills the item from a save record; OnClick sends the hero's id to HeroicBattleMgr, has
 * the power and lineup displays updated, then runs OnInit again so the mark follows the manager's
 * new state.
 */
#include "game/battle/HeroicBattle_RoleItem.h"

#include <algorithm>

#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/format/CompositeFormat.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

void HeroicBattle_RoleItem::Start() {
  if (click_btn) click_btn->onClick.AddListener([this] { OnClick(); });
}

void HeroicBattle_RoleItem::OnInit(HeroicRoleSave* save) {
  roleSave = save;
  if (!save) return;
  // The table row, portrait and job icon are reloaded only when the hero id changes; level, frame
  // and mark are redone on each call.
  if (!role_proper || role_proper->HeroID != save->id) {
    role_proper = &StoreManager_DataGetter::GetDataByID(save->id);
    FunctionMerge::RoleCombat(icon_img.get(), CompositeFormat("roleCombat_{0}", {save->id}));
    if (job_img) job_img->SetSprite(role_proper->CombatType - 1);
  }
  if (lv_text) lv_text->text = CompositeFormat("LV.{0}", {save->Level});
  // Rarity 1 takes sprite 0. Rarity 0 would wrap to a huge index, which the bounds check below
  // rejects.
  const size_t rarity = static_cast<size_t>(role_proper->Rarity - 1);
  if (bg_img && rarity < bg_Sprite.size()) bg_img->sprite = bg_Sprite[rarity];
  bool onLineup = false;
  if (NetArray<int32_t>* lineup = HeroicBattleMgr::Ins()->myHeroicId())
    for (int i = 0; i < lineup->Length(); ++i) onLineup = onLineup || (*lineup)[static_cast<size_t>(i)] == save->id;
  if (choseUI_obj) choseUI_obj->SetActive(onLineup);
}

void HeroicBattle_RoleItem::OnClick() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (!roleSave) return;
  HeroicBattleMgr::Ins()->GoIntoBattlePos(roleSave->id, true, -1);
  if (auto* panel = FunctionMerge::GetUI<BattlePanel_PVP_Battle>()) panel->CheckCurHeroicConbatVlue();
  GlobalFunction::HeroLineupUpdate();
  OnInit();
}

}  // namespace Korvel
