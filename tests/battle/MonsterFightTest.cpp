// The room monster: the warriors' damage on it, its death, its targets and
// attacks, its projectiles and its health bar.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyAnimaEvent.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/EnemyDialog.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/shop/TechSkillManage.h"
#include "tests/battle/RoomFightFixture.h"

using namespace Korvel;

namespace {

// Puts one room monster against warriors and follows damage both ways. Hits on the monster enter
// through BeInjuried; its own attacks choose targets in StartAtk1 or Atk2_Start, keep them in
// curTager and the front and back lists, and deal damage in a later step or through an
// EnemyBullet. Some tests call these steps directly, others let Frames and clip events reach them.
// The expected numbers rest on the fixture's values: a mob has 500 health, a boss 900, and a plain
// monster attack takes 100 from a warrior without defence.
class MonsterFightTest : public korvel::test::RoomFightFixture {
 protected:
  // Registered in the constructor so the bubble is in the pool before a test makes its first
  // monster. The component's values are child paths such as "boss/hp", so renaming a node below
  // means changing its path here too.
  MonsterFightTest() {
    Pooled("MonsterBubble", R"({"name":"MonsterBubble","components":[{"type":"EnemyDialog",
      "bossHp_text":"boss/hp","downTime_text":"cd/time","bossHp_obj":"boss","bossCD_obj":"cd",
      "HpFill_img":"boss/fill","HpFillBg_img":"boss/trail","CdFill_img":"cd/fill",
      "bossHp_text_mobs":"mobs/hp","_mobsHp_obj":"mobs","HpFill_img_mobs":"mobs/fill","HpFillBg_img_mobs":"mobs/trail"}],
      "children":[
       {"name":"boss","children":[{"name":"hp","components":[{"type":"Text"}]},{"name":"fill","components":[{"type":"Image"}]},
                                  {"name":"trail","components":[{"type":"Image"}]}]},
       {"name":"cd","children":[{"name":"time","components":[{"type":"Text"}]},{"name":"fill","components":[{"type":"Image"}]}]},
       {"name":"mobs","children":[{"name":"hp","components":[{"type":"Text"}]},{"name":"fill","components":[{"type":"Image"}]},
                                  {"name":"trail","components":[{"type":"Image"}]}]}]})");
  }
};

TEST_F(MonsterFightTest, AWarriorsHitWithTechnologyAndCriticals) {
  struct Case {
    float tech, critRate, critHit;
    int32_t hit, damage;
  };
  // Technology is a percentage on top of the hit: 100 with 10 gives 110. A critical adds its share
  // to that sum instead of replacing it: CriticalHit 50 gives a factor of 1.5, so 110 + 165 = 275.
  // Rates of 0 and 100 take chance out of the result.
  const Case cases[] = {
      {10, 0, 50, 100, 110},
      {10, 100, 50, 100, 275},  // 110 + trunc(1.5 × 110)
      {0, 0, 0, 33, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    TechSkillEff::skillEffList()[TechSkillType::skill_13] = c.tech;
    Ai_Enemy* monster = MakeMonster(1);
    Ai_WarriorBase* w = MakeWarrior(true, 100);
    w->battleInfo.criticalRate = c.critRate;
    w->battleInfo.CriticalHit = c.critHit;
    monster->BeInjuried(c.hit, w);
    EXPECT_EQ(monster->monsterInfo->curHp, 500 - c.damage);
    EXPECT_EQ(FloatTexts().back(), std::to_string(c.damage));
    // Takes this case's warrior off the point, so the next case starts without it.
    point_->WarriorDie(w->aiBase_Move.get());
  }
}

TEST_F(MonsterFightTest, ExactlyZeroKillsAMobAndCountsIt) {
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* w = MakeWarrior(true, 100);
  const int32_t before = PlayerDataMgr::Ins()->GetGameSceneLevelProgress(-1);
  // Leaves exactly 1 of the 500 health, so the next hit lands on zero itself and not below it.
  monster->BeInjuried(499, w);
  EXPECT_FALSE(monster->m_die);
  monster->BeInjuried(1, w);
  EXPECT_TRUE(monster->m_die);
  EXPECT_EQ(monster->curAnimat->GetCurrentAnimatorStateInfo(0).name, "Die");
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGameSceneLevelProgress(-1), before + 1);
  // Hits after death are ignored.
  monster->BeInjuried(50, w);
  EXPECT_EQ(monster->monsterInfo->curHp, 0);
}

