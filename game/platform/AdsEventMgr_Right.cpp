/*
 * Runs the chapter's touch-ad offers as a small state machine over their records: Over while
 * cooling down, Start while shown, inProgress while a taken offer is carried out. Update runs
 * shown offers towards expiry and examines one type per interval; EventPrecond opens an offer
 * through StartEvent, BeginDisposeIng marks it taken, and StopEvent closes it from whatever state
 * it is in. Init must get past the guide check and set isBegin before Update does anything.
 * ChangeScene clears the record pointer and the flag, so that Init can attach to the next
 * chapter's records.
 */
#include "game/platform/AdsEventMgr_Right.h"

#include <cmath>
#include <exception>

#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Queue.h"

namespace Korvel {

namespace {
constexpr int kGuideDone = 6;
constexpr int32_t kTypes = 3;
constexpr int32_t kCustomerRowId = 2;
const engine::Vector3 kCustomerCamera{-56, 65, 240};

// The enum's number is the row's position, so the table order has to follow the enum.
AdsBubble_PropertyBase& Row(AdsEventType_Right type) {
  return AdsBubble_DataGetter::GetDataByIndex(static_cast<int>(type));
}
float FirstOr0(const FloatArray& values) { return values.empty() ? 0.0f : values[0]; }
HomeScreenPanel* Home() { return FunctionMerge::GetUI<HomeScreenPanel>(); }

// The share of the chapter's rooms whose live queue passes the test; with no
// rooms it is not a number, so no share reaches a threshold.
template <class Test>
float RoomShare(Test passes) {
  const NetList<Box<ShopRoomSave>>* rooms = PlayerDataMgr::Ins()->GetAllShopRoomData(-1);
  const int total = rooms && !rooms->IsNull() ? rooms->Count() : 0;
  int count = 0;
  if (total > 0)
    for (const Box<ShopRoomSave>& room : *rooms) {
      if (!room) continue;
      // Saved ids are one above the index RoomAt takes: id 1 asks for index 0.
      Area_Store* live = Area_Store_Mgr::Ins()->RoomAt(room->id - 1);
      Area_Store_Queue* queue = live ? live->queueLine.get() : nullptr;
      if (queue && passes(queue->GetQueueCount())) ++count;
    }
  // A room without a record or live queue never passes but stays in the total: 3 passes among 5
  // records give 0.6, whatever the other two lack.
  return static_cast<float>(count) / static_cast<float>(total);
}
}  // namespace

// A missing dictionary, a missing key and an empty box all come back as null, so callers need one
// test. The routines call this again after each wait instead of keeping the pointer.
AdsSave_Right* AdsEventMgr_Right::Record(AdsEventType_Right type) {
  if (!AdSaveDic) return nullptr;
  Box<AdsSave_Right>* box = AdSaveDic->Find(type);
  return box && *box ? box->get() : nullptr;
}

void AdsEventMgr_Right::Init() {
  // A second Init while running would start the routines of taken offers twice. With the
  // dictionary still null it is let through, which the retry in Update relies on.
  if (AdSaveDic && isBegin) {
    engine::Log::Error("触发事件正在运行,又开启运行");
    return;
  }
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (mgr.GetCurGuideRate() < kGuideDone) return;
  for (const AdsBubble_PropertyBase& row : AdsBubble_DataGetter::GetArray())
    if (row.ID == kCustomerRowId) waitGoToShoping = static_cast<float>(row.intervals);
  AdSaveDic = mgr.GetAllTouchAdSaveList(-1);
  if (AdSaveDic) {
    AdSaveDic->ForEach([&](const AdsEventType_Right& type, Box<AdsSave_Right>& box) {
      if (!box) return;
      AdsSave_Right& record = *box;
      // A pause kept in the record from an earlier run would stop WaitDispose from running the
      // offer down.
      record.isPause = false;
      if (record.touchAdState == AdState_Right::Start) {
        // Shown longer ago than it lasts (by the clock): it went while the game was off.
        const int shown = TimeHelp::TimeDuration(TimeHelp::Now(), record.StartTime.ToTimePoint());
        if (static_cast<float>(shown) >= Row(type).Duration) record.touchAdState = AdState_Right::Over;
      } else if (record.touchAdState == AdState_Right::inProgress) {
        // Offers taken but not finished go on with what the record still holds: the customers left
        // to send or the speed-up time left.
        switch (type) {
          case AdsEventType_Right::T_Reward: StopEvent(type); break;  // the cash was paid
          case AdsEventType_Right::T_AddCustomer: StartCoroutine(AddCustomers()); break;
          case AdsEventType_Right::T_Celebration: StartCoroutine(UpSpeed()); break;
          default: break;
        }
      }
    });
  }
  // Set even when no records were found, since Update fetches them again only while this flag is
  // on.
  isBegin = true;
  curTime = 0;
}

void AdsEventMgr_Right::Update() {
  if (!isBegin) return;
  const float dt = engine::Time::deltaTime();
  if (!AdSaveDic) {
    AdSaveDic = PlayerDataMgr::Ins()->GetAllTouchAdSaveList(-1);
    if (!AdSaveDic) {
      engine::Log::Error("触发事件Update中获取失败,停止运行,3秒后重新开始");
      waitInit -= dt;
      if (waitInit <= 0) {
        waitInit = 3.0f;
        Init();
      }
    }
    return;
  }
  try {
    // curEvent1 only gates the loop: once its key exists, shown offers of all three types run
    // down, not just that one.
    if (AdSaveDic->ContainsKey(static_cast<AdsEventType_Right>(curEvent1)))
      for (int32_t t = 0; t < kTypes; ++t) {
        const auto type = static_cast<AdsEventType_Right>(t);
        if (AdsSave_Right* r = Record(type); r && r->touchAdState == AdState_Right::Start) WaitDispose(type);
      }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("触发事件Update运行错误1:") + e.what());
    return;
  }
  try {
    if (AdsSave_Right* next = Record(static_cast<AdsEventType_Right>(curEvent2))) {
      curTime += dt;
      // Time is added in every state, but EventPrecond reads it only for a record that is Over,
      // and StopEvent has set it to 0 by then when it closed the offer.
      AdSaveDic->ForEach([&](const AdsEventType_Right&, Box<AdsSave_Right>& box) {
        if (box) box->OverTime += dt;
      });
      if (curTime > waitExamineTime) {
        curTime = 0;
        EventPrecond(*next);
        // The types take turns 0, 1, 2, 0, so with the 3 second interval each one is examined
        // about every 9 seconds.
        curEvent2 = curEvent2 + 1 >= kTypes ? 0 : curEvent2 + 1;
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("触发事件Update运行错误2:") + e.what());
    AdSaveDic = PlayerDataMgr::Ins()->GetAllTouchAdSaveList(-1);
  }
}

void AdsEventMgr_Right::WaitDispose(AdsEventType_Right type) {
  AdsSave_Right* r = Record(type);
  if (!r || r->isPause) return;
  r->OverDownTime -= engine::Time::deltaTime();
  if (r->OverDownTime <= 0) StopEvent(type);
}

void AdsEventMgr_Right::EventPrecond(AdsSave_Right& record) {
  if (record.touchAdState != AdState_Right::Over) return;
  const AdsBubble_PropertyBase& row = Row(record.touchAdType);
  float cooldown = PlayerDataMgr::Ins()->GetFreeAds() ? row.AdsCooldown2 : row.AdsCooldown1;
  // The first cooldown overrides both others, ad-free or not, until an offer of this type has
  // started once.
  if (record.frist) cooldown = row.FirstAdsCooldown;
  if (!(record.OverTime > cooldown)) return;
  // AdsProb1 is a percentage: 50 becomes 0.5, so with 4 rooms at least 2 must pass the queue test.
  const float needed = row.AdsProb1 * 0.01f;
  bool start = false;
  switch (record.touchAdType) {
    case AdsEventType_Right::T_Reward: start = true; break;
    case AdsEventType_Right::T_AddCustomer: start = RoomShare([](int32_t q) { return q <= 0; }) >= needed; break;
    case AdsEventType_Right::T_Celebration: {
      // Here AdsProb2 is a queue length, not a percentage: a room passes with at least that many
      // waiting.
      const float busy = row.AdsProb2;
      start = RoomShare([busy](int32_t q) { return static_cast<float>(q) >= busy; }) >= needed;
      break;
    }
    default: break;
  }
  if (!start) return;
  StartEvent(record.touchAdType);
  // Cleared only after a start, so a type turned down by the shop's state keeps its first
  // cooldown.
  record.frist = false;
}

void AdsEventMgr_Right::StartEvent(AdsEventType_Right type) {
  AdsSave_Right* r = Record(type);
  if (!r) return;
  r->touchAdState = AdState_Right::Start;
  r->StartTime = GameNow();
  r->OverDownTime = Row(type).Duration;
  r->Init();
  if (HomeScreenPanel* home = Home()) home->StartAdEvent(type);
  if (type != AdsEventType_Right::T_Reward) return;
  // The cash object is spawned once and then kept; later offers only switch it on again, and
  // StopEvent switches it off.
  if (!zhengshuiguan) zhengshuiguan = FunctionMerge::Spawn("zhengshuiguan", engine::Vector3{kCashX, kCashY, kCashZ});
  if (engine::GameObject* cash = zhengshuiguan.get()) {
    cash->SetActive(true);
    FunctionMerge::Spawn("DragEffect", cash->transform()->position());
  }
}

void AdsEventMgr_Right::StopEvent(AdsEventType_Right type) {
  AdsSave_Right* r = Record(type);
  if (!r) return;
  r->touchAdState = AdState_Right::Over;
  r->OverTime = 0;
  if (HomeScreenPanel* home = Home()) home->StopAdEvent(type);
  if (type != AdsEventType_Right::T_Reward) return;
  if (engine::GameObject* cash = zhengshuiguan.get()) {
    cash->SetActive(false);
    FunctionMerge::Spawn("DragEffect", cash->transform()->position());
  }
}

// Types that are already Over are closed as well, so their cooldowns also start again from 0.
void AdsEventMgr_Right::EventOver() {
  for (int32_t t = 0; t < kTypes; ++t) StopEvent(static_cast<AdsEventType_Right>(t));
}

// Only the pointer is dropped, the records stay as they are. A routine that looks while it is null
// leaves its loop, and its StopEvent then changes nothing.
void AdsEventMgr_Right::ChangeScene() {
  AdSaveDic = nullptr;
  isBegin = false;
}

void AdsEventMgr_Right::PauseEvent(AdsEventType_Right type, bool isPause) {
  if (AdsSave_Right* r = Record(type)) r->isPause = isPause;
}

void AdsEventMgr_Right::BeginDisposeIng(AdsEventType_Right type) {
  AdsSave_Right* r = Record(type);
  if (!r) return;
  // Set before anything else, because WaitDispose handles only records in Start: from here on the
  // offer can no longer expire.
  r->touchAdState = AdState_Right::inProgress;
  if (HomeScreenPanel* home = Home()) home->StopAdEvent(type);
  touchAd_prop = &Row(type);
  switch (type) {
    case AdsEventType_Right::T_Reward: StopEvent(type); break;
    case AdsEventType_Right::T_AddCustomer: {
      // The customers start when the camera move calls back, and the manager may be gone by then,
      // so the callback holds a Ref and tests it.
      engine::Ref<AdsEventMgr_Right> self(this);
      CameraExcursion::Ins()->MoveCamera_local(
          kCustomerCamera,
          [self] {
            if (AdsEventMgr_Right* mgr = self.get()) mgr->StartCoroutine(mgr->AddCustomers());
          },
          -1);
      break;
    }
    case AdsEventType_Right::T_Celebration:
      r->upSpeedDownTime = FirstOr0(touchAd_prop->RweardValue);
      StartCoroutine(UpSpeed());
      break;
    default: break;
  }
}

engine::Routine AdsEventMgr_Right::AddCustomers() {
  int32_t i = 0;
  while (true) {
    AdsSave_Right* r = Record(AdsEventType_Right::T_AddCustomer);
    if (!r || r->surplusConsumersCount <= 0) break;
    // Lowered before the customer is sent and the wait begins, so a run resumed by Init sends only
    // the rest. A count of 3 sends customers 0, 1 and 2, waits once more and closes the offer; a
    // resumed run numbers from 0 again.
    r->surplusConsumersCount -= 1;
    AIEngine::Ins()->AdditionalCustomers(i);
    ++i;
    co_await engine::WaitForSeconds{waitGoToShoping};
  }
  StopEvent(AdsEventType_Right::T_AddCustomer);
}

engine::Routine AdsEventMgr_Right::UpSpeed() {
  UpSpeedShopRoom();
  // Set again here because a speed-up resumed by Init has not gone through BeginDisposeIng.
  touchAd_prop = &Row(AdsEventType_Right::T_Celebration);
  ShowSpeedBadge(true);
  while (true) {
    AdsSave_Right* r = Record(AdsEventType_Right::T_Celebration);
    if (!r || r->upSpeedDownTime <= 0) break;
    if (FirstOr0(touchAd_prop->RweardValue) != 0)
      if (HomeScreenPanel* home = Home()) home->SetUpRevenueFilled(r->upSpeedDownTime);
    co_await engine::WaitForSeconds{upspeedTime};
    r = Record(AdsEventType_Right::T_Celebration);
    // The scene may have changed during the wait, so dictionary and record are looked up afresh
    // before the time is lowered.
    if (!AdSaveDic || !r) break;
    r->upSpeedDownTime -= 1.0f;
  }
  // Both ways out of the loop lead here, so the rooms' speed-up and the badge are taken back even
  // when the record is gone.
  StopEvent(AdsEventType_Right::T_Celebration);
  UpSpeedShopRoomOver();
  ShowSpeedBadge(false);
}

void AdsEventMgr_Right::ShowSpeedBadge(bool shown) {
  if (HomeScreenPanel* home = Home()) home->OpenSchoolCelebrationUI(shown);
}

void AdsEventMgr_Right::UpSpeedShopRoom() { Area_Store_Mgr::Ins()->UpSpeedShopRoom(); }
void AdsEventMgr_Right::UpSpeedShopRoomOver() { Area_Store_Mgr::Ins()->UpSpeedShopRoomOver(); }

}  // namespace Korvel
