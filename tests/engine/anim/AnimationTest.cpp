// Animator states and event timelines, and the skeletal stand-in.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Act1 lists its 0.75 s event before the 0.25 s one, so the tests also show that events fire by
// time, not in file order. Die does not loop and has its event exactly at its end, which must
// still fire. No transition leads out of Act1 except the one from Any, so it loops until a test
// changes the state.
const char* kHero = R"({
  "clips": [
    {"name": "Idle", "length": 2, "loop": true},
    {"name": "Act1", "length": 1, "loop": true,
     "events": [{"time": 0.75, "function": "AtkEnd", "string": "x"}, {"time": 0.25, "function": "Attack", "int": 1}]},
    {"name": "Die", "length": 0.5, "events": [{"time": 0.5, "function": "Dead"}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Act1", "clip": "Act1"}, {"name": "Die", "clip": "Die"}],
  "defaultState": "Idle",
  "parameters": [{"name": "atk", "type": "Trigger"}, {"name": "dead", "type": "Bool"}],
  "transitions": [
    {"from": "Idle", "to": "Act1", "conditions": [{"parameter": "atk", "mode": "If"}]},
    {"from": "Any", "to": "Die", "conditions": [{"parameter": "dead", "mode": "If"}]}
  ]
})";

// Records what reaches the model's object, like the game's event relays.
struct Relay : Component, IAnimationEventReceiver {
  std::vector<std::string> got;
  std::vector<std::string>* out = &got;  // may point outside, to outlive the relay
  bool destroyOnFirst = false;
  void OnAnimationEvent(const AnimationEvent& e) override {
    // Gives "Attack:1" or "AtkEnd:x": a zero integer and an empty string are left out, so a bare
    // event such as Dead is just its name.
    out->push_back(e.functionName + (e.intParameter ? ":" + std::to_string(e.intParameter) : "") +
                  (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
    // The object goes at the end of the frame, so the relay still exists when this call returns;
    // later events of the same step must be held back all the same.
    if (destroyOnFirst) Destroy(gameObject());
  }
};

class AnimationTest : public EngineTest {
 protected:
  std::shared_ptr<AnimatorController> Controller(const char* json = kHero) {
    std::string error;
    auto c = AnimatorController::Decode("Hero_1", json, &error);
    // A failed decode marks the test as failed with the decoder's reason but does not stop it; the
    // null result is still returned.
    EXPECT_TRUE(c) << error;
    return c;
  }
  // Puts the relay and the animator on the same object, which is where the animator's events are
  // delivered. The caller gets the relay through the out parameter.
  Animator* Model(Relay** relay) {
    GameObject* g = GameObject::Create("model");
    *relay = g->AddComponent<Relay>();
    auto* a = g->AddComponent<Animator>();
    a->setRuntimeAnimatorController(Controller());
    return a;
  }
};

TEST_F(AnimationTest, AnEventFiresOncePerPassAtAnyTimeScale) {
  for (float scale : {0.5f, 1.0f, 3.0f}) {
    // Each pass starts from a reset runtime, so the model of the pass before cannot play on. The
    // time scale is set after the reset.
    Runtime::Reset();
    Time::setTimeScale(scale);
    Relay* relay;
    Animator* a = Model(&relay);
    a->Play("Act1", 0, 0);
    // Dividing by the scale keeps game time at 6.1 s for each scale. That is six full passes of
    // the 1 s clip; the seventh stops at 0.1 s, before its first event at 0.25 s.
    runtime().RunFor(6.1f / scale, 1.0f / 60);  // six loops and a bit of game time
    int attacks = int(std::count(relay->got.begin(), relay->got.end(), "Attack:1"));
    int ends = int(std::count(relay->got.begin(), relay->got.end(), "AtkEnd:x"));
    EXPECT_EQ(attacks, 6) << "time scale " << scale;
    EXPECT_EQ(ends, 6) << "time scale " << scale;
    EXPECT_EQ(relay->got.size(), 12u);
  }
}

TEST_F(AnimationTest, OneLongStepFiresEveryPassedEventInOrder) {
  Relay* relay;
  Animator* a = Model(&relay);
  a->Play("Act1", 0, 0);
  // 2.6 s passes the marks at 0.25, 0.75, 1.25, 1.75 and 2.25 s but not the one at 2.75 s, hence
  // five events ending with Attack.
  a->Step(2.6f);
  EXPECT_EQ(relay->got, (std::vector<std::string>{"Attack:1", "AtkEnd:x", "Attack:1", "AtkEnd:x", "Attack:1"}));
  // For a looping clip normalizedTime keeps counting whole loops instead of wrapping back to 0.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 2.6f, 1e-5f);
}

TEST_F(AnimationTest, NoEventReachesADestroyedObject) {
  // At three times the speed one frame (0.3 s, under the frame cap) passes
  // both events of Act1, 0.25 and 0.75; the first event may destroy the model.
  for (bool destroy : {false, true}) {
    // Kept outside the relay because the relay is destroyed along with its model, and the list is
    // read after that.
    std::vector<std::string> got;
    Relay* relay;
    Animator* a = Model(&relay);
    relay->out = &got;
    relay->destroyOnFirst = destroy;
    Ref<Relay> handle(relay);
    a->speed = 3;
    a->Play("Act1", 0, 0);
    // At speed 3 this short frame moves the clip by at most 0.03 s, well before the first event.
    // The next adds 0.9 s and so passes both events in one step.
    Frames(1, 0.01f);
    Frames(1, 0.3f);
    if (!destroy) {
      EXPECT_EQ(got, (std::vector<std::string>{"Attack:1", "AtkEnd:x"})) << "the frame passes both events";
      // Removes this round's model so that only the next round's is left playing.
      Destroy(a->gameObject());
      Frames(1);
      continue;
    }
    EXPECT_FALSE(handle) << "destroyed at the end of that frame";
    Frames(120);
    EXPECT_EQ(got, std::vector<std::string>{"Attack:1"}) << "the second event stops at the destruction";
  }
}

TEST_F(AnimationTest, TriggersBoolsAndPlayByName) {
  Relay* relay;
  Animator* a = Model(&relay);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
  a->SetTrigger("atk");
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Act1"));
  a->Play("Idle", 0, 0);
  // If the trigger were still set, this frame would take the transition to Act1 again.
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle")) << "the trigger was used up";
  a->SetBool("dead", true);
  Frames(40);  // 0.66 s: the death clip reaches its end once
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Die"));
  // The dead parameter stays true, yet the transition from Any does not restart Die, so its event
  // comes once. Without a loop, normalizedTime stops at 1.
  EXPECT_EQ(std::count(relay->got.begin(), relay->got.end(), "Dead"), 1);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 1);
  a->Play("Nowhere");
  EXPECT_TRUE(log_.Contains("no state 'Nowhere'"));
}

// A leaves for B halfway through its clip; "Any" leads back to A a quarter
// into the clip of the state it is in, which never restarts A itself.
std::string ExitTimes(float lengthOfA) {
  // The data has no "states" list; the transitions name the clips directly. Exit times are
  // fractions of the clip, so 0.5 means 0.5 s for a 1 s clip and 2 s for a 4 s one.
  return R"({"clips": [{"name": "A", "length": )" + std::to_string(lengthOfA) + R"(},
                     {"name": "B", "length": 2, "loop": true}],
           "defaultState": "A",
           "transitions": [{"from": "A", "to": "B", "exitTime": 0.5},
                           {"from": "Any", "to": "A", "exitTime": 0.25}]})";
}

