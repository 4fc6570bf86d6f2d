/*
 * Keeps the saved state of one tap-ad event and lists its members to a visitor. ChapterData holds
 * these records boxed in a dictionary keyed by AdsEventType_Right, and a new chapter creates that
 * dictionary without adding a record to it. A default-built record sits in the Start state as
 * T_Reward with its counts and times at zero, so zero and kNoCustomersSet are different states of
 * surplusConsumersCount.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"
#include "game/save/records/SavedEnums.h"

namespace Korvel {

// One right-side tap-ad event.
struct AdsSave_Right {
  static constexpr const char* kTypeName = "Korvel.AdsSave_Right";
  static constexpr int32_t kNoCustomersSet = -1;  // what Init leaves: no count drawn yet
  AdsEventType_Right touchAdType = AdsEventType_Right::T_Reward;
  AdState_Right touchAdState = AdState_Right::Start;
  int32_t surplusConsumersCount = 0;
  float upSpeedDownTime = 0;
  float OverDownTime = 0;
  NetDateTime StartTime;
  float OverTime = 0;
  int64_t RevenuePerMin = 0;
  BigInt RevenuePer;
  bool isPause = false;
  float AddRevenue_f = 0;
  bool frist = false;
  bool frist_use = false;

  AdsSave_Right() = default;
  explicit AdsSave_Right(AdsEventType_Right _type);
  // Ready for the next use.
  void Init();

  // The members are visited in the order they are declared. Names and order belong to the save
  // format, so a rename or a move here changes what is written.
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(touchAdType);
    KORVEL_FIELD(touchAdState);
    KORVEL_FIELD(surplusConsumersCount);
    KORVEL_FIELD(upSpeedDownTime);
    KORVEL_FIELD(OverDownTime);
    KORVEL_FIELD(StartTime);
    KORVEL_FIELD(OverTime);
    KORVEL_FIELD(RevenuePerMin);
    KORVEL_FIELD(RevenuePer);
    KORVEL_FIELD(isPause);
    KORVEL_FIELD(AddRevenue_f);
    KORVEL_FIELD(frist);
    KORVEL_FIELD(frist_use);
  }
  bool operator==(const AdsSave_Right&) const = default;
};

}  // namespace Korvel
