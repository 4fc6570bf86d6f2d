/*
 * Keeps the state, countdowns and reward figures of a chapter's left-side ad event. The int
 * constructor prepares the record of a new chapter and calls Init, which can also be called alone
 * to clear the figures before another event. Fields lists the members to a visitor.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"
#include "game/save/records/SavedEnums.h"

namespace Korvel {

// The left-side ad event of a chapter.
struct EventAdSave_Lift {
  static constexpr const char* kTypeName = "Korvel.EventAdSave_Lift";
  AdsEventState_Left eventState = AdsEventState_Left::ES_Start;
  AdsEventType_Left eventType = AdsEventType_Left::ST_Start;
  float DisposeDownTime = 0;
  float waitDisposeTime = 0;
  float startDownTime = 0;
  BigInt RewardRand;
  BigInt lowerlimit;
  BigInt uplimit;
  BigInt CostGold;
  NetArray<bool> frist;
  int32_t curRandingPer = 0;
  bool event2WatchAds = false;

  EventAdSave_Lift() = default;
  // The int is ignored and only selects this overload. The default constructor starts in ES_Start
  // with ST_Start; this one starts in ES_Over with ST_Event1 and two frist flags, both true.
  explicit EventAdSave_Lift(int)
      : eventState(AdsEventState_Left::ES_Over), eventType(AdsEventType_Left::ST_Event1), frist{true, true} {
    Init();
  }
  // Ready for the next event.
  void Init() {
    // Only the three reward numbers and event2WatchAds are reset. State, type, countdowns,
    // CostGold, frist and curRandingPer keep their values, so a caller that needs those renewed
    // must set them itself.
    RewardRand = -1;
    lowerlimit = -1;
    uplimit = -1;
    event2WatchAds = false;
  }

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(eventState);
    KORVEL_FIELD(eventType);
    KORVEL_FIELD(DisposeDownTime);
    KORVEL_FIELD(waitDisposeTime);
    KORVEL_FIELD(startDownTime);
    KORVEL_FIELD(RewardRand);
    KORVEL_FIELD(lowerlimit);
    KORVEL_FIELD(uplimit);
    KORVEL_FIELD(CostGold);
    KORVEL_FIELD(frist);
    KORVEL_FIELD(curRandingPer);
    KORVEL_FIELD(event2WatchAds);
  }
  bool operator==(const EventAdSave_Lift&) const = default;
};

}  // namespace Korvel
