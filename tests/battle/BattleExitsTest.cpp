// The ways out of a hero battle, through the battle screen's own controls:
// the close button acts only while the lineup shows, a won result is paid
// once however the screen closes, a fight left and fought again as often as
// a player likes starts from the same numbers each time, and a fight that no
// side can win ends at its time limit with the opponents holding the field.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/battle/BattleScreenFixture.h"
#include "tests/support/ScreenSupport.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace korvel::test {

using namespace Korvel;

namespace {

class BattleExitsTest : public BattleScreenFixture {
 protected:
  // Every unit of both sides, in the manager's order.
  std::vector<AiBattle_Base*> Units() const {
    std::vector<AiBattle_Base*> all;
    auto add = [&](const BattleUnit& u) {
      if (u.Ai_heroic) all.push_back(u.Ai_heroic.get());
      for (const auto& s : u.AllAi_soldier)
        if (s) all.push_back(s.get());
      if (u.Ai_monster) all.push_back(u.Ai_monster.get());
    };
    for (const auto& slot : mgr_->All_heroic)
      if (slot) add(*slot);
    for (const auto& entry : mgr_->All_Emeny)
      if (entry) add(*entry);
    return all;
  }
  // Each unit's combat numbers as one line (the running skill clock left out).
  std::vector<std::string> Numbers() const {
    std::vector<std::string> lines;
    for (const AiBattle_Base* u : Units()) {
      const BattleInfo& b = u->battleInfo;
      lines.push_back(fmt::format("{} {}: hit {}+{}% hp {}/{} def {}+{} cdMax {} robat {} rates {}/{}/{}x{}/{} drop {}/{} coe {}",
                                  u->isMyHeroic ? "mine" : "theirs", b.id, b.hit, b.hit_bonus, b.curHp, b.maxHp, b.defensive,
                                  b.defensive_bounus, b.skillCd_max, b.atkCdRobat, b.HitRate, b.Evasion, b.criticalRate,
                                  b.CriticalHit, b.parry, b.defDrop_parry, b.defDrop, b.AttributeCoe));
    }
    return lines;
  }
  // Heroes 1 to 3 against a scene monster, or in the arena against heroes 4
  // and 5 with the given challenges left.
  BattlePanel_PVP_Battle* OpenAgainst(BattleType kind, int32_t challenges) {
    BattlePanel_PVP_Battle* panel = Open({1, 2, 3}, kind);
    if (panel && kind == BattleType::B_PVP) {
      Opponents({4, 5});
      PlayerDataMgr::Ins()->data->arenaRankData->ChallengeCount = challenges;
    }
    return panel;
  }
  // No unit can hurt another: only the clock can end the fight.
  void Harmless() {
    for (AiBattle_Base* u : Units()) Plain(u, 0, 1000);
  }
  // The scene monster's side falls at the first blows.
  void Winnable() {
    for (AiBattle_Base* u : Units()) {
      if (u->isMyHeroic) Plain(u, 100000, 100000);
      else Plain(u, 0, 1);
    }
  }
  // What the player holds of a resource.
  static BigInt Held(int32_t id) {
    PlayerDataMgr& save = *PlayerDataMgr::Ins();
    return id == 1 ? save.GetGold() : id == 2 ? BigInt(save.GetJewel()) : BigInt(save.GetResNum(id));
  }
  // The player's entry of the ladder (a result re-sorts the ladder).
  static ArenaRobotData& PlayerRow() {
    for (const auto& entry : PlayerDataMgr::Ins()->data->arenaRankData->arenaRobotDataList)
      if (entry->isPlayer) return *entry;
    throw std::logic_error("the ladder has lost the player");
  }
  static int32_t Tickets() { return PlayerDataMgr::Ins()->data->arenaRankData->ChallengeCount; }
  // The close button, pressed as a back key or a guide would press it, does
  // nothing outside the lineup: it is not even there to be tapped.
  void CloseRefused(BattlePanel_PVP_Battle* panel, const char* phase) {
    SCOPED_TRACE(phase);
    EXPECT_FALSE(panel->Close_btn->gameObject()->activeInHierarchy()) << "out of a player's reach";
    const bool running = HeroicBattleMgr::BeginSceneBattle();
    const size_t units = Units().size();
    panel->Close_btn->onClick.Invoke();
    EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
    EXPECT_EQ(HeroicBattleMgr::BeginSceneBattle(), running);
    EXPECT_EQ(Units().size(), units) << "the fight's units stay";
  }
};

TEST_F(BattleExitsTest, TheCloseButtonActsOnlyWhileTheLineupShows) {
  for (BattleType kind : {BattleType::B_PVP, BattleType::B_Monster5v5}) {
    SCOPED_TRACE(static_cast<int>(kind));
    BattlePanel_PVP_Battle* panel = OpenAgainst(kind, 5);
    ASSERT_TRUE(panel);
    const bool arena = kind == BattleType::B_PVP;
    const int32_t score = arena ? PlayerRow().robotScore : 0, place = arena ? PlayerRow().robotLevel : 0;
    Press(panel->onclickChose_btn.get());
    ASSERT_TRUE(panel->Close_btn->gameObject()->activeInHierarchy());

    Press(panel->fight_btn.get());
    CloseRefused(panel, "the splash");
    ASSERT_TRUE(RunUntil([] { return HeroicBattleMgr::BeginSceneBattle(); }, 2));
    CloseRefused(panel, "the running fight");
    Press(panel->returnBattle_btn.get());
    CloseRefused(panel, "the pause");

    // The pause's leave is the way out: back to the lineup, and from there the close.
    Press(panel->return1_btn.get());
    ASSERT_TRUE(panel->ReadinessPanel_obj->activeSelf());
    Press(panel->Close_btn.get());
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
    if (arena) {
      EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Main>());
      EXPECT_EQ(Tickets(), 4) << "the challenge taken stays taken";
      EXPECT_EQ(PlayerRow().robotScore, score) << "a left fight scores nothing";
      EXPECT_EQ(PlayerRow().robotLevel, place);
    }
    FreshTown();
  }
}

