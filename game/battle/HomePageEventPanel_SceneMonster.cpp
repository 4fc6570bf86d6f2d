/*
 * Presents a scene monster's offer and carries out the player's choice. OnInit wires the buttons
 * once, while OnShow takes the tapped monster from the panel data and fills in the texts, icons
 * and reward slots. From there the battle button passes a copy of the monster to the battle
 * screen, and the other button leads to ImmediatelyRemove, directly or through an ad. Monster() is
 * the common source for all of these and may be null, so each path checks it.
 */
#include "game/battle/HomePageEventPanel_SceneMonster.h"

#include "engine/templates/FieldIO.h"
#include "engine/util/Random.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/TopDataPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

using Controls::Say;

// Ties each widget member to its name in the stored layout; a renamed string no longer matches
// layouts that use the old one.
void HomePageEventPanel_SceneMonster::Fields(HomePageEventPanel_SceneMonster& p, engine::FieldIO& io) {
  io("closeBG_btn", p.closeBG_btn);
  io("Name_text", p.Name_text);
  io("Close_btn", p.Close_btn);
  io("EventBg_obj", p.EventBg_obj);
  io("MonsterIcon_img", p.MonsterIcon_img);
  io("MonsterDesc_Text", p.MonsterDesc_Text);
  io("myAvatar_img", p.myAvatar_img);
  io("myCombatTower_Text", p.myCombatTower_Text);
  io("monsterCombatTower_Text", p.monsterCombatTower_Text);
  io("Requirement_Text", p.Requirement_Text);
  io("Award1_obj", p.Award1_obj);
  io("Award1Icon_img", p.Award1Icon_img);
  io("Award1Num_Text", p.Award1Num_Text);
  io("Award2_obj", p.Award2_obj);
  io("Award2Icon_img", p.Award2Icon_img);
  io("Award2Num_Text", p.Award2Num_Text);
  io("Award3_obj", p.Award3_obj);
  io("Award3Icon_img", p.Award3Icon_img);
  io("Award3Num_Text", p.Award3Num_Text);
  io("AwardBuff_obj", p.AwardBuff_obj);
  io("AwardBuffDesc_Text", p.AwardBuffDesc_Text);
  io("ImmediatelyRemove_btn", p.ImmediatelyRemove_btn);
  io("adIcon_obj", p.adIcon_obj);
  io("laterBtn_Text", p.laterBtn_Text);
  io("BeginBattle_btn", p.BeginBattle_btn);
  io("BeginBattle_Text", p.BeginBattle_Text);
}

void HomePageEventPanel_SceneMonster::OnInit() {
  LanguageMgr::SetTranstion(Name_text.get(), 66, 1);
  LanguageMgr::SetTranstion(Requirement_Text.get(), 66, 4);
  LanguageMgr::SetTranstion(laterBtn_Text.get(), 66, 6);
  LanguageMgr::SetTranstion(BeginBattle_Text.get(), 66, 7);
  for (engine::Button* close : {closeBG_btn.get(), Close_btn.get()})
    if (close)
      close->onClick.AddListener([this] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
        ClosePanel();
      });
  if (BeginBattle_btn)
    BeginBattle_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      // The monster is fetched before the panel closes, so the battle does not depend on what
      // closing does to the panel data. With no monster the tap just closes the panel.
      SceneMonster* monster = Monster();
      ClosePanel();
      if (!monster) return;
      FunctionMerge::ShowUI<BattlePanel_PVP_Battle>(std::make_shared<BattlePanel_PVP_BattleData>(*monster));
      FunctionMerge::HideUI<TopDataPanel>();
    });
  if (ImmediatelyRemove_btn)
    ImmediatelyRemove_btn->onClick.AddListener([this] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      // With the ad-free pass the hunt runs inside the tap. Otherwise it runs from the ad's
      // callback, and ImmediatelyRemove looks the monster up at that moment, not at the tap.
      if (PlayerDataMgr::Ins()->GetFreeAds()) {
        ImmediatelyRemove();
        return;
      }
      AdsManager::Ins()->RequestAd([this] { ImmediatelyRemove(); }, nullptr, AdPlacement::ad_SceneMonster);
    });
}

