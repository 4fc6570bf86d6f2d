// The warriors' numbers, the monster's hits on them, their attacks through
// the body model's events, and their deaths.
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/time/Time.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BodyPartsCol.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/battle/WarriorEvent.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TechSkillManage.h"
#include "tests/battle/RoomFightFixture.h"

using namespace Korvel;

namespace {

// Sets single warriors against a monster and checks hits, attacks, arrows and deaths by stepping
// frames or sending the body model's animation events by hand. The room fight fixture supplies the
// makers, the fight point and the frame stepping. In an attack, the start sets beginAtk, a hit
// event in the clip does the damage, and an end event clears the flag and sets the cooldown that
// leads to the next. Tests that look at one step put simple states or direct calls in place of the
// shipped clips. Time scale and technology effects are shared state that the tests set themselves.
class WarriorFightTest : public korvel::test::RoomFightFixture {
 protected:
  // A melee warrior with the shipped soldier clips before a monster that waits.
  std::pair<Ai_Enemy*, Ai_WarriorBase*> SwordsmanWithShippedClips() {
    Ai_Enemy* monster = MakeMonster(1);
    Ai_WarriorBase* w = MakeWarrior(true, 1000, 40);
    auto shipped = Shipped("warriorAnim/Soldier.anim.json");
    // Without the shipped clips both pointers are null, so callers must check the warrior before
    // they touch either.
    if (!shipped) return {nullptr, nullptr};
    w->animat->setRuntimeAnimatorController(shipped);
    // With the monster idle, any loss of health in these tests comes from the test's own hits or
    // from the warrior.
    monster->monsterInfo->NormalAtkCD = 1000;  // the monster waits
    return {monster, w};
  }
};

TEST_F(WarriorFightTest, AMonsterHitGoesThroughDodgeArmourAndBlock) {
  // The figures fit the hit divided by 1 + armour × 0.1: armour 10 gives 100 / 2 = 50, and armour
  // 1000 gives 100 / 101, cut to 0. A block then lets 20 % of the 50 through, so 10 is lost and
  // the text shows the 40 held back.
  struct Case {
    const char* name;
    int32_t defensive;
    float evasion, parry;
    int32_t hit, hpLost;
    const char* shown;
  };
  // Armour bonus 0.1 and a block share of 20 % from the sheet.
  const Case cases[] = {
      {"armour halves", 10, 0, 0, 100, 50, "50"},
      {"block lets 10 through", 10, 0, 100, 100, 10, "-40"},
      {"armour to nothing shows the raw hit", 1000, 0, 0, 100, 0, "-100"},
      {"evasion 100 always misses", 0, 100, 0, 100, 0, "MISS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new warrior with 200 health for each case, so losses don't add up from one case to the
    // next.
    Ai_WarriorBase* w = MakeWarrior(true, 200);
    w->battleInfo.defensive = c.defensive;
    w->battleInfo.Evasion = c.evasion;
    w->battleInfo.parry = c.parry;
    // The return value tells whether the warrior is out of the fight, so it is false for a hit
    // survived.
    EXPECT_FALSE(w->BeInjuried(c.hit));
    EXPECT_EQ(w->battleInfo.curHp, 200 - c.hpLost);
    ASSERT_FALSE(FloatTexts().empty());
    EXPECT_EQ(FloatTexts().front(), c.shown);
    // 70 frames are about 1.17 s. The numbers must be gone before the next case, which reads the
    // front of the same list.
    Frames(70);  // the still numbers go back to the pool after a second
    EXPECT_TRUE(FloatTexts().empty());
    // Takes the warrior out of the fight point, so that the next case starts without it.
    point_->WarriorDie(w->aiBase_Move.get());
  }
}

TEST_F(WarriorFightTest, NumbersWithTechnologyAndCard) {
  struct Case {
    int32_t hp, hit;
    float tech;
    int32_t atkEff;  // 0: no card
    int32_t startHp, atk;
  };
  // The card raises health and attack, the technology attack alone. In the second case health is
  // 30 × 1.2 = 36, while attack is 20 × (1 + 0.20 + 0.05) = 25.
  const Case cases[] = {
      {30, 20, 0, 50, 45, 30},
      {30, 20, 5, 20, 36, 25},
      {30, 20, 10, 50, 45, 31},  // 20 × 1.6 falls just below 32 in single precision
      {30, 20, 0, 0, 30, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.atk);
    // Shared by all tests; the last case has 0 here, so no bonus is left behind.
    TechSkillEff::skillEffList()[TechSkillType::skill_13] = c.tech;
    Save();
    auto& cards = PlayerDataMgr::Ins()->GetAllSodilerSave();
    cards.Clear();
    if (c.atkEff > 0) {
      PlayerDataMgr::Ins()->AddSodilerSave(7);
      PlayerDataMgr::Ins()->GetSodilerSave(7)->atkEff = c.atkEff;
    }
    AiMove_Warrior* ai = MakeCustomer(true);
    // Card 7 was added above, and the warrior finds its bonus by this role, so the two numbers
    // must agree.
    ai->m_RoleID = 7;
    Ai_WarriorBase* w = ai->ai_Battle.get();
    // These are the base values. BeginCombat raises them, and must raise current and maximum
    // health together so that the warrior starts at full health.
    w->battleInfo.curHp = w->battleInfo.maxHp = c.hp;
    w->battleInfo.hit = c.hit;
    w->BeginCombat();
    EXPECT_EQ(w->battleInfo.curHp, c.startHp);
    EXPECT_EQ(w->battleInfo.maxHp, c.startHp);
    EXPECT_EQ(w->_atk(), c.atk);
  }
}

TEST_F(WarriorFightTest, ExactlyZeroHitPointsKillsAndTheDeathEventRemovesTheCustomer) {
  MakeMonster(1);
  Ai_WarriorBase* w = MakeWarrior(true, 50);
  AiMove_Base* mover = w->aiBase_Move.get();
  w->animat->setRuntimeAnimatorController(States({"Idle2", "Act1", "Die"}, 1));
  // The hit equals the remaining health, the boundary case: 0 left is already dead, and the call
  // returns true.
  EXPECT_TRUE(w->BeInjuried(50));
  EXPECT_TRUE(w->isDie);
  EXPECT_FALSE(w->beginBattle);
  EXPECT_EQ(w->animat->GetCurrentAnimatorStateInfo(0).name, "Die");
  // The position is free again: another melee warrior takes the same first entry.
  EXPECT_EQ(point_->monsterPosPath.AtkPos_near.AtkPos[0].second.get(), nullptr);
  // Further hits are answered "out of the fight" and change nothing.
  EXPECT_TRUE(w->BeInjuried(10));
  EXPECT_EQ(w->battleInfo.curHp, 0);

  auto& town = AIEngine::Ins()->allAi;
  // The warrior is put on the town's list by hand so that its removal by the death event can be
  // seen.
  town.push_back(mover);
  w->animat->GetComponent<WarriorEvent>()->OnAnimationEvent({0, "DieOver"});
  // The mover is only compared by address here, never read, since it has just been taken off the
  // list.
  EXPECT_TRUE(std::none_of(town.begin(), town.end(), [mover](const auto& r) { return r.get() == mover; }));
  EXPECT_FALSE(w->isFought);
}

TEST_F(WarriorFightTest, MeleeAttacksLandThroughTheShippedClipEvents) {
  const auto [monster, w] = SwordsmanWithShippedClips();
  ASSERT_TRUE(w);
  // The first attack starts at once (cooldown -1); its hit event takes 40 off.
  Frames(1);
  EXPECT_TRUE(w->beginAtk);
  EXPECT_EQ(w->animat->GetCurrentAnimatorStateInfo(0).name, "Act1");
  // Still the full 500: the swing has started, but damage waits for the hit event inside the clip.
  EXPECT_EQ(monster->monsterInfo->curHp, 500);
  Frames(120);
  EXPECT_LE(monster->monsterInfo->curHp, 460);
  // How many swings fit into the two seconds depends on the clip and the cooldown, so the test
  // asks for at least one hit and a loss in whole steps of 40.
  EXPECT_EQ((500 - monster->monsterInfo->curHp) % 40, 0);
  EXPECT_GT(w->atkCD, -1);  // the attack's end event set the cooldown
}

TEST_F(WarriorFightTest, AHitMidSwingFlashesAndTheCooldownAfterTheSwingLeadsToTheNext) {
  const auto [monster, w] = SwordsmanWithShippedClips();
  ASSERT_TRUE(w);
  auto* mesh = w->animat->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
  // The flash is written to the materials of the renderers on this list, so the test's mesh has to
  // be on it before the hit.
  w->ai()->bodyPartsCol->curBodyAllMater.push_back(mesh);
  Frames(1);
  ASSERT_TRUE(w->beginAtk);  // mid-swing: no cooldown runs
  w->BeInjuried(100);
  Frames(19);  // 0.32 s
  // The flash has to fade even though the swing is still holding the attack cooldown.
  EXPECT_EQ(mesh->material->GetFloat("_HurtIntensity"), 0);
  // Tests the condition before each step, so 0 means it held already; -1 means it did not hold
  // within the given number of frames.
  auto framesUntil = [this](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return i;
      Frames(1);
    }
    return -1;
  };
  ASSERT_GE(framesUntil([w] { return !w->beginAtk; }, 300), 0) << "the swing's end event";
  const float cooldown = w->atkCD;
  ASSERT_GT(cooldown, 0);
  Frames(1);
  // One frame after the swing's end the cooldown is already running down.
  EXPECT_LT(w->atkCD, cooldown);
  const int next = framesUntil([w] { return w->beginAtk; }, 300);
  EXPECT_GE(next, 0) << "the next swing";
  // The cooldown in seconds times 60 gives its length in frames; the two extra leave room for
  // rounding and for the frame in which the swing starts.
  EXPECT_LE(next, static_cast<int>(cooldown * 60) + 2);
}

TEST_F(WarriorFightTest, ASkillEventOnAWarriorsBodyDoesNothing) {
  Ai_Enemy* monster = MakeMonster(1);
  Ai_WarriorBase* w = MakeWarrior(true, 100, 40);
  WarriorEvent* relay = w->animat->GetComponent<WarriorEvent>();
  for (const char* e : {"PlaySkill1Eff", "Skill1Hit", "Skill1Over", "Skill4Hit"})
    relay->OnAnimationEvent({0, e});
  EXPECT_EQ(monster->monsterInfo->curHp, 500);
  // The counterpart to the loop above: the same relay does pass on a normal hit, so the skill
  // events were ignored and not merely lost.
  relay->OnAnimationEvent({0, "Act1_hit"});
  EXPECT_EQ(monster->monsterInfo->curHp, 460);
  relay->OnAnimationEvent({0, "Sad"});
  EXPECT_TRUE(w->isFought);
}

TEST_F(WarriorFightTest, ArrowModelAndHitRadius) {
  Pooled("ArrowParent", R"({"name":"ArrowParent","components":[{"type":"ArrowParent"}]})");
  for (int k : {0, 3}) Pooled("Arrow" + std::to_string(k), R"({"name":"Arrow"})");
  Ai_Enemy* monster = MakeMonster(1);
  auto* archer = dynamic_cast<AIWaiter_Sagittary*>(MakeWarrior(false, 100, 30));
  ASSERT_NE(archer, nullptr);
  AiMove_Warrior* ai = archer->ai();
  struct Case {
    int32_t helmet;
    const char* model;
  };
  // The model number is the helmet index plus one: no helmet (-1) takes Arrow0, helmet 2 takes
  // Arrow3.
  for (const Case& c : {Case{-1, "Arrow0"}, Case{2, "Arrow3"}}) {
    ai->bodyPartsCol->bodyItemIndex[0] = c.helmet;
    archer->CreateArrow(30, false);
    const auto& flying = PoolMgr::Ins()->poolItemDic["ArrowParent"].spwanedList;
    ASSERT_FALSE(flying.empty());
    auto* arrow = flying.back()->GetComponent<ArrowParent>();
    const auto& models = PoolMgr::Ins()->poolItemDic[c.model].spwanedList;
    // One model at most may be out, which relies on Destory below handing the arrow back before
    // the next case.
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(arrow->arrow.get(), models[0].get());
    arrow->Destory();
  }
  // The hit radius: 0.5 at time scale 1, 1.5 from 1.4 on.
  struct Radius {
    float scale, distance;
    bool hits;
  };
  for (const Radius& r : {Radius{1, 0.4f, true}, Radius{1, 0.6f, false}, Radius{2, 1.4f, true}}) {
    SCOPED_TRACE(r.distance);
    engine::Time::setTimeScale(r.scale);
    // Read anew in each round, because the hits of earlier rounds have already lowered it.
    const int32_t before = monster->monsterInfo->curHp;
    archer->CreateArrow(30, false);
    auto* arrow = PoolMgr::Ins()->poolItemDic["ArrowParent"].spwanedList.back()->GetComponent<ArrowParent>();
    arrow->angleSpeed = 0;  // stands where it is put
    // Placed relative to the target point the arrow stored, so the distance is exact: 0.4 lies
    // within 0.5, 0.6 does not, and 1.4 lies within the 1.5 of the faster time scale.
    arrow->transform()->setPosition(arrow->monsterPos + engine::Vector3{r.distance, 0, 0});
    Frames(1);
    EXPECT_EQ(monster->monsterInfo->curHp, r.hits ? before - 30 : before);
    EXPECT_EQ(arrow->begin, !r.hits);
    arrow->Destory();
  }
  // The time scale is global and would speed up the tests that follow.
  engine::Time::setTimeScale(1);
}

}  // namespace

