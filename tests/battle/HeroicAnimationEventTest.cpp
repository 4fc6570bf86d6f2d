// The hero battle's animation relay and the hero clips' events.
#include <gtest/gtest.h>

#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/EnemyAnimaEvent.h"
#include "game/battle/HeroicAnimtionEvent.h"
#include "game/battle/HeroicClipTimes.h"
#include "game/battle/SetHeroicAnimatEvent.h"
#include "tests/battle/RoomFightFixture.h"

namespace korvel::test {

using namespace Korvel;

// Covers the two halves that join hero clips to battle code: SetHeroicAnimatEvent writes timed
// events onto an Animation's clips, and HeroicAnimtionEvent sits on the model to receive them for
// the unit on its parent object. The objects are built by hand, so the order in which components
// are added is part of what each test checks.
class HeroicAnimationEventTest : public RoomFightFixture {};

TEST_F(HeroicAnimationEventTest, EventsAreAddedOncePerHeroAndGetIndexMissesWithMinusOne) {
  auto* model = engine::GameObject::Create("Hero");
  auto* animation = model->AddComponent<engine::Animation>();
  animation->clips = States({"Act1", "Die", "Skill_1", "Skill_2"}, 3.5f);
  SetHeroicAnimatEvent::AddAnimationEvent(1, animation);
  const auto* act = animation->GetClip("Act1");
  ASSERT_EQ(act->events.size(), 3u);
  EXPECT_EQ(act->events[0].functionName, "PlayAct1Eff");
  EXPECT_FLOAT_EQ(act->events[1].time, HeroicClipTimesOf(1).Act1_hit);
  EXPECT_EQ(animation->GetClip("Skill_2")->events.size(), 3u) << "hero 1's second skill";
  // Appending again would leave six events on the clip and make each of them fire twice.
  SetHeroicAnimatEvent::AddAnimationEvent(1, animation);
  EXPECT_EQ(act->events.size(), 3u) << "once per hero id";

  auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::Animation>();
  SetHeroicAnimatEvent::AddAnimationEvent(2, bare);
  SetHeroicAnimatEvent::AddAnimationEvent(2, animation);
  EXPECT_EQ(act->events.size(), 3u) << "hero 2 was done, even without clips the first time";

  const std::vector<int> list = {4, 5, 6};
  EXPECT_EQ(SetHeroicAnimatEvent::GetIndex(list, 6), 2);
  EXPECT_EQ(SetHeroicAnimatEvent::GetIndex(list, 7), -1);
}

TEST_F(HeroicAnimationEventTest, TheRelayBindsToTheUnitOnItsParentOrLeavesAMonsterModel) {
  auto* monsterModel = engine::GameObject::Create("Monster");
  monsterModel->AddComponent<EnemyAnimaEvent>();
  auto* relay = monsterModel->AddComponent<HeroicAnimtionEvent>();
  // The Ref turns false once its object is destroyed, so the removal can be checked without
  // touching the dead pointer.
  engine::Ref<HeroicAnimtionEvent> held = relay;
  relay->Onint();
  EXPECT_FALSE(held) << "a monster model with no unit drops the hero relay";

  auto* unit = engine::GameObject::Create("Unit");
  auto* model = engine::GameObject::Create("Model", unit->transform());
  auto* late = model->AddComponent<HeroicAnimtionEvent>();
  late->Onint();
  EXPECT_FALSE(late->ai);
  engine::AnimationEvent over;
  over.functionName = "Act1_Over";
  late->OnAnimationEvent(over);  // nobody bound: ignored
  auto* soldier = unit->AddComponent<AiBattle_Soldier>();
  // Onint is not called again after the unit appears. The relay has to look for its parent's unit
  // by itself as frames run.
  Frames(1);
  EXPECT_EQ(late->ai.get(), soldier) << "found once a unit stands on the parent";
}

}  // namespace korvel::test
