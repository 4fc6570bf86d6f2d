/*
 * Runs the timed event on the left side of the home screen as a cycle of saved states. A cooldown
 * opens the event, BeginDispose turns it into a settlement countdown, and the finished settlement
 * waits for its reward until EventOver starts the cooldown again; an event left to expire goes
 * straight to EventOver. Update advances the countdown of the current state, and the home screen
 * is told of each change. Both visible countdowns share curTime as their display mark, so whoever
 * starts one must set it.
 */
#include "game/platform/AdsEventMgr_Left.h"

#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/store/HomePageEventPanel_LeftAds.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/adEvent1.h"
#include "game/tables/sheets/adEvent2.h"

namespace Korvel {

namespace {
// The full cooldown: the shorter one for owners of the ad-free pass.
float FullCooldown() {
  const IntArray& cooldown = Const_DataGetter::Data().SpecialEventCooldown;
  // Entry 0 is the normal cooldown and entry 1 the one for pass owners. A table too short for the
  // pick gives 0, which lets the event open on the first cooldown tick with time passing.
  const size_t pick = PlayerDataMgr::Ins()->GetFreeAds() ? 1 : 0;
  return pick < cooldown.size() ? static_cast<float>(cooldown[pick]) : 0.0f;
}
}  // namespace

HomeScreenPanel* AdsEventMgr_Left::Home() {
  // The held reference is reused while it is alive and fetched again otherwise. The fetch can also
  // come back empty, so callers check the result.
  if (HomeScreenPanel* held = homePagePanel.get()) return held;
  homePagePanel = FunctionMerge::GetUI<HomeScreenPanel>();
  return homePagePanel.get();
}

void AdsEventMgr_Left::Init() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  homePagePanel = FunctionMerge::GetShowingUI<HomeScreenPanel>();
  eventSave = mgr.GetSpecialEventSave(-1);
  if (eventSave) {
    HomeScreenPanel* home = homePagePanel.get();
    // Brings the home screen back in line with the saved state. A finished settlement needs both
    // calls: the event is shown first, then put into its waiting-for-reward form.
    switch (eventSave->eventState) {
      case AdsEventState_Left::ES_Start:
      case AdsEventState_Left::ES_SettlementIng:
        if (home) home->BeginSpecialEvent();
        break;
      case AdsEventState_Left::ES_SettlementOver:
        if (home) {
          home->BeginSpecialEvent();
          home->WaitReceiveAward(false);
        }
        break;
      case AdsEventState_Left::ES_Over:
        // A saved cooldown does not resume where it stopped: each Init starts it again at full
        // length.
        eventSave->startDownTime = FullCooldown();
        break;
    }
  }
  isPause = false;
  focus = true;
}

void AdsEventMgr_Left::Update() {
  if (!eventSave) {
    // The record may not exist yet at Init, so it is asked for every frame until it does; ticking
    // starts on the frame after.
    eventSave = PlayerDataMgr::Ins()->GetSpecialEventSave(-1);
    return;
  }
  // Lost focus stops all countdowns, the settlement included, while isPause holds back only the
  // cooldown and the open event.
  if (!focus) return;
  const float dt = engine::Time::deltaTime();
  switch (eventSave->eventState) {
    case AdsEventState_Left::ES_Over:
      if (!isPause) CooldownTick(dt);
      break;
    case AdsEventState_Left::ES_SettlementIng:
      SettlementTick(dt);  // a settlement never stands still
      break;
    case AdsEventState_Left::ES_Start:
      if (!isPause) OpenEventTick(dt);
      break;
    case AdsEventState_Left::ES_SettlementOver:
      break;
  }
}

void AdsEventMgr_Left::CooldownTick(float dt) {
  eventSave->startDownTime -= dt;
  if (eventSave->startDownTime > 0) return;
  eventSave->eventState = AdsEventState_Left::ES_Start;
  if (HomeScreenPanel* home = Home()) home->BeginSpecialEvent();
  eventSave->waitDisposeTime = static_cast<float>(Const_DataGetter::Data().SpecialEventDuration);
  curTime = eventSave->waitDisposeTime - 1;
}

void AdsEventMgr_Left::OpenEventTick(float dt) {
  eventSave->waitDisposeTime -= dt;
  if (eventSave->waitDisposeTime < curTime + 1) {
    curTime = eventSave->waitDisposeTime - 1;
    if (HomeScreenPanel* home = Home()) home->EventMaintainTime(FunctionMerge::TimeToString(eventSave->waitDisposeTime));
  }
  if (eventSave->waitDisposeTime <= 0) {
    // Without a home screen EventOver leaves the state at ES_Start. The time is then set to 0, so
    // the next tick arrives here again and retries until the screen exists.
    EventOver();
    eventSave->waitDisposeTime = 0;
  }
}

void AdsEventMgr_Left::SettlementTick(float dt) {
  eventSave->DisposeDownTime -= dt;
  if (eventSave->DisposeDownTime < curTime + 1) {
    curTime = eventSave->DisposeDownTime - 1;
    if (HomeScreenPanel* home = Home(); home && home->isActiveAndEnabled())
      home->EventMaintainTime(FunctionMerge::TimeToString(eventSave->DisposeDownTime));
  }
  if (eventSave->DisposeDownTime > 0) return;
  // The reward is drawn by a fresh opening of the screen: an open one closes
  // first and the settlement ends on the next frame.
  if (FunctionMerge::CheckUIIsShow<HomePageEventPanel_LeftAds>()) {
    FunctionMerge::HideUI<HomePageEventPanel_LeftAds>();
    // The state is still ES_SettlementIng and the countdown already at or below 0, so the next
    // tick comes straight back to this check and passes it.
    return;
  }
  eventSave->eventState = AdsEventState_Left::ES_SettlementOver;
  if (HomeScreenPanel* home = Home()) home->WaitReceiveAward(false);
}

void AdsEventMgr_Left::BeginDispose() {
  if (!eventSave) return;
  eventSave->eventState = AdsEventState_Left::ES_SettlementIng;
  // Any type other than event 2 takes its settlement time from event 1's table; both tables are
  // read at their first row.
  const bool second = eventSave->eventType == AdsEventType_Left::ST_Event2;
  const int32_t seconds = second ? adEvent2_DataGetter::GetDataByIndex(0).RebuildTime
                                 : adEvent1_DataGetter::GetDataByIndex(0).RebuildTime;
  eventSave->DisposeDownTime = static_cast<float>(seconds);
  // Resets the display mark for the new countdown. If the event stopped with 20 s left, curTime
  // would be about 19, and a 300 s settlement would show no change until it fell below 20.
  curTime = eventSave->DisposeDownTime - 1;
}

void AdsEventMgr_Left::EventOver() {
  // Cleared before the early return, because a paused event or cooldown would not tick and the
  // retry from OpenEventTick could not happen.
  isPause = false;
  HomeScreenPanel* home = Home();
  if (!home) {
    FunctionMerge::ShowUI<HomeScreenPanel>();
    return;
  }
  if (!eventSave) return;
  home->EndSpecialEvent();
  PlayerDataMgr::Ins()->ChangeSpecialEvent(-1);
  eventSave->eventState = AdsEventState_Left::ES_Over;
  eventSave->startDownTime = FullCooldown();
}

void AdsEventMgr_Left::OpenUIPanel() {
  if (!eventSave) return;
  switch (eventSave->eventState) {
    case AdsEventState_Left::ES_Start:
    case AdsEventState_Left::ES_SettlementIng:
      // The type is checked only while an event is open or settling; a finished settlement opens
      // the screen without it, and during the cooldown nothing opens.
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
