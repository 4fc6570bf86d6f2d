// The hero battle screen's controls one by one: the speed steps under the
// monthly card, the skill buttons, the hero list, the result's claims, the
// refresh, the tutorial's buttons and the close of each kind.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/HeroicBattleSkill_Item.h"
#include "game/battle/HeroicBattle_RoleItem.h"
#include "game/battle/HeroicPosUI.h"
#include "game/battle/MapCombat.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/AppConst.h"
#include "tests/battle/BattleScreenFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenSupport.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace korvel::test {

using namespace Korvel;

namespace {

// Adds to the shared screen fixture a fight already under way, a way to bring it to a chosen end,
// and a readable form of what a spine plays. Running and Finish go together: Finish needs a fight
// that has started and a scene monster on the other side.
class BattleScreenControlsTest : public BattleScreenFixture {
 protected:
  // A scene-monster battle of heroes 1 to 5 that has started.
  BattlePanel_PVP_Battle* Running() {
    BattlePanel_PVP_Battle* panel = Open({1, 2, 3, 4, 5}, BattleType::B_Monster5v5);
    // Set before the fight starts, so the fight begins with auto battle off and the tests do the
    // casting by tap.
    Common().autoBattle = false;
    // ASSERT macros cannot be used in a function that returns a value, so a failed start is
    // recorded here and the panel is still returned.
    if (panel && !StartFight(panel)) ADD_FAILURE() << "the battle did not start";
    return panel;
  }
  // Plays the running battle until one side has fallen and the overlay shows.
  bool Finish(BattlePanel_PVP_Battle* panel, bool win) {
    // The last two arguments of Plain are the unit's blow and its health. For a win the monster
    // gets 0 and 1 while the heroes get 100000 and 100000; for a defeat the numbers swap sides, so
    // the first blows decide either way.
    for (const auto& unit : mgr_->All_Emeny)
      if (unit && unit->Ai_monster) Plain(unit->Ai_monster.get(), win ? 0 : 100000, win ? 1 : 100000);
    for (int slot = 0; slot < HeroicBattleMgr::kSlots; ++slot)
      if (AiBattle_ShopManager* hero = Mine(slot)) Plain(hero, win ? 100000 : 0, win ? 100000 : 1);
    // False means that the result overlay did not show within the limit, so callers assert on it
    // before they read the result.
    return RunUntil([panel] { return panel->Victory_obj->activeSelf(); }, 30);
  }
  // Reads track 0 and adds the loop flag to the name, as in "Win_Idle looping". An empty track
  // gives "nothing", so a comparison fails with a readable message instead of following a null
  // entry.
  static std::string Playing(engine::SkeletonGraphic* spine) {
    auto entry = spine->AnimationState().GetCurrent(0);
    return entry ? entry->animationName + (entry->loop ? " looping" : " once") : "nothing";
  }
};

TEST_F(BattleScreenControlsTest, SpeedStepsFollowTheMonthlyCard) {
  struct Case {
    bool card;
    int32_t saved;
    std::vector<int32_t> presses;  // the step after each press
  };
  // A step 3 saved while a card ran still applies once it has lapsed.
  const Case cases[] = {{true, 1, {2, 3, 1}}, {false, 3, {1, 2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.card << ", saved step " << c.saved);
    BattlePanel_PVP_Battle* panel = Open({1, 2, 3}, BattleType::B_Monster5v5);
    ASSERT_TRUE(panel);
    // Card and step are written before the fight button is pressed, since the checks after the
    // start expect the saved step to be in force already.
    PlayerDataMgr::Ins()->GetStoreDataSave()->monthlyCard = c.card;
    Common().speedx2 = c.saved;
    Press(panel->onclickChose_btn.get());
    Press(panel->fight_btn.get());
    EXPECT_EQ(Playing(panel->vs_spine.get()), "Idle once");
    ASSERT_TRUE(RunUntil([] { return HeroicBattleMgr::BeginSceneBattle(); }, 2));
    // Saved steps count from 1, while the scale table and the icon's sprites count from 0: step 3
    // uses timeScale[2] and sprite 2.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), HeroicBattleMgr::timeScale[static_cast<size_t>(c.saved - 1)]);
    EXPECT_EQ(panel->DoubleSpeedIcon_nimg->curSpriteIndex, c.saved - 1);
    for (int32_t step : c.presses) {
      Press(panel->DoubleSpeedIcon_btn.get());
      EXPECT_EQ(Common().speedx2, step);
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), HeroicBattleMgr::timeScale[static_cast<size_t>(step - 1)]);
      EXPECT_EQ(panel->DoubleSpeedIcon_nimg->curSpriteIndex, step - 1);
    }
    // Out of the fight the way a player leaves it: the pause, its leave, the close.
    Press(panel->returnBattle_btn.get());
    Press(panel->return1_btn.get());
    Press(panel->Close_btn.get());
    FreshTown();
  }
}

