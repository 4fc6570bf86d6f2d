// The battle's components as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/MapCombat.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

void RegisterBattle() {
  engine::ComponentRegistry::Register<CombatFloatText>("CombatFloatText", {});
  engine::ComponentRegistry::Register<BattleSystem>("BattleSystem");
  engine::ComponentRegistry::Register<MapCombat>("MapCombat");
  engine::ComponentRegistry::Register<Scene5v5Mgr>("Scene5v5Mgr");
}

}  // namespace Korvel::GameComponents
