/*
 * Keeps the state of single soldier cards and, apart from them, the collection rewards already
 * taken. The constructor of a card reads its effect from the table, and both records pass their
 * members by name to a visitor through Fields().
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One unlocked soldier card.
struct SoldierCardData {
  static constexpr const char* kTypeName = "Korvel.SoldierCardData";
  int32_t id = 0;
  bool receiveAward = false;
  int32_t level = 0;
  int32_t atkEff = 0;  // percent on the card's warriors' attack and health

  SoldierCardData() = default;
  explicit SoldierCardData(int32_t id);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(id);
    KORVEL_FIELD(receiveAward);
    KORVEL_FIELD(level);
    KORVEL_FIELD(atkEff);
  }
  bool operator==(const SoldierCardData&) const = default;
};

// Soldier-card collection milestones taken.
struct SoldierCardDataMsg {
  static constexpr const char* kTypeName = "Korvel.SoldierCardDataMsg";
  NetArray<bool> receiveProg;

  SoldierCardDataMsg() = default;
  // The int is ignored; it selects the version with five milestone slots.
  explicit SoldierCardDataMsg(int) : receiveProg(5) {}

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(receiveProg);
  }
  bool operator==(const SoldierCardDataMsg&) const = default;
};

}  // namespace Korvel
