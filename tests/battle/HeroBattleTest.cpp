// The hero battle through its manager, as the battle screen drives it: the
// lineup, both sides, the fight to its end and its result, and the reset.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/battle/HeroBattleFixture.h"

namespace korvel::test {

using namespace Korvel;

namespace {

// What one fight leaves behind. The defaulted comparison goes member by member, so two runs are
// equal only when the result, the harm per key and the frame count all agree.
struct Outcome {
  std::optional<bool> result;
  std::map<int32_t, BigInt> harm;
  int frames = 0;
  bool operator==(const Outcome&) const = default;
};

}  // namespace

class HeroBattleTest : public HeroBattleFixture {
 protected:
  // Five heroes with their soldiers against an arena team of five, from a seed.
  Outcome FiveAgainstFive(uint64_t seed) {
    // Seeded before the scene is built, so that random draws made during the setup come from the
    // seed too.
    engine::Random::SeedGlobal(seed);
    Scene({1, 2, 3, 4, 5});
    Lineup({1, 2, 3, 4, 5});
    Opponents({4, 5, 6, 7, 8});
    mgr_->BeginBattle();
    Outcome out;
    std::map<int32_t, BigInt> harm;
    // The cap is 14400 frames, 240 seconds at 1/60 s. A fight that never ends leaves the result
    // empty, which the test's ASSERT_TRUE catches instead of hanging.
    for (; out.frames < 60 * 240 && !ArenaResult(); ++out.frames) {
      // Copied before each frame while the fight flag is up, so the kept tallies are those at the
      // start of the last fighting frame, whatever the end of the fight does to Role_Harm.
      if (HeroicBattleMgr::BeginSceneBattle()) harm = mgr_->Role_Harm;
      Frames(1);
    }
    out.result = ArenaResult();
    out.harm = harm;
    return out;
  }
};

// Once the result shows, the battle is already taken down: the flag is lowered, and opponents,
// arrows and the player's slots are gone. The same seed must then replay to an equal Outcome.
TEST_F(HeroBattleTest, FiveAgainstAnArenaTeamEndThreeSecondsAfterOneSideFallsIdenticallyForASeed) {
  const Outcome first = FiveAgainstFive(7);
  ASSERT_TRUE(first.result) << "the arena shows the result";
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle());
  EXPECT_TRUE(mgr_->All_Emeny.empty());
  EXPECT_TRUE(mgr_->all_Arrow.empty());
  for (const auto& slot : mgr_->All_heroic) EXPECT_FALSE(slot);
  // Without this, two fights that recorded no harm would compare equal and prove little.
  EXPECT_FALSE(first.harm.empty());

  FreshTown();
  const Outcome again = FiveAgainstFive(7);
  EXPECT_EQ(again, first);
}

}  // namespace korvel::test