TEST_F(BattleScreenControlsTest, SkillButtonFollowsTheCooldownAndRefusesTapsItCannotServe) {
  BattlePanel_PVP_Battle* panel = Running();
  ASSERT_TRUE(panel);
  HeroicBattleSkill_Item* button = panel->Skill_ItemList[0].get();
  AiBattle_ShopManager* hero = Mine(0);
  ASSERT_TRUE(hero);
  // What follows changes the hero and reads the button, so the two must belong together.
  ASSERT_EQ(button->ai.get(), hero);
  // Paused: the hero's cooldown holds while the button is read.
  engine::Time::setTimeScale(0);

  struct Shown {
    float cd;
    float fill;
    std::string text;
  };
  // 1000 is what a cast puts into skillCd, as the end of this test shows; it reads as a full fill
  // without a countdown. At 2.46 of 5 the fill is 1 - 0.492 = 0.508, the second image takes the
  // other 0.492, and the text rounds to one decimal.
  const Shown cooling[] = {{1000, 1, ""}, {2.46f, 1 - 2.46f / 5, "2.5s"}};
  for (const Shown& s : cooling) {
    SCOPED_TRACE(s.cd);
    hero->battleInfo.skillCd = s.cd;
    hero->battleInfo.skillCd_max = 5;
    // One frame is enough for the button to read the new cooldown, and at time scale 0 that frame
    // takes nothing off it.
    Frames(1);
    EXPECT_NEAR(button->CDfilled_Fill->fillAmount(), s.fill, 1e-4);
    EXPECT_NEAR(button->CDfilled2_Fill->fillAmount(), 1 - s.fill, 1e-4);
    EXPECT_EQ(button->CD_text->text, s.text);
    EXPECT_EQ(button->waitChoseBg->imgState, ImgState::maxLv);
    Press(button->clickBtn.get());
    EXPECT_EQ(hero->battleInfo.skillCd, s.cd) << "a cooling button does not cast";
  }

  // Ready: the frame lights, the body grows to 1.1 over 0.3 s and rises to 25.
  engine::Time::setTimeScale(1);
  // A cooldown of zero is what makes the button ready; the running clock lets the growth play.
  hero->battleInfo.skillCd = 0;
  Frames(1);
  EXPECT_EQ(button->waitChoseBg->imgState, ImgState::green);
  EXPECT_FLOAT_EQ(button->CDfilled_Fill->fillAmount(), 1);
  EXPECT_FLOAT_EQ(button->bg_trans->anchoredPosition().y, 25);
  EXPECT_TRUE(button->clickBtn->interactable);
  // With frames of 1/60 s, about 0.15 s of the 0.3 s has passed here, so the scale is strictly
  // between 1 and 1.1. The 12 frames further down take it past the end, where it must rest at
  // exactly 1.1.
  Frames(8);
  EXPECT_GT(button->bg_trans->localScale().x, 1.0f);
  EXPECT_LT(button->bg_trans->localScale().x, 1.1f);
  Frames(12);
  EXPECT_FLOAT_EQ(button->bg_trans->localScale().x, 1.1f);

  // Casting or fallen: a tap on the lit button does nothing.
  engine::Time::setTimeScale(0);
  // Kept so that the later taps can put the hero back into the state it was fighting in.
  const BattleState fighting = hero->_BattleState;
  for (BattleState refused : {BattleState::Ai_Skill, BattleState::Ai_Death}) {
    SCOPED_TRACE(static_cast<int>(refused));
    hero->_BattleState = refused;
    // Ready again for each state, which leaves the state as the only reason to refuse the tap.
    hero->battleInfo.skillCd = 0;
    Press(button->clickBtn.get());
    // A cast would have written 1000 here, so a cooldown still at zero proves that none took
    // place.
    EXPECT_EQ(hero->battleInfo.skillCd, 0);
    EXPECT_EQ(button->waitChoseBg->imgState, ImgState::green);
  }

  // The fight over (the wait before its result): a lit button casts nothing.
  hero->_BattleState = fighting;
  // BeginSceneBattle gives a reference to the flag itself. Hero and cooldown are both ready, so
  // only the ended fight can stop this tap; the flag is raised again below for the tap that must
  // work.
  HeroicBattleMgr::BeginSceneBattle() = false;
  hero->battleInfo.skillCd = 0;
  Press(button->clickBtn.get());
  EXPECT_EQ(hero->battleInfo.skillCd, 0);
  EXPECT_NE(hero->battleState(), BattleState::Ai_Skill);
  HeroicBattleMgr::BeginSceneBattle() = true;

  // Fighting and ready: the tap casts and the button shows the skill.
  hero->_BattleState = fighting;
  Press(button->clickBtn.get());
  // The hero goes into its skill state and the cooldown to 1000 in the same press, without a frame
  // in between.
  EXPECT_EQ(hero->battleInfo.skillCd, 1000);
  EXPECT_EQ(hero->battleState(), BattleState::Ai_Skill);
  EXPECT_EQ(button->waitChoseBg->imgState, ImgState::ornge);
  EXPECT_FALSE(button->clickBtn->interactable);
  // During the skill the button shows no countdown, and the skill's icon takes the place of the
  // hero's.
  EXPECT_FALSE(button->CD_text->gameObject()->activeSelf());
  EXPECT_TRUE(button->skillIcon_img->gameObject()->activeSelf());
  EXPECT_FALSE(button->roleIcon_img->gameObject()->activeSelf());
}

