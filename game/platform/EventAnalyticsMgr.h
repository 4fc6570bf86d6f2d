#pragma once
#include <functional>
#include <string>

namespace Korvel {

// The analytics hook; no analytics sink is attached, so events are dropped
// unless something (a test, a later sink) attaches one.
class EventAnalyticsMgr {
 public:
  using StringEventHook = std::function<void(const std::string& eventName, const std::string& eventKey,
                                             const std::string& value)>;

  static void Init() {}
  // Hands the three strings to the attached hook, if any.
  static void SendEvent(const std::string& eventName, const std::string& eventKey, const std::string& value);
  // Attaches (or with an empty function detaches) the string-event hook.
  static void SetStringEventHook(StringEventHook hook);
};

}  // namespace Korvel