TEST_F(BattleExitsTest, AWonResultIsPaidOnceWhicheverWayTheScreenCloses) {
  enum class Way { Claim, HiddenOverTheResult, HiddenBeforeTheResult, ClaimThenALateAd };
  const std::pair<Way, const char*> ways[] = {{Way::Claim, "its claim"},
                                              {Way::HiddenOverTheResult, "closed from elsewhere over the result"},
                                              {Way::HiddenBeforeTheResult, "closed from elsewhere before the result showed"},
                                              {Way::ClaimThenALateAd, "the claim, then the double claim's ad answers"}};
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    BattlePanel_PVP_Battle* panel = Open({1, 2, 3}, BattleType::B_Monster5v5);
    ASSERT_TRUE(panel);
    auto* ads = new ScriptedAdNetwork;  // holds every answer
    AdsManager::Ins()->UseNetwork(std::unique_ptr<IAdNetwork>(ads));
    PlayerDataMgr& save = *PlayerDataMgr::Ins();
    const int64_t gems = save.GetJewel();
    const BigInt gold = save.GetGold();
    ASSERT_TRUE(StartFight(panel));
    Winnable();
    ASSERT_TRUE(RunUntil([] { return !HeroicBattleMgr::BeginSceneBattle(); }, 20));

    if (way == Way::HiddenBeforeTheResult) {
      CloseRefused(panel, "the wait before the result");
      FunctionMerge::HideUI<BattlePanel_PVP_Battle>();
      ASSERT_TRUE(RunUntil([&] { return save.data->monster5v5DeathNum == 1; }, 5));
    } else {
      ASSERT_TRUE(RunUntil([panel] { return panel->Victory_obj->activeSelf(); }, 5));
      CloseRefused(panel, "the result");
      if (way == Way::HiddenOverTheResult) FunctionMerge::HideUI<BattlePanel_PVP_Battle>();
      if (way == Way::ClaimThenALateAd) Press(panel->VictoryRewardX2_btn.get());
      if (way != Way::HiddenOverTheResult) Press(panel->OverReturn_btn.get());
      if (way == Way::ClaimThenALateAd) {
        ASSERT_EQ(ads->Waiting(), 1u);
        ads->Answer(0, EADShowResult::Success);
      }
    }
    Frames(2);
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>());
    EXPECT_EQ(save.GetJewel(), gems + 30);
    EXPECT_EQ(save.GetGold(), gold + BigInt(500));
    EXPECT_EQ(save.data->monster5v5DeathNum, 1);
    FreshTown();
  }
}

