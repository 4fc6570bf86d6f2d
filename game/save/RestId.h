#pragma once
#include <cstdint>

namespace Korvel {

// Resource ids: rewards, prices and costs in the tables name their resource by these.
enum class RestId : int32_t {
  gold = 1,        // gold of a chapter, masked
  jewel = 2,       // gems, masked
  buildValue = 3,  // building value (stars) of a chapter
  Res4 = 4,        // hero experience
  Res5 = 5,        // technology points
  Res6 = 6,        // none: an error id
  Res7 = 7,        // arena challenge tickets
  Res8 = 8,        // skill books
  Res9 = 9,        // weapon stones
  Res10 = 10,      // bronze keys, masked
  Res11 = 11,      // silver keys, masked
  Res12 = 12,      // gold keys, masked
  pass = 16,       // pass experience, not kept
};

}  // namespace Korvel
