// Path following, arrival and animation of the town's movers.
#include <vector>

#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/HeroicAnimtionEvent.h"
#include "game/battle/WarriorEvent.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bubbles/AiUISet.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

// Checks the walking side of shop characters: setting a path, following it frame by frame, the
// arrival callback, and the animation that goes with each state. A test makes a mover, hands it
// points through SetAiTarget and runs frames, then reads position, state and clip. The movers take
// their speeds from the sheets, and a battle component attached to a warrior can hold back its
// animations.
constexpr float kFrame = 1.0f / 60;

class AiMoveTest : public korvel::test::ShopTest {
 protected:
  AiMoveTest() {
    // Run speed 6 gives 0.1 units per frame at 60 frames a second, the step behind the frame
    // counts below. The sheets are written in the constructor, before a test makes its mover.
    WriteSheet("AppConst", R"({"UnitWalkSpeed":2,"UnitRunSpeed":6})");
    // The battle side reads its parry value from this row: BlockRate 15 reappears as
    // defDrop_parry.
    WriteSheet("SoldierAtkConst", R"([{"AttackID":1,"BlockRate":15}])");
  }
  static Vector3 Pos(const AiMove_Base* ai) { return ai->transform()->position(); }
  static AiMove_Base::PointList Points(std::vector<Vector3> p) {
    return std::make_shared<std::vector<Vector3>>(std::move(p));
  }
};

TEST_F(AiMoveTest, InitSetsUpTheShoppingFieldsAndTheBattleSide) {
  AiMove_Warrior* ai = MakeCustomer(true);
  EXPECT_EQ(ai->uiPos->name(), "uiPos");
  EXPECT_NE(ai->aiBase_Col.get(), nullptr);
  EXPECT_TRUE(ai->haveAllWrap);
  EXPECT_TRUE(ai->arrivedCheckPos);
  ASSERT_NE(ai->warriorEvent.get(), nullptr);
  EXPECT_EQ(ai->warriorEvent->ai.get(), ai);
  auto* soldier = dynamic_cast<Ai_Soldier*>(ai->ai_Battle.get());
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->aiBase_Move.get(), ai);
  EXPECT_EQ(soldier->battleInfo.defDrop_parry, 15);
  EXPECT_EQ(ai->bodyPartsCol->bodyItemIndex, (std::array<int32_t, 4>{-1, -1, -1, -1}));

  // Dressed again as an archer: the melee side goes, the ranged side comes.
  ai->bodyPartsCol->bodyItemIndex[3] = 2;
  // A second Init on the same object must clean up after the first. It swaps the battle component
  // for the ranged kind and sets the item slots back to -1, which the slot value 2 written just
  // before makes visible.
  ai->Init(ai->m_modelTrans.get(), false);
  EXPECT_EQ(ai->GetComponent<Ai_Soldier>(), nullptr);
  EXPECT_NE(dynamic_cast<AIWaiter_Sagittary*>(ai->ai_Battle.get()), nullptr);
  EXPECT_EQ(ai->bodyPartsCol->bodyItemIndex[3], -1);
}

TEST_F(AiMoveTest, AModelTakenOverLosesItsHeroRelay) {
  AiMove_Warrior* ai = MakeCustomer();
  auto* other = engine::GameObject::Create("Hero", ai->transform());
  other->AddComponent<HeroicAnimtionEvent>();
  // Taking over a model exchanges its event receiver: the hero's component is removed and a
  // WarriorEvent put in its place.
  ai->ChangeModel(other->transform());
  EXPECT_EQ(other->GetComponent<HeroicAnimtionEvent>(), nullptr);
  EXPECT_NE(other->GetComponent<WarriorEvent>(), nullptr);
  EXPECT_EQ(ai->m_modelTrans.get(), other->transform());
}

