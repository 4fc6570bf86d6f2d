// The battle's components as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/MapCombat.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

void RegisterBattle() {
  engine::ComponentRegistry::Register<CombatFloatText>("CombatFloatText", {});
  engine::ComponentRegistry::Register<BattleSystem>("BattleSystem");
  engine::ComponentRegistry::Register<MapCombat>("MapCombat");
}

}  // namespace Korvel::GameComponents
