/*
 * Plays animation clips frame by frame, sends their events to the components of the same object
 * and, for Animator, moves between the states of a controller. Each Update works out the stretch
 * of clip time the frame covers, has ClipTimeline pass the events in it and only then stores the
 * new time. Receivers may destroy the object or switch the state while that runs, so the code
 * checks both before it goes on. State, clip and transition pointers lead into the shared
 * controller, which must stay unchanged while they are held.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Sends an event to the object's receivers; false once the object is gone.
bool SendToObject(Component* self, const AnimationEvent& e, Event<const AnimationEvent&>& listeners) {
  // A receiver may destroy this component, so its life is checked through the Ref before self is
  // touched. Being disabled or queued for destruction also ends the delivery.
  Ref<Component> alive(self);
  auto stillThere = [&] {
    return alive && !self->gameObject()->isDestroyQueued() && self->isActiveAndEnabled();
  };
  if (!stillThere()) return false;
  // Receivers are gathered first because a handler may add or remove components, which would upset
  // a loop over the live list.
  std::vector<Ref<Component>> receivers;
  for (auto& c : self->gameObject()->components())
    if (FastCast<IAnimationEventReceiver>(c.get())) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    FastCast<IAnimationEventReceiver>(c)->OnAnimationEvent(e);
    // The check comes before the listeners are used, since Animator passes its own onEvent, which
    // goes away with it.
    if (!stillThere()) return false;
  }
  listeners.Invoke(e);
  return stillThere();
}

}  // namespace

void Animator::setRuntimeAnimatorController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  leavingFor_ = nullptr;  // a new controller's state may sit where an old one's was
  state_ = nullptr;
  clip_ = nullptr;
  values_.clear();
  triggers_.clear();
  if (controller_ && !controller_->defaultState.empty()) Enter(controller_->FindState(controller_->defaultState), 0);
}

// Only an Animator without a state enters the default one; enabling it again resumes the old state
// at its old time.
void Animator::OnEnable() {
  if (!state_ && controller_ && !controller_->defaultState.empty())
    Enter(controller_->FindState(controller_->defaultState), 0);
}

// Accepts null, which leaves no clip, so Step does nothing.
void Animator::Enter(const AnimatorStateData* state, double time) {
  state_ = state;
  stateSpeed_ = state ? state->speed : 1;
  clip_ = state && controller_ ? controller_->FindClip(state->clip) : nullptr;
  time_ = time;
  fresh_ = true;
}

void Animator::Play(const std::string& name, int, float normalizedTime) {
  const AnimatorStateData* s = controller_ ? controller_->FindState(name) : nullptr;
  if (!s) {
    Log::Warning("Animator on '" + gameObject()->name() + "': no state '" + name + "' to play");
    return;
  }
  // A negative time means "keep going if already there". Zero or more restarts the state, and
  // another state starts at 0 when the time is negative.
  if (s == state_ && normalizedTime < 0) return;
  // Turns the fraction into seconds of the target clip: 0.5 of a 0.8 s clip starts at 0.4 s.
  double len = clip_ && s == state_ ? clip_->length : (controller_->FindClip(s->clip) ? controller_->FindClip(s->clip)->length : 1);
  Enter(s, normalizedTime > 0 ? double(normalizedTime) * len : 0);
}

bool Animator::HasState(int, const std::string& name) const { return controller_ && controller_->FindState(name); }

// A trigger stays set until a transition that names it fires, ResetTrigger is called or the
// controller is replaced.
void Animator::SetTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

// A parameter that was never set reads as 0, so an If on it fails and an IfNot holds.
float Animator::Value(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0.0f : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (!state_ || !clip_) return info;
  info.name = state_->name;
  info.length = clip_->length;
  info.loop = clip_->loop;
  info.speed = state_->speed;
  double n = time_ / clip_->length;
  // A looping clip counts its loops: 2.0 s into a 0.8 s clip gives 2.5. Other clips stop at 1.
  info.normalizedTime = float(clip_->loop ? n : std::min(n, 1.0));
  return info;
}

// Caches the transitions that can leave the current state, in controller order, so the list is
// filtered once per state and not per frame. Needs both state_ and controller_.
void Animator::FindLeaving() {
  // Compared as views: the lengths first, then the letters, where comparing
  // with a C string would measure "Any" and walk every name.
  constexpr std::string_view kAny = "Any";
  const std::string_view current = state_->name;
  leaving_.clear();
  leavingOnConditions_ = false;
  firstExitAt_ = std::numeric_limits<double>::infinity();
  for (const AnimatorTransition& t : controller_->transitions) {
    const std::string_view from = t.from;
    const bool any = from == kAny;
    if (!any && from != current) continue;
    if (any && std::string_view(t.to) == current && !t.canTransitionToSelf) continue;
    // With neither an exit time nor a condition, a transition has nothing to fire it and is left
    // out.
    if (t.exitTime < 0 && t.conditions.empty()) continue;
    if (t.exitTime >= 0 && !clip_) continue;
    Leaving l{&t, 0};
    if (t.exitTime >= 0) {
      // The time of a looping clip is not wrapped, so an exit time of 2 on a 0.8 s clip falls at
      // 1.6 s.
      l.exitAt = double(t.exitTime) * clip_->length;
      if (!(l.exitAt >= firstExitAt_)) firstExitAt_ = l.exitAt;  // a NaN one sends every look to the walk
    } else {
      leavingOnConditions_ = true;
    }
    leaving_.push_back(l);
  }
  leavingFor_ = state_;
}

// The first transition in controller order whose conditions all hold is taken, at most one per
// call. Before the time step only those without an exit time count.
bool Animator::TryTransitions(bool afterTime) {
  if (!controller_ || !state_) return false;
  if (leavingFor_ != state_) FindLeaving();
  // No transition can fire: before the exit times, or looking before the step.
  if (!leavingOnConditions_ && (!afterTime || time_ < firstExitAt_)) return false;
  for (const Leaving& leaving : leaving_) {
    const AnimatorTransition& t = *leaving.transition;
    if (t.exitTime >= 0 && (!afterTime || time_ < leaving.exitAt)) continue;
    bool ok = true;
    for (const AnimatorCondition& c : t.conditions) {
      float v = Value(c.parameter);
      bool trig = triggers_.count(c.parameter) > 0;
      switch (c.mode) {
        case AnimatorCondition::Mode::If: ok = trig || v != 0; break;
        case AnimatorCondition::Mode::IfNot: ok = !trig && v == 0; break;
        case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
        case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
        case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
        case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
      }
      if (!ok) break;
    }
    if (!ok) continue;
    // Only the triggers named by this transition are used up; others stay pending for later
    // states.
    for (const AnimatorCondition& c : t.conditions) triggers_.erase(c.parameter);  // triggers are used up
    Enter(controller_->FindState(t.to), 0);
    return true;
  }
  return false;
}

bool Animator::Deliver(const AnimationEvent& e) { return SendToObject(this, e, onEvent); }

void Animator::Step(float dt) {
  if (!state_ || !clip_) return;
  if (MayLeave(false)) TryTransitions(false);
  // Any of the three factors can stop the clip at 0, and a negative product is raised to 0 below,
  // so time does not run backwards.
  double step = double(dt) * double(speed) * double(stateSpeed_);
  // After Enter at time 0, an event at exactly 0 still lies after the start of the stretch.
  double from = fresh_ ? -1e-9 : time_;
  // Cleared before the events go out, because a receiver may call Play, and Enter then has to set
  // it again.
  fresh_ = false;
  double to = time_ + std::max(0.0, step);
  // Time stops exactly at the length, which still meets an exit time of 1.
  if (!clip_->loop) to = std::min(to, double(clip_->length));
  const AnimatorStateData* playing = state_;
  // On false this component may already be destroyed, so no member is touched after it.
  if (!ClipTimeline::PassEvents(*clip_, from, to, [this](const AnimationEvent& e) { return Deliver(e); })) return;
  if (state_ != playing) return;  // a receiver switched the state
  time_ = to;
  if (MayLeave(true)) TryTransitions(true);
}

void Animator::Update() {
  Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// ---- Animation ----

bool Animation::Play(const std::string& name) {
  // An empty name plays the default clip. An unknown one returns false and leaves the current clip
  // running.
  std::string want = name.empty() ? clip : name;
  const AnimationClip* c = clips ? clips->FindClip(want) : nullptr;
  if (!c) return false;
  playing_ = c;
  playingSpeed_ = GetSpeed(c->name);
  time_ = 0;
  fresh_ = true;
  return true;
}

// Unlike Animator, this starts the clip from 0 each time the component is enabled.
void Animation::OnEnable() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

float Animation::GetSpeed(const std::string& name) const {
  auto it = speeds_.find(name);
  return it == speeds_.end() ? 1.0f : it->second;
}

void Animation::SetSpeed(const std::string& name, float speed) {
  speeds_[name] = speed;
  // The speed of the playing clip is kept apart to spare Update a lookup, so it has to follow the
  // change here.
  if (playing_ && playing_->name == name) playingSpeed_ = speed;
}

void Animation::Update() {
  if (!playing_) return;
  double from = fresh_ ? -1e-9 : time_;
  fresh_ = false;
  double to = time_ + std::max(0.0, double(Time::deltaTime()) * double(playingSpeed_));
  const AnimationClip* c = playing_;
  const bool loop = c->loop || loopClips;
  Event<const AnimationEvent&> none;
  // Events stop at the clip's end while the time may run past it: from 0.99 s, a frame of 1/60 s
  // on a 1 s clip covers events up to 1.0 but stores about 1.007, which counts as finished.
  if (!ClipTimeline::PassEvents(*c, from, loop ? to : std::min(to, double(c->length)),
                                [&](const AnimationEvent& e) { return SendToObject(this, e, none); }))
    return;
  time_ = to;
  if (!loop && time_ >= c->length && playing_ == c) playing_ = nullptr;
}

}  // namespace engine
