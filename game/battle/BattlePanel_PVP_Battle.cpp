/*
 * Runs the hero battle screen through its phases: readiness with the lineup, a fading splash, the
 * running fight and the result overlay. Fight checks that a start is possible and sets the alpha
 * countdown, Update runs it down, and StartBattle then hands over to HeroicBattleMgr. The kind of
 * battle lives outside the panel, in a runtime extension that the record constructors write and
 * Kind() reads. A won result raises victoryUnclaimed, and each path that pays clears that flag
 * before paying, so one victory is paid once. OnHide undoes the camera, screen, music and time
 * scale changes made while the panel was up.
 */
#include "game/battle/BattlePanel_PVP_Battle.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/HeroicBattleSkill_Item.h"
#include "game/battle/HeroicBattle_RoleItem.h"
#include "game/battle/HeroicPosUI.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/camera/CarmerMgr.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/BGMusic.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

namespace {
// The storage behind battleType(); the kind reads as B_PVP until a record sets another.
struct ShownBattle {
  BattleType type = BattleType::B_PVP;
};

using Controls::Say;

void Click() { FunctionMerge::PlayMusicEff(MusicEffType::M_Click); }
void Tip(int section, int index) { TipsMgr::Ins()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(section, index)); }
void SetText(engine::Text* text, int section, int index) { Say(text, LanguageMgr::GetTranstion(section, index)); }

// A list entry i, copying the template under its parent when the list is short.
template <class T>
T* Entry(std::vector<engine::Ref<T>>& list, size_t i) {
  // The front entry is the template, so a list that is empty or has a null front cannot grow and
  // the caller gets null. With one entry and i = 2, two copies are added and list[2] is returned.
  // Entries stay in the list between uses, so callers set their active state again each time.
  while (list.size() <= i && !list.empty() && list.front()) {
    engine::GameObject* copy = engine::Instantiate(list.front()->gameObject(), list.front()->transform()->parent());
    list.push_back(copy->GetComponent<T>());
  }
  return i < list.size() ? list[i].get() : nullptr;
}

NetArray<int32_t>* Lineup() { return HeroicBattleMgr::Ins()->myHeroicId(); }
BattleCommonData* Common() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->battleComData.get() : nullptr;
}
// Without a save the step counts as 1, the normal speed button state.
int32_t SavedStep() {
  const BattleCommonData* c = Common();
  return c ? c->speedx2 : 1;
}
// Steps 2 and 3 pick entries 1 and 2 of timeScale; any other saved value, such as 0 or 7, falls
// back to entry 0, so a bad save cannot index outside the table.
float ScaleOfStep(int32_t step) {
  return HeroicBattleMgr::timeScale[step == 3 ? 2 : step == 2 ? 1 : 0];
}
}  // namespace

// Returned by reference so that the same call serves to read the kind and to set it.
BattleType& BattlePanel_PVP_BattleData::battleType() { return engine::Runtime::Get().Extension<ShownBattle>().type; }

void VictoryAward_Item::OnInit_prob(int32_t id, const BigInt& num) {
  // BattleVictory_5v5 hides the whole award list before refilling it, so a reused entry has to
  // switch itself on again.
  gameObject()->SetActive(true);
  FunctionMerge::RewardIcon(icon_img.get(), ResMoney_DataGetter::GetDataByID(id).MaxIcon);
  Say(num_text.get(), GlobalFunction::NumberExtension(num));
}

