#include "game/save/check/SaveCheck.h"

#include <algorithm>
#include <climits>

#include "game/save/check/Arena.h"
#include "game/save/check/Battle.h"
#include "game/save/check/Chapters.h"
#include "game/save/check/Heroes.h"
#include "game/save/check/Mends.h"
#include "game/save/check/Numbers.h"
#include "game/save/check/Tech.h"
#include "game/tables/sheets/GameChapter.h"

namespace Korvel::SaveCheck {

namespace {

// Chapters the table does not know, and empty entries, are dropped; chapter 1
// is made new when missing (every start repairs it); the current chapter
// falls back to the furthest one the save holds.
void CheckChapterKeys(PlayerData& data, Mends& m) {
  const int known = GameChapter_DataGetter::GetArrayLenth();
  for (int32_t key : data.chapterData.Keys()) {
    const std::string at = "chapterData[" + std::to_string(key) + "]";
    if (!*data.chapterData.Find(key)) {
      m.Add(at, "a null chapter, dropped");
      data.chapterData.Remove(key);
    } else if (known > 0 && (key < 1 || key > known)) {
      m.Add(at, "a chapter the game does not have (1.." + std::to_string(known) + "), dropped");
      data.chapterData.Remove(key);
    }
  }
  if (data.chapterData.Count() == 0) return;
  if (!data.chapterData.ContainsKey(1)) {
    data.AddChapter(1);
    m.Add("chapterData[1]", "missing, made as a new chapter 1");
  }
  if (!data.chapterData.ContainsKey(data.curChapter)) {
    const std::vector<int32_t> keys = data.chapterData.Keys();
    const int32_t furthest = *std::max_element(keys.begin(), keys.end());
    m.Add("curChapter", std::to_string(data.curChapter) + " is not a chapter of the save, set to " + std::to_string(furthest));
    data.curChapter = furthest;
  }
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
  data.chapterData.ForEach([&](const int32_t& id, Box<ChapterData>& c) { CheckChapter(id, *c, m); });
  CheckHeroes(data, m);
  CheckArena(data, m);
  CheckBattle(data, m);
  CheckTech(data, m);
  MendNumbersAndNulls(data, m);
  return r;
}

}  // namespace Korvel::SaveCheck