namespace {

TEST_F(WarriorFightTest, ArchersDrawAct1ThreeTimesInFour) {
  MakeMonster(1);
  auto* archer = dynamic_cast<AIWaiter_Sagittary*>(MakeWarrior(false, 100, 30));
  ASSERT_NE(archer, nullptr);
  archer->animat->setRuntimeAnimatorController(States({"Idle2", "Act1", "Act2"}, 1));
  int act2 = 0;
  constexpr int kDraws = 400;
  for (int i = 0; i < kDraws; ++i) {
    archer->BeginAttack();
    if (archer->animat->GetCurrentAnimatorStateInfo(0).name == "Act2") ++act2;
    // Ends either attack, Act1 or Act2, and clears beginAtk so that the next round can draw again.
    archer->Act1_Over();
    EXPECT_FALSE(archer->beginAtk);
    EXPECT_GE(archer->atkCD, 0.5f);  // AttackCD 1 with a spread of at most half a second
    EXPECT_LE(archer->atkCD, 1.5f);
  }
  // One in four of 400 is 100, with 40 allowed either way. The spread of such a draw is about 8.7,
  // so chance alone practically never fails this.
  EXPECT_NEAR(act2, kDraws / 4, kDraws / 10);
}

TEST_F(WarriorFightTest, TheSwingEffectFollowsTheSword) {
  for (int k : {2, 3}) Pooled("NormalAtk_" + std::to_string(k), R"({"name":"swing"})");
  MakeMonster(1);
  auto* soldier = dynamic_cast<Ai_Soldier*>(MakeWarrior(true, 100, 30));
  ASSERT_NE(soldier, nullptr);
  BodyPartsCol* body = soldier->ai()->bodyPartsCol.get();
  soldier->ai()->atkEffPos = engine::GameObject::Create("atkEffPos", soldier->transform())->transform();
  struct Case {
    int32_t sword;
    const char* effect;  // nullptr: none
  };
  // The effect number is the sword index plus one, and both no sword (-1) and index 0 give none.
  // Those two come first, while no effect has been made yet; the last case shows that a new sword
  // replaces the previous effect.
  for (const Case& c : {Case{-1, nullptr}, Case{0, nullptr}, Case{2, "NormalAtk_3"}, Case{1, "NormalAtk_2"}}) {
    SCOPED_TRACE(c.sword);
    body->bodyItemIndex[3] = c.sword;
    soldier->PlayAct1Eff();
    engine::Transform* eff = soldier->_normalAtkEff.get();
    if (!c.effect) {
      EXPECT_EQ(eff, nullptr);
      continue;
    }
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(eff->gameObject()->name(), c.effect);
    // The effect hangs under the attack position with a fixed local offset, so it moves along with
    // the body.
    EXPECT_EQ(eff->parent(), soldier->ai()->atkEffPos.get());
    EXPECT_EQ(eff->localPosition(), soldier->normalAtk1_pos);
  }
}

TEST_F(WarriorFightTest, AHitFlashesTheBodyForAFewFrames) {
  Ai_WarriorBase* w = MakeWarrior(true, 1000);
  BodyPartsCol* body = w->ai()->bodyPartsCol.get();
  auto* mesh = w->animat->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
  body->curBodyAllMater.push_back(mesh);
  w->BeInjuried(100);
  // Set within the hit itself, before any frame has run.
  EXPECT_EQ(mesh->material->GetFloat("_HurtIntensity"), 0.4f);
  Frames(17);  // 0.28 s
  EXPECT_EQ(mesh->material->GetFloat("_HurtIntensity"), 0.4f);
  // 19 frames are about 0.32 s. Together with the check at 17 frames this pins the length of the
  // flash to about 0.3 s.
  Frames(2);
  EXPECT_EQ(mesh->material->GetFloat("_HurtIntensity"), 0);
}

}  // namespace