void BattlePanel_PVP_Battle::OnInit() {
  // Each list starts with its template as entry 0, which Entry needs before it can make copies.
  heroicBattle_RoleList = {heroicBattle_RoleItem};
  victoryAward_ItemList = {victoryAward_Item};
  Skill_ItemList = {Skill_Item};
  SetText(FaillReturn_Text.get(), 69, 3);
  SetText(oneclickChose_Text.get(), 34, 1);
  SetText(fight_Text.get(), 34, 2);
  SetText(VictoryRewardX2_text.get(), 1, 52);
  SetText(upRoleLv_Text.get(), 34, 7);
  SetText(advRole_Text.get(), 34, 8);
  SetText(returnTittle_Text.get(), 66, 12);
  SetText(returnDesc_Text.get(), 66, 13);
  SetText(return1_Text.get(), 66, 14);
  SetText(return2_Text.get(), 66, 15);
  auto on = [](engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
  };
  // k is captured by value, so each button keeps its own filter number; 0 shows every class and 1
  // to 3 show one class.
  for (int k = 0; k < 4; ++k)
    on(Chose_btn[static_cast<size_t>(k)].get(), [this, k] {
      Click();
      RostRoleItem(k);
    });
  on(onclickChose_btn.get(), [this] { OneClickChoseHeroic(); });
  on(fight_btn.get(), [this] { Fight(); });
  on(Close_btn.get(), [this] { CloseBattle(); });
  on(DoubleSpeedIcon_btn.get(), [this] { ChangeSpeed(); });
  on(lockDoubleSpeed_btn.get(), [] {
    Click();
    Tip(2, 13);
  });
  on(jumpBattle_btn.get(), [this] { JumpBattle(); });
  if (autoBattle_nbtn) autoBattle_nbtn->AddListener([this] { ToggleAutoBattle(); });
  on(returnBattle_btn.get(), [this] { PauseBattle(); });
  on(return1_btn.get(), [this] { ReturnBattle(); });
  on(return2_btn.get(), [this] { ContinueBattle(); });
  on(OverReturn_btn.get(), [this] { Claim(1); });
  on(VictoryRewardX2_btn.get(), [this] {
    if (!isWin) return;
    // The multiple is read when the ad answers, not at the click. The plain claim may have been
    // taken by then, which Claim checks through victoryUnclaimed.
    AdsManager::Ins()->RequestAd([this] { Claim(Const_DataGetter::Data().Reward5v5); }, nullptr,
                                 AdPlacement::ad_RoomBossVictory);
  });
}

void BattlePanel_PVP_Battle::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Showing the panel without a battle record keeps the record of the previous show.
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_BattleData>(data)) mPanelData = d;
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  mgr->OnInit(Kind());
  // The saved choice is copied to the manager's flag here; ToggleAutoBattle later changes both
  // together.
  if (const BattleCommonData* c = Common()) HeroicBattleMgr::autoPlaySkill() = c->autoBattle;
  Controls::Show(RoomBossTitle_obj.get(), true);
  Controls::Show(returnPanel_obj.get(), false);
  // Ids of 0 or less mark empty places (the one-click lineup stores -1), and the index in the
  // lineup is the position on the field.
  if (NetArray<int32_t>* lineup = Lineup())
    for (int32_t slot = 0; slot < HeroicBattleMgr::kSlots && slot < lineup->Length(); ++slot)
      if ((*lineup)[static_cast<size_t>(slot)] > 0) mgr->GoIntoBattlePos((*lineup)[static_cast<size_t>(slot)], false, slot);
  Controls::Show(lockDoubleSpeed_btn.get(), false);
  if (PlayerData* save = PlayerDataMgr::Ins()->data.get(); save && save->playerInfoData)
    FunctionMerge::LoadHeroIcon(myIcon_img.get(), 76, save->playerInfoData->playerIconID);
  switch (Kind()) {
    case BattleType::B_RoomBoss: engine::Log::Info("待处理"); break;
    case BattleType::B_Monster5v5:
      // A record without its monster (made by kind alone) has no side to build.
      if (mPanelData && mPanelData->sceneMonster.sceneMonster_Data) mgr->SetEmenyBattle_monster5V5(mPanelData->sceneMonster);
      if (EnemyIcon_nimg) EnemyIcon_nimg->SetSprite(0);
      if (autoBattle_nbtn) {
        const BattleCommonData* c = Common();
        if (c && c->autoBattle) autoBattle_nbtn->SetYellowBtn();
        else autoBattle_nbtn->SetNormal();
      }
      break;
    case BattleType::B_PVP:
      // The id list and its power rows run in parallel, one row per id, as BuildArenaEnemyRows
      // fills them.
      if (mPanelData) mgr->SetEmenyBattle(mPanelData->pvpEnemyIDList, mPanelData->pvpEnemyIDList_ArenaProper);
      FunctionMerge::HideUI<BattlePanel_PVP_Main>();
      if (mPanelData) FunctionMerge::LoadHeroIcon(EnemyIcon_nimg ? EnemyIcon_nimg->image() : nullptr, 76, mPanelData->robotData.iconID);
      break;
  }
  CheckCurHeroicConbatVlue();
  CheckEnemyMonsterVlue();
  CheckEnemyHeroicConbatVlue();
  // Set while the panel is up and cleared in OnHide, which also brings back the two screens hidden
  // below.
  HeroicBattleMgr::openBattlePanel() = true;
  FunctionMerge::HideUI<TopDataPanel>();
  FunctionMerge::HideUI<HomeScreenPanel>();
  // The town camera gives way to the battle camera; OnHide swaps them back, so a change to one
  // place needs the same change in the other.
  if (engine::Camera* town = CarmerMgr::Ins()->MainCamera()) town->gameObject()->SetActive(false);
  if (mgr->_camera) mgr->_camera->gameObject()->SetActive(true);
  ShowReadinessPanel();
  transform()->SetAsLastSibling();
  MusicMgr::Ins()->PlayMusicBG(Kind() == BattleType::B_PVP ? MusicEffType::M_ArenaBattle : MusicEffType::M_BeginBattle);
}

