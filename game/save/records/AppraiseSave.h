/*
 * Keeps one review as plain numbers and flags and lists them to a visitor. ChapterData holds the
 * reviews boxed in AppraiseSaveList, which a new chapter creates fresh.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One customer review.
struct AppraiseSave {
  static constexpr const char* kTypeName = "Korvel.AppraiseSave";
  // The limit applies to the list that holds the reviews, not to a single record, so the code that
  // adds to the list has to keep to it.
  static constexpr int kMostKept = 50;  // a chapter's newest reviews; older ones give way
  int32_t desId = 0;
  int32_t id = 0;
  int32_t index = 0;
  int32_t addTimeLv = 0;
  bool goodReview = false;
  int32_t roomId = 0;
  bool MeleeWarr = false;

  AppraiseSave() = default;
  AppraiseSave(int32_t _id, int32_t _des, int32_t _ContentIndex, int32_t roomid);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(desId);
    KORVEL_FIELD(id);
    KORVEL_FIELD(index);
    KORVEL_FIELD(addTimeLv);
    KORVEL_FIELD(goodReview);
    KORVEL_FIELD(roomId);
    KORVEL_FIELD(MeleeWarr);
  }
  bool operator==(const AppraiseSave&) const = default;
};

}  // namespace Korvel
