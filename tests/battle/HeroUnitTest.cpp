// The hero battle's units one rule at a time, on the packed battle scene:
// targets, states, damage, stun, buffs, the skill clock and the passives.
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattleState_Mgr.h"
#include "game/battle/GetHeroicRoleData_enemy.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/battle/HeroBattleFixture.h"

namespace korvel::test {

using namespace Korvel;

namespace {
// Logged when a unit has no target left; it says that the target is empty and that ending the
// battle should be considered.
constexpr const char* kNoTarget = "目标为空，考虑是否结束战斗";

// The default distance is well beyond the 1000 units at which a unit no longer counts as a target.
void Away(AiBattle_Base* u, float x = 5000) { u->transform()->setPosition({x, 0, 0}); }
}  // namespace

// Gives two starting points: Duel for single calls on a frozen arrangement, and LongFight for
// rules that only show while the battle runs.
class HeroUnitTest : public HeroBattleFixture {
 protected:
  // Hero 1 against heroes 4 and 5, every soldier far away, the fight flag up.
  void Duel() {
    Scene({1});
    Lineup({1});
    Opponents({4, 5});
    for (const auto& unit : mgr_->All_heroic)
      if (unit) for (const auto& s : unit->AllAi_soldier) Away(s.get());
    for (const auto& unit : mgr_->All_Emeny)
      for (const auto& s : unit->AllAi_soldier) Away(s.get(), -5000);
    // Both opponents stand exactly 3 units away, on opposite sides, which gives the tie that the
    // target test needs.
    Mine(0)->transform()->setPosition({0, 0, 0});
    Theirs(0)->transform()->setPosition({3, 0, 0});
    Theirs(1)->transform()->setPosition({-3, 0, 0});
    // Set directly, since BeginBattle would bring in passives and the running of the fight before
    // a test has made its own settings.
    HeroicBattleMgr::BeginSceneBattle() = true;
  }
  // Hero 1 against hero 4, everyone too sturdy to fall, fighting.
  void LongFight() {
    // The flag stays down at the end of this setup. The tests first change the save, such as
    // autoBattle or a skill level, and then call BeginBattle themselves.
    Scene({1});
    Lineup({1});
    Opponents({4});
    auto sturdy = [](const BattleUnit& unit) {
      // Full health rises along with current health, so the units still count as unhurt at the
      // start.
      unit.Ai_heroic->battleInfo.curHp = unit.Ai_heroic->battleInfo.maxHp = 10000000;
      for (const auto& s : unit.AllAi_soldier) s->battleInfo.curHp = s->battleInfo.maxHp = 10000000;
    };
    sturdy(*mgr_->All_heroic[0]);
    sturdy(*mgr_->All_Emeny[0]);
  }
};

TEST_F(HeroUnitTest, OfTwoOpponentsAtEqualDistanceTheFirstMetIsChosenAndNoneAtAThousand) {
  Duel();
  AiBattle_ShopManager* me = Mine(0);
  // At equal distance a later opponent does not replace the one already found, so list order
  // decides.
  me->CheckTargte();
  EXPECT_EQ(me->Ai_Target.get(), Theirs(0));
  EXPECT_EQ(me->targetType, BTargetType::T_heroic);

  // Cleared so that the old choice cannot pass for a new one when the search finds nobody.
  me->Ai_Target = nullptr;
  // Exactly 1000 on both axes: the reach excludes its own limit.
  Theirs(0)->transform()->setPosition({1000, 0, 0});
  Theirs(1)->transform()->setPosition({0, 0, 1000});
  me->CheckTargte();
  EXPECT_FALSE(me->Ai_Target);
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle()) << "nobody within reach ends the fight";
  EXPECT_EQ(me->battleState(), BattleState::Ai_Idle);
  Frames(60 * 2);
  EXPECT_FALSE(ArenaResult()) << "the result waits three seconds";
  // Together with the 120 frames above this makes 3.25 seconds, just past the wait of three.
  Frames(75);
  EXPECT_EQ(ArenaResult(), true);
}

TEST_F(HeroUnitTest, TheSideWhoseUnitFirstFindsNoOpponentWinsEvenIfItIsDead) {
  Duel();
  for (int i : {0, 1}) Theirs(i)->ChangeState(BattleState::Ai_Death);
  // With the heroes of both sides dead, the win depends only on who searches first. The search
  // below is made by the player's dead hero, so the player wins.
  Mine(0)->ChangeState(BattleState::Ai_Death);
  EXPECT_EQ(Mine(0)->battleState(), BattleState::Ai_Death);
  Mine(0)->ChangeState(BattleState::Ai_Chase);
  EXPECT_EQ(Mine(0)->battleState(), BattleState::Ai_Death) << "a dead unit ignores every change";
  Mine(0)->CheckTargte();
  Frames(60 * 4);
  EXPECT_EQ(ArenaResult(), true);
}

