#pragma once
// The hero battle's class-wide state and its clock, which the town's timers
// read so that the shop keeps its pace while a fight runs at a raised speed.
#include <array>

#include "game/core/singleton/Singleton.h"

namespace Korvel {

class HeroicBattleMgr : public Singleton<HeroicBattleMgr> {
 public:
  // Class-wide state, false at start (one copy per running game).
  static bool& BeginSceneBattle();
  static bool& openBattlePanel();
  static bool& autoPlaySkill();
  // Engine time scale of speed steps 1, 2 and 3.
  static constexpr std::array<float, 3> timeScale = {1.0f, 1.5f, 2.0f};

  // The frame's game time; while a fight runs at the saved speed step 2 or
  // 3, divided by the step (not by the time scale).
  static float deltaTime();
};

}  // namespace Korvel