TEST_F(AiMoveTest, AOnePointPathEndsWithinArrivalDistance) {
  AiMove_Warrior* ai = MakeCustomer();
  int arrived = 0;
  ai->SetAiTarget(Vector3{3, 0, 0}, [&](AiMove_Base* who) {
    EXPECT_EQ(who, ai);
    ++arrived;
  });
  EXPECT_EQ(ai->aiState, AiState::move);
  // Run speed 6: 0.1 a frame; the point is reached once within 0.3.
  Frames(27);
  EXPECT_EQ(arrived, 0);
  // After 27 frames 2.7 units are covered and about 0.3 remain, which does not count as arrived
  // yet. The 28th frame does.
  Frames(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(ai->aiState, AiState::stop);
  EXPECT_EQ(ai->targetLineList_vect3, nullptr);
  const float left = Vector3::Distance(Pos(ai), {3, 0, 0});
  EXPECT_LT(left, 0.3f);
  EXPECT_GT(left, 0.1f);  // it stops short, not on the point
  EXPECT_EQ(Playing(ai), "Idle");
  // Further frames neither call back again nor move the mover: the path was dropped on arrival.
  Frames(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(Vector3::Distance(Pos(ai), {3, 0, 0}), left);
}

TEST_F(AiMoveTest, AFirstPointUnderfootCostsOneFrame) {
  AiMove_Warrior* ai = MakeCustomer();
  // The first point is where the mover stands. The frame that finds it reached only advances
  // m_curIndex to 1, and the walk to the next point starts one frame later.
  ai->SetAiTarget(Points({{0, 0, 0}, {0, 0, 6}}), nullptr);
  Frames(1);
  EXPECT_EQ(ai->m_curIndex, 1);
  EXPECT_EQ(Pos(ai), (Vector3{0, 0, 0}));
  Frames(1);
  EXPECT_NEAR(Pos(ai).z, 0.1f, 1e-5f);
}

TEST_F(AiMoveTest, AStartIndexWalksOnlyTheRestOfTheNodes) {
  AiMove_Warrior* ai = MakeCustomer();
  std::vector<engine::Transform*> nodes;
  for (float x : {1.0f, 2.0f, 3.0f}) {
    auto* node = engine::GameObject::Create("Point");
    node->transform()->setPosition({x, 0, 1});
    nodes.push_back(node->transform());
  }
  struct Case {
    int index;
    int framesToArrive;
  };
  // From the origin to (3, 0, 1) at 0.1 a frame, arriving within 0.3.
  for (const Case& c : {Case{2, 29}, Case{7, 29}}) {
    ai->transform()->setPosition({0, 0, 0});
    bool arrived = false;
    ai->SetAiTarget(nodes, c.index, [&](AiMove_Base*) { arrived = true; });
    // Positions are taken now: a node moved later is not followed.
    nodes[2]->setPosition({9, 0, 9});
    Frames(c.framesToArrive - 1);
    EXPECT_FALSE(arrived) << c.index;
    EXPECT_EQ(ai->m_curIndex, 2) << c.index;
    Frames(1);
    EXPECT_TRUE(arrived) << c.index;
    EXPECT_LT(Vector3::Distance(Pos(ai), {3, 0, 1}), 0.3f) << c.index;
    // Put back for the next case, which reads the node positions again.
    nodes[2]->setPosition({3, 0, 1});
  }
}

TEST_F(AiMoveTest, ANewPathFromTheArrivalCallbackLeavesNoIdleFrame) {
  AiMove_Warrior* ai = MakeCustomer();
  int legs = 0;
  // The callback sets a new path while the arrival is still being handled. Nothing the arrival
  // does afterwards may clear that path or play the stop animation over it.
  ai->SetAiTarget(Vector3{0.5f, 0, 0}, [&](AiMove_Base* who) {
    ++legs;
    who->SetAiTarget(Vector3{0.5f, 0, 5}, [&](AiMove_Base*) { ++legs; });
  });
  ai->curAni_animator->Play("run_1", 0);  // marks what the stop would overwrite
  // Steps of 0.1 leave 0.4, 0.3 and then 0.2, so the first leg ends on the third frame.
  Frames(3);
  ASSERT_EQ(legs, 1);
  EXPECT_EQ(ai->aiState, AiState::move);
  EXPECT_EQ(Playing(ai), "run");  // the new path's run, never "Idle"
  const Vector3 at = Pos(ai);
  Frames(1);
  EXPECT_GT(Pos(ai).z, at.z);
}

TEST_F(AiMoveTest, NothingMovesWithoutAPath) {
  AiMove_Warrior* ai = MakeCustomer();
  int calls = 0;
  ai->aiState = AiState::move;
  ai->arrivedAction = [&](AiMove_Base*) { ++calls; };
  // An empty list and, further down, a null one are both tried in the move state with a callback
  // set. Neither may count as an arrival.
  ai->targetLineList_vect3 = Points({});
  Frames(5);
  ai->targetLineList_vect3.reset();
  Frames(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Pos(ai), (Vector3{0, 0, 0}));
}

TEST_F(AiMoveTest, AFightAtSpeedStepTwoKeepsTheShopAtItsPace) {
  AiMove_Warrior* ai = MakeCustomer();
  Save().battleComData->speedx2 = 2;
  HeroicBattleMgr::BeginSceneBattle() = true;
  engine::Time::setTimeScale(HeroicBattleMgr::timeScale[1]);
  int waited = 0;
  // The wait is given in seconds of shop time. Each frame adds 1/60 * 1.5 / 2 = 0.0125 s, so 239
  // frames make 2.9875, still below 2.99, and the 240th makes 3.
  ai->WaitMinute(2.99f, [&](AiMove_Base*) { ++waited; });
  ai->SetAiTarget(Vector3{0, 0, 100}, nullptr);
  // 4 s of real time at time scale 1.5, divided by the step: 3 s of shop time.
  Frames(239);
  EXPECT_EQ(waited, 0);
  Frames(1);
  EXPECT_EQ(waited, 1);
  EXPECT_NEAR(Pos(ai).z, 6 * 3.0f, 1e-2f);
  // The flag is reached through a static accessor and does not belong to this mover, so the test
  // puts it back itself.
  HeroicBattleMgr::BeginSceneBattle() = false;
}

TEST_F(AiMoveTest, SpeedByPlaceTutorialAndTechnology) {
  AiMove_Warrior* ai = MakeCustomer();
  EXPECT_FLOAT_EQ(ai->MoveSpeed(), 6);
  // The settings pile up from here on. In a room the walk speed 2 applies, the skill's 50 percent
  // makes it 3, and the tutorial then gives 12 although the room and the skill are still set.
  ai->inRoom = true;
  EXPECT_FLOAT_EQ(ai->MoveSpeed(), 2);
  TechSkillEff::skillEffList()[TechSkillType::skill_6] = 50;
  EXPECT_FLOAT_EQ(ai->MoveSpeed(), 3);
  Save().CurGameGuide = 1;
  EXPECT_FLOAT_EQ(ai->MoveSpeed(), 12);
}

TEST_F(AiMoveTest, TheRunFollowsTheSwordSlot) {
  AiMove_Warrior* ai = MakeCustomer();
  ai->roomIndex = 3;  // the base would run with "run_1" past room 0
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(Playing(ai), "run");
  // Slot value 0 is a real item and -1 an empty slot, so the choice of run must not treat 0 as
  // nothing.
  ai->bodyPartsCol->bodyItemIndex[static_cast<size_t>(bodyItem::sword)] = 0;
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(Playing(ai), "run_1");
  ai->inRoom = true;
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(Playing(ai), "walk1");
  // Indoors the clip depends on MeleeWarr: "walk1" for melee and "walk" otherwise, even with the
  // sword slot still filled.
  ai->MeleeWarr = false;
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(Playing(ai), "walk");
  ai->SetAiAnimator(AiState::shopping);
  EXPECT_EQ(Playing(ai), "Idle4");
}

TEST_F(AiMoveTest, StatesMapToAnimationsUnlessTheBattlePlays) {
  AiMove_Warrior* ai = MakeCustomer();
  struct Case {
    AiState state;
    const char* played;
  };
  for (const Case& c : {Case{AiState::stop, "Idle"}, Case{AiState::run, "run"}, Case{AiState::lift_up, "Lift_up"},
                        Case{AiState::victory, "victory"}, Case{AiState::idle3, "Idle3"},
                        Case{AiState::idle4, "Idle4"}}) {
    // Starting each case from "walk" makes sure that a state which plays nothing cannot pass on
    // the clip of the case before.
    ai->curAni_animator->Play("walk", 0);
    ai->SetAiAnimator(c.state);
    EXPECT_EQ(Playing(ai), c.played);
  }
  // States without an animation leave the current one.
  for (AiState state : {AiState::sit, AiState::atk, AiState::die}) {
    ai->SetAiAnimator(state);
    EXPECT_EQ(Playing(ai), "Idle4");
  }
  // Once the battle has begun it owns the animator: the stop state would play "Idle", yet the clip
  // stays "Idle4".
  ai->ai_Battle->beginBattle = true;
  ai->SetAiAnimator(AiState::stop);
  EXPECT_EQ(Playing(ai), "Idle4");
}

TEST_F(AiMoveTest, AWarriorWithoutControllerLogsAndStillWalks) {
  AiMove_Warrior* ai = MakeCustomer();
  ai->curAni_animator.reset();
  ai->SetAiTarget(Vector3{0, 0, 1}, nullptr);
  EXPECT_EQ(log_.Count("111"), 2);  // the turn to the path and the state both ask for the run
  Frames(1);
  EXPECT_NEAR(Pos(ai).z, 0.1f, 1e-5f);
}

TEST_F(AiMoveTest, TheBaseMoverRunsByRoom) {
  auto* root = engine::GameObject::Create("Clerk");
  auto* model = engine::GameObject::Create("Model", root->transform());
  auto* animator = model->AddComponent<engine::Animator>();
  animator->setRuntimeAnimatorController(MoveStates());
  auto* ai = root->AddComponent<AiMove_Base>();
  ai->Init(model->transform());
  // With no node set aside for it, the base mover uses the model itself as uiPos.
  EXPECT_EQ(ai->uiPos.get(), model->transform());  // the root's first child
  ai->roomIndex = 0;
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "run");
  ai->roomIndex = 1;
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "run_1");
  ai->inRoom = true;
  ai->SetAiAnimator(AiState::move);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "walk1");
  ai->SetAiAnimator(AiState::shopping);  // the base has no shopping animation
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "walk1");
}

