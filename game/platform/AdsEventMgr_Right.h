#pragma once
// The right home-page touch-ad offers of the current chapter: the cash
// reward, the extra customers and the celebration speed-up. One type is
// examined every 3 seconds against its cooldown and the shop's state; a shown
// offer stays for its time unless its screen is open; a taken one is carried
// out here (customers sent one by one, the speed-up second by second) while
// the offer screen pays the cash.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/core/singleton/Singleton.h"
#include "game/save/records/AdsSave_Right.h"
#include "game/save/records/SaveFieldTypes.h"
#include "game/tables/sheets/AdsBubble.h"

namespace Korvel {

class AdsEventMgr_Right : public Singleton<AdsEventMgr_Right> {
 public:
  using Records = NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>;

  std::string TypeName() const override { return "AdsEventMgr_Right"; }
  void Update() override;
  // Routines of taken offers end with the component.
  void OnDisable() override { StopAllCoroutines(); }

  Records* AdSaveDic = nullptr;
  AdsBubble_PropertyBase* touchAd_prop = nullptr;  // the row last looked at
  float upspeedTime = 1.0f;                        // one speed-up tick, game seconds
  float waitGoToShoping = 0;                       // seconds between extra customers, set by Init
  bool isBegin = false;
  int32_t curEvent1 = 0;  // the cash type: its offers count down every frame
  int32_t curEvent2 = 0;  // the type examined next
  float curTime = 0;
  float waitExamineTime = 3.0f;
  float waitInit = 3.0f;  // retry delay while the records cannot be had
  engine::Ref<engine::GameObject> zhengshuiguan;

  // Every chapter scene load, and the end of the first-run task guide. Runs
  // nothing below guide rate 6.
  void Init();
  // The offer screen has paid or accepted an offer of the type.
  void BeginDisposeIng(AdsEventType_Right type);
  void PauseEvent(AdsEventType_Right type, bool isPause);
  void StartEvent(AdsEventType_Right type);
  // Closes the offer of a type: cooldown from 0.
  void StopEvent(AdsEventType_Right type);
  void StopDispose(AdsEventType_Right type) { StopEvent(type); }
  void EventOver();
  void ChangeScene();
  // Whether the offer's cooldown has passed and the shop asks for it; starts it then.
  void EventPrecond(AdsSave_Right& record);
  // A shown offer's time runs down unless its screen is open; it expires at 0.
  void WaitDispose(AdsEventType_Right type);
  void UpSpeedShopRoom();
  void UpSpeedShopRoomOver();

  static constexpr float kCashX = 17.13f, kCashY = 0.36f, kCashZ = 46.97f;

 private:
  AdsSave_Right* Record(AdsEventType_Right type);
  engine::Routine AddCustomers();
  engine::Routine UpSpeed();
  void ShowSpeedBadge(bool shown);
};

}  // namespace Korvel