TEST_F(BattleExitsTest, TheVictoryListsEveryAwardTheClaimPaysInTheOffersOrder) {
  // Three awards first, then a poorer monster: the third entry of the first result goes.
  const std::vector<std::vector<std::pair<int32_t, int64_t>>> results = {{{2, 15}, {4, 400}, {1, 2260000}}, {{4, 7}, {2, 3}}};
  BattlePanel_PVP_Battle* panel = Open({1, 2, 3}, BattleType::B_Monster5v5);
  ASSERT_TRUE(panel);
  for (const auto& awards : results) {
    SCOPED_TRACE(awards.size());
    data_.awardList = NetArray<int32_t>(awards.size());
    data_.RewardNum = NetArray<BigInt>(awards.size());
    for (size_t i = 0; i < awards.size(); ++i) {
      data_.awardList[i] = awards[i].first;
      data_.RewardNum[i] = BigInt(awards[i].second);
    }
    std::vector<BigInt> held;
    for (const auto& [id, amount] : awards) held.push_back(Held(id));
    if (!FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Battle>()) panel = FunctionMerge::ShowUI<BattlePanel_PVP_Battle>();
    ASSERT_TRUE(StartFight(panel));
    Winnable();
    ASSERT_TRUE(RunUntil([panel] { return panel->Victory_obj->activeSelf(); }, 20));

    std::vector<std::string> shown;
    for (const auto& entry : panel->victoryAward_ItemList)
      if (entry->gameObject()->activeSelf()) shown.push_back(entry->num_text->text);
    std::vector<std::string> offered;
    for (const auto& [id, amount] : awards) offered.push_back(GlobalFunction::NumberExtension(BigInt(amount)));
    EXPECT_EQ(shown, offered);
    Press(panel->OverReturn_btn.get());
    for (size_t i = 0; i < awards.size(); ++i)
      EXPECT_EQ(Held(awards[i].first), held[i] + BigInt(awards[i].second)) << awards[i].first;
  }
}

