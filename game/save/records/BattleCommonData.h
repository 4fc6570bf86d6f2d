#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// Hero teams and battle switches.
struct BattleCommonData {
  static constexpr const char* kTypeName = "Korvel.BattleCommonData";
  NetArray<int32_t> myHeroicId_pvp;   // arena team, 0 = empty
  NetArray<int32_t> myHeroicId_room;  // room-combat team
  int32_t speedx2 = 0;                // battle speed 1, 2 or 3
  bool autoBattle = false;

  BattleCommonData() = default;
  explicit BattleCommonData(int) : myHeroicId_pvp(5), myHeroicId_room(5), speedx2(1) {}

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(myHeroicId_pvp);
    KORVEL_FIELD(myHeroicId_room);
    KORVEL_FIELD(speedx2);
    KORVEL_FIELD(autoBattle);
  }
  bool operator==(const BattleCommonData&) const = default;
};

}  // namespace Korvel