TEST_F(BattleScreenControlsTest, HeroTappedInTheListWithFiveSlotsTakenStaysOffButRefreshes) {
  // Six heroes for five slots: one is left over to be tapped while the lineup is full.
  BattlePanel_PVP_Battle* panel = Open({1, 2, 3, 4, 5, 6}, BattleType::B_Monster5v5);
  ASSERT_TRUE(panel);
  Press(panel->onclickChose_btn.get());
  // A copy from before the taps. It serves both to show that the refused tap changed nothing and
  // to find the slot of a hero after it has left.
  const std::vector<int32_t> lineup = Saved(Common().myHeroicId_room);
  HeroicBattle_RoleItem* left = nullptr;
  HeroicBattle_RoleItem* placed = nullptr;
  for (auto& item : panel->heroicBattle_RoleList) {
    // Each entry overwrites the pointer of its group, so placed ends as the last listed hero of
    // the lineup and left as the last one off it.
    const bool on = std::find(lineup.begin(), lineup.end(), item->roleSave->id) != lineup.end();
    (on ? placed : left) = item.get();
  }
  ASSERT_TRUE(left && placed);
  // Written straight into the save, so the entry's label can only show level 7 if the refused tap
  // still rewrote it.
  left->roleSave->Level = 7;

  Press(left->click_btn.get());
  EXPECT_EQ(Saved(Common().myHeroicId_room), lineup);
  EXPECT_FALSE(left->choseUI_obj->activeSelf());
  EXPECT_EQ(left->lv_text->text, "LV.7");

  // A hero on the lineup leaves it, and the slot it frees takes the other.
  const auto slot = static_cast<size_t>(std::find(lineup.begin(), lineup.end(), placed->roleSave->id) - lineup.begin());
  Press(placed->click_btn.get());
  // An emptied slot holds -1 and keeps its position; the next hero tapped goes into that same
  // slot.
  EXPECT_EQ(Common().myHeroicId_room[slot], -1);
  EXPECT_FALSE(placed->choseUI_obj->activeSelf());
  Press(left->click_btn.get());
  EXPECT_EQ(Common().myHeroicId_room[slot], left->roleSave->id);
  EXPECT_TRUE(left->choseUI_obj->activeSelf());
  EXPECT_TRUE(Mine(static_cast<int>(slot)));
}