TEST_F(BattleExitsTest, TwentyLeavesAndNewFightsStartFromTheFirstFightsNumbersAndEachEnds) {
  // Heroes whose passives touch themselves and their allies (parry, health,
  // critical rate and damage, defence, attack pace), against a weak team.
  const std::vector<int> heroes = {1, 2, 3, 4, 7};
  BattlePanel_PVP_Battle* panel = Open(heroes, BattleType::B_PVP);
  ASSERT_TRUE(panel);
  for (int id : heroes) {
    HeroicRoleSave* hero = PlayerDataMgr::Ins()->GetHeroicRoleSave(id);
    for (size_t k = 0; k < 3; ++k) hero->skillLv[k] = 1;
  }
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  arena.ChallengeCount = 40;
  arena.DailyRewardTime = arena.CompetitionSeasonTime = 100000;  // no reward screen over the ladder meanwhile
  Common().speedx2 = 3;  // the fights to the end run at double speed
  const float limit = HeroicBattleMgr::FightLimit();
  ASSERT_GT(limit, 0);
  Opponents({5, 6, 8});
  Press(panel->onclickChose_btn.get());
  const std::vector<std::string> lineup = Numbers();
  std::vector<std::string> first;

  auto fight = [&](int cycle) {
    Press(panel->fight_btn.get());
    ASSERT_TRUE(RunUntil([] { return HeroicBattleMgr::BeginSceneBattle(); }, 2));
    const std::vector<std::string> now = Numbers();
    if (first.empty()) {
      first = now;
      ASSERT_NE(first, lineup) << "the passives raise the numbers at the start";
    } else {
      ASSERT_EQ(now, first) << "cycle " << cycle;
    }
  };
  for (int cycle = 0; cycle < 20; ++cycle) {
    SCOPED_TRACE(cycle);
    if (cycle > 0) {
      FunctionMerge::HideUI<BattlePanel_PVP_Success>();
      panel = FunctionMerge::ShowUI<BattlePanel_PVP_Battle>();
      Opponents({5, 6, 8});
      ASSERT_EQ(Numbers(), lineup);
    }
    fight(cycle);
    Frames(30);
    Press(panel->returnBattle_btn.get());
    Press(panel->return1_btn.get());
    ASSERT_EQ(Numbers(), lineup) << "back at the lineup, the set-up numbers";
    fight(cycle);
    float lasted = 0;
    ASSERT_TRUE(RunUntil([&] {
      if (HeroicBattleMgr::BeginSceneBattle()) lasted = mgr_->fightTime;
      return ArenaResult().has_value();
    }, (limit + 3) / 2 + 2));
    EXPECT_LT(lasted, limit) << "ended by its falls, not by the clock";
  }
}

TEST_F(BattleExitsTest, AFightNoSideCanWinEndsAtItsLimitWithTheOpponentsHolding) {
  for (BattleType kind : {BattleType::B_PVP, BattleType::B_Monster5v5}) {
    SCOPED_TRACE(static_cast<int>(kind));
    BattlePanel_PVP_Battle* panel = OpenAgainst(kind, 1);
    ASSERT_TRUE(panel);
    const bool arena = kind == BattleType::B_PVP;
    const int32_t score = arena ? PlayerRow().robotScore : 0;
    Common().speedx2 = 3;
    ASSERT_TRUE(StartFight(panel));
    Harmless();
    const float limit = HeroicBattleMgr::FightLimit();

    // The clock is the fight's own: it stands while the fight is paused.
    Frames(60);
    Press(panel->returnBattle_btn.get());
    const float paused = mgr_->fightTime;
    Frames(120);
    EXPECT_FLOAT_EQ(mgr_->fightTime, paused);
    Press(panel->return2_btn.get());

    float lasted = 0;
    ASSERT_TRUE(RunUntil([&] {
      if (HeroicBattleMgr::BeginSceneBattle()) lasted = mgr_->fightTime;
      return !HeroicBattleMgr::BeginSceneBattle();
    }, limit));
    EXPECT_NEAR(lasted, limit, 2.0f / 30) << "at double speed a frame is 1/30 s of the fight";
    for (AiBattle_Base* u : Units()) EXPECT_FALSE(u->Dead());
    if (arena) {
      ASSERT_TRUE(RunUntil([] { return ArenaResult().has_value(); }, 3));
      EXPECT_EQ(ArenaResult(), false);
      EXPECT_LT(PlayerRow().robotScore, score) << "scored as a lost challenge";
    } else {
      ASSERT_TRUE(RunUntil([panel] { return panel->Victory_obj->activeSelf(); }, 3));
      EXPECT_FALSE(panel->isWin);
      EXPECT_TRUE(panel->FaillBG_obj->activeSelf());
      EXPECT_EQ(PlayerDataMgr::Ins()->data->monster5v5DeathNum, 0);
    }
    FreshTown();
  }
}

}  // namespace

}  // namespace korvel::test
