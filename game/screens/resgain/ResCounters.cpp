/*
 * The id picks both the amount read from the player data and the top-bar refresh it goes to, so
 * the two must stay paired.
 */
#include "game/screens/resgain/ResCounters.h"

#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel::ResCounters {

void RollTo(int32_t id) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  GlobalFunction& global = *GlobalFunction::Ins();
  switch (id) {
    case 1: global.GoldTextRefresh(mgr.GetGold(-1)); break;
    case 2: global.JewelTextRefresh(mgr.GetJewel()); break;
    case 3: global.StarTextRefresh(mgr.GetBuildingVlue(-1)); break;
    default: break;
  }
}

}  // namespace Korvel::ResCounters
