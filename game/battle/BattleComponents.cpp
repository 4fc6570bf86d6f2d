// The battle's components as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

void RegisterBattle() { engine::ComponentRegistry::Register<CombatFloatText>("CombatFloatText", {}); }

}  // namespace Korvel::GameComponents