// Entered both from OnShow and from ReturnBattle, so it has to reset whatever a splash or a fight
// left behind, not just show the panel.
void BattlePanel_PVP_Battle::ShowReadinessPanel() {
  Controls::Show(ReadinessPanel_obj.get(), true);
  Controls::Show(BeginBattle_obj.get(), false);
  Controls::Show(InBattle_obj.get(), false);
  Controls::Show(Victory_obj.get(), false);
  // A negative countdown makes Update return at once, so no splash left over from before can start
  // a fight.
  alpha = -1;
  // ReturnBattle is reached from the pause, where the scale is 0; without this line the readiness
  // phase would open with time stopped.
  engine::Time::setTimeScale(1);
  for (auto& item : heroicBattle_RoleList)
    if (item) item->gameObject()->SetActive(false);
  // Besides indexing the entries, i ends as the number of saved heroes, which sizes the background
  // below: 5 heroes give a height of 220, 6 give 330.
  size_t i = 0;
  PlayerDataMgr::Ins()->GetAllHeroicRoleSave().ForEach([&](const int32_t&, Box<HeroicRoleSave>& save) {
    if (HeroicBattle_RoleItem* item = Entry(heroicBattle_RoleList, i++)) {
      item->OnInit(save.get());
      item->gameObject()->SetActive(true);
    }
  });
  if (roleItemBg_Rect) roleItemBg_Rect->setSizeDelta({roleItemBg_Rect->sizeDelta().x, i < 6 ? 220.0f : 330.0f});
  RostRoleItem(0);
  // Lineup changes are open during readiness; Fight closes them again and OnHide does so too.
  HeroicBattleMgr::Ins()->canMoveRole = true;
}

// Shows the heroes of one class, or of every class for 0, and lights the matching filter button.
// Entries with no save or with an id of 0 or less are passed over and keep their present state.
void BattlePanel_PVP_Battle::RostRoleItem(int _index) {
  for (size_t k = 0; k < ChoseNbtn2_obj.size(); ++k) Controls::Show(ChoseNbtn2_obj[k].get(), static_cast<int>(k) == _index);
  for (auto& item : heroicBattle_RoleList) {
    if (!item || !item->roleSave || item->roleSave->id <= 0) continue;
    const bool shown = _index == 0 || StoreManager_DataGetter::GetDataByID(item->roleSave->id).Class == _index;
    item->gameObject()->SetActive(shown);
  }
}

// Finds the strongest hero not yet listed in autoChoseHeroicID, or returns 0 if none fits. The
// result therefore depends on the picks already pushed, and the caller must push each one before
// asking for the next.
int32_t BattlePanel_PVP_Battle::StrongestFree(int filter) const {
  int32_t best = 0;
  BigInt bestPower(0);
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  save->GetAllHeroicRoleSave().ForEach([&](const int32_t& id, Box<HeroicRoleSave>&) {
    if (std::find(autoChoseHeroicID.begin(), autoChoseHeroicID.end(), id) != autoChoseHeroicID.end()) return;
    const int cls = StoreManager_DataGetter::GetDataByID(id).Class;
    // A filter of -1 takes classes above 1, 0 takes any class, and another value takes exactly
    // that class. A class 2 hero thus passes -1, 0 and 2 but is skipped for 1.
    if (filter == -1 ? cls <= 1 : (filter != 0 && cls != filter)) return;
    BigInt power = save->GetCombatVlue(id);
    // Strictly stronger only: ties keep the earlier hero, power 0 is never taken.
    if (power > bestPower) {
      bestPower = power;
      best = id;
    }
  });
  return best;
}

