/*
 * Runs coroutines as routines that wait between frames. A co_await goes through await_transform,
 * which notes the wait in the promise and lets the coroutine suspend. Start takes the coroutine
 * over, adds it to the runtime's list and steps it to its first wait; TickRoutines then asks Ready
 * about the listed routines in the given phase and steps those that are due. Stopping only sets a
 * flag, so a routine can stop itself while it runs, and its entry leaves the list in a later
 * sweep.
 */
#include "engine/time/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "engine/util/Log.h"

namespace engine {

using detail::WaitAwaiter;

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = {WaitKind::Scaled, w.seconds, {}, {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = {WaitKind::Real, w.seconds, {}, {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  wait = {WaitKind::NextFrame, 0, {}, {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  wait = {WaitKind::FixedStep, 0, {}, {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  wait = {WaitKind::EndOfFrame, 0, {}, {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = {WaitKind::Until, 0, std::move(w.condition), {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  wait = {WaitKind::While, 0, std::move(w.condition), {}};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(RoutineHandle h) {
  // An empty handle or an ended routine leaves nothing to wait for, so the caller goes on in the
  // same step.
  if (!h || !h.IsRunning()) return {true};
  wait = {WaitKind::Child, 0, {}, h.state()};
  return {};
}
WaitAwaiter Routine::promise_type::await_transform(Routine child) {
  // Start runs the child to its first wait inside the parent's step; a child that ends there does
  // not suspend the parent. It takes over the parent's owner, so losing that owner stops both.
  RoutineHandle h = Routines::Start(std::move(child), state ? state->owner : nullptr);
  return await_transform(h);
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->done && !state_->stopped; }

void RoutineHandle::Stop() const {
  if (state_) state_->stopped = true;
}

namespace {

bool OwnerGone(const RoutineState& r) {
  // The token is checked before owner is touched, since that pointer may outlive the component. A
  // tick that finds the object inactive ends the routine for good; it does not resume on
  // reactivation.
  if (!r.ownerToken) return false;
  if (!r.ownerToken->alive) return true;
  GameObject* g = r.owner->gameObject();
  return !g || !g->activeInHierarchy();
}

// Resumes a routine once and records what it waits for next.
void Step(RoutineState& r) {
  if (r.stopped || r.done) return;
  r.running = true;
  r.handle.resume();
  r.running = false;
  auto& p = r.handle.promise();
  // Checked before done(), which is also true after an exception; in the other order the error
  // would go unlogged. Setting done lets a waiting parent go on.
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
      Log::Error("Exception in a routine");
    }
    p.error = nullptr;
    r.done = true;
    return;
  }
  if (r.handle.done()) {
    r.done = true;
    return;
  }
  TimeState& t = detail::State().time;
  r.waitFrame = t.frameCount;
  if (p.wait.kind == WaitKind::Scaled) r.deadline = t.time + p.wait.seconds;
  if (p.wait.kind == WaitKind::Real) r.deadline = t.unscaledTime + p.wait.seconds;
}

bool Ready(const RoutineState& r, WaitKind phase) {
  TimeState& t = detail::State().time;
  // A wait begun in frame 7 is not ready before frame 8, so WaitForEndOfFrame awaited in frame 7
  // resumes at the end of frame 8. The fixed phase is exempt, so a second fixed step in the same
  // frame can resume a routine.
  if (t.frameCount <= r.waitFrame && phase != WaitKind::FixedStep) return false;
  const WaitSpec& w = r.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::FixedStep:
      return phase == WaitKind::FixedStep;
    case WaitKind::EndOfFrame:
      return phase == WaitKind::EndOfFrame;
    default:
      break;
  }
  if (phase != WaitKind::NextFrame) return false;
  switch (w.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Scaled:
      return t.time >= r.deadline - 1e-9;
    case WaitKind::Real:
      return t.unscaledTime >= r.deadline - 1e-9;
    case WaitKind::Until:
      // An empty condition counts as met; calling it would throw.
      return !w.condition || w.condition();
    case WaitKind::While:
      return !w.condition || !w.condition();
    case WaitKind::Child:
      return !w.child || w.child->done || w.child->stopped;
    default:
      return false;
  }
}

}  // namespace

namespace Routines {

RoutineHandle Start(Routine routine, Component* owner) {
  RuntimeState& s = detail::State();
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.release();
  if (!state->handle) return {};
  state->id = s.nextRoutineId++;
  if (owner) {
    state->owner = owner;
    state->ownerToken = owner->lifeToken();
  }
  // Must be set before the first step, in which await_transform may already need the owner for a
  // child.
  state->handle.promise().state = state.get();
  s.routines.push_back(state);
  Step(*state);  // runs at once up to its first wait
  return RoutineHandle(state);
}

void StopAll(Component* owner) { detail::StopRoutinesOf(owner); }

int RunningCount() {
  int n = 0;
  for (auto& r : detail::State().routines)
    if (!r->done && !r->stopped) ++n;
  return n;
}

}  // namespace Routines

namespace detail {

void StopRoutinesOf(Component* owner) {
  for (auto& r : State().routines)
    if (r->owner == owner && r->ownerToken) r->stopped = true;
}

namespace {
int tickDepth = 0;  // ticks under way: more than one when a routine's step runs a tick
}  // namespace

void TickRoutines(WaitKind phase) {
  RuntimeState& s = State();
  if (s.routines.empty()) return;
  // The routines of the tick's start, by index and without a copy of the
  // list: routines started meanwhile are appended after them, and the list
  // only loses entries in the sweep below, which a tick run from inside a
  // routine's step leaves to the outer one.
  struct Nest {
    Nest() { ++tickDepth; }
    ~Nest() { --tickDepth; }
  } nest;
  const size_t count = s.routines.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* r = s.routines[i].get();  // owned by the list for the whole loop
    if (r->done || r->stopped) continue;
    if (OwnerGone(*r)) {
      r->stopped = true;
      continue;
    }
    if (r->running) continue;
    if (Ready(*r, phase)) Step(*r);
  }
  if (tickDepth == 1 && (phase == WaitKind::NextFrame || phase == WaitKind::EndOfFrame)) {
    auto& v = s.routines;
    // A routine whose first step, run by Start, calls a tick is still running at depth 1, so the
    // running test is needed as well to keep it listed.
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& r) { return (r->done || r->stopped) && !r->running; }),
            v.end());
  }
}

void DestroyAllRoutines() {
  auto& v = State().routines;
  // Flagged before the list is cleared, so handles still held elsewhere report that the routine no
  // longer runs.
  for (auto& r : v) r->stopped = true;
  v.clear();
}

}  // namespace detail

}  // namespace engine