namespace korvel::test {

using namespace Korvel;

TEST_F(HeroBattleTest, TheLineupTakesOutAHeroAlreadyInItAndChangesNothingWhenFull) {
  Scene({1, 2, 3, 4, 5, 6});
  Lineup({1, 2, 3, 4, 5});
  // A reference to the live list, so the checks below see each change without fetching it again.
  const auto& lineup = *mgr_->myHeroicId();
  ASSERT_TRUE(Mine(0));
  EXPECT_EQ(Mine(0)->curBattleUnit->AllAi_soldier.size(),
            static_cast<size_t>(StoreManagerLevel_DataGetter::GetDataBySameID(1, 0).SoldierLimit));
  EXPECT_FALSE(mgr_->GoIntoBattlePos(6, true, -1)) << "five slots full";
  EXPECT_EQ(std::vector<int32_t>(lineup.begin(), lineup.end()), (std::vector<int32_t>{1, 2, 3, 4, 5}));

  // False has two meanings here: the refusal above left the lineup as it was, while naming a hero
  // already in it takes that hero out. Callers cannot tell the two apart by the return value.
  EXPECT_FALSE(mgr_->GoIntoBattlePos(3, true, -1));
  // In the saved lineup, -1 marks an empty slot.
  EXPECT_EQ(lineup[2], -1);
  EXPECT_FALSE(mgr_->All_heroic[2]);
  // With -1 as the position the manager picks the slot itself, here slot 2, the only one free.
  EXPECT_TRUE(mgr_->GoIntoBattlePos(6, true, -1)) << "the freed slot";
  EXPECT_EQ(lineup[2], 6);
}

TEST_F(HeroBattleTest, LineupEntriesNamingHeroesNotOwnedOrWithoutARowAreEmptySlotsAndLogged) {
  Scene({1});
  for (int id : {100, 101}) PlayerDataMgr::Ins()->AddHeroicRoleSave(id, 1);  // owned, but no row names them
  Lineup({100, 101, 7});                                                      // 7: a row, not owned
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(mgr_->All_heroic[static_cast<size_t>(slot)]) << slot;
  // One entry for each of the three heroes, so neither reason for refusal is passed over silently.
  EXPECT_EQ(log_.Count("阵容中的英雄不存在"), 3);
  EXPECT_TRUE(mgr_->GoIntoBattlePos(1, false, -1));
  EXPECT_TRUE(Mine(0)) << "an entry naming no hero counts as free";
}

TEST_F(HeroBattleTest, ResetLeavesNoProjectileEmptyTalliesAndEveryUnitOnItsSpotAtFullHealth) {
  Scene({2, 5});
  Lineup({2, 5});
  Opponents({7});
  mgr_->BeginBattle();
  // Waits for an arrow in the air and for recorded harm at the same moment; otherwise the
  // emptiness checks after the reset would hold without the reset doing anything.
  RunUntil([&] { return !mgr_->all_Arrow.empty() && !mgr_->Role_Harm.empty(); }, 30);
  ASSERT_FALSE(mgr_->all_Arrow.empty());
  mgr_->ResetBattleUnil();
  EXPECT_TRUE(mgr_->all_Arrow.empty());
  EXPECT_TRUE(mgr_->Role_Harm.empty());
  EXPECT_TRUE(mgr_->Role_Def.empty());
  for (int slot : {0, 1}) {
    AiBattle_ShopManager* hero = Mine(slot);
    // A slot's standing spot is the first child of its position object, not the object itself.
    const engine::Vector3 spot = mgr_->HeroicPos_main[static_cast<size_t>(slot)]->GetChild(0)->position();
    EXPECT_LT(engine::Vector3::Distance(hero->transform()->position(), spot), 1e-4f);
    EXPECT_EQ(hero->battleInfo.curHp, hero->battleInfo.maxHp);
    EXPECT_EQ(hero->battleState(), BattleState::Ai_Idle);
    for (const auto& s : hero->curBattleUnit->AllAi_soldier) EXPECT_EQ(s->battleInfo.curHp, s->battleInfo.maxHp);
  }
  EXPECT_EQ(Theirs(0)->battleInfo.curHp, Theirs(0)->battleInfo.maxHp);
}

TEST_F(HeroBattleTest, ArrowsAtDeadTargetsHurtNothingAndBattleOverDestroysThoseInFlight) {
  Scene({2});
  Lineup({2});
  Opponents({7});
  AiBattle_ShopManager* archer = Mine(0);
  AiBattle_ShopManager* target = Theirs(0);
  // The flag is raised by hand because BeginBattle is not called in this test.
  HeroicBattleMgr::BeginSceneBattle() = true;
  target->ChangeState(BattleState::Ai_Death);
  // Read after the kill, so the later comparison catches harm done to the dead target whatever
  // health dying leaves it.
  const int32_t hp = target->battleInfo.curHp;
  auto* heroArrow = FunctionMerge::Spawn("ArrowParent")->GetComponent<ArrowParent>();
  // OnInit is enough to enter the arrow into all_Arrow, as the count of two below shows.
  heroArrow->OnInit(archer, target);
  auto* soldierArrow = FunctionMerge::Spawn("ArrowParent")->GetComponent<ArrowParent>();
  soldierArrow->OnInit(archer->curBattleUnit->AllAi_soldier.front().get(), target);
  EXPECT_EQ(mgr_->all_Arrow.size(), 2u);
  RunUntil([&] { return mgr_->all_Arrow.empty(); }, 5);
  EXPECT_TRUE(mgr_->all_Arrow.empty());
  EXPECT_EQ(target->battleInfo.curHp, hp);

  // No frame runs between this launch and BattleOver, so the arrow is certainly still in flight.
  auto* flying = FunctionMerge::Spawn("ArrowParent")->GetComponent<ArrowParent>();
  flying->OnInit(archer, Theirs(0));
  mgr_->BattleOver();
  EXPECT_TRUE(mgr_->all_Arrow.empty());
  EXPECT_FALSE(flying->begin);
}

TEST_F(HeroBattleTest, AnArenaHeroLevelsByItsRowAndItsSoldiersTakeTheRowsMinions) {
  Scene({});
  // Hero 3's rank-up every RankUpLv levels: with lv one past it the next star's row adds one more level.
  const int32_t rank = StoreManager_DataGetter::GetDataByID(3).RankUpLv;
  struct Case {
    int lv, level, star;
  };
  // If RankUpLv were 10, lv 11 would give star 1 and level 12, while lv 10 would stay at star 0
  // and level 10: reaching the multiple is not enough, it has to be passed.
  for (const Case c : {Case{rank + 1, rank + 2, 1}, Case{rank, rank, 0}}) {
    Arena_HeroBattle_PropertyBase row = Arena_HeroBattle_DataGetter::GetDataByIndex(0);
    row.lv = c.lv;
    mgr_->SetEmenyBattle({3}, {row});
    AiBattle_ShopManager* hero = Theirs(0);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->heroicRoleSave->Level, c.level) << c.lv;
    EXPECT_EQ(hero->heroicRoleSave->starLv, c.star) << c.lv;
    for (const auto& s : hero->curBattleUnit->AllAi_soldier) {
      // A soldier's full health is the row's Minions value as it stands, without scaling by the
      // hero's level or star.
      EXPECT_EQ(s->battleInfo.maxHp, row.Minions);
      // Only the bounds are fixed: a soldier reaches between half and 1.2 times as far as its
      // hero.
      EXPECT_GE(s->AtkRange(), 0.5f * hero->AtkRange());
      EXPECT_LE(s->AtkRange(), 1.2f * hero->AtkRange());
    }
    // Closes this battle before the next case puts another hero 3 at index 0.
    mgr_->BattleOver();
  }
}

}  // namespace korvel::test
