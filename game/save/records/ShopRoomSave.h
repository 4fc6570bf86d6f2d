/*
 * Holds the full state of one shop room, with levels, prices, timings and per-slot arrays side by
 * side. The constructor taking an id fills it from the tables, while the default one leaves
 * numbers at zero for values to be filled in later. Fields() then hands each member to a visitor
 * under its own name.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One built shop room.
struct ShopRoomSave {
  static constexpr const char* kTypeName = "Korvel.ShopRoomSave";
  int32_t id = 0;  // room id, from 1
  int32_t roomLevel = 0;
  BigInt upRoomGold;
  BigInt curIncome;
  float curCombatNum = 0;
  // Nine slots in a new room; attribute n is kept in slot n - 1.
  NetArray<float> combatAddinfo;
  NetArray<bool> goodsShelfState;
  // A new room has -1 in all eight slots.
  NetArray<int32_t> goodsShelf_lv;
  NetArray<int32_t> waiterLv;
  int32_t waiterNum = 0;
  NetArray<float> waiterCd;
  NetArray<BigInt> waiterUpGold;
  int32_t forgeLv = 0;
  int32_t forgeTimeLv = 0;
  int32_t addStarTimeLv = 0;
  float curforgeTime = 0;
  BigInt forgeUpGold;
  BigInt upForgeTimeGold;
  int32_t forgeBedModelLv = 0;
  NetArray<bool> forging;
  int32_t ForgingSucRate_skill = 0;
  int32_t revenues_skill = 0;
  NetArray<int32_t> skillLv;
  int32_t weap_lv = 0;
  int32_t volume_wood = 0;
  int32_t maxVolume_wood = 0;
  NetArray<BigInt> goodsPrice;
  NetArray<int32_t> goodsPropwer;
  int32_t shopManager = 0;  // hero id of the room's manager, -1 none

  // Leaves shopManager at 0, not at the -1 that means no manager.
  ShopRoomSave() = default;
  explicit ShopRoomSave(int32_t id);

  // A member added above must be listed here too, or the visitor never sees it although operator==
  // compares it.
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(id);
    KORVEL_FIELD(roomLevel);
    KORVEL_FIELD(upRoomGold);
    KORVEL_FIELD(curIncome);
    KORVEL_FIELD(curCombatNum);
    KORVEL_FIELD(combatAddinfo);
    KORVEL_FIELD(goodsShelfState);
    KORVEL_FIELD(goodsShelf_lv);
    KORVEL_FIELD(waiterLv);
    KORVEL_FIELD(waiterNum);
    KORVEL_FIELD(waiterCd);
    KORVEL_FIELD(waiterUpGold);
    KORVEL_FIELD(forgeLv);
    KORVEL_FIELD(forgeTimeLv);
    KORVEL_FIELD(addStarTimeLv);
    KORVEL_FIELD(curforgeTime);
    KORVEL_FIELD(forgeUpGold);
    KORVEL_FIELD(upForgeTimeGold);
    KORVEL_FIELD(forgeBedModelLv);
    KORVEL_FIELD(forging);
    KORVEL_FIELD(ForgingSucRate_skill);
    KORVEL_FIELD(revenues_skill);
    KORVEL_FIELD(skillLv);
    KORVEL_FIELD(weap_lv);
    KORVEL_FIELD(volume_wood);
    KORVEL_FIELD(maxVolume_wood);
    KORVEL_FIELD(goodsPrice);
    KORVEL_FIELD(goodsPropwer);
    KORVEL_FIELD(shopManager);
  }
  bool operator==(const ShopRoomSave&) const = default;
};

}  // namespace Korvel