TEST_F(AiMoveTest, StopMoveDropsThePathAndItsCallback) {
  AiMove_Warrior* ai = MakeCustomer();
  bool called = false;
  // The point is 0.1 away, within arrival distance, so the callback would come almost at once if
  // StopMove left it in place.
  ai->SetAiTarget(Vector3{0, 0, 0.1f}, [&](AiMove_Base*) { called = true; });
  ai->StopMove();
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(ai->aiState, AiState::stop);
  EXPECT_EQ(ai->arrivedAction, nullptr);
  // Going back to the pool forgets a stored callback too.
  ai->arrivedAction = [](AiMove_Base*) {};
  ai->m_curIndex = 4;
  // Deactivating the object does the clearing. The callback and the index 4 are planted first, so
  // that the reset can be seen.
  ai->gameObject()->SetActive(false);
  EXPECT_EQ(ai->arrivedAction, nullptr);
  EXPECT_EQ(ai->m_curIndex, 0);
}

TEST_F(AiMoveTest, TurnsTowardTheNextPoint) {
  AiMove_Warrior* ai = MakeCustomer();
  // The target lies 5 units up, so a turn toward the point itself would tilt the mover; the check
  // on forward.y rules that out.
  ai->SetAiTarget(Vector3{10, 5, 0}, nullptr);
  Frames(30);
  // Facing +x after half a second of slerping at factor 5 per second.
  const Vector3 forward = ai->transform()->forward();
  // Each frame closes 5/60 of the remaining angle. After 30 frames about 7 percent of a 90 degree
  // turn is left, under 7 degrees, so x is well above 0.9.
  EXPECT_GT(forward.x, 0.9f);
  EXPECT_NEAR(forward.y, 0, 1e-4f);  // the look point is at the agent's own height
}

TEST_F(AiMoveTest, CheckPointReportsFlipAndResetTheQueueTime) {
  AiMove_Warrior* ai = MakeCustomer();
  ai->queueTime = 7;
  ai->SetIsArrivedCheckPos(true);
  EXPECT_TRUE(ai->lastCheckPos);
  EXPECT_EQ(ai->queueTime, 0);
  ai->queueTime = 7;
  // A false report leaves queueTime at 7, where a true one set it to 0. lastCheckPos stays true
  // because it holds the earlier report, not the new one.
  ai->SetIsArrivedCheckPos(false);
  EXPECT_FALSE(ai->GetIsArrivedCheckPos());
  EXPECT_TRUE(ai->lastCheckPos);
  EXPECT_EQ(ai->queueTime, 7);
}

}  // namespace
