/*
 * Hands each event to the text or the numeric channel, chosen by the type of the value given to
 * SendEvent. Both channels and the hook's id live in the engine runtime, so they share its
 * lifetime.
 */
#include "game/platform/EventAnalyticsMgr.h"

#include "engine/core/Runtime.h"

namespace Korvel {

namespace {
struct AnalyticsState {
  EventAnalyticsMgr::StringEvent stringEvent;
  EventAnalyticsMgr::DoubleEvent doubleEvent;
  int hookId = 0;  // the SetStringEventHook subscriber, 0 for none
};
AnalyticsState& State() { return engine::Runtime::Get().Extension<AnalyticsState>(); }
}  // namespace

EventAnalyticsMgr::StringEvent& EventAnalyticsMgr::stringEvent() { return State().stringEvent; }

EventAnalyticsMgr::DoubleEvent& EventAnalyticsMgr::doubleEvent() { return State().doubleEvent; }

void EventAnalyticsMgr::SendEvent(const std::string& eventName, const std::string& eventKey, const std::string& value) {
  StringEvent& e = State().stringEvent;
  if (e.listenerCount() > 0) e.Invoke(eventName, eventKey, value);
}

void EventAnalyticsMgr::SendEvent(const std::string& eventName, const std::string& eventKey, double value) {
  DoubleEvent& e = State().doubleEvent;
  if (e.listenerCount() > 0) e.Invoke(eventName, eventKey, value);
}

void EventAnalyticsMgr::SetStringEventHook(StringEventHook hook) {
  AnalyticsState& s = State();
  // The old hook goes first, or both would receive each event. Only the listener with the stored
  // id is removed, and 0 is stored when the new hook is empty.
  if (s.hookId) s.stringEvent.RemoveListener(s.hookId);
  s.hookId = hook ? s.stringEvent.AddListener(std::move(hook)) : 0;
}

}  // namespace Korvel
