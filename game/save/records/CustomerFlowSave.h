#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// Customer-flow level, speed-up and spawn interval of a chapter.
struct CustomerFlowSave {
  static constexpr const char* kTypeName = "Korvel.CustomerFlowSave";
  int32_t lv = 0;
  int32_t curAddSpeedId = 0;  // active speed-up row, -1 none
  float downTime = 0;
  float downTime_max = 0;
  float generateAiTime = 0;  // seconds between customers

  CustomerFlowSave() = default;
  explicit CustomerFlowSave(int);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(lv);
    KORVEL_FIELD(curAddSpeedId);
    KORVEL_FIELD(downTime);
    KORVEL_FIELD(downTime_max);
    KORVEL_FIELD(generateAiTime);
  }
  bool operator==(const CustomerFlowSave&) const = default;
};

// When the player was last seen in a chapter.
struct OfflineRevenueSave {
  static constexpr const char* kTypeName = "Korvel.OfflineRevenueSave";
  NetDateTime LastOfflineTime;

  OfflineRevenueSave() = default;
  explicit OfflineRevenueSave(int);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(LastOfflineTime);
  }
  bool operator==(const OfflineRevenueSave&) const = default;
};

}  // namespace Korvel
