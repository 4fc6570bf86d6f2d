#include "game/save/check/Chapters.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/SceneMonsterEvent.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/WaiterBase.h"

namespace Korvel::SaveCheck {

namespace {

constexpr int kMaxRoomLevel = 100;
constexpr int kClerkSlots = 3;
constexpr int kForgeSeats = 6;
constexpr int kGoodsLevels = 8;
constexpr int kAttributes = 9;
constexpr int kRoomSkills = 5;
constexpr int kCrewSize = 6;
constexpr int kBossBoxes = 9;
constexpr int kMaxSceneLevel = 10;

// A null array or one shorter than the game indexes is made its full length (new slots at fill).
template <class T>
void EnsureLength(Mends& m, const std::string& path, NetArray<T>& a, int length, const T& fill = T()) {
  if (!a.IsNull() && a.Length() >= length) return;
  m.Add(path, (a.IsNull() ? std::string("null") : "of length " + std::to_string(a.Length())) + ", made of length " +
                  std::to_string(length));
  std::vector<T> items = a.IsNull() ? std::vector<T>() : a.items();
  items.resize(static_cast<size_t>(length), fill);
  a = NetArray<T>::Of(std::move(items));
}

// The repair pass at the start walks every clerk level the room holds, one
// sheet row each: entries past the clerks' slots are dropped.
template <class T>
void CutLength(Mends& m, const std::string& path, NetArray<T>& a, int length) {
  if (a.IsNull() || a.Length() <= length) return;
  m.Add(path, "of length " + std::to_string(a.Length()) + ", cut to " + std::to_string(length));
  std::vector<T> items = a.items();
  items.resize(static_cast<size_t>(length));
  a = NetArray<T>::Of(std::move(items));
}

// A table without rows (not shipped, as in a test) bounds nothing.
template <class Getter>
bool HasRows() {
  return Getter::GetArrayLenth() > 0;
}

template <class T>
void EnsureList(Mends& m, const std::string& path, NetList<T>& l) {
  if (!l.IsNull()) return;
  m.Add(path, "null, made empty");
  l = NetList<T>::New();
}

// The most wood a room can hold: its first capacity and what each of its ten
// advancements adds (its first run of stage rows). The room's capacity is then
// raised by technology as a float, so the top of int is never reached.
int MostWarehouse(int id) {
  if (!HasRows<StoreBasicInfo_DataGetter>() || !HasRows<StageUp_DataGetter>()) return INT_MAX;
  int64_t most = StoreBasicInfo_DataGetter::GetDataByID(id).WarehouseCapacity;
  int stages = 0;
  bool inRun = false;
  for (const auto& row : StageUp_DataGetter::GetArray()) {
    if (row.ID != id) {
      if (inRun) break;
      continue;
    }
    inRun = true;
    if (stages++ == kMaxRoomLevel / 10) break;
    most += row.AddWarehouseCapacity;
  }
  return static_cast<int>(std::clamp<int64_t>(most, 0, INT_MAX));
}

void CheckRoom(const std::string& at, int p, ShopRoomSave& room, Mends& m) {
  const int id = p + 1;
  if (room.id != id) {
    m.Add(at + ".id", std::to_string(room.id) + " in the place of room " + std::to_string(id) + ", set to " + std::to_string(id));
    room.id = id;
  }
  m.Clamp(at + ".roomLevel", room.roomLevel, 1, kMaxRoomLevel);
  const int desks = HasRows<StoreBasicInfo_DataGetter>() ? StoreBasicInfo_DataGetter::GetDataByID(id).MaxServiceDesks : kForgeSeats;
  m.Clamp(at + ".forgeLv", room.forgeLv, 0, std::clamp(desks, 1, kForgeSeats));
  m.Clamp(at + ".forgeTimeLv", room.forgeTimeLv, 1,
          HasRows<ForgeTime_DataGetter>() ? std::max(ForgeTime_DataGetter::GetDataByID(id).MaxLevel, 1) : INT_MAX);
  m.Clamp(at + ".addStarTimeLv", room.addStarTimeLv, 0, 6);
  m.Clamp(at + ".weap_lv", room.weap_lv, 1, kGoodsLevels);
  m.Clamp(at + ".forgeBedModelLv", room.forgeBedModelLv, 1, kGoodsLevels);
  m.Clamp(at + ".maxVolume_wood", room.maxVolume_wood, 0, MostWarehouse(id));
  // Stock is only ever taken while some is left: below none the room's free
  // space, capacity less stock, would pass the top of int.
  m.Clamp(at + ".volume_wood", room.volume_wood, 0, INT_MAX);
  EnsureLength(m, at + ".waiterLv", room.waiterLv, kClerkSlots);
  CutLength(m, at + ".waiterLv", room.waiterLv, kClerkSlots);
  EnsureLength(m, at + ".waiterCd", room.waiterCd, kClerkSlots);
  EnsureLength(m, at + ".waiterUpGold", room.waiterUpGold, kClerkSlots);
  for (int j = 0; j < kClerkSlots; ++j)
    m.Clamp(at + ".waiterLv[" + std::to_string(j) + "]", room.waiterLv[static_cast<size_t>(j)], 0,
            HasRows<WaiterBase_DataGetter>() ? std::max(WaiterBase_DataGetter::GetDataBySameID(id, j).maxLv, 0) : INT_MAX);
  m.Clamp(at + ".waiterNum", room.waiterNum, 0, kClerkSlots);
  EnsureLength(m, at + ".forging", room.forging, kForgeSeats);
  EnsureLength(m, at + ".skillLv", room.skillLv, kRoomSkills);
  // The four skills have two levels each; the last entry is the artifact's.
  for (int k = 0; k < kRoomSkills - 1; ++k) m.Clamp(at + ".skillLv[" + std::to_string(k) + "]", room.skillLv[static_cast<size_t>(k)], 0, 2);
  EnsureLength(m, at + ".combatAddinfo", room.combatAddinfo, kAttributes);
  EnsureLength(m, at + ".goodsShelfState", room.goodsShelfState, kGoodsLevels);
  EnsureLength(m, at + ".goodsShelf_lv", room.goodsShelf_lv, kGoodsLevels, -1);
  EnsureLength(m, at + ".goodsPrice", room.goodsPrice, kGoodsLevels);
  EnsureLength(m, at + ".goodsPropwer", room.goodsPropwer, kGoodsLevels);
}

void CheckRooms(const std::string& at, ChapterData& c, Mends& m) {
  EnsureList(m, at + ".shopRoomSaveList", c.shopRoomSaveList);
  for (int p = 0; p < c.shopRoomSaveList.Count(); ++p) {
    const std::string room = at + ".shopRoomSaveList[" + std::to_string(p) + "]";
    Box<ShopRoomSave>& box = c.shopRoomSaveList[static_cast<size_t>(p)];
    if (!box) {
      // Its position is its id: the room is built again as a new one.
      m.Add(room, "a null room, made as a new room " + std::to_string(p + 1));
      box = Box<ShopRoomSave>::Make(p + 1);
    }
    CheckRoom(room, p, *box, m);
  }
}

void CheckCrews(const std::string& at, ChapterData& c, Mends& m) {
  EnsureList(m, at + ".warehouseSaveList", c.warehouseSaveList);
  const int crews = HandymanAtt_DataGetter::GetArrayLenth();
  for (int p = 0; p < c.warehouseSaveList.Count(); ++p) {
    const std::string crew = at + ".warehouseSaveList[" + std::to_string(p) + "]";
    Box<WarehouseSave>& box = c.warehouseSaveList[static_cast<size_t>(p)];
    if (!box) {
      m.Add(crew, "a null crew, made as a new crew " + std::to_string(p + 1));
      box = Box<WarehouseSave>::Make(p);
    }
    m.Clamp(crew + ".level", box->level, 0, crews > 0 ? std::max(HandymanAtt_DataGetter::GetDataByID(p + 1).MaxLv, 0) : INT_MAX);
    m.Clamp(crew + ".Num", box->Num, 1, kCrewSize);
    EnsureLength(m, crew + ".value_wood", box->value_wood, kCrewSize);
    for (size_t j = 0; j < box->value_wood.size(); ++j)
      m.Clamp(crew + ".value_wood[" + std::to_string(j) + "]", box->value_wood[j], 0, INT_MAX);
  }
}

void CheckScene(const std::string& at, ChapterData& c, Mends& m) {
  if (!c.gameSceneLevel) {
    m.Add(at + ".gameSceneLevel", "null, made new");
    c.gameSceneLevel = Box<GameSceneLevel>::Make(0);
  }
  GameSceneLevel& s = *c.gameSceneLevel;
  m.Clamp(at + ".gameSceneLevel.Level", s.Level, 1, kMaxSceneLevel);
  m.Clamp(at + ".gameSceneLevel.progress", s.progress, 0, INT_MAX);
  m.Clamp(at + ".gameSceneLevel.progress_per", s.progress_per, 0, INT_MAX);
  EnsureLength(m, at + ".gameSceneLevel.bossBox", s.bossBox, kBossBoxes);
}

void CheckFlow(const std::string& at, ChapterData& c, Mends& m) {
  if (!c.customerFlowSave) {
    m.Add(at + ".customerFlowSave", "null, made new");
    c.customerFlowSave = Box<CustomerFlowSave>::Make(0);
  }
  const int levels = CustomerCome_DataGetter::GetArrayLenth();
  m.Clamp(at + ".customerFlowSave.lv", c.customerFlowSave->lv, 1, levels > 0 ? levels : INT_MAX);
}

// Each ten points of building value is one milestone, sent as the value
// grows: the count sent lies between none and all of them. A count further
// behind than any play leaves would send millions at the next gain.
void CheckMilestones(const std::string& at, ChapterData& c, Mends& m) {
  constexpr int kMostBehind = 1000;
  m.Clamp(at + ".BuildingValue", c.BuildingValue, 0, INT_MAX);
  const int32_t all = c.BuildingValue / 10;
  m.Clamp(at + ".eventRend_Star", c.eventRend_Star, std::max(0, all - kMostBehind), all);
}

// The admin screen lists every review kept; the game keeps the newest 50, so
// the oldest past them go, as they would at the next review.
void CheckReviews(const std::string& at, ChapterData& c, Mends& m) {
  EnsureList(m, at + ".AppraiseSaveList", c.AppraiseSaveList);
  const int extra = c.AppraiseSaveList.Count() - AppraiseSave::kMostKept;
  if (extra <= 0) return;
  m.Add(at + ".AppraiseSaveList", std::to_string(extra) + " reviews past the newest " + std::to_string(AppraiseSave::kMostKept) +
                                      ", the oldest dropped");
  NetList<Box<AppraiseSave>>& list = c.AppraiseSaveList;
  list = NetList<Box<AppraiseSave>>::Restore({list.items().begin() + extra, list.items().end()}, list.Capacity(),
                                             list.Version() + 1);
}

// The extra-customers offer sends its customers one by one until none is
// left; the offer never holds more than the constants' upper count. -1, an
// offer's first value, reads as none set.
void CheckAdEvents(const std::string& at, ChapterData& c, Mends& m) {
  const IntArray& counts = Const_DataGetter::Data().AdCustomerCount;
  if (c.eventAdSave_right.IsNull() || counts.size() < 2) return;
  c.eventAdSave_right.ForEach([&](const AdsEventType_Right& kind, Box<AdsSave_Right>& box) {
    if (!box) return;  // dropped with the other null entries
    m.Clamp(at + ".eventAdSave_right[" + std::to_string(static_cast<int>(kind)) + "].surplusConsumersCount",
            box->surplusConsumersCount, AdsSave_Right::kNoCustomersSet, std::max(counts[1], 0));
  });
}

// A monster's rewards come from its event row's kinds, and older saves hold
// them as pairs of kind and amount: a list past twice the longest row is none
// the game made, and each entry past the row logs a line at every appearance.
void CheckSceneMonsters(const std::string& at, ChapterData& c, Mends& m) {
  if (!c.sceneMonsterSave || c.sceneMonsterSave->sceneMonster_Data.IsNull()) return;
  int longest = 0;
  for (int i = 0; i < SceneMonsterEvent_DataGetter::GetArrayLenth(); ++i)
    longest = std::max(longest, static_cast<int>(SceneMonsterEvent_DataGetter::GetDataByIndex(i).RewardType.size()));
  if (longest == 0) return;
  NetList<Box<SceneMonster_Data>>& monsters = c.sceneMonsterSave->sceneMonster_Data;
  for (int p = 0; p < monsters.Count(); ++p)
    if (Box<SceneMonster_Data>& box = monsters[static_cast<size_t>(p)])
      CutLength(m, at + ".sceneMonsterSave.sceneMonster_Data[" + std::to_string(p) + "].awardList", box->awardList, 2 * longest);
}

}  // namespace

void CheckChapter(int32_t id, ChapterData& c, Mends& m) {
  const std::string at = "chapterData[" + std::to_string(id) + "]";
  CheckRooms(at, c, m);
  CheckCrews(at, c, m);
  CheckReviews(at, c, m);
  CheckAdEvents(at, c, m);
  CheckScene(at, c, m);
  CheckFlow(at, c, m);
  CheckMilestones(at, c, m);
  CheckSceneMonsters(at, c, m);
}

}  // namespace Korvel::SaveCheck