TEST_F(HeroUnitTest, ARoomBossEndShowsNothingAndLeavesTheUnitsInPlace) {
  Duel();
  // Duel set the battle up for the arena; constructing this data is the one step that makes it a
  // room boss battle, so it has to come before the search that ends the fight.
  BattlePanel_PVP_BattleData kind(BattleType::B_RoomBoss);
  for (int i : {0, 1}) Away(Theirs(i), 4000);
  Mine(0)->CheckTargte();
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle());
  // Four seconds is longer than the arena's wait, so a result screen would have appeared by now.
  Frames(60 * 4);
  EXPECT_FALSE(ArenaResult());
  ASSERT_TRUE(Mine(0)) << "the units stay in place";
  EXPECT_TRUE(Mine(0)->gameObject()->activeSelf());
  EXPECT_EQ(mgr_->All_Emeny.size(), 2u);
}

TEST_F(HeroUnitTest, AttackingADeadTargetWithNobodyLeftLogsAndEndsTheFight) {
  Duel();
  for (int i : {0, 1}) Theirs(i)->ChangeState(BattleState::Ai_Death);
  Mine(0)->Ai_Target = Theirs(0);
  // Entering the attack state notices that the target is dead and searches again. With nobody
  // left, that search logs, lowers the flag and leaves the unit idle.
  Mine(0)->ChangeState(BattleState::Ai_Attack);
  EXPECT_TRUE(log_.Contains(kNoTarget));
  EXPECT_NE(Mine(0)->battleState(), BattleState::Ai_Chase);
  EXPECT_FALSE(HeroicBattleMgr::BeginSceneBattle());
  EXPECT_EQ(Mine(0)->battleState(), BattleState::Ai_Idle);
}

TEST_F(HeroUnitTest, ThePauseAfterAnAttackAndTheChaseOfATargetBeyondRange) {
  Duel();
  AiBattle_ShopManager* me = Mine(0);
  me->Ai_Target = Theirs(0);
  // The pause is only bound to a range, from -0.8 to 0.8, so one pass could hit it by chance;
  // fifty make a value outside it likely to show.
  for (int i = 0; i < 50; ++i) {
    me->ChangeState(BattleState::Ai_Attack);
    me->ChangeState(BattleState::Ai_AttackEnd);
    EXPECT_GE(me->atkCd, -0.8f);
    EXPECT_LE(me->atkCd, 0.8f);
  }
  me->battleInfo.atkCdRobat = 5;
  // One unit beyond the attack range, so the state after the attack has to lead into a chase.
  me->targetDis = me->AtkRange() + 1;
  BattleState_Mgr::Ins()->Execute(me, BattleState::Ai_AttackEnd);
  // The rate of 5 takes 2 percent off per point: 2 x 0.9 gives 1.8 seconds.
  EXPECT_FLOAT_EQ(me->atkCd, 2 * (1 - 0.02f * 5));
  EXPECT_EQ(me->battleState(), BattleState::Ai_Chase);
}

TEST_F(HeroUnitTest, DamageFormulasOfHeroesAndSoldiers) {
  Duel();
  AiBattle_ShopManager* hero = Mine(0);
  AiBattle_Soldier* soldier = hero->curBattleUnit->AllAi_soldier.front().get();
  AiBattle_Soldier* victim = Theirs(0)->curBattleUnit->AllAi_soldier.front().get();
  Plain(hero, 100);
  hero->battleInfo.hit_bonus = 10;
  Plain(victim, 0);
  hero->DamageIncrease(30, 5);
  victim->BeInjuried(hero, false);
  // The buff and the hit bonus are added before they are applied; multiplied, they would give 143.
  EXPECT_EQ(victim->battleInfo.maxHp - victim->battleInfo.curHp, 140) << "trunc(100 x (1.30 + 0.10))";
  // Harm is booked under the hero's id, here hero 1, and not under its slot.
  EXPECT_EQ(mgr_->Role_Harm[1], 140);

  Plain(soldier, 100);
  Plain(victim, 0);
  soldier->DamageIncrease(50, 5);
  soldier->DamageLoss(20, 5);
  victim->BeInjuried(soldier);
  // While a loss runs, the increase is left out entirely: 100 x 0.80 gives 80, whereas netting the
  // two would give 130.
  EXPECT_EQ(victim->battleInfo.maxHp - victim->battleInfo.curHp, 80) << "the loss wins";

  // A repeated buff renews the running one; a second damage-loss effect would raise the count
  // below to three.
  soldier->DamageLoss(20, 5);
  int effects = 0;
  for (engine::Transform* t : soldier->atkEffPos->children()) effects += t->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(effects, 2) << "one damage-loss and one damage-increase effect";
}

