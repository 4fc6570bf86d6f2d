/*
 * Calls functions after a delay or at an interval, on scaled or real time. Each timer sits in a
 * list that TickTimers walks and in an id map that Cancel and IsActive use. Leaving the map is
 * what makes a timer inactive, while its list entry stays, flagged as cancelled, until a sweep at
 * the end of TickTimers.
 */
#include "engine/time/Timer.h"

#include <algorithm>

#include "engine/core/RuntimeState.h"
#include "engine/util/Log.h"

namespace engine {

namespace Timer {

namespace {
TimerId Add(float delay, float interval, bool repeat, std::function<void()> fn, TimeKind kind, const Object* owner) {
  RuntimeState& s = detail::State();
  auto e = std::make_shared<TimerEntry>();
  e->id = s.nextTimerId++;
  e->due = Time::Now(kind) + std::max(0.0f, delay);
  e->interval = interval;
  e->repeat = repeat;
  e->kind = kind;
  e->fn = std::move(fn);
  if (owner) {
    e->owner = owner->lifeToken();
    e->hasOwner = true;
  }
  e->createdFrame = s.time.frameCount;
  s.timers.push_back(e);
  s.timersById[e->id] = e;
  return TimerId{e->id};
}
}  // namespace

TimerId After(float seconds, std::function<void()> fn, TimeKind kind, const Object* owner) {
  return Add(seconds, 0, false, std::move(fn), kind, owner);
}

TimerId Every(float interval, std::function<void()> fn, TimeKind kind, const Object* owner, float firstDelay) {
  // A negative firstDelay stands for one full interval; zero makes the first call due at once.
  return Add(firstDelay < 0 ? interval : firstDelay, interval, true, std::move(fn), kind, owner);
}

void Cancel(TimerId id) {
  RuntimeState& s = detail::State();
  auto it = s.timersById.find(id.value);
  if (it == s.timersById.end()) return;
  it->second->cancelled = true;
  s.timersById.erase(it);
}

bool IsActive(TimerId id) { return detail::State().timersById.count(id.value) > 0; }

}  // namespace Timer

namespace detail {

void TickTimers() {
  RuntimeState& s = State();
  const int frame = s.time.frameCount;
  // Callbacks may append timers; those lie past n and are left for a later tick.
  const size_t n = s.timers.size();
  bool anyDone = false;
  for (size_t i = 0; i < n; ++i) {
    // Most timers are not due: they are looked at through the list's hold,
    // and one of the loop's own is taken only for the callbacks (which may
    // add timers, and so move the list, or reset the world).
    const TimerEntry* waiting = s.timers[i].get();
    if (waiting->cancelled) {
      anyDone = true;
      continue;
    }
    if (waiting->hasOwner && !waiting->owner->alive) {
      Timer::Cancel(TimerId{waiting->id});
      anyDone = true;
      continue;
    }
    if (waiting->createdFrame >= frame) continue;
    double now = Time::Now(waiting->kind);
    if (!(waiting->due <= now + 1e-9)) continue;
    std::shared_ptr<TimerEntry> e = s.timers[i];
    int fired = 0;
    // Catches up on missed intervals: with due 10.0, interval 0.5 and now 11.2 it fires for 10.0,
    // 10.5 and 11.0 and leaves due at 11.5.
    while (!e->cancelled && e->due <= now + 1e-9) {
      try {
        e->fn();
      } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in a timer: ") + ex.what());
      }
      if (!e->repeat) {
        Timer::Cancel(TimerId{e->id});
        break;
      }
      // An interval of zero would never get past now, so it fires once per tick. After 10000 calls
      // in one tick the backlog is dropped and counting restarts from now.
      if (e->interval <= 0 || ++fired >= 10000) {
        e->due = now + std::max(0.0f, e->interval);
        break;
      }
      e->due += e->interval;
      // The callback may have destroyed the owner; the owner check of the next tick then cancels
      // the entry.
      if (e->hasOwner && !e->owner->alive) break;
    }
    if (e->cancelled) anyDone = true;
  }
  if (anyDone)
    s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [](auto& e) { return e->cancelled; }),
                   s.timers.end());
}

}  // namespace detail

}  // namespace engine