TEST_F(AnimationTest, ExitTimesLeaveAtTheTimeOfTheStateAndTheControllerPlayingNow) {
  GameObject* g = GameObject::Create("model");
  auto* a = g->AddComponent<Animator>();
  const std::string shortA = ExitTimes(1), longA = ExitTimes(4);
  a->setRuntimeAnimatorController(Controller(shortA.c_str()));
  struct Step {
    const char* controller;  // set before the step; null: keep
    float seconds;
    const char* state;  // after the step
    float normalizedTime;
  };
  // The steps are multiples of 1/8 s, which floats hold exactly, so the sums land right on the
  // exit times. A step that reaches an exit leaves the new state at 0.
  const Step steps[] = {
      {nullptr, 0.375f, "A", 0.375f},        // before A's exit at 0.5 s
      {nullptr, 0.125f, "B", 0},             // at it
      {nullptr, 0.25f, "B", 0.125f},         // before Any's exit at 0.5 s of B
      {nullptr, 0.25f, "A", 0},              // at it
      {nullptr, 0.375f, "A", 0.375f},        // Any's exit would come at 0.25 s of A but does not restart A
      {nullptr, 0.125f, "B", 0},             // A left again at the same time
      {longA.c_str(), 1, "A", 0.25f},        // the new controller's A leaves at 2 s
      {nullptr, 1, "B", 0},
  };
  int i = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("step " + std::to_string(i++));
    // A new controller starts in its default state: B was playing before the swap, and after 1 s
    // the 4 s long A stands at 0.25.
    if (step.controller) a->setRuntimeAnimatorController(Controller(step.controller));
    a->Step(step.seconds);
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName(step.state)) << info.name;
    EXPECT_FLOAT_EQ(info.normalizedTime, step.normalizedTime);
  }
}

