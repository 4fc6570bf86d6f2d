#pragma once
// The small kinds of the hero battle: which fight runs, what a unit is, the
// state a unit is in and the soldier kinds (equal to the hero's class).
#include <cstdint>

namespace Korvel {

enum class BattleType : int32_t { B_PVP = 0, B_RoomBoss = 1, B_Monster5v5 = 2 };

enum class BTargetType : int32_t { T_heroic = 0, T_soldier = 1, T_monster = 2 };

enum class BattleState : int32_t {
  Ai_Idle = 0, Ai_Chase = 1, Ai_Attack = 2, Ai_Skill = 3, Ai_Skill2 = 4, Ai_AttackEnd = 5, Ai_Death = 6, Ai_Vertigo = 7,
};

enum class SoldierType : int32_t { warrior = 1, sagittary = 2, Magician = 3 };

}  // namespace Korvel
