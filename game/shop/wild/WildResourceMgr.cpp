/*
 * Indexes the spawner sheet by pod and plants the tree groups from it. OnInit must build the index
 * before UnlockWildRes can replant a pair, since both go through InitGroup and its lookup.
 */
#include "game/shop/wild/WildResourceMgr.h"

#include <string>

#include "engine/util/Log.h"
#include "game/tables/sheets/ResourceSpawner.h"

namespace Korvel {

const WarehouseConst_PropertyBase& WildResourceMgr::Consts() {
  if (!Const_proper) Const_proper = &WarehouseConst_DataGetter::GetDataByIndex(0);
  return *Const_proper;
}

void WildResourceMgr::OnInit() {
  Const_proper = &WarehouseConst_DataGetter::GetDataByIndex(0);
  // Clearing first keeps a second OnInit from doubling the rows; the map holds pointers, so the
  // sheet's rows must outlive it.
  ResourceSpawnerArrDic.clear();
  for (const ResourceSpawner_PropertyBase& row : ResourceSpawner_DataGetter::GetArray())
    ResourceSpawnerArrDic[row.PodID].push_back(&row);
  for (int g = 0; g < kGroups; ++g) InitGroup(g);
}

void WildResourceMgr::InitGroup(int group) {
  if (group < 0 || group >= static_cast<int>(wildResGroupList_All.size())) return;
  WildResGroup* g = wildResGroupList_All[static_cast<size_t>(group)].get();
  if (!g) return;
  auto rows = ResourceSpawnerArrDic.find(group + 1);
  if (rows == ResourceSpawnerArrDic.end()) {
    engine::Log::Error("表格：ResourceSpawner 中找不到PodID： " + std::to_string(group + 1));
    return;
  }
  g->OnInit(rows->second);
}

// Room 3 gives first = 4, so groups 4 and 5 are replanted from pods 5 and 6.
void WildResourceMgr::UnlockWildRes(int32_t roomIndex) {
  int first;
  switch (roomIndex) {
    case 0: first = 0; break;
    case 1: first = 2; break;
    case 3: first = 4; break;
    case 5: first = 6; break;
    default: return;
  }
  InitGroup(first);
  InitGroup(first + 1);
}

}  // namespace Korvel