// Fills the slots greedily: the first two prefer class 1, later ones a class above 1, and a slot
// with no match takes the strongest hero left. With A (class 1, power 100), B (class 2, 80) and C
// (class 3, 60), slot 0 gets A, slot 1 falls back to B, slot 2 gets C and any further slot gets
// -1.
void BattlePanel_PVP_Battle::OneClickChoseHeroic() {
  Click();
  // StrongestFree treats the ids in this list as taken, so picks from an earlier press must go
  // first.
  autoChoseHeroicID.clear();
  for (int slot = 0; slot < HeroicBattleMgr::kSlots; ++slot) {
    int32_t id = StrongestFree(slot < 2 ? 1 : -1);
    if (id == 0) id = StrongestFree(0);
    // An empty slot is pushed as -1 rather than left out, which keeps the list index equal to the
    // slot number.
    autoChoseHeroicID.push_back(id != 0 ? id : -1);
  }
  // Both saved lineups, arena and room, receive the same picks whatever the kind of battle; the
  // size checks guard against shorter saved lists.
  if (BattleCommonData* c = Common())
    for (size_t i = 0; i < autoChoseHeroicID.size(); ++i) {
      if (i < c->myHeroicId_pvp.size()) c->myHeroicId_pvp[i] = autoChoseHeroicID[i];
      if (i < c->myHeroicId_room.size()) c->myHeroicId_room[i] = autoChoseHeroicID[i];
      GlobalFunction::HeroLineupUpdate();
    }
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  // The heroes standing on the field are removed before the new picks are placed in their slots.
  mgr->DestroyMyHeroier();
  for (size_t i = 0; i < autoChoseHeroicID.size(); ++i)
    if (autoChoseHeroicID[i] > 0) mgr->GoIntoBattlePos(autoChoseHeroicID[i], false, static_cast<int32_t>(i));
  if (PlayerDataMgr::Ins()->GetAllHeroicRoleSave().Count() > 0)
    for (auto& item : heroicBattle_RoleList)
      if (item && item->roleSave) item->OnInit();
  CheckCurHeroicConbatVlue();
}

// The refusals come before anything changes, so a start turned down for lack of challenges or
// heroes leaves the readiness phase as it was and costs nothing.
void BattlePanel_PVP_Battle::Fight() {
  Click();
  if (Kind() == BattleType::B_PVP) {
    PlayerData* save = PlayerDataMgr::Ins()->data.get();
    const ArenaRankData* rank = save ? save->arenaRankData.get() : nullptr;
    // The challenge count matters only while the arena rank is active; with no save or no rank
    // record the start is let through.
    if (rank && rank->ArenaRankActive && rank->ChallengeCount <= 0) {
      Tip(2, 5);
      return;
    }
  }
  if (Kind() == BattleType::B_Monster5v5) FunctionMerge::PlayMusicEff(MusicEffType::M_CutTree);
  bool any = false;
  if (NetArray<int32_t>* lineup = Lineup())
    for (int i = 0; i < lineup->Length(); ++i) any = any || (*lineup)[static_cast<size_t>(i)] > 0;
  if (!any) {
    Tip(2, 8);
    return;
  }
  Controls::Show(ReadinessPanel_obj.get(), false);
  Controls::Show(BeginBattle_obj.get(), true);
  if (vs_spine) vs_spine->AnimationState().SetAnimation(0, "Idle", false);
  if (BeginBattle_Alpha) BeginBattle_Alpha->alpha = 1;
  // Starts the splash: Update counts down from 2, and the part above 1 is shown at full opacity.
  alpha = 2;
  HeroicBattleMgr::Ins()->canMoveRole = false;
  // Runs at the start of the fight, not at its end, so an arena fight left through ReturnBattle
  // and started again is charged again.
  if (Kind() == BattleType::B_PVP) GlobalFunction::ReduceArenaTick(1);
}

// Takes dt off twice per frame while the countdown is at 1 or more, and three times below that.
// With dt = 0.1, 2 becomes 1.9 and then 1.8, while 0.8 becomes 0.7 and then 0.5. The splash
// therefore holds for about half a second and fades in about a third of a second.
void BattlePanel_PVP_Battle::Update() {
  if (alpha <= 0) return;
  const float dt = engine::Time::deltaTime();
  alpha -= dt;
  if (BeginBattle_Alpha) BeginBattle_Alpha->alpha = std::min(alpha, 1.0f);
  alpha -= alpha >= 1 ? dt : 2 * dt;
  // The countdown is negative by now, so the check at the top stops later frames from starting the
  // same fight again.
  if (alpha < 0) StartBattle();
}

