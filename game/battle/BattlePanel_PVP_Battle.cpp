#include "game/battle/BattlePanel_PVP_Battle.h"

#include "engine/core/Runtime.h"

namespace Korvel {

namespace {
struct ShownBattle {
  BattleType type = BattleType::B_PVP;
};
}  // namespace

BattleType& BattlePanel_PVP_BattleData::battleType() { return engine::Runtime::Get().Extension<ShownBattle>().type; }

}  // namespace Korvel