TEST_F(MonsterFightTest, ABossKilledDuringItsChallengeWinsBeforeItsDeathAnimation) {
  Ai_Enemy* boss = MakeMonster(1, 1, MonsterType::M_Boss);
  Ai_WarriorBase* w = MakeWarrior(true, 100);
  // The challenge flag is held both by BattleSystem and by the point. Setting both by hand stands
  // for a running challenge without going through its start.
  BattleSystem::Ins()->beginAtkBoss = point_->beginAtkBoss = true;
  const int32_t level = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  boss->BeInjuried(900, w);
  // Settled in the same call: the level rose while "Die" has only just started.
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGameSceneLevel(-1), level + 1);
  EXPECT_FALSE(BattleSystem::Ins()->beginAtkBoss);
  EXPECT_EQ(boss->curAnimat->GetCurrentAnimatorStateInfo(0).name, "Die");
  EXPECT_EQ(boss->curAnimat->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(MonsterFightTest, NormalAttacksHitThroughTheShippedClipEventsAndKeepTheirTarget) {
  Ai_Enemy* monster = MakeMonster(1);
  // The test calls no attack step itself, so the damage checked below has to come from an event in
  // this controller's clip.
  auto shipped = Shipped("monsterAnim/Monster.anim.json");
  ASSERT_TRUE(shipped);
  monster->curAnimat->setRuntimeAnimatorController(shipped);
  Ai_WarriorBase* first = MakeWarrior(true, 1000);
  Ai_WarriorBase* second = MakeWarrior(true, 1000);
  first->beginBattle = second->beginBattle = true;
  first->atkCD = second->atkCD = 1000;  // the warriors wait
  // Cooldown 1 s: the first attack starts after a second, its hit event lands within the clip.
  Frames(55);
  // At 60 frames a second, 55 frames are about 0.92 s, just short of the cooldown; the ten after
  // them pass it at about 1.08 s.
  EXPECT_FALSE(monster->beginAtk);
  Frames(10);
  EXPECT_TRUE(monster->beginAtk);
  EXPECT_EQ(monster->curTager.get(), first);
  Frames(60);
  EXPECT_EQ(first->battleInfo.curHp, 900);  // defence 0: the whole hit
  EXPECT_EQ(second->battleInfo.curHp, 1000);
  EXPECT_FALSE(monster->beginAtk);
  EXPECT_EQ(monster->monsterInfo->atkCount_cd, 1);
}

TEST_F(MonsterFightTest, SpecialAttackTargetsBySkillTargetNum) {
  struct Case {
    int32_t targetNum;
    bool nearWarrior;
    size_t front, back;
  };
  // 1 lists the near ring and falls back to the far one when it is empty, 2 lists the far ring
  // alone, and 3 lists both. 0 and 4 list nobody, even with both rings filled. MakeWarrior's flag
  // picks the ring: true is the near one, counted in `front`, and false the far one, counted in
  // `back`.
  const Case cases[] = {
      {1, false, 0, 1},  // an empty near ring: the far ring
      {1, true, 1, 0},
      {2, true, 0, 1},
      {3, true, 1, 1},
      {0, true, 0, 0},
      {4, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetNum);
    Ai_Enemy* monster = MakeMonster(1);
    Ai_WarriorBase* melee = c.nearWarrior ? MakeWarrior(true, 100) : nullptr;
    Ai_WarriorBase* archer = MakeWarrior(false, 100);
    monster->monsterGroup_proper.skillTargetNum = c.targetNum;
    monster->Atk2_Start();
    EXPECT_EQ(monster->allTarget_front.size(), c.front);
    EXPECT_EQ(monster->allTarget_Back.size(), c.back);
    // With nobody listed the attack is abandoned and the cooldown starts again.
    EXPECT_EQ(monster->beginAtk, c.front + c.back > 0);
    if (c.front + c.back == 0) EXPECT_EQ(monster->monsterInfo->NormalAtkCD, 1);
    // Clears both rings for the next case, because a leftover warrior would change its counts.
    // `melee` is null in the case without a near warrior.
    for (Ai_WarriorBase* w : {melee, archer})
      if (w) point_->WarriorDie(w->aiBase_Move.get());
  }
}

TEST_F(MonsterFightTest, AreaHitUsesTheRingCoefficientsAndSkipsTheCloaked) {
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* melee = MakeWarrior(true, 1000);
  Ai_WarriorBase* hidden = MakeWarrior(true, 1000);
  Ai_WarriorBase* archer = MakeWarrior(false, 1000);
  monster->monsterGroup_proper.skillTargetNum = 3;
  monster->Atk2_Start();
  // Cloaked only after Atk2_Start has listed the targets, so it is the hit itself that must skip
  // this warrior. Cloaking it earlier would test the choice of targets instead.
  hidden->cloaking = true;
  monster->SoldierAtk(100);
  EXPECT_EQ(melee->battleInfo.curHp, 900);
  EXPECT_EQ(hidden->battleInfo.curHp, 1000);
  EXPECT_EQ(archer->battleInfo.curHp, 950);  // far ring at 0.5
}

TEST_F(MonsterFightTest, RestingTurnByGroupRow) {
  struct Case {
    int32_t id;
    float yaw;
  };
  for (const Case& c : {Case{9, 0}, Case{3, -88}, Case{2, 92}}) {
    SCOPED_TRACE(c.id);
    Ai_Enemy* monster = MakeMonster(1);
    // A copy, so changing the id leaves the point's own row as it was for the next case.
    MonsterGroup_PropertyBase row = point_->MonsterRoomProper[0];
    row.id = c.id;
    monster->Init(MonsterType::M_Mobs, monster->model_trans.get(), 1, row);
    // Directions are compared instead of angles, since the same turn can be read back as -88 or
    // 272 degrees.
    const engine::Vector3 expected = engine::Quaternion::Euler(0, c.yaw, 0) * engine::Vector3::forward();
    EXPECT_LT(engine::Vector3::Distance(monster->transform()->forward(), expected), 1e-4f);
  }
}

TEST_F(MonsterFightTest, Bullet1105HitsOnceAtTheEndOfItsGrowth) {
  Ai_Enemy* monster = MakeMonster(2);
  Ai_WarriorBase* w = MakeWarrior(true, 10000);
  monster->monsterGroup_proper.skillTargetNum = 1;
  // OnInit receives the monster but no target, so the target has to be chosen before the bullet
  // starts.
  monster->Atk2_Start();
  ASSERT_EQ(monster->curTager.get(), w);
  auto* blast = engine::GameObject::Create("Monster_1105_skill1");
  blast->transform()->setPosition(w->transform()->position() + engine::Vector3{0.5f, 0, 0});
  auto* bullet = blast->AddComponent<EnemyBullet>();
  bullet->OnInit(1105, monster, true);
  Frames(1);
  // Arrival ends the flight but not the bullet's work: `begin` is already false here, while the
  // damage waits for the growth to finish.
  EXPECT_FALSE(bullet->begin);  // arrived at once
  EXPECT_EQ(w->battleInfo.curHp, 10000);
  Frames(80);  // 1.35 s: still growing
  EXPECT_EQ(w->battleInfo.curHp, 10000);
  // Brings the total to 101 frames, about 1.68 s, so the hit falls between 1.35 s and that point.
  // The 120 frames after it would show a second hit if the blast stayed active.
  Frames(20);
  EXPECT_EQ(w->battleInfo.curHp, 10000 - 200);  // trunc(SkillAtkCob 2 × 100)
  Frames(120);
  EXPECT_EQ(w->battleInfo.curHp, 10000 - 200);
}

TEST_F(MonsterFightTest, ProjectilesLandExactlyAndKind1305FliesLevel) {
  Ai_Enemy* monster = MakeMonster(3);
  Ai_WarriorBase* w = MakeWarrior(false, 10000);
  monster->monsterGroup_proper.skillTargetNum = 2;
  monster->Atk2_Start();
  auto* shot = engine::GameObject::Create("Monster_1305_skill");
  // Starts 3 above the warrior and only 0.2 to the side. The target point keeps the starting
  // height, so just the 0.2 is left to fly and one step covers it.
  shot->transform()->setPosition(w->transform()->position() + engine::Vector3{-0.2f, 3, 0});
  auto* bullet = shot->AddComponent<EnemyBullet>();
  bullet->OnInit(1305, monster, true);
  EXPECT_EQ(bullet->targetPos.y, 3);
  Frames(1);  // within its first step: lands on the point and hits in the same frame
  EXPECT_EQ(w->battleInfo.curHp, 10000 - 100);  // far ring at 0.5
  EXPECT_FALSE(bullet->begin);
}

TEST_F(MonsterFightTest, TheBarShowsNothingAtZeroAndTheBossCountdown) {
  Ai_Enemy* boss = MakeMonster(1, 1, MonsterType::M_Boss);
  EnemyDialog* bar = boss->_bubble.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->bossHp_text->text, "900");
  // The text drops the fraction, so 75.9 s reads 01:15 and not 01:16. The fill keeps it: 75.9 out
  // of 100 is 0.759.
  point_->atkBossDownTime = 75.9f;
  Frames(1);
  EXPECT_EQ(bar->downTime_text->text, "01:15");
  EXPECT_NEAR(bar->CdFill_img->fillAmount(), 0.759f, 1e-4f);
  // Written straight to the field, so no death runs and SetHpText has to be called by hand to
  // refresh the bar.
  boss->monsterInfo->curHp = 0;
  bar->SetHpText();
  EXPECT_EQ(bar->bossHp_text->text, "");
  EXPECT_EQ(bar->HpFill_img->fillAmount(), 0);
}

