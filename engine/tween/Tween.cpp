/*
 * Steps tweens and sequences once a frame and implements the handles that configure and control
 * them. The manager owns the root cores and moves the playing ones with Goto, which turns a
 * position in seconds into a loop and an eased value, renders it and fires callbacks. A sequence
 * renders by calling Goto on its children, so an adopted tween leaves the root list and playback
 * calls on it act on the outermost sequence. Killing sets a flag and calls onKill; the core is
 * dropped and released at the end of an update.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/util/ListPool.h"

namespace engine {

namespace detail {

namespace {

struct TweenManager {
  std::vector<std::shared_ptr<TweenCore>> roots;
  TweenManager() {
    Runtime::Get().AddFrameBeginHook([] { Update(); });
  }
  // A callback may have captured a handle to its own tween; clearing the callbacks breaks that
  // cycle, which would keep the core alive after the list is gone.
  ~TweenManager() {
    for (auto& t : roots) t->Release();
  }
  static void Update();
};

TweenManager& M() { return Runtime::Get().Extension<TweenManager>(); }

void TweenManager::Update() {
  TweenManager& m = M();
  if (m.roots.empty()) return;
  // A lent list, not the manager's: a callback may reset the world, and the manager with it.
  static ListPool<std::shared_ptr<TweenCore>> lists;
  ListPool<std::shared_ptr<TweenCore>>::Lent lent(lists);
  std::vector<std::shared_ptr<TweenCore>>& snapshot = lent.list;
  // Callbacks can add or remove roots during the loop, so it walks a copy. A tween made by a
  // callback first moves in the next update.
  snapshot.assign(m.roots.begin(), m.roots.end());
  for (auto& t : snapshot) {
    // Tested at each turn, since a callback run earlier in this loop may have killed this tween or
    // put it in a sequence.
    if (t->killed || t->inSequence) continue;
    if (t->TargetGone()) {
      t->killed = true;  // its target is gone: stop without touching it
      continue;
    }
    if (!t->playing) continue;
    double dt = t->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    t->Goto(t->position + dt);
  }
  // Removal waits until the loop is over, so the functions of a killed tween are not cleared while
  // one of them runs. Paused tweens, and finished ones without autoKill, stay listed.
  std::erase_if(M().roots, [](const std::shared_ptr<TweenCore>& t) {
    if (t->killed) t->Release();
    return t->killed || t->inSequence;
  });
}

}  // namespace

// The core is listed at once but first moves in an update, and its setup waits until the delay has
// passed. That gives the caller time to chain setters, and the start value is read when motion
// begins, not here.
std::shared_ptr<TweenCore> NewTween(double duration) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0, duration);
  M().roots.push_back(core);
  return core;
}

void RemoveFromRoots(const std::shared_ptr<TweenCore>& core) {
  auto& roots = M().roots;
  roots.erase(std::remove(roots.begin(), roots.end(), core), roots.end());
}

// Works in a fixed order: clamp the position, start if the delay is over, finish the loops that
// were passed, render the current one, then update and completion callbacks. Any callback may kill
// this tween, hence the repeated tests of killed. With fire false the same values are rendered
// silently.
void TweenCore::Goto(double to, bool fire) {
  if (killed) return;
  if (TargetGone()) {
    killed = true;
    return;
  }
  auto self = shared_from_this();  // callbacks may drop the last handle
  const double full = FullDuration();
  position = std::clamp(to, 0.0, full);
  // Still waiting: nothing is rendered or set up. A tween that has started goes on, so a sequence
  // running backwards can bring it to its start value.
  if (position < delay && !started) return;
  if (!started) {
    started = true;
    // From may already have run the setup; a second run would take the wrong start value.
    if (!setupDone) {
      setupDone = true;
      if (setup) setup();
    }
    if (fire && onStart) {
      // Copied and cleared before the call, so a restart does not fire it again and the function
      // outlives its own removal from the member.
      auto fn = onStart;
      onStart = nullptr;  // once
      fn();
      if (killed) return;
    }
  }
  // Endless tweens have negative loops and never end. For the others, the end is drawn as the last
  // loop at t = 1, not as the first instant of a loop that does not exist.
  const bool ended = loops >= 0 && position >= full;
  int loop;
  double t;
  if (ended) {
    loop = std::max(loops, 1) - 1;
    t = 1;
  } else if (duration <= 0) {
    // Without a length there is nothing to divide by, so the end value is shown.
    loop = 0;
    t = 1;
  } else {
    // With delay 0.5, duration 2 and position 5.5, local is 5, loop is 2 and t is (5 - 4) / 2 =
    // 0.5.
    double local = std::max(0.0, position - delay);
    loop = int(std::floor(local / duration));
    t = (local - loop * duration) / duration;
  }
  auto renderAt = [&](int l, double at) {
    double tt = at;
    // Odd loops run backwards. Time is mirrored before easing, so the way back retraces the same
    // curve.
    if (loopType == LoopType::Yoyo && (l % 2) == 1) tt = 1 - at;
    float eased = EaseValue(ease, float(tt));
    if (!isSequence) {
      if (render) render(eased, l);
      return;
    }
    // The eased value becomes a time inside the sequence, so an ease set on a sequence bends the
    // pace of all its children.
    double inner = double(eased) * duration;
    for (auto& c : children) {
      if (!c.tween) {
        // The fired flag lets a call run once per pass, however many frames follow its start time.
        if (!c.fired && inner >= c.start) {
          c.fired = true;
          if (fire && c.fn) c.fn();
          if (killed) return;
        }
        continue;
      }
      TweenCore& child = *c.tween;
      if (child.killed) continue;
      if (child.TargetGone()) {
        child.killed = true;
        continue;
      }
      double childPos = inner - c.start;
      // A child not yet reached must stay untouched, or it would take its start value too early. A
      // started one still gets the negative time, which Goto clamps to 0, putting it back at its
      // start.
      if (childPos < 0 && !child.started) continue;
      child.Goto(childPos, fire);
      if (killed) return;
    }
  };
  int done = ended ? std::max(loops, 1) : loop;
  // A long frame can pass several loops. With duration 1, going from 0.5 to 2.5 finishes loops 0
  // and 1, each with its end value and onStepComplete, and then draws loop 2 at 0.5.
  while (completedLoops < done) {
    // Finish the loop in progress, then start the next one afresh.
    renderAt(completedLoops, 1);
    if (killed) return;
    ++completedLoops;
    if (fire && onStepComplete) onStepComplete();
    if (killed) return;
    bool anotherLoop = !(ended && completedLoops == done);
    // Children must return to their start before the next forward loop. A Yoyo loop begins where
    // the last one ended, so there they are left as they are.
    if (isSequence && anotherLoop && loopType != LoopType::Yoyo) ResetChildren();
  }
  if (!ended) {
    renderAt(loop, t);
    if (killed) return;
  }
  if (fire && onUpdate) onUpdate();
  if (killed) return;
  // The flag is set before the callback, so moving to the end again does not fire onComplete
  // twice.
  if (ended && !complete) {
    complete = true;
    if (fire && onComplete) onComplete();
    if (killed) return;
    // A child is spared, because its sequence may loop or rewind and need it again.
    if (autoKill && !inSequence) KillNow(false);
  } else if (!ended) {
    complete = false;
  }
}

// An endless tween has no end to jump to and is just killed. The jump can itself kill the tween
// through autoKill, so killed is tested again to keep onKill from firing twice.
void TweenCore::KillNow(bool completeFirst) {
  if (killed) return;
  if (completeFirst && !complete && loops >= 0) Goto(FullDuration());
  if (killed) return;
  killed = true;
  if (onKill) {
    auto fn = onKill;
    fn();
  }
}

void TweenCore::AddChild(Child c) {
  // Searching past equal starts puts a new item behind those already at that time; children are
  // then visited in that order.
  auto at = std::upper_bound(children.begin(), children.end(), c.start,
                             [](double s, const Child& x) { return s < x.start; });
  children.insert(at, std::move(c));
}

// The list is moved out before the children are released, so this core no longer holds items while
// their functions are destroyed. Children die with their sequence: marking them killed makes
// handles still held outside report inactive.
void TweenCore::Release() {
  setup = nullptr;
  render = nullptr;
  onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  auto items = std::move(children);
  children.clear();
  for (auto& c : items)
    if (c.tween) {
      c.tween->killed = true;
      c.tween->Release();
    }
}

void TweenCore::ResetChildren() {
  // Latest first, so the earliest tween of a property leaves its start value.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (it->tween) it->tween->ResetToStart(true);
    it->fired = false;
  }
}

// Renders the first loop's start value if setup has run, and keeps that stored start instead of
// reading a new one. With includeDelay the tween waits through its delay again; without it the
// position is set just past the delay, so the next Goto renders at once.
void TweenCore::ResetToStart(bool includeDelay) {
  ResetChildren();
  if (setupDone && !isSequence && render) render(EaseValue(ease, 0), 0);
  position = includeDelay ? 0 : delay;
  completedLoops = 0;
  complete = false;
  started = !includeDelay && started;
}

}  // namespace detail

using detail::TweenCore;

// Makes each setter do nothing on an empty handle and still return it for chaining. The body may
// hold several statements, as in SetLoops.
#define TWEEN_SET(body) \
  if (core_) {          \
    body;               \
  }                     \
  return *this

Tween& Tween::SetEase(Ease ease) { TWEEN_SET(core_->ease = ease); }
Tween& Tween::SetDelay(float seconds) { TWEEN_SET(core_->delay = std::max(0.0f, seconds)); }
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Zero loops count as one; any negative number means endless.
  TWEEN_SET(core_->loops = loops == 0 ? 1 : loops; core_->loopType = type);
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) { TWEEN_SET(core_->ignoreTimeScale = ignoreTimeScale); }
Tween& Tween::SetAutoKill(bool autoKill) { TWEEN_SET(core_->autoKill = autoKill); }
Tween& Tween::SetRelative(bool relative) { TWEEN_SET(core_->relative = relative); }
// Runs the setup now instead of at the start, so the value jumps at once. Both flags have to be
// set first because the setup reads them. It has no effect once the setup has run.
Tween& Tween::From(bool relative) {
  if (core_ && !core_->setupDone && !core_->killed) {
    core_->isFrom = true;
    core_->relative = relative;
    core_->setupDone = true;
    if (core_->setup) core_->setup();
  }
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  // The token tells whether the object still lives; the key is only compared, by the DOTween
  // functions that search by target.
  TWEEN_SET(core_->target = target ? target->lifeToken() : nullptr; core_->targetKey = target);
}
Tween& Tween::SetId(std::string id) { TWEEN_SET(core_->id = std::move(id)); }
Tween& Tween::OnStart(std::function<void()> fn) { TWEEN_SET(core_->onStart = std::move(fn)); }
Tween& Tween::OnPlay(std::function<void()> fn) { TWEEN_SET(core_->onPlay = std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { TWEEN_SET(core_->onUpdate = std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { TWEEN_SET(core_->onStepComplete = std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { TWEEN_SET(core_->onComplete = std::move(fn)); }
Tween& Tween::OnKill(std::function<void()> fn) { TWEEN_SET(core_->onKill = std::move(fn)); }

#undef TWEEN_SET

namespace {
// A tween inside a sequence is driven by it; these act on the outermost
// sequence. A tween whose sequence is gone is dead itself (null).
TweenCore* Root(const std::shared_ptr<TweenCore>& c) {
  // Nested sequences are climbed one parent at a time. Parents are weak links, so a freed one ends
  // the climb with null, and callers must test the result.
  std::shared_ptr<TweenCore> r = c;
  while (r && r->inSequence) r = r->parent.lock();
  return r.get();  // the outermost sequence is held by the running list or the caller's handle
}
}  // namespace

void Tween::Play() {
  TweenCore* r = Root(core_);
  // A new tween is already playing, so onPlay fires only when a paused one resumes.
  if (!r || r->killed || r->playing) return;
  r->playing = true;
  if (r->onPlay) r->onPlay();
}
void Tween::Pause() {
  if (TweenCore* r = Root(core_)) r->playing = false;
}
void Tween::TogglePause() { IsPlaying() ? Pause() : Play(); }

void Tween::Restart(bool includeDelay) {
  TweenCore* r = Root(core_);
  if (!r || r->killed) return;
  r->ResetToStart(includeDelay);
  // Shows the start at once instead of a frame later, unless a delay has to pass first.
  r->Goto(r->position);
  r->playing = true;
  if (r->onPlay) r->onPlay();
}

void Tween::Rewind(bool includeDelay) {
  TweenCore* r = Root(core_);
  if (!r || r->killed) return;
  r->ResetToStart(includeDelay);
  r->playing = false;
}

void Tween::Complete() {
  TweenCore* r = Root(core_);
  if (r && !r->killed && r->loops >= 0) r->Goto(r->FullDuration());
}

void Tween::Kill(bool complete) {
  if (TweenCore* r = Root(core_)) r->KillNow(complete);
}

void Tween::Goto(float to, bool andPlay) {
  TweenCore* r = Root(core_);
  if (!r || r->killed) return;
  // Loops are only counted upwards, so going back means rewinding fully and then running forward
  // to the new time, which fires the step callbacks on that stretch again.
  if (to < r->position) r->ResetToStart(true);
  r->Goto(to);
  if (andPlay) Play();
}

bool Tween::IsActive() const {
  TweenCore* r = Root(core_);
  // A non-null root implies a non-null core_, so core_ can be read here.
  return r && !r->killed && !core_->killed;
}
bool Tween::IsPlaying() const { return IsActive() && Root(core_)->playing && !Root(core_)->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return float(core_->duration);
  return core_->loops < 0 ? INFINITY : float(core_->duration * core_->loops);
}
float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  double local = std::max(0.0, core_->position - core_->delay);
  // Folds the time into one loop: 5 seconds into loops of 2 reads as 1.
  if (!includeLoops && core_->duration > 0) local = std::fmod(local, core_->duration);
  return float(local);
}
float Tween::ElapsedPercentage(bool includeLoops) const {
  float d = Duration(includeLoops);
  // Zero-length and endless spans have no meaningful share and read 0.
  return d > 0 && std::isfinite(d) ? Elapsed(includeLoops) / d : 0;
}
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
float Tween::Delay() const { return core_ ? float(core_->delay) : 0; }

// ---- Sequence ----

namespace {
// Moves a tween from the running list into a sequence; otherwise the manager would step it as
// well. Dead tweens, those already in a sequence and the sequence itself are ignored. The child's
// length is read here once, so its delay and loops have to be set before it is added.
void Adopt(TweenCore& seq, const Tween& t, double at) {
  auto child = t.core();
  if (!child || child->killed || child->inSequence || child.get() == &seq) return;
  detail::RemoveFromRoots(child);
  child->inSequence = true;
  child->parent = seq.weak_from_this();
  child->playing = true;
  seq.AddChild({at, child, nullptr});
  seq.lastAddedStart = at;
  // An endless child adds only its start time, which keeps the sequence's own length finite.
  seq.duration = std::max(seq.duration, at + (std::isfinite(child->FullDuration()) ? child->FullDuration() : 0));
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
  // After a 1 second Append and a 2 second Join, both start at 0 and the duration is 2, so the
  // next Append starts at 2.
  if (core_) Adopt(*core_, t, core_->duration);
  return *this;
}
Sequence& Sequence::Join(const Tween& t) {
  if (core_) Adopt(*core_, t, core_->lastAddedStart);
  return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
  if (core_) Adopt(*core_, t, std::max(0.0f, at));
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (core_) core_->duration += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (!core_) return *this;
  double s = std::max(0.0f, seconds);
  // Shifting every item by the same amount keeps the list in time order.
  for (auto& c : core_->children) c.start += s;
  core_->duration += s;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (core_) core_->AddChild({core_->duration, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (core_) {
    core_->AddChild({std::max(0.0f, at), nullptr, std::move(fn)});
    // The timeline has to reach the call's time, or the call would not fire.
    core_->duration = std::max(core_->duration, double(at));
  }
  return *this;
}

// ---- DOTween ----

namespace DOTween {

engine::Sequence Sequence() {
  auto core = detail::NewTween(0);
  core->isSequence = true;
  // Replaces the default OutQuad, which would make the children run fast at first and slow at the
  // end.
  core->ease = Ease::Linear;
  return engine::Sequence(core);
}

namespace {
template <class Match>
int ForEachRoot(Match match, const std::function<void(TweenCore&)>& act) {
  // The action can run callbacks that change the root list, so a copy is walked and the flags are
  // read at each turn. Tweens created by those callbacks are not visited.
  auto snapshot = detail::M().roots;
  int n = 0;
  for (auto& t : snapshot)
    if (!t->killed && !t->inSequence && match(*t)) {
      act(*t);
      ++n;
    }
  return n;
}
}  // namespace

int Kill(const Object* target, bool complete) {
  // Only roots are searched: a tween inside a sequence is not found by its own target, and the
  // sequence matches only by the target set on itself. A null target matches nothing.
  return ForEachRoot([&](TweenCore& t) { return target && t.targetKey == target; },
                     [&](TweenCore& t) { t.KillNow(complete); });
}
int Kill(const std::string& id, bool complete) {
  return ForEachRoot([&](TweenCore& t) { return t.id == id; }, [&](TweenCore& t) { t.KillNow(complete); });
}
int Complete(const Object* target) {
  // Endless tweens have no end to jump to; they are neither moved nor counted.
  return ForEachRoot([&](TweenCore& t) { return target && t.targetKey == target && t.loops >= 0; },
                     [](TweenCore& t) { t.Goto(t.FullDuration()); });
}
int Pause(const Object* target) {
  return ForEachRoot([&](TweenCore& t) { return target && t.targetKey == target; }, [](TweenCore& t) { t.playing = false; });
}
int Play(const Object* target) {
  // Sets the flag directly, so onPlay does not fire here as it does in Tween::Play.
  return ForEachRoot([&](TweenCore& t) { return target && t.targetKey == target; }, [](TweenCore& t) { t.playing = true; });
}
void KillAll(bool complete) {
  ForEachRoot([](TweenCore&) { return true; }, [&](TweenCore& t) { t.KillNow(complete); });
}
int TotalPlayingTweens() {
  int n = 0;
  for (auto& t : detail::M().roots)
    if (!t->killed && !t->inSequence && t->playing && !t->complete) ++n;
  return n;
}
bool IsTweening(const Object* target) {
  for (auto& t : detail::M().roots)
    if (!t->killed && !t->inSequence && t->playing && target && t->targetKey == target) return true;
  return false;
}

}  // namespace DOTween

}  // namespace engine
