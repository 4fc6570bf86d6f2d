/*
 * Adds a whole-number amount to the one combat field its attribute code selects.
 */
#include "game/battle/BattleInfo.h"

namespace Korvel {

void BattleInfo::AddByAttribute(int32_t code, int32_t amount) {
  const float f = static_cast<float>(amount);
  switch (code) {
    case 1:
      // maxHp is copied from the raised curHp: 100 of 100 plus 50 gives 150 of 150.
      curHp += amount;
      maxHp = curHp;
      break;
    case 2: hit += amount; break;
    case 3: defensive += amount; break;
    case 4: HitRate += f; break;
    case 5: Evasion += f; break;
    case 6: criticalRate += f; break;
    case 7: CriticalHit += f; break;
    case 8: parry += f; break;
    case 9: defDrop_parry += amount; break;
    default: break;
  }
}

}  // namespace Korvel
