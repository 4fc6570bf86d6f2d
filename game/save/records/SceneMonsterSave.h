#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// One wandering scene monster on the map.
struct SceneMonster_Data {
  static constexpr const char* kTypeName = "SceneMonster_Data";
  int32_t id = 0;
  int32_t combatTower = 0;        // the monster's power
  NetArray<int32_t> awardList;    // resource ids of its rewards
  // One amount per awardList entry, made afresh at each appearance.
  NetArray<BigInt> RewardNum;

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(id);
    KORVEL_FIELD(combatTower);
    KORVEL_FIELD(awardList);
    KORVEL_FIELD(RewardNum);
  }
  bool operator==(const SceneMonster_Data&) const = default;
};

// The revenue buff won from a scene monster.
struct sceneMonsterStatBuff {
  static constexpr const char* kTypeName = "sceneMonsterStatBuff";
  int32_t sMBuff_State = 0;
  float downTime = 0;
  float probat = 0;

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(sMBuff_State);
    KORVEL_FIELD(downTime);
    KORVEL_FIELD(probat);
  }
  bool operator==(const sceneMonsterStatBuff&) const = default;
};

// The wandering scene monsters of a chapter and their buff.
struct SceneMonsterSave {
  static constexpr const char* kTypeName = "Korvel.SceneMonsterSave";
  float curRefreshProb = 0;
  float refreshCD = 0;
  NetList<Box<SceneMonster_Data>> sceneMonster_Data;
  Box<Korvel::sceneMonsterStatBuff> sceneMonsterStatBuff;

  SceneMonsterSave() = default;
  explicit SceneMonsterSave(int) : refreshCD(-1), sceneMonster_Data(NetList<Box<SceneMonster_Data>>::New()) {}

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(curRefreshProb);
    KORVEL_FIELD(refreshCD);
    KORVEL_FIELD(sceneMonster_Data);
    KORVEL_FIELD(sceneMonsterStatBuff);
  }
  bool operator==(const SceneMonsterSave&) const = default;
};

}  // namespace Korvel