void BattlePanel_PVP_Battle::StartBattle() {
  Controls::Show(BeginBattle_obj.get(), false);
  Controls::Show(InBattle_obj.get(), true);
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  mgr->BeginBattle();
  // The saved step applies as it stands, card or not.
  const int32_t step = SavedStep();
  engine::Time::setTimeScale(ScaleOfStep(step));
  if (DoubleSpeedIcon_nimg) DoubleSpeedIcon_nimg->SetSprite(step == 3 ? 2 : step == 2 ? 1 : 0);
  NetArray<int32_t>* lineup = Lineup();
  for (size_t i = 0; i < HeroicBattleMgr::kSlots; ++i) {
    HeroicBattleSkill_Item* button = Entry(Skill_ItemList, i);
    if (!button) continue;
    // A skill button needs both a hero id in the lineup and a living entry in All_heroic for that
    // slot; otherwise it is hidden, which also clears buttons left from an earlier fight.
    const bool hero = lineup && static_cast<int>(i) < lineup->Length() && (*lineup)[i] > 0 && mgr->All_heroic[i];
    if (hero) button->OnInit(mgr->All_heroic[i]);
    button->gameObject()->SetActive(hero);
  }
}

// step must be 1 to 3, since it indexes timeScale as step - 1 without the fallback that
// ScaleOfStep has. ChangeSpeed passes nothing else.
void BattlePanel_PVP_Battle::ApplySpeed(int32_t step) {
  if (BattleCommonData* c = Common()) c->speedx2 = step;
  engine::Time::setTimeScale(HeroicBattleMgr::timeScale[static_cast<size_t>(step - 1)]);
  if (DoubleSpeedIcon_nimg) DoubleSpeedIcon_nimg->SetSprite(step - 1);
}

void BattlePanel_PVP_Battle::ChangeSpeed() {
  if (!HeroicBattleMgr::BeginSceneBattle()) return;
  Click();
  const int32_t step = SavedStep();
  // With the monthly card the steps run 1, 2, 3, 1; without it 1, 2, 1. A saved 3 goes to 1 in
  // either case.
  ApplySpeed(step == 1 ? 2 : step == 2 ? (PlayerDataMgr::Ins()->GetMonthlyCard() ? 3 : 1) : 1);
}

void BattlePanel_PVP_Battle::ToggleAutoBattle() {
  Click();
  BattleCommonData* c = Common();
  if (!c) return;
  // The save and the manager's static flag must change together, as OnShow takes the flag from the
  // save.
  c->autoBattle = !c->autoBattle;
  HeroicBattleMgr::autoPlaySkill() = c->autoBattle;
  if (autoBattle_nbtn) {
    if (c->autoBattle) autoBattle_nbtn->SetYellowBtn();
    else autoBattle_nbtn->SetNormal();
  }
}

void BattlePanel_PVP_Battle::PauseBattle() {
  Click();
  // The flag is false before the fight begins and after its result, so the pause cannot stop time
  // in those phases.
  if (!HeroicBattleMgr::BeginSceneBattle()) return;
  Controls::Show(returnPanel_obj.get(), true);
  engine::Time::setTimeScale(0);
}

void BattlePanel_PVP_Battle::ContinueBattle() {
  Click();
  Controls::Show(returnPanel_obj.get(), false);
  // The speed comes from the saved step, not from the scale in force before the pause, which
  // PauseBattle does not keep.
  engine::Time::setTimeScale(ScaleOfStep(SavedStep()));
}

// Leaves the fight but not the screen: the manager resets the battle and the readiness phase opens
// again, where CloseBattle can leave for good.
void BattlePanel_PVP_Battle::ReturnBattle() {
  Controls::Show(returnPanel_obj.get(), false);
  Click();
  if (!HeroicBattleMgr::BeginSceneBattle()) return;
  HeroicBattleMgr::Ins()->ResetBattleUnil();
  ShowReadinessPanel();
}

void BattlePanel_PVP_Battle::JumpBattle() {
  Click();
  HeroicBattleMgr::Ins()->JumpBattle();
}

