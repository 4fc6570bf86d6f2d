// The hero battle against a wandering scene monster: the side's set-up from
// the group row, the monsters' numbers, their attack cycle, area attack and
// projectiles, and a whole fight of five heroes through the manager.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/SceneMonster.h"
#include "game/core/facade/FunctionMerge.h"
#include "tests/battle/HeroBattleFixture.h"
#include "tests/support/ScreenSupport.h"

namespace korvel::test {

using namespace Korvel;
using engine::Vector3;

namespace {
std::string Clip(const AiBattle_Enemy* m) { return m->animator->GetCurrentAnimatorStateInfo(0).name; }
}  // namespace

// Adds a single-monster arrangement to the hero battle fixture. Most tests place units by hand and
// call the attack steps themselves, so each loss can be put down to one hit.
class SceneMonsterBattleTest : public HeroBattleFixture {
 protected:
  // A scene monster of the given power whose group names the boss and mob rows.
  SceneMonster Prey(int combat, int boss = 28, int mob = 34, int mobs = 2, float monsterCombat = 0.5f) {
    // The returned monster points at this member, so it stays usable after the return, but a later
    // call changes the numbers behind an earlier result.
    data_.id = boss;
    data_.combatTower = combat;
    SceneMonster s;
    s.sceneMonster_Data = &data_;
    // The two fields differ only in the case of a letter: monsterID is the boss's row and
    // MonsterID the mobs'.
    s.sceneMonsterGroup_Proper.monsterID = boss;
    s.sceneMonsterGroup_Proper.MonsterID = mob;
    s.sceneMonsterGroup_Proper.MonsterNum = mobs;
    s.sceneMonsterGroup_Proper.MonsterCombat = monsterCombat;
    return s;
  }
  // One monster of the row at the origin facing +x, the given heroes of the
  // player at the given distances along +x, every soldier far off, fighting.
  AiBattle_Enemy* Facing(int monsterRow, const std::vector<int>& heroes, const std::vector<float>& at) {
    Scene(heroes, BattleType::B_Monster5v5);
    Lineup(heroes);
    // With no mobs the boss is the only enemy, so All_Emeny[0] is the monster under test.
    mgr_->SetEmenyBattle_monster5V5(Prey(1000, monsterRow, monsterRow, 0));
    auto* m = static_cast<AiBattle_Enemy*>(mgr_->All_Emeny[0]->Ai_monster.get());
    Plain(m);
    m->transform()->setPosition({0, 0, 0});
    for (size_t i = 0; i < heroes.size(); ++i) {
      Plain(Mine(static_cast<int>(i)));
      Mine(static_cast<int>(i))->transform()->setPosition({at[i], 0, 0});
      // The soldiers stand far behind, so an area attack counts heroes alone and the number of
      // targets is known.
      for (const auto& s : Mine(static_cast<int>(i))->curBattleUnit->AllAi_soldier) s->transform()->setPosition({-900, 0, 0});
    }
    m->Ai_Target = Mine(0);
    // The fight is switched on through the flag and not through BeginBattle, with the target
    // already chosen by hand.
    HeroicBattleMgr::BeginSceneBattle() = true;
    return m;
  }
  SceneMonster_Data data_;
};

TEST_F(SceneMonsterBattleTest, TheBossAndMobsTakeTheirNumbersAndSizeFromTheSceneMonster) {
  Scene({1}, BattleType::B_Monster5v5);
  const SceneMonster prey = Prey(10000, 28, 34, 2, 0.3f);
  // A copy of the row, so the coefficient and the shadow lists can be set to known values without
  // touching the sheet.
  Monster_PropertyBase row = Monster_DataGetter::GetDataByID(28);
  row.atkCoe = 0.5f;
  row.Offset = {0.5f, -0.25f};
  row.Scale = {2, 3};
  AiBattle_Enemy* boss = mgr_->CreateMonster(row, MonsterType::M_Boss);
  boss->SetBattleInfo(prey, row);
  EXPECT_EQ(boss->battleInfo.maxHp, 10000);
  EXPECT_EQ(boss->battleInfo.curHp, 10000);
  // The hit is the power times atkCoe: 10000 * 0.5 = 5000. A mob's is also multiplied by the
  // group's MonsterCombat, 5000 * 0.3 = 1500.
  EXPECT_EQ(boss->battleInfo.hit, 5000);
  EXPECT_FLOAT_EQ(boss->m_modelTrans->localScale().x, row.Bosssize);
  // The two numbers of Offset go to x and z, with y fixed at 0.1; those of Scale also go to x and
  // z, with y left at 1.
  EXPECT_EQ(boss->shadow->localPosition(), (Vector3{0.5f, 0.1f, -0.25f}));
  EXPECT_EQ(boss->shadow->localScale(), (Vector3{2, 1, 3}));
  EXPECT_EQ(boss->m_RoleID, 28);
  AiBattle_Enemy* mob = mgr_->CreateMonster(row, MonsterType::M_Mobs);
  mob->SetBattleInfo(prey, row);
  EXPECT_EQ(mob->battleInfo.maxHp, 5000);
  EXPECT_EQ(mob->battleInfo.hit, 1500);
  EXPECT_FLOAT_EQ(mob->m_modelTrans->localScale().x, row.mobssize);

  // A row whose shadow lists are short: logged, the shadow left alone.
  row.Offset = {1};
  row.Scale = {};
  const Vector3 before = mob->shadow->localPosition();
  mob->SetBattleInfo(prey, row);
  EXPECT_EQ(mob->shadow->localPosition(), before);
  // A count of exactly one also shows that the two earlier calls, with full lists, logged nothing.
  EXPECT_EQ(log_.Count("怪物阴影位置缺失"), 1);
  EXPECT_EQ(log_.Count("怪物阴影大小缺失"), 1);
}

TEST_F(SceneMonsterBattleTest, AGroupWithFourMobsFillsSpotsZeroToFourEachItsOwnUnit) {
  Scene({1}, BattleType::B_Monster5v5);
  // One more spot than the packed scene has: the layout is the scene's.
  auto* spot = engine::GameObject::Create("spot_4", mgr_->HeroicPos_monster[0]->parent());
  spot->transform()->setPosition({7, 0, 12});
  mgr_->HeroicPos_monster.push_back(spot->transform());
  // Both lists grow together, because a monster's spot and its parent are looked up by the same
  // index.
  mgr_->MonsterPosModel_parent.push_back(engine::GameObject::Create("spot_4")->transform());
  // Four mobs and the boss make five units, with the boss in slot 0.
  mgr_->SetEmenyBattle_monster5V5(Prey(1000, 28, 34, 4));
  EXPECT_EQ(mgr_->curBattleType, BattleType::B_Monster5v5);
  ASSERT_EQ(mgr_->All_Emeny.size(), 5u);
  for (size_t j = 0; j < 5; ++j) {
    const auto& unit = mgr_->All_Emeny[j];
    auto* m = static_cast<AiBattle_Enemy*>(unit->Ai_monster.get());
    ASSERT_TRUE(m) << j;
    EXPECT_FALSE(unit->Ai_heroic);
    EXPECT_EQ(m->curBattleUnit, unit);
    EXPECT_EQ(m->monsterTy, j == 0 ? MonsterType::M_Boss : MonsterType::M_Mobs);
    EXPECT_EQ(m->monster_Proper.Id, j == 0 ? 28 : 34);
    EXPECT_EQ(m->transform()->parent(), mgr_->MonsterPosModel_parent[j].get());
    EXPECT_LT(Vector3::Distance(m->transform()->position(), mgr_->HeroicPos_monster[j]->position()), 1e-4f) << j;
  }

  // A given-up fight in which a mob fell: every monster is back on its spot, whole and able to fight.
  HeroicBattleMgr::BeginSceneBattle() = true;
  auto* mob = static_cast<AiBattle_Enemy*>(mgr_->All_Emeny[2]->Ai_monster.get());
  // Position, attack count, health and the finished death are all disturbed here, so the reset has
  // to restore each of them.
  mob->transform()->setPosition({30, 0, 30});
  mob->atkAnimatNum = 2;
  mob->BeInjuried(mob->battleInfo.maxHp, false, -1);
  ASSERT_TRUE(mob->Dead());
  mob->DieOver();
  mgr_->ResetBattleUnil();
  EXPECT_TRUE(mob->gameObject()->activeSelf());
  EXPECT_FALSE(mob->Dead());
  EXPECT_EQ(mob->battleInfo.curHp, mob->battleInfo.maxHp);
  EXPECT_EQ(mob->atkAnimatNum, 0);
  EXPECT_LT(Vector3::Distance(mob->transform()->position(), mgr_->HeroicPos_monster[2]->position()), 1e-4f);
}

TEST_F(SceneMonsterBattleTest, TheAttackCycleRunsNormalsThenASpecialAndAct3ForItsThreeModels) {
  struct Case {
    int row;  // Monster row: its model
    float needAtk;
    const char* special;
    std::vector<bool> specials;
  } cases[] = {
      {28, 2, "Act2", {false, false, true, false, false, true}},
      {28, 0, "Act2", {true, true, true}},
      {21, 1, "Act3", {false, true}},  // 1102
      {22, 0, "Act3", {true}},         // 1106
      {23, 0, "Act3", {true}},         // 1206
  };
  for (const Case& c : cases) {
    FreshTown();
    AiBattle_Enemy* m = Facing(c.row, {1}, {50});
    m->monster_Proper.SkillNeedAtkNum = c.needAtk;
    for (size_t k = 0; k < c.specials.size(); ++k) {
      // Each call counts as one attack, so no frames have to run between them. The hero is 50 away
      // because only the choice of clip matters.
      m->SetAiAnimator(AiState::atk);
      EXPECT_EQ(Clip(m), c.specials[k] ? c.special : "Act1") << "row " << c.row << " attack " << k;
    }
  }
}

TEST_F(SceneMonsterBattleTest, TheAreaAttackHitsPlainlyAloneAndByTheFactorWhenSeveralAndLeavesOutTheRangeItself) {
  struct Case {
    std::vector<float> at;
    std::vector<int32_t> lost;
  } cases[] = {
      {{2, 9}, {100, 0}},
      {{2, 3}, {150, 150}},  // SkillAtkCob 1.5
      {{2, 4}, {100, 0}},    // exactly at SkillRange 4
  };
  for (const Case& c : cases) {
    FreshTown();
    AiBattle_Enemy* m = Facing(28, {1, 2}, c.at);
    // The expected losses rest on these two sheet values; if the sheet changes, the test stops
    // here and does not report puzzling damage.
    ASSERT_FLOAT_EQ(m->monster_Proper.SkillRange, 4);
    ASSERT_FLOAT_EQ(m->monster_Proper.SkillAtkCob, 1.5f);
    m->Act2_hit();  // a model with no effect of its own: the area attack at once
    EXPECT_EQ(Lost(Mine(0)), c.lost[0]) << c.at[1];
    EXPECT_EQ(Lost(Mine(1)), c.lost[1]) << c.at[1];
  }
}

TEST_F(SceneMonsterBattleTest, AModelMatchingNoIdShowsNothingButStillAttacksAndAStunnedMonsterKeepsItsClip) {
  AiBattle_Enemy* m = Facing(13, {1}, {2});  // Monster_1300
  // Makes the very first attack a special.
  m->monster_Proper.SkillNeedAtkNum = 0;
  m->SetAiAnimator(AiState::atk);
  EXPECT_FALSE(m->skillEff);
  m->PlayAct2Eff();
  EXPECT_FALSE(m->skillEff);
  m->Act2_hit();
  EXPECT_GT(Lost(Mine(0)), 0);
  EXPECT_EQ(Clip(m), "Act2");
  // The stun changes the battle state but starts no clip, so the monster stays in the one it was
  // playing.
  m->Vertigo(2);
  EXPECT_EQ(m->battleState(), BattleState::Ai_Vertigo);
  EXPECT_EQ(Clip(m), "Act2");
}

TEST_F(SceneMonsterBattleTest, Model1101sNormalShotHurtsOnlyItsTargetAndItsSpecialShotHitsTheArea) {
  // The heroes stand half a unit apart, so a normal shot that worked on an area would hurt both.
  AiBattle_Enemy* m = Facing(6, {1, 2}, {3, 3.5f});  // Monster_1101
  m->Act1_hit();
  RunUntil([&] { return Lost(Mine(0)) > 0; }, 2);
  EXPECT_EQ(Lost(Mine(0)), 100);
  EXPECT_EQ(Lost(Mine(1)), 0) << "only the target";
  m->Act2_hit();
  // Waits for the second hero's loss, because the first has already lost health to the normal shot
  // and could not show when the special lands.
  RunUntil([&] { return Lost(Mine(1)) > 0; }, 2);
  EXPECT_EQ(Lost(Mine(0)), 100 + 120) << "SkillAtkCob 1.2 to each of two";
  EXPECT_EQ(Lost(Mine(1)), 120);
}

TEST_F(SceneMonsterBattleTest, ProjectilesOfTheSpecialsHitTheAreaOnArrivalOrAtTheEndOfTheGrowth) {
  struct Case {
    int row;
    const char* projectile;
  } cases[] = {{5, "Monster_1100_skill1"}, {26, "Monster_1305_skill"}};
  for (const Case& c : cases) {
    FreshTown();
    AiBattle_Enemy* m = Facing(c.row, {1}, {3});
    m->Act2_hit();
    // For these models the hit step itself deals nothing; the projectile made by PlayAct2Eff does
    // it later.
    EXPECT_EQ(Lost(Mine(0)), 0) << c.projectile << ": the projectile deals the damage";
    m->PlayAct2Eff();
    ASSERT_TRUE(m->skillEff) << c.projectile;
    EnemyBullet* bullet = m->skillEff->GetComponent<EnemyBullet>();
    ASSERT_TRUE(bullet) << c.projectile;
    // The projectile carries its monster, its target and the monster's row.
    EXPECT_EQ(bullet->monster_battle.get(), m);
    EXPECT_EQ(bullet->pvp_Target.get(), Mine(0));
    EXPECT_EQ(bullet->monster_Proper.Id, c.row);
    RunUntil([&] { return Lost(Mine(0)) > 0; }, 3);
    // A single hero in the area loses the plain 100, as the factor applies only from two targets
    // on.
    EXPECT_EQ(Lost(Mine(0)), 100) << c.projectile;
  }
}

TEST_F(SceneMonsterBattleTest, ShotsInFlightLeaveWithTheirFightAndAShotWhoseMonsterWentHitsNobody) {
  enum class End { Over, Reset, MonsterGone };
  const std::pair<End, const char*> ends[] = {
      {End::Over, "the fight's end"}, {End::Reset, "the reset to the lineup"}, {End::MonsterGone, "its monster removed"}};
  for (const auto& [end, name] : ends) {
    SCOPED_TRACE(name);
    FreshTown();
    AiBattle_Enemy* m = Facing(6, {1}, {30});  // Monster_1101, its target 30 away: 0.6 s of flight
    AiBattle_ShopManager* hero = Mine(0);
    m->Act1_hit();
    ASSERT_EQ(mgr_->all_Bullet.size(), 1u);
    // The raw pointer stays usable to the end, because a spent shot is switched off and pooled,
    // not destroyed.
    EnemyBullet* shot = mgr_->all_Bullet[0].get();
    ASSERT_TRUE(shot && shot->gameObject()->activeSelf());
    if (end == End::Over) mgr_->BattleOver();
    if (end == End::Reset) mgr_->ResetBattleUnil();
    if (end == End::MonsterGone) {
      // Removed behind the fight's back: the shot keeps flying and lands on nobody.
      engine::DestroyImmediate(m->gameObject());
      // The fight is kept on and the hero put at the shot's destination, so an arrival that still
      // dealt damage would be seen. 60 frames cover the 0.6 s of flight.
      HeroicBattleMgr::BeginSceneBattle() = true;
      hero->transform()->setPosition({30, 0, 0});
      Frames(60);
    }
    EXPECT_TRUE(mgr_->all_Bullet.empty());
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "back in the pool";
    Frames(60);
    if (end != End::Over) EXPECT_EQ(Lost(hero), 0) << "nobody hit";
  }
}

TEST_F(SceneMonsterBattleTest, ChargeEffectsHangOnTheirBonesAndSpecialEffectsStayWherePlaced) {
  struct Case {
    int row;
    const char* charge;  // the bone the charge effect hangs on, or empty for none
    const char* special; // the special effect's template, or empty for none
    bool onBone;         // the special effect stays on a bone
  } cases[] = {
      {7, "Bone001", "", false},               // 1103
      {8, "Bip001 R Hand", "", false},         // 1104
      {14, "Bip001 R Finger1Nub", "", false},  // 1301
      {30, "Bip001 L Hand", "", false},        // 1502
      {25, "", "Monster_1302_skill", true},    // 1302
      {19, "", "Monster_1002_skill2", false},  // 1002
      {21, "", "Monster_1102_skill", false},   // 1102
  };
  for (const Case& c : cases) {
    FreshTown();
    AiBattle_Enemy* m = Facing(c.row, {1}, {3});
    // Starts the charge alone. Where the model has such an effect, it hangs on the named bone, and
    // that bone is remembered in skillEffParent.
    m->Act2_Start();
    if (*c.charge) {
      ASSERT_TRUE(m->skillEff) << c.row;
      EXPECT_EQ(m->skillEff->parent()->name(), c.charge) << c.row;
      EXPECT_EQ(m->skillEffParent.get(), m->skillEff->parent()) << "kept for the next special";
    } else {
      EXPECT_FALSE(m->skillEff) << c.row;
    }
    // Cleared by hand, so whatever is found here later was set by PlayAct2Eff and is not the
    // charge effect.
    m->skillEff = nullptr;
    m->PlayAct2Eff();
    if (c.onBone) {
      // An effect that stays on its bone is not kept in skillEff, so it has to be looked for among
      // the bone's children. rfind with position 0 tests for the start of the name, which allows
      // for a suffix.
      EXPECT_FALSE(m->skillEff) << c.row;
      engine::Transform* bone = m->m_modelTrans->FindDeep("Bone001");
      bool there = false;
      for (int i = 0; i < bone->childCount(); ++i) there |= bone->GetChild(i)->name().rfind(c.special, 0) == 0;
      EXPECT_TRUE(there) << c.row;
    } else if (*c.special) {
      ASSERT_TRUE(m->skillEff) << c.row;
      EXPECT_EQ(m->skillEff->gameObject()->name().rfind(c.special, 0), 0u) << c.row;
      EXPECT_NE(m->skillEff->parent(), m->atkEffPos.get()) << "moved under the pool's object";
    }
  }
}

TEST_F(SceneMonsterBattleTest, FiveHeroesAgainstAGroupEndWithARecordedResultEachHavingCastItsSkill) {
  Scene({1, 2, 3, 4, 5}, BattleType::B_Monster5v5);
  StartScreens();
  // Lets the heroes cast by themselves, since the test sends no taps.
  PlayerDataMgr::Ins()->data->battleComData->autoBattle = true;
  auto* panel = FunctionMerge::ShowUI<BattlePanel_PVP_Battle>(std::make_shared<BattlePanel_PVP_BattleData>(BattleType::B_Monster5v5));
  ASSERT_TRUE(panel);
  Lineup({1, 2, 3, 4, 5});
  std::vector<AiBattle_ShopManager*> heroes;
  for (int slot = 0; slot < 5; ++slot) heroes.push_back(Mine(slot));
  const SceneMonster prey = Prey(3000, 28, 34, 2);
  mgr_->SetEmenyBattle_monster5V5(prey);
  ASSERT_EQ(mgr_->All_Emeny.size(), 3u);
  // Sturdier than new heroes are, so that every cooldown runs out before the fight ends.
  auto sturdy = [](AiBattle_Base* u) { u->battleInfo.curHp = u->battleInfo.maxHp *= 20; };
  for (AiBattle_ShopManager* h : heroes) {
    sturdy(h);
    for (const auto& s : h->curBattleUnit->AllAi_soldier) sturdy(s.get());
  }
  mgr_->BeginBattle();
  std::vector<bool> cast(5, false);
  const bool ended = RunUntil([&] {
    // Casting is a passing state, so it is sampled each time the condition runs and kept once
    // seen.
    for (size_t i = 0; i < 5; ++i) cast[i] = cast[i] || heroes[i]->battleState() == BattleState::Ai_Skill;
    return panel->Victory_obj->activeSelf();
  }, 180);
  // False means that no result was shown within the 180 seconds.
  ASSERT_TRUE(ended);
  // Either side may win. The test asks only that the saved count agrees with the panel: 1 after a
  // win, 0 after a loss.
  EXPECT_EQ(PlayerDataMgr::Ins()->data->monster5v5DeathNum, panel->isWin ? 1 : 0) << "one result, a win taking the monster";
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(cast[i]) << "hero " << i + 1;
  EXPECT_TRUE(mgr_->All_Emeny.empty());
}

}  // namespace korvel::test
