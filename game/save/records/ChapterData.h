/*
 * Gathers what is saved for one chapter: its money, its lists of rooms, warehouses and reviews,
 * and one boxed record each for things such as customer flow, tasks and combat. The id constructor
 * fills it for a new chapter, while the default constructor leaves the members at their defaults.
 * Fields then lists the members to a visitor. PlayerData keeps the chapters in a dictionary under
 * their chapter id.
 */
#pragma once
#include "game/save/records/AdsSave_Right.h"
#include "game/save/records/AppraiseSave.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/save/records/EventAdSave_Lift.h"
#include "game/save/records/GameSceneLevel.h"
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"
#include "game/save/records/SceneMonsterSave.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/save/records/TaskDataSave.h"
#include "game/save/records/WarehouseSave.h"

namespace Korvel {

// The saved state of one chapter (one town map).
struct ChapterData {
  static constexpr const char* kTypeName = "Korvel.ChapterData";
  // Starts as the result of NewBuildingValue. Unlike gold, it is stored unmasked.
  int32_t BuildingValue = 0;
  // The real amount is gold ^ goldKey. Any change has to unmask, compute and mask again: adding
  // straight to the masked number gives a wrong balance.
  BigInt gold;  // masked with goldKey
  // Saved next to gold, since the amount cannot be recovered without it. Drawing a new key means
  // masking gold again with it in the same step.
  int32_t goldKey = 0;
  NetList<Box<ShopRoomSave>> shopRoomSaveList;  // room id N at position N-1
  NetList<Box<WarehouseSave>> warehouseSaveList;
  NetList<Box<AppraiseSave>> AppraiseSaveList;
  Box<CustomerFlowSave> customerFlowSave;
  Box<OfflineRevenueSave> OfflineSave;
  Box<GameSceneLevel> gameSceneLevel;
  Box<TaskDataSave> taskSave;
  // A new chapter creates this dictionary without entries, so look for a type before using its
  // record.
  NetDictionary<AdsEventType_Right, Box<AdsSave_Right>> eventAdSave_right;
  Box<EventAdSave_Lift> eventAdSave_Lift;
  NetDateTime AugurTime;
  int32_t eventRend_Star = 0;
  Box<SceneMonsterSave> sceneMonsterSave;

  ChapterData() = default;
  // Expects an id that has a row in the GameChapter table, as InitGold and InitValue are read from
  // that row.
  explicit ChapterData(int32_t id);
  // The building value chapter id starts with: its own and its first room's.
  static int32_t NewBuildingValue(int32_t id);

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(BuildingValue);
    KORVEL_FIELD(gold);
    KORVEL_FIELD(goldKey);
    KORVEL_FIELD(shopRoomSaveList);
    KORVEL_FIELD(warehouseSaveList);
    KORVEL_FIELD(AppraiseSaveList);
    KORVEL_FIELD(customerFlowSave);
    KORVEL_FIELD(OfflineSave);
    KORVEL_FIELD(gameSceneLevel);
    KORVEL_FIELD(taskSave);
    KORVEL_FIELD(eventAdSave_right);
    KORVEL_FIELD(eventAdSave_Lift);
    KORVEL_FIELD(AugurTime);
    KORVEL_FIELD(eventRend_Star);
    KORVEL_FIELD(sceneMonsterSave);
  }
  // Compares the masked gold and the key as they stand, so two chapters with the same real amount
  // under different keys are unequal.
  bool operator==(const ChapterData&) const = default;
};

}  // namespace Korvel
