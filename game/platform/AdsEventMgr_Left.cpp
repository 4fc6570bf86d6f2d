#include "game/platform/AdsEventMgr_Left.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/HomePageEventPanel_LeftAds.h"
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

void AdsEventMgr_Left::OpenUIPanel() {
  if (!eventSave) return;
  switch (eventSave->eventState) {
    case AdsEventState_Left::ES_Start:
    case AdsEventState_Left::ES_SettlementIng:
      if (eventSave->eventType != AdsEventType_Left::ST_Event1 && eventSave->eventType != AdsEventType_Left::ST_Event2) {
        engine::Log::Error(CompositeFormat("事件开始有误:{0}", {static_cast<int32_t>(eventSave->eventType)}));
        return;
      }
      FunctionMerge::ShowUI<HomePageEventPanel_LeftAds>();
      break;
    case AdsEventState_Left::ES_SettlementOver:
      FunctionMerge::ShowUI<HomePageEventPanel_LeftAds>();
      break;
    default:
      break;
  }
}

}  // namespace Korvel
