#pragma once
// The packed chapter-1 town with its warehouses and tree groups: warehouse
// crews set in the save before the town is built, fast timberjacks.
#include <vector>

#include "game/save/records/WarehouseSave.h"
#include "game/shop/bot/AIWaiter_Timberjack.h"
#include "game/shop/storage/Warehouse.h"
#include "game/shop/wild/WildResourceMgr.h"
#include "tests/shop/rooms/RoomTest.h"

namespace korvel::test {

class WoodTown : public RoomTest {
 protected:
  WoodTown() { PatchSheet("HandymanAtt", R"({"MoveSpeed": 30})"); }

  Korvel::WarehouseSave& Crew(int w) { return *Korvel::PlayerDataMgr::Ins()->GetWarehousSave(w, -1); }
  // The tree groups as the scene loads them, then the town.
  void BuildWoodTown();
  Korvel::Warehouse* House(int w) { return Korvel::WarehouseMgr::Ins()->At(w); }
  Korvel::AIWaiter_Timberjack* Jack(int w, int k = 0);
  // The grown trees of a side (left: even warehouses).
  std::vector<Korvel::WildResTab*> Trees(bool left);
};

}  // namespace korvel::test
