#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// The daily lottery.
struct LotterySave {
  static constexpr const char* kTypeName = "Korvel.LotterySave";
  int32_t LotteryCount = 0;  // plays left today
  NetDateTime LotteryTime;   // last reset
  NetList<int32_t> LotteryHasRewardList;

  LotterySave() = default;
  explicit LotterySave(int) { Init(); }
  // A full day's plays, now, no prizes taken.
  void Init();

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(LotteryCount);
    KORVEL_FIELD(LotteryTime);
    KORVEL_FIELD(LotteryHasRewardList);
  }
  bool operator==(const LotterySave&) const = default;
};

}  // namespace Korvel
