#pragma once
// The chapter scene controller. Here: the soldier cards waiting to be
// announced; the chapter start-up comes with the controller's own work.
#include <cstdint>
#include <vector>

namespace Korvel {

class SceneChapterCol {
 public:
  // Card ids unlocked and not yet announced (one list per running game; a
  // scene start empties it).
  static std::vector<int32_t>& unlockCardId();
};

}  // namespace Korvel
