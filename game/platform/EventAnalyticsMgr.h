#pragma once
// The analytics hook every event of the game leaves through. A sink (a
// platform service) subscribes to stringEvent or doubleEvent; the game
// attaches none, so events are built, handed here and dropped. Raising never
// waits, fails or queues. The subscribers belong to the engine world.
#include <functional>
#include <string>

#include "engine/ui/Event.h"

namespace Korvel {

class EventAnalyticsMgr {
 public:
  using StringEvent = engine::Event<const std::string&, const std::string&, const std::string&>;
  using DoubleEvent = engine::Event<const std::string&, const std::string&, double>;
  using StringEventHook = std::function<void(const std::string& eventName, const std::string& eventKey,
                                             const std::string& value)>;

  EventAnalyticsMgr() = delete;

  // Every event the game raises (name, key, text value).
  static StringEvent& stringEvent();
  // Events with a numeric value; the game raises none.
  static DoubleEvent& doubleEvent();

  // The bootstrap's analytics step: nothing to set up without a sink.
  static void Init() {}
  // To stringEvent's subscribers; without one, nothing. A subscriber's fault is not caught.
  static void SendEvent(const std::string& eventName, const std::string& eventKey, const std::string& value);
  // To doubleEvent's subscribers; without one, nothing.
  static void SendEvent(const std::string& eventName, const std::string& eventKey, double value);

  // Replaces the one stringEvent subscriber attached through here (an empty
  // function detaches it); other subscribers stay. For recorders and tools.
  static void SetStringEventHook(StringEventHook hook);
};

}  // namespace Korvel