TEST_F(AnimationTest, BadAnimationDataNamesTheFault) {
  struct Case {
    const char* json;
    const char* fault;
  } cases[] = {
      {R"({"clips": [{"name": "A", "length": 0}]})", "clip 'A': the length must be above 0"},
      {R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "Hit"}]}]})",
       "event 'Hit' lies outside the clip"},
      {R"({"states": [{"name": "S", "clip": "Missing"}]})", "state 'S' plays the unknown clip 'Missing'"},
      {R"({"clips": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "unknown state 'B'"},
      {R"([1, 2])", "not a JSON object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorController::Decode("Bad", c.json, &error)) << c.json;
    // Only part of the message is compared, so the text around the fault may change freely.
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

const char* kChest = R"({"animations": [
  {"name": "Open", "duration": 1, "events": [{"time": 0.5, "name": "BOOM"}, {"time": 0.9, "name": "Icon_UI"}]},
  {"name": "Idle", "duration": 0.5, "events": [{"time": 0.25, "name": "End"}]}], "skins": ["default", "gold"]})";

class SkeletonTest : public EngineTest {
 protected:
  // The skeleton data has to be assigned before Initialize, which sets up the component from it.
  SkeletonAnimation* Spine() {
    std::string error;
    auto data = SkeletonData::Decode("chest", kChest, &error);
    EXPECT_TRUE(data) << error;
    GameObject* g = GameObject::Create("chest");
    auto* s = g->AddComponent<SkeletonAnimation>();
    s->skeletonData = data;
    s->Initialize(true);
    return s;
  }
};

TEST_F(SkeletonTest, OnceOnTrackZeroFiresEventsAndCompletionOnce) {
  SkeletonAnimation* s = Spine();
  std::vector<std::string> events;
  int completes = 0, stateCompletes = 0;
  auto entry = s->AnimationState().SetAnimation(0, "Open", false);
  ASSERT_TRUE(entry);
  entry->EventFired.AddListener([&](TrackEntry&, const AnimationEvent& e) { events.push_back(e.functionName); });
  entry->Complete.AddListener([&](TrackEntry&) { ++completes; });
  s->AnimationState().Complete.AddListener([&](TrackEntry&) { ++stateCompletes; });
  // Three seconds for a 1 s animation: the two spare seconds would expose a repeated event or
  // completion.
  Frames(180);
  EXPECT_EQ(events, (std::vector<std::string>{"BOOM", "Icon_UI"}));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(stateCompletes, 1);
  EXPECT_TRUE(entry->IsComplete());
}

TEST_F(SkeletonTest, ALoopFiresOnEveryLoopAndAQueuedAnimationFollows) {
  SkeletonAnimation* s = Spine();
  s->timeScale = 2;
  // ends counts the clip's own event, which happens to be named End; endEvents counts the track
  // entry being replaced.
  int ends = 0, completes = 0, endEvents = 0;
  auto idle = s->AnimationState().SetAnimation(0, "Idle", true);
  idle->EventFired.AddListener([&](TrackEntry&, const AnimationEvent&) { ++ends; });
  idle->Complete.AddListener([&](TrackEntry&) { ++completes; });
  idle->End.AddListener([&](TrackEntry&) { ++endEvents; });
  // Four loops of 0.5 s fill 2 s, and the event at 0.25 s of the fifth loop is not yet reached.
  runtime().RunFor(1.01f, 1.0f / 60);  // 2.02 s of animation: four loops
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(completes, 4);
  auto open = s->AnimationState().AddAnimation(0, "Open", false, 0);
  ASSERT_TRUE(open);
  // 30 frames at double speed are 1 s of animation. Idle needs about 0.48 s to finish its loop,
  // which leaves Open about halfway through and still current.
  Frames(30);  // the loop in progress ends, then Open takes the track
  EXPECT_EQ(s->AnimationState().GetCurrent(0), open);
  EXPECT_EQ(endEvents, 1);
  EXPECT_TRUE(s->SetSkin("gold"));
  // An unknown skin is refused and the one set before stays.
  EXPECT_FALSE(s->SetSkin("silver"));
  EXPECT_EQ(s->skin(), "gold");
  // An unknown animation gives an empty entry and a log line instead of a playing track.
  EXPECT_FALSE(s->AnimationState().SetAnimation(1, "Walk", true));
  EXPECT_TRUE(log_.Contains("skeleton 'chest' has no animation 'Walk'"));
}

}  // namespace
}  // namespace korvel::test