TEST_F(BattleScreenControlsTest, DoubleClaimAfterAWatchedAdGrantsTheMultipleAndExtendsTheBuff) {
  BattlePanel_PVP_Battle* panel = Running();
  ASSERT_TRUE(panel);
  // The ads manager takes ownership of the network; the raw pointer is kept to read which
  // placements were asked for. With atOnce set, the ad is answered during the press, so the claim
  // is complete when Press returns.
  auto* ads = new ScriptedAdNetwork;
  ads->atOnce = EADShowResult::Success;
  AdsManager::Ins()->UseNetwork(std::unique_ptr<IAdNetwork>(ads));
  ASSERT_TRUE(Finish(panel, true));
  EXPECT_EQ(Playing(panel->win_spine.get()), "Win_Idle looping");
  EXPECT_TRUE(panel->VictoryRewardX2_btn->gameObject()->activeSelf());

  const int32_t times = Const_DataGetter::Data().Reward5v5;
  // With a multiple of 1 the double claim would pay the same as the plain one, and the checks
  // below would prove nothing.
  ASSERT_GT(times, 1);
  // Read after the victory and before the press, so the differences below are the claim's alone.
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  const BigInt gold = PlayerDataMgr::Ins()->GetGold();
  Press(panel->VictoryRewardX2_btn.get());
  EXPECT_EQ(ads->asked, std::vector<AdPlacement>{AdPlacement::ad_RoomBossVictory});
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 30 * times);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold + BigInt(500) * BigInt(times));
  // The victory granted the prey's buff once (60 s at 20 %); the double claim
  // lengthens it by times - 1 more of the same.
  EXPECT_EQ(PlayerDataMgr::Ins()->data->monster5v5DeathNum, 1);
  const sceneMonsterStatBuff* buff = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1)->sceneMonsterStatBuff.get();
  ASSERT_TRUE(buff);
  // The multiple stretches the time and leaves the strength alone: with times at 3 the buff would
  // last 60 + 2 * 60 = 180 s, still at 20.
  EXPECT_FLOAT_EQ(buff->downTime, 60.0f * static_cast<float>(times));
  EXPECT_FLOAT_EQ(buff->probat, 20);
  EXPECT_TRUE(mgr_->All_Emeny.empty());
}

TEST_F(BattleScreenControlsTest, DefeatShowsTheFailureAndTheClaimGrantsNothing) {
  BattlePanel_PVP_Battle* panel = Running();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Finish(panel, false));
  EXPECT_FALSE(panel->isWin);
  EXPECT_EQ(Playing(panel->win_spine.get()), "Fall_Idle looping");
  EXPECT_TRUE(panel->FaillBG_obj->activeSelf());
  EXPECT_FALSE(panel->VictoryAward_obj->activeSelf());
  // A defeat offers no double claim; the plain button is what remains, and it only closes the
  // screen.
  EXPECT_FALSE(panel->VictoryRewardX2_btn->gameObject()->activeSelf());
  EXPECT_EQ(PlayerDataMgr::Ins()->data->monster5v5DeathNum, 0);

  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  const BigInt gold = PlayerDataMgr::Ins()->GetGold();
  Press(panel->OverReturn_btn.get());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(), gold);
}

TEST_F(BattleScreenControlsTest, RefreshRewritesTheShownEntriesTheSlotMarkersAndThePower) {
  BattlePanel_PVP_Battle* panel = Open({1, 2, 3, 4}, BattleType::B_Monster5v5);
  ASSERT_TRUE(panel);
  Press(panel->onclickChose_btn.get());
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  const int32_t front = Common().myHeroicId_room[0];
  const int frontClass = StoreManager_DataGetter::GetDataByID(front).Class;
  HeroicBattle_RoleItem* frontItem = nullptr;
  HeroicBattle_RoleItem* hiddenItem = nullptr;  // of another class, off the tab shown
  // The hero in slot 0 is matched first; of the heroes of other classes the last one listed is
  // kept.
  for (auto& item : panel->heroicBattle_RoleList) {
    if (item->roleSave->id == front) frontItem = item.get();
    else if (StoreManager_DataGetter::GetDataByID(item->roleSave->id).Class != frontClass) hiddenItem = item.get();
  }
  ASSERT_TRUE(frontItem && hiddenItem);
  // Showing only the front hero's class puts the other entry off the list, which the check on
  // skipped entries depends on.
  panel->RostRoleItem(frontClass);
  ASSERT_FALSE(hiddenItem->gameObject()->activeSelf());
  const std::string hiddenLevel = hiddenItem->lv_text->text;
  const std::string power = panel->myCombatTower_Text->text;

  // These edits go to the save behind the screen's back, so the changed texts below can only come
  // from Refresh.
  save->GetHeroicRoleSave(front)->Level = 9;
  save->GetHeroicRoleSave(front)->starLv = 3;
  hiddenItem->roleSave->Level = 9;
  panel->Refresh();
  EXPECT_EQ(frontItem->lv_text->text, "LV.9");
  EXPECT_EQ(hiddenItem->lv_text->text, hiddenLevel) << "entries off the list stay as they were";
  // The slot marker writes its level with a space, "LV. 9", where the list entry writes "LV.9".
  EXPECT_EQ(mgr_->heroicPosUIList[0]->lv_text->text, "LV. 9");
  EXPECT_EQ(panel->myCombatTower_Text->text, GlobalFunction::NumberExtension(save->GetRoomBossPower()));
  EXPECT_NE(panel->myCombatTower_Text->text, power) << "a hero of three stars is stronger";
  EXPECT_EQ(panel->EnemyCombatTower_Text->text, GlobalFunction::NumberExtension(BigInt(1000)));
}

