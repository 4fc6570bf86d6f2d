#pragma once

namespace Korvel {

// The analytics hook; no analytics sink is attached.
class EventAnalyticsMgr {
 public:
  static void Init() {}
};

}  // namespace Korvel