void HomePageEventPanel_SceneMonster::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Data of another type, or null, leaves the previous mPanelData in place, so the panel then
  // shows the earlier monster again.
  if (auto d = std::dynamic_pointer_cast<HomePageEventPanel_SceneMonsterData>(data)) mPanelData = d;
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  // Registered before the monster check, so it happens on each show; OnHide removes it with the
  // same button and index.
  GlobalFunction::SetReturnKetEvent(closeBG_btn.get(), returnEventIndex);
  PlayerDataMgr& save = *PlayerDataMgr::Ins();
  Controls::Show(adIcon_obj.get(), !save.GetFreeAds());
  const SceneMonster* monster = Monster();
  if (!monster) return;
  _monster_Property = monster->monster_proper;
  // The upper bound is excluded: the draw gives 9, 10 or 11, one of three description texts that
  // take the monster's name.
  const int desc = engine::Random::Global().IntHalfOpen(9, 12);
  Say(MonsterDesc_Text.get(), LanguageMgr::GetTranstion(66, desc, {LanguageMgr::GetTranstion(_monster_Property.name)}));
  // Two entries are needed, the first shown as it is and the second as a percentage: {30, 50}
  // fills the text with 30 and "+50%". A shorter array leaves the text untouched.
  const IntArray& buff = monster->sceneMonsterGroup_Proper.RewrtBuffProb;
  if (buff.size() >= 2)
    Say(AwardBuffDesc_Text.get(),
        LanguageMgr::GetTranstion(66, 8, {buff[0], CompositeFormat("<color=#7BFF11>+{0}%</color>", {buff[1]})}));
  if (const SceneMonster_Data* record = monster->sceneMonster_Data)
    Say(monsterCombatTower_Text.get(), GlobalFunction::NumberExtension(BigInt(record->combatTower)));
  Say(myCombatTower_Text.get(), GlobalFunction::NumberExtension(BigInt(save.GetTotalFightPower())));
  if (engine::Image* avatar = myAvatar_img.get(); avatar && save.data->playerInfoData)
    FunctionMerge::LoadHeroIcon(avatar, 120, save.data->playerInfoData->playerIconID);
  if (engine::Image* icon = MonsterIcon_img.get())
    FunctionMerge::LoadSprite(icon, "5v5monsterIcon", monster->sceneMonsterGroup_Proper.icon);
  SetAward();
}

void HomePageEventPanel_SceneMonster::OnHide() { GlobalFunction::RemoveReturnKetEvent(closeBG_btn.get(), returnEventIndex); }

// Shows the amounts for a single win, without the QuickHunt5v5 factor. A missing monster or record
// counts as no rewards and hides all three slots.
void HomePageEventPanel_SceneMonster::SetAward() {
  const SceneMonster* monster = Monster();
  const SceneMonster_Data* record = monster ? monster->sceneMonster_Data : nullptr;
  const int m = record ? record->awardList.Length() : 0;
  struct Slot {
    engine::GameObject* obj;
    engine::Image* icon;
    engine::Text* num;
  } slots[] = {{Award1_obj.get(), Award1Icon_img.get(), Award1Num_Text.get()},
               {Award2_obj.get(), Award2Icon_img.get(), Award2Num_Text.get()},
               {Award3_obj.get(), Award3Icon_img.get(), Award3Num_Text.get()}};
  for (int i = 0; i < 3; ++i) {
    // With two rewards, slots 0 and 1 show and slot 2 is hidden. Hiding matters because the panel
    // may still show a previous monster's slots.
    Controls::Show(slots[i].obj, m > i);
    if (m <= i) continue;
    // The icon of the monster's own reward, which its amount belongs to.
    const auto at = static_cast<size_t>(i);
    if (slots[i].icon) FunctionMerge::LoadCurrentIcon(slots[i].icon, record->awardList[at]);
    // The amounts are a separate list that may be shorter than the rewards; a reward without an
    // amount reads "0".
    Say(slots[i].num, at < record->RewardNum.size() ? GlobalFunction::NumberExtension(record->RewardNum[at]) : "0");
  }
}

void HomePageEventPanel_SceneMonster::ImmediatelyRemove() {
  SceneMonster* shown = Monster();
  if (!shown || !shown->sceneMonster_Data) return;
  // A copy: the removal below takes the runtime record with it.
  const SceneMonster monster = *shown;
  const int32_t times = Const_DataGetter::Data().QuickHunt5v5;
  // The copy above duplicates the pointer, not the record behind it, so the rewards have to be
  // paid before MonsterDeath runs.
  const SceneMonster_Data& record = *monster.sceneMonster_Data;
  // Stops at the shorter list, so a reward without an amount pays nothing. With times at 3, an
  // amount of 500 pays 1500.
  for (size_t i = 0; i < record.awardList.size() && i < record.RewardNum.size(); ++i)
    PlayerDataMgr::Ins()->SetResNum(record.awardList[i], record.RewardNum[i] * BigInt(times), true);
  ClosePanel();
  // Passes one less than the reward factor: with times at 3, this call gets 2.
  Scene5v5Mgr::Ins()->AddRewrtBuff(monster.sceneMonsterGroup_Proper, times - 1);
  Scene5v5Mgr::Ins()->MonsterDeath(monster);
}

}  // namespace Korvel