TEST_F(BattleScreenControlsTest, TutorialButtons) {
  BattlePanel_PVP_Battle* panel = Open({1, 2, 3}, BattleType::B_PVP);
  ASSERT_TRUE(panel);
  // at() throws on a list that is too short, so a missing entry fails the test instead of reading
  // past the end.
  auto item = [panel](size_t i) { return panel->heroicBattle_RoleList.at(i)->click_btn.get(); };
  // Indexes 0, 2 and 3 are the first three entries of the hero list, and 1 is the fight button
  // between them. Indexes outside 0 to 3, on either side, give null.
  const std::pair<int, engine::Button*> cases[] = {
      {0, item(0)}, {1, panel->fight_btn.get()}, {2, item(1)}, {3, item(2)}, {4, nullptr}, {-1, nullptr}};
  for (const auto& [index, button] : cases) EXPECT_EQ(panel->GetBtn_Guide(index), button) << index;
}

TEST_F(BattleScreenControlsTest, CloseEndsTheBattleAndGoesBackByKind) {
  for (BattleType kind : {BattleType::B_PVP, BattleType::B_Monster5v5, BattleType::B_RoomBoss}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Created before the screen opens, because the messages counted below are logged while it
    // opens; a new capture for each kind starts the count from zero.
    LogCapture log;
    BattlePanel_PVP_Battle* panel = Open({1, 2, 3}, kind);
    ASSERT_TRUE(panel);
    EXPECT_EQ(log.Count("待处理"), kind == BattleType::B_RoomBoss ? 2 : 0) << "the room boss's opening and power";
    // A room boss being fought in the town, to see its challenge end lost.
    engine::GameObject* site = engine::GameObject::Create("MapCombat");
    MapCombat* point = site->AddComponent<MapCombat>();
    // Set for every kind, so the loop also shows that closing an arena or scene-monster battle
    // leaves the town's boss challenge running.
    BattleSystem::Ins()->battleTab = point;
    BattleSystem::Ins()->beginAtkBoss = true;
    Press(panel->onclickChose_btn.get());
    // Without a hero on the ground here, finding slot 0 empty after the close would mean nothing.
    ASSERT_TRUE(Mine(0));

    Press(panel->Close_btn.get());
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
    EXPECT_FALSE(HeroicBattleMgr::openBattlePanel());
    EXPECT_FALSE(Mine(0)) << "the heroes leave the battle ground";
    EXPECT_TRUE(mgr_->All_Emeny.empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // The arena's own screen keeps the top bar closed over the ladder.
    EXPECT_EQ(FunctionMerge::CheckUIIsShow<TopDataPanel>(), kind != BattleType::B_PVP);
    EXPECT_EQ(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Main>(), kind == BattleType::B_PVP);
    // Only the room boss's close ends the challenge, which clears the flag.
    EXPECT_EQ(BattleSystem::Ins()->beginAtkBoss, kind != BattleType::B_RoomBoss);
    // BattleSystem is a singleton that outlives this round, so it must not keep pointing at this
    // round's MapCombat.
    BattleSystem::Ins()->battleTab = nullptr;
    FreshTown();
  }
}

}  // namespace
}  // namespace korvel::test