TEST_F(MonsterFightTest, TheRelayForwardsEventsByName) {
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* w = MakeWarrior(true, 1000);
  monster->curTager = w;
  auto* relay = monster->model_trans->GetComponent<EnemyAnimaEvent>();
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->ai_monster.get(), monster);
  // This event must cost the warrior no health: the 900 below is accounted for by the single
  // Atk1_hit after it.
  relay->OnAnimationEvent({0, "Atk3_Eff"});
  relay->OnAnimationEvent({0, "Atk1_hit"});
  EXPECT_EQ(w->battleInfo.curHp, 900);
}

}  // namespace

namespace {

TEST_F(MonsterFightTest, ACloakedTargetIsDroppedBeforeTheNextAttack) {
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* first = MakeWarrior(true, 1000);
  Ai_WarriorBase* second = MakeWarrior(true, 1000);
  monster->StartAtk1();
  EXPECT_EQ(monster->curTager.get(), first);
  // Ends the first attack before any hit, which is why the first warrior still has all 1000 at the
  // end.
  monster->Atk1_Over();
  first->cloaking = true;
  monster->StartAtk1();
  EXPECT_EQ(monster->curTager.get(), second);
  monster->Atk1_hit();
  EXPECT_EQ(first->battleInfo.curHp, 1000);
  EXPECT_EQ(second->battleInfo.curHp, 900);
}

TEST_F(MonsterFightTest, AKilledMobComesBackAsTheNextMobAfterItsDeathAnimation) {
  // The next mob's model is fetched from the pool by prefab name, so it has to be registered
  // before DieOver asks for it.
  Pooled("Monster_1000", R"({"name":"Monster_1000","components":[{"type":"Animator"}]})");
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* w = MakeWarrior(true, 100);
  // DieOver replaces model_trans, so the old model is kept here to check where it went.
  engine::Ref<engine::Transform> old = monster->model_trans;
  monster->BeInjuried(500, w);
  ASSERT_TRUE(monster->m_die);
  monster->DieOver();
  EXPECT_NE(old->parent(), monster->transform());  // the old model went back to the pool
  ASSERT_NE(monster->model_trans.get(), nullptr);
  EXPECT_EQ(monster->model_trans->parent(), monster->transform());
  EXPECT_FALSE(monster->m_die);
  EXPECT_EQ(monster->monsterInfo->curHp, 500);
  EXPECT_TRUE(monster->gameObject()->activeSelf());
}

TEST_F(MonsterFightTest, AModelBackFromThePoolStartsAtItsFirstStateNotInItsDeath) {
  Pooled("Monster_1000", R"({"name":"Monster_1000","components":[{"type":"Animator"}]})");
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* w = MakeWarrior(true, 100);
  monster->BeInjuried(500, w);
  // This first death only swaps the fixture's model for a pooled one. A second death is needed
  // before a model can return to the pool and come out again.
  monster->DieOver();  // the next mob on a pooled model
  ASSERT_TRUE(monster->curAnimat);
  // Set after the swap, so it belongs to the pooled instance and is still there when that instance
  // returns. "Idle" is listed first, which makes it the state a reused model must start in.
  monster->curAnimat->setRuntimeAnimatorController(States({"Idle", "Act1", "Act2", "Act3", "Die"}, 1));
  engine::Ref<engine::Transform> pooled = monster->model_trans;
  monster->BeInjuried(500, w);
  ASSERT_TRUE(monster->curAnimat->GetCurrentAnimatorStateInfo().IsName("Die"));
  monster->DieOver();  // the same model comes back from the pool
  ASSERT_EQ(monster->model_trans.get(), pooled.get());
  EXPECT_TRUE(monster->curAnimat->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FALSE(monster->m_die);
}

}  // namespace

namespace {

TEST_F(MonsterFightTest, AKilledMobPaysHeroExperienceOnlyPastTheFirstPointAndWithAHero) {
  struct Case {
    int32_t groupId;
    bool hero;
    int32_t exp;
  };
  // The first case meets both conditions, a group id above 1 and an owned hero, and pays 7. Each
  // of the others takes one condition away and pays nothing, though the kill still counts.
  for (const Case& c : {Case{2, true, 7}, Case{1, true, 0}, Case{2, false, 0}}) {
    SCOPED_TRACE(c.groupId * 10 + c.hero);
    Save();
    auto& heroes = PlayerDataMgr::Ins()->GetAllHeroicRoleSave();
    heroes.Clear();
    if (c.hero) heroes.Add(1, Box<HeroicRoleSave>::Make());
    const int32_t expBefore = PlayerDataMgr::Ins()->GetHeroExpGold();
    const int32_t killsBefore = PlayerDataMgr::Ins()->GetGameSceneLevelProgress(-1);
    Ai_Enemy* monster = MakeMonster(1);
    monster->monsterGroup_proper.id = c.groupId;
    Ai_WarriorBase* w = MakeWarrior(true, 100);
    monster->BeInjuried(500, w);
    EXPECT_EQ(PlayerDataMgr::Ins()->GetHeroExpGold() - expBefore, c.exp);
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGameSceneLevelProgress(-1), killsBefore + 1);
    point_->WarriorDie(w->aiBase_Move.get());
  }
}

}  // namespace

