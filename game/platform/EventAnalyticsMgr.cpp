#include "game/platform/EventAnalyticsMgr.h"

#include "engine/core/Runtime.h"

namespace Korvel {

namespace {
struct AnalyticsState {
  EventAnalyticsMgr::StringEventHook hook;
};
AnalyticsState& State() { return engine::Runtime::Get().Extension<AnalyticsState>(); }
}  // namespace

void EventAnalyticsMgr::SendEvent(const std::string& eventName, const std::string& eventKey, const std::string& value) {
  if (State().hook) State().hook(eventName, eventKey, value);
}

void EventAnalyticsMgr::SetStringEventHook(StringEventHook hook) { State().hook = std::move(hook); }

}  // namespace Korvel