namespace {

TEST_F(WarriorFightTest, AHomingFlightTurnsTowardsItsPointAndCallsBackOnArrival) {
  auto* g = engine::GameObject::Create("ArrowParent");
  auto* arrow = g->AddComponent<ArrowParent>();
  // Turned to face +x with the point straight along the world forward axis: no turn this frame.
  g->transform()->setEulerAngles({0, 90, 0});
  int arrived = 0;
  engine::Vector3 at;
  arrow->OnInit_1005Skill({0, 0, 5}, [&](engine::Vector3 p) {
    ++arrived;
    at = p;
  });
  Frames(1);
  // Direction and position are checked apart: the arrow has moved along +x but has not turned yet.
  EXPECT_LT(engine::Vector3::Distance(g->transform()->forward(), {1, 0, 0}), 1e-4f);
  EXPECT_GT(g->transform()->position().x, 0.2f);
  // From there it bends towards the point and reaches it once.
  for (int i = 0; i < 600 && arrived == 0; ++i) Frames(1);
  // The loop stops at the first arrival or after 600 frames, ten seconds, so an arrow that circles
  // its point fails here instead of hanging the test.
  EXPECT_EQ(arrived, 1);
  // The callback gets the exact target point, not the place where the arrow happened to be within
  // reach of it.
  EXPECT_EQ(at, (engine::Vector3{0, 0, 5}));
  EXPECT_FALSE(arrow->Skill_1005);
}

}  // namespace