namespace {

TEST_F(MonsterFightTest, TheSkillEffectOfEachModelByNameAttachPointAndScale) {
  struct Case {
    const char* prefab;
    const char* effect;
    const char* parent;  // the node it is placed under
    float scale;
  };
  const Case cases[] = {
      {"Monster_1000", "Monster_1000_skill", "effPos", 1},   {"Monster_1204", "Monster_1204_skill", "effPos", 2},
      {"Monster_1304", "Monster_1304_skill", "effPos", 4},   {"Monster_1503", "Monster_1503_skill", "effPos", 2.5f},
      {"Monster_1400", "Monster_1400_skill", "effPos", 3},   {"Monster_1302", "Monster_1302_skill", "Bone001", 1.8f},
      {"Monster_1006", "Monster_1006_skill", "Customer", 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    Pooled(c.effect, R"({"name":"effect"})");
    Ai_Enemy* monster = MakeMonster(1);
    // Only the prefab name changes from case to case; the model stays the fixture's. Effect,
    // attach point and scale therefore all follow from the name.
    monster->monster_proper.prefab = c.prefab;
    // Added in every case, though only Monster_1302 attaches its effect to this node.
    engine::GameObject::Create("Bone001", monster->model_trans.get());
    Ai_WarriorBase* w = MakeWarrior(true, 100);
    monster->curTager = w;
    monster->Atk2_Eff();
    const auto& shown = PoolMgr::Ins()->poolItemDic[c.effect].spwanedList;
    ASSERT_EQ(shown.size(), 1u);
    engine::Transform* eff = shown[0].get();
    EXPECT_EQ(eff->parent()->gameObject()->name(), c.parent);
    EXPECT_EQ(eff->localScale(), (engine::Vector3{c.scale, c.scale, c.scale}));
    point_->WarriorDie(w->aiBase_Move.get());
  }
}

}  // namespace

namespace {

TEST_F(MonsterFightTest, Model1101ThrowsItsNormalAttackAndItHitsOnArrival) {
  Pooled("Monster_1101_skill1", R"({"name":"shot","components":[{"type":"EnemyBullet"}]})");
  Ai_Enemy* monster = MakeMonster(1);
  monster->monster_proper.prefab = "Monster_1101";
  Ai_WarriorBase* w = MakeWarrior(true, 1000);
  monster->StartAtk1();
  ASSERT_EQ(monster->curTager.get(), w);
  monster->Atk1_hit();
  EXPECT_EQ(w->battleInfo.curHp, 1000) << "the hit travels with the projectile";
  const auto& shots = PoolMgr::Ins()->poolItemDic["Monster_1101_skill1"].spwanedList;
  ASSERT_EQ(shots.size(), 1u);
  auto* shot = shots[0]->GetComponent<EnemyBullet>();
  EXPECT_EQ(shot->id, 1101);
  EXPECT_FALSE(shot->skill);
  // Two units at that speed take about 0.04 s, so half a second leaves ample room for the shot to
  // land.
  Frames(30);  // 50 units a second over about two units
  EXPECT_EQ(w->battleInfo.curHp, 900);  // the plain attack, not the special's share
  EXPECT_FALSE(shot->begin);
}

}  // namespace