void BattlePanel_PVP_Battle::CheckCurHeroicConbatVlue() {
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  const BigInt power = Kind() == BattleType::B_Monster5v5 ? save->GetRoomBossPower() : save->GetArenaTeamPower();
  Say(myCombatTower_Text.get(), GlobalFunction::NumberExtension(power));
}

// An arena opponent's power comes from the record, a monster's from its table row. With no record
// or no row the text stays as it was.
void BattlePanel_PVP_Battle::CheckEnemyHeroicConbatVlue() {
  if (!mPanelData) return;
  if (Kind() == BattleType::B_PVP) {
    Say(EnemyCombatTower_Text.get(), GlobalFunction::NumberExtension(mPanelData->enemyFightPower));
  } else if (const SceneMonster_Data* monster = mPanelData->sceneMonster.sceneMonster_Data) {
    Say(EnemyCombatTower_Text.get(), GlobalFunction::NumberExtension(monster->combatTower));
  }
}

void BattlePanel_PVP_Battle::CheckEnemyMonsterVlue() {
  if (Kind() == BattleType::B_RoomBoss) engine::Log::Info("待处理");
}

void BattlePanel_PVP_Battle::Refresh() {
  for (auto& item : heroicBattle_RoleList)
    if (item && item->gameObject()->activeSelf() && item->roleSave) item->OnInit();
  for (auto& marker : HeroicBattleMgr::Ins()->heroicPosUIList)
    if (marker) marker->Refresh();
  CheckCurHeroicConbatVlue();
  CheckEnemyHeroicConbatVlue();
}

void BattlePanel_PVP_Battle::BattleVictory_5v5() {
  isWin = true;
  // ChangeSpeed, PauseBattle and ReturnBattle check this flag, so clearing it shuts off the
  // fight's controls under the result.
  HeroicBattleMgr::BeginSceneBattle() = false;
  Controls::Show(Victory_obj.get(), true);
  Controls::Show(VictoryAward_obj.get(), true);
  Controls::Show(InBattle_obj.get(), false);
  Controls::Show(FaillBG_obj.get(), false);
  Controls::Show(VictoryRewardX2_btn.get(), true);
  Controls::Show(ads_obj.get(), !PlayerDataMgr::Ins()->GetFreeAds());
  if (win_spine) win_spine->AnimationState().SetAnimation(0, "Win_Idle", true);
  // Without a record there is nothing to award, and returning here leaves victoryUnclaimed unset.
  if (!mPanelData) return;
  // Every award the claim pays, in the offer's order; entries of an earlier, richer result are hidden.
  const SceneMonster_Data* monster = mPanelData->sceneMonster.sceneMonster_Data;
  // Ids and amounts are paired by index, so the shorter list decides: 3 ids with 2 amounts give 2
  // awards. GrantVictory stops at the same point, which keeps the display and the payment equal.
  const size_t awards = monster ? static_cast<size_t>(std::min(monster->awardList.Length(), monster->RewardNum.Length())) : 0;
  for (auto& entry : victoryAward_ItemList)
    if (entry) entry->gameObject()->SetActive(false);
  for (size_t i = 0; i < awards; ++i)
    if (VictoryAward_Item* entry = Entry(victoryAward_ItemList, i)) entry->OnInit_prob(monster->awardList[i], monster->RewardNum[i]);
  const IntArray& buff = mPanelData->monsterGroup_proper.RewrtBuffProb;
  // Both numbers go into the text, the second as a coloured percentage: {3, 20} passes 3 and
  // "+20%". A shorter array leaves the text alone.
  if (buff.size() >= 2)
    Say(otherSkillAward_text.get(),
        LanguageMgr::GetTranstion(66, 8, {buff[0], CompositeFormat("<color=#7BFF11>+{0}%</color>", {buff[1]})}));
  // The death is reported at the victory itself and does not wait for a claim.
  Scene5v5Mgr::Ins()->MonsterDeath(mPanelData->sceneMonster);
  victoryUnclaimed = true;
  // A fight whose screen closed before its end is paid at once: no claim will show.
  if (!isShow()) {
    victoryUnclaimed = false;
    GrantVictory(1);
  }
}

// Does not raise victoryUnclaimed, so the return button, which calls Claim(1) here too, closes the
// screen without paying.
void BattlePanel_PVP_Battle::BattleFaill_5v5() {
  isWin = false;
  HeroicBattleMgr::BeginSceneBattle() = false;
  if (win_spine) win_spine->AnimationState().SetAnimation(0, "Fall_Idle", true);
  Controls::Show(Victory_obj.get(), true);
  Controls::Show(FaillBG_obj.get(), true);
  Controls::Show(VictoryAward_obj.get(), false);
  Controls::Show(InBattle_obj.get(), false);
  Controls::Show(VictoryRewardX2_btn.get(), false);
}

