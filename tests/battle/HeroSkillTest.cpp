// The heroes' active skills on the packed battle scene: the damage check's
// candidates, choice rules and limit, each hero's effect, and the landing
// projectiles of heroes 5 and 8.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "game/battle/ArrowParent.h"
#include "tests/battle/HeroBattleFixture.h"

namespace korvel::test {

using namespace Korvel;
using engine::Vector3;

namespace {
// Relies on units starting at full health, which Plain gives them in Arena.
bool Hurt(const AiBattle_Base* u) { return u->battleInfo.curHp < u->battleInfo.maxHp; }
}  // namespace

// Casts skills directly through Skill1Hit or CheckSkillDem on a prepared field, so that a test
// reads the effect of one cast and not of a whole fight. Frames run only where projectiles have to
// land or time has to pass.
class HeroSkillTest : public HeroBattleFixture {
 protected:
  // The player's heroes against an arena team, every unit plain, every
  // soldier far off, the caster at the origin facing +x, the fight flag up.
  AiBattle_ShopManager* Arena(int caster, const std::vector<int>& theirs, const std::vector<int>& mine = {}) {
    // The caster goes first, so Lineup puts it on slot 0, where Mine(0) finds it; the heroes of
    // mine follow from slot 1.
    std::vector<int> own = {caster};
    own.insert(own.end(), mine.begin(), mine.end());
    Scene(own);
    Lineup(own);
    Opponents(theirs);
    float far = 1000;
    // The distance is captured by reference and grows by 10 with each soldier over both sides, so
    // no two share a spot. The first of the player's soldiers stands at x = -1010, the next at
    // -1020, and the opponents' soldiers carry on from there on the positive side.
    auto each = [&](const BattleUnit& unit, float side) {
      Plain(unit.Ai_heroic.get());
      for (const auto& s : unit.AllAi_soldier) {
        Plain(s.get());
        s->transform()->setPosition({side * (far += 10), 0, 0});
      }
    };
    for (const auto& unit : mgr_->All_heroic)
      if (unit) each(*unit, -1);
    for (const auto& unit : mgr_->All_Emeny) each(*unit, 1);
    AiBattle_ShopManager* hero = Mine(0);
    hero->transform()->setPosition({0, 0, 0});
    hero->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    // Allies line up behind the caster, slot 1 at x = -3 and slot 2 at x = -6.
    for (size_t i = 1; i < own.size(); ++i) Mine(static_cast<int>(i))->transform()->setPosition({-3.0f * i, 0, 0});
    // Raised by hand and not through BeginBattle, which would also apply passives such as hero 2's
    // critical bonus and so disturb the plain numbers.
    HeroicBattleMgr::BeginSceneBattle() = true;
    return hero;
  }
  void At(int theirs, float x, float z = 0) { Theirs(theirs)->transform()->setPosition({x, 0, z}); }
};

// Because the limit is compared after a target is taken, a cast with a candidate hits at least
// one, even at a limit of 0. The distance test is strict: with Range 3 the opponents at 1 and 2
// are hit and the one at 3 is not.
TEST_F(HeroSkillTest, TheCheckTakesTheNearestUpToTheLimitTestedAfterEachTakeAndLeavesOutTheRangeItself) {
  struct Case {
    const char* what;
    float range;
    int targetNum;
    std::vector<bool> hurt;  // opponents at 1, 2, 3, 4 and 5 units
  } cases[] = {
      {"three nearest of five", 10, 3, {true, true, true, false, false}},
      {"a limit of 0 still takes one", 10, 0, {true, false, false, false, false}},
      {"a candidate at exactly Range is out", 3, 5, {true, true, false, false, false}},
  };
  for (const Case& c : cases) {
    // Each case needs opponents at full health, so the whole scene is built anew.
    FreshTown();
    AiBattle_ShopManager* hero = Arena(1, {4, 5, 6, 7, 8});
    // Placed out of list order, so that the sort decides.
    const float at[] = {4, 1, 5, 2, 3};
    // With a limit of 3 the hits must fall on opponents 1, 3 and 4, at distances 1, 2 and 3;
    // taking the first three in list order would hit 0, 1 and 2.
    for (int i = 0; i < 5; ++i) At(i, at[i]);
    hero->HeroicSkill.Range = c.range;
    hero->HeroicSkill.TargetNum = c.targetNum;
    hero->CheckSkillDem(hero->transform()->position());
    for (int i = 0; i < 5; ++i) {
      // Turns a distance into an index of the hurt list: the opponent at 4 units is checked
      // against entry 3.
      const int rank = static_cast<int>(at[i]) - 1;
      EXPECT_EQ(Hurt(Theirs(i)), c.hurt[static_cast<size_t>(rank)]) << c.what << ", opponent at " << at[i];
    }
    // The candidate list has to be empty after the check, or the next cast would start with old
    // targets.
    EXPECT_TRUE(hero->_skillTarget.empty()) << c.what;
  }
}

TEST_F(HeroSkillTest, HeroThreeHitsOnlyWhatStandsInFrontAndLowersItsDefence) {
  AiBattle_ShopManager* hero = Arena(3, {4, 5});
  At(0, 2);
  At(1, 0, 2);  // beside it: at 90 degrees, not in front
  hero->transform()->setRotation(engine::Quaternion::Euler(0, -90, 0));  // facing away from both
  // This cast with the back turned comes first, while both opponents are at full health, so a
  // wrong hit cannot be hidden by an earlier one.
  hero->Skill1Hit();
  EXPECT_FALSE(Hurt(Theirs(0)));
  EXPECT_FALSE(Hurt(Theirs(1)));

  hero->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
  hero->Skill1Hit();
  EXPECT_TRUE(Hurt(Theirs(0)));
  EXPECT_FALSE(Hurt(Theirs(1)));
  // The size of the drop comes from the skill's rate list and its duration from the Effect list.
  EXPECT_FLOAT_EQ(Theirs(0)->heroicBuff.defDrop, static_cast<float>(*hero->HeroicSkill_Proper[0]->SkillRate.begin()));
  EXPECT_FLOAT_EQ(Theirs(0)->heroicBuff.defDropTime, hero->HeroicSkill.Effect[1]);
  // Measured against itself the hero has no direction to the target, and that counts as in front;
  // a null unit does not.
  EXPECT_TRUE(hero->CheckIsInFront(hero)) << "a unit standing on the hero";
  EXPECT_FALSE(hero->CheckIsInFront(nullptr));
}

TEST_F(HeroSkillTest, HeroSixReachesEveryOpponentAndHeroSevenItsOwnSideItselfIncluded) {
  AiBattle_ShopManager* six = Arena(6, {4, 5}, {7});
  // At 900 and about 1140 units, far enough that a reach of ordinary size would miss both.
  At(0, 900);
  At(1, -900, 700);
  six->Skill1Hit();
  const auto& effect = six->HeroicSkill.Effect;
  for (const auto& unit : mgr_->All_Emeny) {
    EXPECT_FLOAT_EQ(unit->Ai_heroic->heroicBuff.DamageLoss, effect[0]);
    EXPECT_FLOAT_EQ(unit->Ai_heroic->heroicBuff.DamageLossTime, effect[1]);
    for (const auto& s : unit->AllAi_soldier) EXPECT_FLOAT_EQ(s->heroicBuff.DamageLoss, effect[0]);
  }
  // A value below 0 is the state of a unit without this buff, which is why the check is not for 0.
  EXPECT_LT(Mine(1)->heroicBuff.DamageLoss, 0) << "not its own side";

  AiBattle_ShopManager* seven = Mine(1);
  seven->Skill1Hit();
  const float rate = static_cast<float>(seven->HeroicSkill_Proper[0]->SkillRate[0]);
  for (int slot : {0, 1}) {
    EXPECT_FLOAT_EQ(Mine(slot)->heroicBuff.DamageIncrease, rate) << slot;
    // These soldiers stand more than 1000 units off, so the buff goes by side and not by distance.
    for (const auto& s : Mine(slot)->curBattleUnit->AllAi_soldier) EXPECT_FLOAT_EQ(s->heroicBuff.DamageIncrease, rate);
  }
  // Hero 7 takes its duration from Effect[0] and the size from the rate list, whereas hero 6 takes
  // both from Effect.
  EXPECT_FLOAT_EQ(seven->heroicBuff.DamageIncreaseTime, seven->HeroicSkill.Effect[0]);
  EXPECT_LT(Theirs(0)->heroicBuff.DamageIncrease, 0);
}

TEST_F(HeroSkillTest, HeroEightHitsItsTargetAtTheImpactAndAtTheLandingAndSplashesTheOthers) {
  AiBattle_ShopManager* hero = Arena(8, {4, 5, 6});
  At(0, 2);
  // About 2.7 units from the hero and 1.1 from the target, so inside the Range of 3 set below from
  // either point; the third opponent at 50 is outside it.
  At(1, 2.5f, 1);
  At(2, 50);
  hero->Ai_Target = Theirs(0);
  hero->HeroicSkill.Range = 3;
  hero->Skill1Hit();
  // No frame has run yet, so this is the harm of the impact alone and serves as the unit for the
  // totals below.
  const int32_t once = Lost(Theirs(0));
  EXPECT_GT(once, 0);
  EXPECT_EQ(Lost(Theirs(1)), once) << "one splash of the same size";
  ASSERT_EQ(mgr_->all_Arrow.size(), 1u);
  RunUntil([&] { return mgr_->all_Arrow.empty(); }, 3);
  EXPECT_EQ(Lost(Theirs(0)), 2 * once) << "a skill hit at each check, never a splash";
  EXPECT_EQ(Lost(Theirs(1)), 2 * once) << "splashed again around the landing";
  EXPECT_FALSE(Hurt(Theirs(2)));
  ASSERT_TRUE(hero->skill2Eff);
  // The landing effect lies just above the ground, not at the height of flight.
  EXPECT_FLOAT_EQ(hero->skill2Eff->position().y, 0.2f);
}

TEST_F(HeroSkillTest, HeroFiveFiresTenShotsOfWhichOnlyTheFirstChecksAndEachCastHitsOnlyItsOwnChoice) {
  AiBattle_ShopManager* hero = Arena(5, {4, 5});
  At(0, 2);
  At(1, 60);
  hero->Ai_Target = Theirs(0);
  hero->Skill1Hit();
  ASSERT_EQ(mgr_->all_Arrow.size(), 10u);
  int checking = 0;
  for (const auto& shot : mgr_->all_Arrow) checking += shot->actionSkill_1005 ? 1 : 0;
  // Were all ten shots checking, the target would lose eleven times the impact instead of twice.
  EXPECT_EQ(checking, 1);
  const int32_t impact = Lost(Theirs(0));
  RunUntil([&] { return mgr_->all_Arrow.empty(); }, 5);
  EXPECT_EQ(Lost(Theirs(0)), 2 * impact) << "the impact and one landing";

  // The second cast, the first victim gone far off and another in its place.
  At(0, -500);
  At(1, 2);
  hero->Ai_Target = Theirs(1);
  hero->Skill1Hit();
  RunUntil([&] { return mgr_->all_Arrow.empty(); }, 5);
  // A choice kept from the first cast would show up here as further loss on the first victim.
  EXPECT_EQ(Lost(Theirs(0)), 2 * impact);
  EXPECT_EQ(Lost(Theirs(1)), 2 * impact);
}

TEST_F(HeroSkillTest, AShotStillFlyingWhenTheFightIsGivenUpIsGoneAndNeverLands) {
  AiBattle_ShopManager* hero = Arena(5, {4});
  At(0, 8);
  hero->Ai_Target = Theirs(0);
  hero->Skill1Hit();
  ASSERT_EQ(mgr_->all_Arrow.size(), 10u);
  std::vector<ArrowParent*> shots;
  // The pointers are collected now because the reset empties the list; the arrow objects
  // themselves can still be read afterwards, merely switched off.
  for (const auto& s : mgr_->all_Arrow) shots.push_back(s.get());
  mgr_->ResetBattleUnil();
  EXPECT_TRUE(mgr_->all_Arrow.empty());
  for (ArrowParent* s : shots) EXPECT_FALSE(s->gameObject()->activeSelf());
  // Two seconds, time enough for a shot over 8 units to arrive if it were still moving. skill2Eff
  // stays empty because the landing is what sets it.
  Frames(120);
  EXPECT_FALSE(hero->skill2Eff) << "the landing never ran";
}

TEST_F(HeroSkillTest, AStunFromHeroTwoRestartsWithTheNewTime) {
  AiBattle_ShopManager* hero = Arena(2, {4});
  At(0, 1);
  Theirs(0)->Vertigo(0.5f);
  // Ten frames use up about 0.17 of the 0.5 seconds. The new stun must then read exactly 2.5,
  // neither added to the remainder nor ignored because one is running.
  Frames(10);
  hero->HeroicSkill.Effect = {2.5f};
  hero->CheckSkillDem(hero->transform()->position());
  EXPECT_FLOAT_EQ(Theirs(0)->vertigoTime, 2.5f);
  EXPECT_EQ(Theirs(0)->battleState(), BattleState::Ai_Vertigo);
  EXPECT_TRUE(Hurt(Theirs(0)));
}

TEST_F(HeroSkillTest, AMissingEffectOrRateEntryIsLoggedAndOnlyThatEffectSkipped) {
  struct Case {
    int hero;
    const char* log;
  } cases[] = {{2, "英雄技能效果缺失"}, {3, "英雄技能效果缺失"}, {3, "英雄技能等级数值缺失"}, {6, "英雄技能效果缺失"},
               {7, "英雄技能等级数值缺失"}};
  for (const Case& c : cases) {
    FreshTown();
    // Cleared for each case, as an entry left by the case before would satisfy the count.
    log_.Clear();
    AiBattle_ShopManager* hero = Arena(c.hero, {4});
    At(0, 1);
    hero->HeroicSkill.Range = 5;
    // The expected message decides what is broken: the Effect list is emptied, or the skill level
    // is raised beyond the rates.
    if (std::string(c.log) == "英雄技能效果缺失") hero->HeroicSkill.Effect.clear();
    else hero->heroicRoleSave->skillLv[0] = 50;  // past the rate list
    hero->CheckSkillDem(hero->transform()->position());
    EXPECT_GE(log_.Count(c.log), 1) << c.hero << " " << c.log;
    // Hero 7 buffs its own side, so the unit to look at is the caster itself.
    AiBattle_Base* victim = c.hero == 7 ? static_cast<AiBattle_Base*>(hero) : Theirs(0);
    EXPECT_FALSE(victim->vertiEff) << c.hero;
    EXPECT_LE(victim->heroicBuff.defDropTime, 0) << c.hero;
    EXPECT_LT(victim->heroicBuff.DamageLoss, 0) << c.hero;
    EXPECT_LT(victim->heroicBuff.DamageIncrease, 0) << c.hero;
    // Heroes 2 and 3 also do damage, and the missing entry must cost them only the stun or the
    // defence drop.
    if (c.hero == 2 || c.hero == 3) {
      EXPECT_TRUE(Hurt(victim)) << "the hit still lands";
    }
  }
}

}  // namespace korvel::test
