// One frame with 1,000 tweens and 500 animators running: the cost the town
// pays for its moving and animated objects.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

namespace {

// Both clips loop, so no animator runs out however many frames are timed. At 1/60 s a frame, one
// loop of walk takes 48 frames and sends two events.
const char* kClips = R"({"clips": [
  {"name": "walk", "length": 0.8, "loop": true,
   "events": [{"time": 0.2, "function": "Step"}, {"time": 0.6, "function": "Step"}]},
  {"name": "Act1", "length": 1.0, "loop": true, "events": [{"time": 0.4, "function": "Attack"}]}],
  "defaultState": "walk"})";

struct StepCounter : engine::Component, engine::IAnimationEventReceiver {
  int steps = 0;
  void OnAnimationEvent(const engine::AnimationEvent&) override { ++steps; }
};

void BM_TweensAndAnimators(benchmark::State& state) {
  using namespace engine;
  Runtime::Reset();
  const int tweens = int(state.range(0)), animators = int(state.range(1));
  // The yoyo loops have no end, which keeps the tween count constant for the whole run. Durations
  // take five values from 1.0 to 1.4 s: mover 7 goes to (7, 1, 0) in 1.2 s with OutQuad.
  for (int i = 0; i < tweens; ++i) {
    Transform* t = GameObject::Create("mover")->transform();
    DOMove(t, {float(i % 10), 1, float(i % 7)}, 1.0f + float(i % 5) * 0.1f)
        .SetEase(i % 2 ? Ease::OutQuad : Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  std::string error;
  auto controller = AnimatorController::Decode("bench", kClips, &error);
  for (int i = 0; i < animators; ++i) {
    GameObject* g = GameObject::Create("model");
    g->AddComponent<StepCounter>();
    auto* a = g->AddComponent<Animator>();
    a->setRuntimeAnimatorController(controller);
    // Odd models start Act1 at 0.1, 0.3, 0.5, 0.7 or 0.9 of its 1 s; even ones stay in the default
    // state, walk.
    if (i % 2) a->Play("Act1", 0, float(i % 10) / 10);
  }
  // This frame runs before the timed loop to keep the start-up work out of the result.
  Runtime::Get().RunFrame(1.0f / 60);  // Start
  // The time per iteration is the time per frame.
  for (auto _ : state) Runtime::Get().RunFrame(1.0f / 60);
  Runtime::Reset();
}
BENCHMARK(BM_TweensAndAnimators)->Args({1000, 500})->Unit(benchmark::kMicrosecond);

}  // namespace