TEST_F(HeroUnitTest, AHeroTakesHitsThroughParryAndDefence) {
  Duel();
  AiBattle_ShopManager* me = Mine(0);
  Plain(me, 0, 1000);
  // A parry rate of 100 makes the parry certain. A fifth of the hit, 20, gets through, and the 80
  // held off are credited to the hero in Role_Def.
  me->battleInfo.parry = 100;
  me->BeInjuried(100, false, 4);
  EXPECT_EQ(me->battleInfo.curHp, 980);
  EXPECT_EQ(mgr_->Role_Def[1], 80);

  // A parried hit's share taken in 64 bits: as an int the product wraps.
  me->battleInfo.curHp = std::numeric_limits<int32_t>::max();
  me->BeInjuried(std::numeric_limits<int32_t>::max() / 2, false, 4);
  // A fifth of this hit is about 214.7 million, so the health must fall but stay far above 0; a
  // wrapped product would break one of the two bounds.
  EXPECT_GT(me->battleInfo.curHp, 0);
  EXPECT_LT(me->battleInfo.curHp, std::numeric_limits<int32_t>::max());

  // Plain also puts parry back to 0, so the defence alone reduces the next hit: 0.01 x 100 + 1 is
  // 2, and half of 100 gets through.
  Plain(me, 0, 1000);
  me->HeroicExp_Proper.DefCoeff = 0.01f;
  me->battleInfo.defensive = 100;
  me->BeInjuried(100, false, 4);
  EXPECT_EQ(me->battleInfo.curHp, 950) << "1 / (0.01 x 100 + 1) of the hit";

  // A parried hit takes a fifth, and one that takes the last health kills:
  // the bar shows what is left, or the hero falls (the same frame).
  struct Parried {
    int32_t hp;
    bool falls;
  };
  // From 521 the hit leaves 501 of 1000, a bar at 0.501. From 20 it leaves exactly 0, which
  // already counts as dead and empties the bar.
  for (const Parried c : {Parried{521, false}, Parried{20, true}}) {
    SCOPED_TRACE(c.hp);
    Plain(me, 0, 1000);
    // Set after Plain, which fills the health up to its maximum.
    me->battleInfo.curHp = c.hp;
    me->battleInfo.parry = 100;
    me->BeInjuried(100, false, 4);
    EXPECT_EQ(me->battleInfo.curHp, c.hp - 20);
    EXPECT_EQ(me->Dead(), c.falls);
    EXPECT_FLOAT_EQ(me->battleHpUI->curHpFilled->fillAmount(), c.falls ? 0 : 0.501f);
  }
}

TEST_F(HeroUnitTest, AStunDuringASkillWaitsThenRunsItsWholeTime) {
  Duel();
  AiBattle_ShopManager* me = Mine(0);
  me->Ai_Target = Theirs(0);
  me->ChangeState(BattleState::Ai_Skill);
  // A skill is not interrupted. The stun is only noted in waitverti, and Skill1Over turns it into
  // the state.
  me->Vertigo(1);
  EXPECT_TRUE(me->waitverti);
  EXPECT_EQ(me->battleState(), BattleState::Ai_Skill);
  me->CheckBuff();
  EXPECT_FLOAT_EQ(me->vertigoTime, 1) << "held while the skill runs";
  me->Skill1Over();
  EXPECT_EQ(me->battleState(), BattleState::Ai_Vertigo);
  // At 1/60 s a step, fifty checks come to about 0.83 seconds, so the stun still holds; the twenty
  // frames after them carry it past the full second.
  for (int i = 0; i < 50; ++i) me->CheckBuff();
  EXPECT_EQ(me->battleState(), BattleState::Ai_Vertigo);
  Frames(20);
  EXPECT_NE(me->battleState(), BattleState::Ai_Vertigo);
}

TEST_F(HeroUnitTest, ABarAtFivePercentShowsATenthAndEmptyAtNothing) {
  Duel();
  AiBattleUI_HP* bar = Mine(0)->battleHpUI.get();
  ASSERT_TRUE(bar);
  // A living unit's bar never shows less than a tenth, so that it can be told from a dead one,
  // whose bar DieHp empties completely.
  bar->SetHp(0.05f, 5);
  EXPECT_FLOAT_EQ(bar->curHpFilled->fillAmount(), 0.1f);
  bar->DieHp(0, 0);
  EXPECT_FLOAT_EQ(bar->curHpFilled->fillAmount(), 0);
}