void BattlePanel_PVP_Battle::Claim(int32_t multiple) {
  // The overlay's two claims: one pays, and an ad that answers after the
  // other claim (or after the screen closed) pays nothing more.
  if (multiple > 1 && !victoryUnclaimed) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
  const bool paying = victoryUnclaimed;
  // Cleared before ClosePanel because OnHide pays the plain claim when it finds the flag still
  // set; clearing it later could pay the same victory twice.
  victoryUnclaimed = false;
  ClosePanel();
  if (paying) GrantVictory(multiple);
  HeroicBattleMgr::Ins()->BattleOver();
}

void BattlePanel_PVP_Battle::GrantVictory(int32_t multiple) {
  if (Kind() != BattleType::B_Monster5v5 || !mPanelData) return;
  if (const SceneMonster_Data* monster = mPanelData->sceneMonster.sceneMonster_Data)
    for (int i = 0; i < monster->awardList.Length() && i < monster->RewardNum.Length(); ++i)
      PlayerDataMgr::Ins()->SetResNum(monster->awardList[static_cast<size_t>(i)],
                                      monster->RewardNum[static_cast<size_t>(i)] * BigInt(multiple), true);
  // The extra part alone is passed on: a claim at 3 sends 2, and the plain claim sends nothing.
  if (multiple > 1) Scene5v5Mgr::Ins()->AddRewrtBuff(mPanelData->monsterGroup_proper, multiple - 1);
}

void BattlePanel_PVP_Battle::CloseBattle() {
  // The way out of the running fight is the pause's "Leave"; the result has its claims.
  if (!ReadinessPanel_obj || !ReadinessPanel_obj->activeSelf()) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
  ClosePanel();
  switch (Kind()) {
    // OnShow hid the arena main screen, so leaving an arena battle opens it again.
    case BattleType::B_PVP: FunctionMerge::ShowUI<BattlePanel_PVP_Main>(); break;
    case BattleType::B_Monster5v5: FunctionMerge::ShowUI<TopDataPanel>(); break;
    case BattleType::B_RoomBoss: BattleSystem::Ins()->BattleOver(false); break;
  }
  HeroicBattleMgr::Ins()->BattleOver();
}

void BattlePanel_PVP_Battle::OnHide() {
  // Closed over a won result by any other way than its claims: the plain claim is paid.
  if (victoryUnclaimed) {
    victoryUnclaimed = false;
    GrantVictory(1);
  }
  FunctionMerge::ShowUI<TopDataPanel>();
  FunctionMerge::ShowUI<HomeScreenPanel>();
  HeroicBattleMgr::openBattlePanel() = false;
  HeroicBattleMgr* mgr = HeroicBattleMgr::Ins();
  mgr->canMoveRole = false;
  if (engine::Camera* town = CarmerMgr::Ins()->MainCamera()) town->gameObject()->SetActive(true);
  if (mgr->_camera) mgr->_camera->gameObject()->SetActive(false);
  // The background music goes back to the track of the player's current chapter.
  const BGMusic_PropertyBase& music = BGMusic_DataGetter::GetDataByID(PlayerDataMgr::Ins()->GetGameChaperId());
  MusicMgr::Ins()->PlayMusicBG(music.SoundFile, music.Volume, true);
  // The panel can close while a fight runs at a raised speed, and the scale is global, so it must
  // not outlast the battle.
  engine::Time::setTimeScale(1);
}

// Maps 0, 2 and 3 to the first three hero entries and 1 to the fight button. Any other index, or
// an entry that does not exist, gives null, so callers must check.
engine::Button* BattlePanel_PVP_Battle::GetBtn_Guide(int index) {
  auto itemButton = [this](size_t i) -> engine::Button* {
    return i < heroicBattle_RoleList.size() && heroicBattle_RoleList[i] ? heroicBattle_RoleList[i]->click_btn.get() : nullptr;
  };
  switch (index) {
    case 0: return itemButton(0);
    case 1: return fight_btn.get();
    case 2: return itemButton(1);
    case 3: return itemButton(2);
    default: return nullptr;
  }
}

}  // namespace Korvel
