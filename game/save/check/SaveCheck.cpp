#include "game/save/check/SaveCheck.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "game/save/check/Arena.h"
#include "game/save/check/Battle.h"
#include "game/save/check/Chapters.h"
#include "game/save/check/Heroes.h"
#include "game/save/check/Mends.h"
#include "game/save/check/Numbers.h"
#include "game/save/check/Tech.h"

namespace Korvel::SaveCheck {

namespace {

// Empty chapter entries are dropped; chapter 1 is made new when missing
// (every start repairs it); a current chapter the save or the content lacks
// falls back to the furthest one the game can play. Chapters the content
// does not know stay as they are.
void CheckChapterKeys(PlayerData& data, Mends& m) {
  for (int32_t key : data.chapterData.Keys())
    if (!*data.chapterData.Find(key)) {
      m.Add("chapterData[" + std::to_string(key) + "]", "a null chapter, dropped");
      data.chapterData.Remove(key);
    }
  if (data.chapterData.Count() == 0) return;
  if (!data.chapterData.ContainsKey(1)) {
    data.AddChapter(1);
    m.Add("chapterData[1]", "missing, made as a new chapter 1");
  }
  if (!data.chapterData.ContainsKey(data.curChapter) || !HeldBack::ChapterKnown(data.curChapter)) {
    int32_t furthest = 1;
    for (int32_t key : data.chapterData.Keys())
      if (HeldBack::ChapterKnown(key)) furthest = std::max(furthest, key);
    m.Add("curChapter", std::to_string(data.curChapter) + " is not a chapter of the save the game has, set to " + std::to_string(furthest));
    data.curChapter = furthest;
  }
}

// A chapter that was played (building value or scene level past a new
// chapter's) has rooms: a null list there is a damaged file, not a new
// chapter, and making it empty would write the loss over the file.
std::string LostRooms(int32_t id, const ChapterData& c) {
  if (!c.shopRoomSaveList.IsNull()) return {};
  const int32_t newValue = ChapterData::NewBuildingValue(id);
  const int32_t level = c.gameSceneLevel ? c.gameSceneLevel->Level : 0;
  if (c.BuildingValue <= newValue && level <= GameSceneLevel::kNewLevel) return {};
  return "chapterData[" + std::to_string(id) + "].shopRoomSaveList: null in a chapter that was played (building value " +
         std::to_string(c.BuildingValue) + ", scene level " + std::to_string(level) + "), the rooms are lost";
}

}  // namespace

Report Run(PlayerData& data) {
  Report r;
  Mends m(r.mends);
  if (data.chapterData.IsNull()) {
    r.unusable = "chapterData: null, the save holds no chapter";
    return r;
  }
  CheckChapterKeys(data, m);
  if (data.chapterData.Count() == 0) {
    r.unusable = "chapterData: the save holds no chapter";
    return r;
  }
  for (int32_t id : data.chapterData.Keys())
    if (HeldBack::ChapterKnown(id))
      if (r.unusable = LostRooms(id, **data.chapterData.Find(id)); !r.unusable.empty()) return r;
  r.held.Take(data, r.kept);
  std::unordered_set<std::string> unknown;
  data.chapterData.ForEach([&](const int32_t& id, Box<ChapterData>& c) {
    if (HeldBack::ChapterKnown(id)) CheckChapter(id, *c, m);
    else unknown.insert("chapterData[" + std::to_string(id) + "]");
  });
  CheckHeroes(data, m);
  CheckArena(data, m);
  CheckBattle(data, m);
  CheckTech(data, m);
  MendNumbersAndNulls(data, m, unknown);
  return r;
}

}  // namespace Korvel::SaveCheck
