#include "game/platform/AdsEventMgr_Right.h"

#include "engine/util/Log.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AdsBubble.h"

namespace Korvel {

namespace {
constexpr int kGuideDone = 6;
}

void AdsEventMgr_Right::Init() {
  if (AdSaveDic && isBegin) {
    engine::Log::Error("触发事件正在运行,又开启运行");
    return;
  }
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (mgr.GetCurGuideRate() < kGuideDone) return;
  AdSaveDic = mgr.GetAllTouchAdSaveList(-1);
  if (AdSaveDic) {
    const auto& rows = AdsBubble_DataGetter::GetArray();
    AdSaveDic->ForEach([&](const AdsEventType_Right& type, Box<AdsSave_Right>& box) {
      if (!box) return;
      AdsSave_Right& record = *box;
      record.isPause = false;
      if (record.touchAdState == AdState_Right::Start) {
        const size_t row = static_cast<size_t>(type);
        const float duration = row < rows.size() ? rows[row].Duration : 0.0f;
        const int shown = TimeHelp::TimeDuration(TimeHelp::Now(), record.StartTime.ToTimePoint());
        if (static_cast<float>(shown) >= duration) record.touchAdState = AdState_Right::Over;
      } else if (record.touchAdState == AdState_Right::inProgress && type == AdsEventType_Right::T_Reward) {
        StopEvent(type);
      }
    });
  }
  isBegin = true;
  curTime = 0;
}

void AdsEventMgr_Right::StopEvent(AdsEventType_Right type) {
  if (!AdSaveDic) return;
  Box<AdsSave_Right>* box = AdSaveDic->Find(type);
  if (!box || !*box) return;
  (*box)->touchAdState = AdState_Right::Over;
  (*box)->OverTime = 0;
}

}  // namespace Korvel
