#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// The review prompt's state; a new record is all zero.
struct PlayerInappReviewData {
  static constexpr const char* kTypeName = "PlayerInappReviewData";
  float playerGameTime = 0;
  bool isReviewed = false;
  int32_t cancleTime = 0;  // times the prompt was declined
  bool isCancle = false;   // declined in this run

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(playerGameTime);
    KORVEL_FIELD(isReviewed);
    KORVEL_FIELD(cancleTime);
    KORVEL_FIELD(isCancle);
  }
  bool operator==(const PlayerInappReviewData&) const = default;
};

}  // namespace Korvel
