/*
 * Picks one of two chapter sheets by chapter id and forwards row and list requests to it. The
 * forwarders go through TableOf, which turns a missing table into an empty one.
 */
#include "game/tables/sheets/Map.h"

#include "engine/util/Log.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/family/LoadedTable.h"

namespace Korvel {

// Both sheets share a base but have their own table types, so each needs its own instantiation.
template Map_1_Data& tables::LoadedTable<Map_1_Data>();
template Map_2_Data& tables::LoadedTable<Map_2_Data>();

namespace {
// What the forwarders work on when the chapter has no table.
struct NoMapTable {
  // Default-constructed and not filled from a sheet here.
  Map_DataBase table;
};
}  // namespace

Map_DataBase* Map_DataGetter::GetData(int chapterID) {
  if (chapterID == -1) {
    // Without a save or a moduleRequest record the id becomes 0, which matches neither sheet and
    // ends in the logged null below.
    const PlayerData* save = PlayerDataMgr::Ins()->data.get();
    chapterID = save && save->moduleRequest ? save->moduleRequest->curChapterID : 0;
  }
  if (chapterID == 2) return &tables::LoadedTable<Map_2_Data>();
  if (chapterID == 1) return &tables::LoadedTable<Map_1_Data>();
  engine::Log::Error("找不到数据");
  return nullptr;
}

Map_DataBase& Map_DataGetter::TableOf(int chapterID) {
  if (Map_DataBase* t = GetData(chapterID)) return *t;
  return engine::Runtime::Get().Extension<NoMapTable>().table;
}

Map_PropertyBase& Map_DataGetter::GetDataByID(int id, int chapterID) { return TableOf(chapterID).GetDataByID(id); }
Map_PropertyBase& Map_DataGetter::GetDataByIndex(int index, int chapterID) {
  return TableOf(chapterID).GetDataByIndex(index);
}
int Map_DataGetter::GetArrayLenth(int chapterID) { return TableOf(chapterID).ArrayLenth; }
std::vector<Map_PropertyBase>& Map_DataGetter::GetArray(int chapterID) { return TableOf(chapterID).DataArray(); }

}  // namespace Korvel
