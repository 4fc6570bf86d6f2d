/*
 * Builds the save of a new chapter from the chapter and room tables. The constructor creates the
 * lists and nested records, takes the starting gold and building value from the tables, and masks
 * the gold as its last step. PlayerData::AddChapter runs it through Box::Make when a chapter is
 * added.
 */
#include "game/save/records/ChapterData.h"

#include "game/core/boot/InputTestMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/tables/sheets/GameChapter.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

ChapterData::ChapterData(int32_t id) {
  eventRend_Star = 0;
  AugurTime = GameNow();
  OfflineSave = Box<OfflineRevenueSave>::Make(0);
  goldKey = DrawMaskKey();
  customerFlowSave = Box<CustomerFlowSave>::Make(0);
  eventAdSave_Lift = Box<EventAdSave_Lift>::Make(0);
  eventAdSave_right = NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>::New();
  AppraiseSaveList = NetList<Box<AppraiseSave>>::New();
  taskSave = Box<TaskDataSave>::Make(1);
  gold = GameChapter_DataGetter::GetDataByID(id).InitGold;
  BuildingValue = NewBuildingValue(id);
  shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  // With the guide switched off, room 1 is there from the start; otherwise the list begins without
  // it. It has to be the first room added, because room id N belongs at position N-1.
  if (InputTestMgr::Ins()->isCloseGuide) shopRoomSaveList.Add(Box<ShopRoomSave>::Make(1));
  warehouseSaveList = NetList<Box<WarehouseSave>>::New();
  // Creates the four warehouses with the arguments 0 to 3, in list order.
  for (int i = 0; i < 4; ++i) warehouseSaveList.Add(Box<WarehouseSave>::Make(i));
  sceneMonsterSave = Box<SceneMonsterSave>::Make(0);
  gameSceneLevel = Box<GameSceneLevel>::Make(0);
  // Masks the plain InitGold set above, so it must run exactly once and after goldKey is drawn.
  // Gold 1000 with key 5 is stored as 1005, and 1005 ^ 5 gives 1000 again; a second XOR here would
  // store the plain amount.
  gold ^= BigInt(goldKey);
}

// Adds the chapter's InitValue to the unlock value and desk value of room row 1, which is used for
// any chapter id. An InitValue of 100 with 20 and 5 gives 125.
int32_t ChapterData::NewBuildingValue(int32_t id) {
  const auto& firstRoom = StoreBasicInfo_DataGetter::GetDataByID(1);
  return GameChapter_DataGetter::GetDataByID(id).InitValue + firstRoom.UnlockValue + firstRoom.UnlockDeskValue;
}

}  // namespace Korvel