TEST_F(HeroUnitTest, WithAutoOffThePlayersHeroWaitsWhileOpponentsCastAtOnce) {
  LongFight();
  PlayerDataMgr::Ins()->data->battleComData->autoBattle = false;
  mgr_->BeginBattle();
  const float cooldown = *Mine(0)->Skill1Cooldown();
  bool opponentCast = false;
  RunUntil([&] {
    // Remembered across frames, because the opponent's skill may be over again before the player's
    // clock has run down.
    opponentCast |= Theirs(0)->battleState() == BattleState::Ai_Skill;
    // Runs until the player's clock is half a second past zero: the hero could have cast by then,
    // and still must not.
    return opponentCast && Mine(0)->battleInfo.skillCd < -0.5f;
  }, cooldown + 5);
  EXPECT_TRUE(opponentCast);
  EXPECT_LT(Mine(0)->battleInfo.skillCd, 0);
  EXPECT_NE(Mine(0)->battleState(), BattleState::Ai_Skill);
}

TEST_F(HeroUnitTest, AHeroWithoutSkillOneNeverCasts) {
  LongFight();
  // Level 0 means that the skill is not learned, and Skill1Cooldown then has no value. Set before
  // BeginBattle, so no cast can slip in earlier.
  Theirs(0)->heroicRoleSave->skillLv[0] = 0;
  EXPECT_FALSE(Theirs(0)->Skill1Cooldown());
  mgr_->BeginBattle();
  bool cast = false;
  // The assignment's value is also the stop condition, so the run ends at the first cast and
  // otherwise lasts the whole 20 seconds.
  RunUntil([&] { return cast |= Theirs(0)->battleState() == BattleState::Ai_Skill; }, 20);
  EXPECT_FALSE(cast);
}

TEST_F(HeroUnitTest, HeroTwosCriticalBonusGoesToTheLastAllyWithAttack) {
  Scene({1, 2, 3});
  for (int id : {1, 2, 3}) PlayerDataMgr::Ins()->GetHeroicRoleSave(id)->skillLv[1] = 1;
  // Hero 2 stands on slot 0, hero 1 on slot 1 and hero 3 on slot 2, so the last ally in slot order
  // differs from the last one with attack.
  Lineup({2, 1, 3});
  Opponents({4});
  // Without attack hero 3 is passed over, and the bonus falls back to hero 1 on slot 1.
  Mine(2)->battleInfo.hit = 0;
  // Read before BeginBattle, which is where the passive is applied.
  const float before = Mine(1)->battleInfo.criticalRate;
  const int32_t r = Mine(0)->SkillRate(2);
  ASSERT_GT(r, 0);
  mgr_->BeginBattle();
  EXPECT_FLOAT_EQ(Mine(1)->battleInfo.criticalRate, before + static_cast<float>(r));
}

TEST_F(HeroUnitTest, AnOpponentsNumbersScaleByItsStarRowAndASoldierLimitOfNoneFightsAlone) {
  // Patched before the scene is built, because Lineup takes the number of soldiers from this row.
  PatchSheet("StoreManagerLevel", R"([{"valueCoeff": [1.5, 1.2, 1.1], "SoldierLimit": 0}])");  // hero 1, star 0
  Scene({1});
  Lineup({1});
  EXPECT_TRUE(Mine(0)->curBattleUnit->AllAi_soldier.empty());
  Opponents({1, 2});
  HeroicRoleSave* record = Theirs(0)->heroicRoleSave;
  // Star 0 selects the patched row. Its three coefficients apply to health, attack and defence in
  // that order: 1000 x 1.5, 10 x 1.2 and 10 x 1.1.
  record->starLv = 0;
  record->baseHp = 1000;
  record->baseAtk = 10;
  record->baseDef = 10;
  EXPECT_EQ(GetHeroicRoleData_enemy::GetHp(Theirs(0)), 1500);
  EXPECT_EQ(GetHeroicRoleData_enemy::GetAtk(Theirs(0)), 12);
  EXPECT_EQ(GetHeroicRoleData_enemy::GetDef(Theirs(0)), 11);
  // Alternating heroes rebuild the one-hero cache and give the same numbers.
  const int32_t second = GetHeroicRoleData_enemy::GetHp(Theirs(1));
  EXPECT_EQ(GetHeroicRoleData_enemy::CachedHero(), 2);
  // The cache holds hero 2 at this point, so the right answer requires noticing the change of
  // hero; reusing the cached row would scale hero 1 by hero 2's numbers.
  EXPECT_EQ(GetHeroicRoleData_enemy::GetHp(Theirs(0)), 1500);
  EXPECT_EQ(GetHeroicRoleData_enemy::CachedHero(), 1);
  EXPECT_EQ(GetHeroicRoleData_enemy::GetHp(Theirs(1)), second);
}

}  // namespace korvel::test
