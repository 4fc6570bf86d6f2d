#include "game/platform/AdsEventMgr_Left.h"

#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void AdsEventMgr_Left::Init() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  eventSave = mgr.GetSpecialEventSave(-1);
  if (eventSave && eventSave->eventState == AdsEventState_Left::ES_Over) {
    const IntArray& cooldown = Const_DataGetter::Data().SpecialEventCooldown;
    const StoreDataSave* store = mgr.GetStoreDataSave();
    const size_t pick = store && store->freeAds ? 1 : 0;
    eventSave->startDownTime = pick < cooldown.size() ? static_cast<float>(cooldown[pick]) : 0.0f;
  }
  isPause = false;
  focus = true;
}

}  // namespace Korvel
