#pragma once
// The hero battle screen. Here: the kind of the battle it shows, which the
// units read when a fight ends, and its two scene-monster results, counted;
// its controls and flow come with the battle screen's own work.
#include <cstdint>
#include <string>

#include "game/battle/BattleEnums.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_BattleData : UIDataBase {
  // The kind of the hero battle being shown, set when the data is made.
  static BattleType& battleType();
  explicit BattlePanel_PVP_BattleData(BattleType type) { battleType() = type; }
};

class BattlePanel_PVP_Battle : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Battle"; }

  int32_t victories_5v5 = 0;
  int32_t defeats_5v5 = 0;
  void BattleVictory_5v5() { ++victories_5v5; }
  void BattleFaill_5v5() { ++defeats_5v5; }
  // A manager changed under the screen. Its hero lists and slot markers come
  // with the battle screen's own work; until then a refresh is only counted.
  int32_t refreshes = 0;
  void Refresh() { ++refreshes; }
};

}  // namespace Korvel
