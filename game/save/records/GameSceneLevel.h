/*
 * Keeps the room-combat progress of one chapter and lists it to a visitor. ChapterData boxes one
 * such record, made with the int constructor when the chapter is new.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// Room combat of a chapter: level, progress and boss boxes.
struct GameSceneLevel {
  static constexpr const char* kTypeName = "Korvel.GameSceneLevel";
  int32_t Level = 0;
  int32_t progress = 0;
  int32_t progress_per = 0;
  int32_t bossHP = 0;
  float ChallengebossCd_DownTime = 0;  // -1 none
  bool gameCompleted = false;
  NetArray<bool> bossBox;
  int32_t FireBaseSendID = 0;

  GameSceneLevel() = default;
  // Differs from the 0 that a default-built record holds, so a Level of 0 does not come from the
  // new-chapter constructor.
  static constexpr int32_t kNewLevel = 2;  // a new chapter's
  // The int is ignored and only selects this overload. Boss health and the boss countdown start at
  // -1, and of the nine boss boxes the first is set to true here.
  explicit GameSceneLevel(int) : Level(kNewLevel), bossHP(-1), ChallengebossCd_DownTime(-1), bossBox(9), FireBaseSendID(0) { bossBox[0] = true; }

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(Level);
    KORVEL_FIELD(progress);
    KORVEL_FIELD(progress_per);
    KORVEL_FIELD(bossHP);
    KORVEL_FIELD(ChallengebossCd_DownTime);
    KORVEL_FIELD(gameCompleted);
    KORVEL_FIELD(bossBox);
    KORVEL_FIELD(FireBaseSendID);
  }
  bool operator==(const GameSceneLevel&) const = default;
};

}  // namespace Korvel
