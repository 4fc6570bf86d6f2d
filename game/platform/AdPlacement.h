#pragma once
// What a rewarded ad pays for, and how one ad show ended.
#include <cstdint>

namespace Korvel {

enum class AdPlacement : int32_t {
  ad_AddSpeedCustomerFlow = 0,  // customer-flow boost
  ad_offline = 1,               // offline earnings claim
  ad_touchAds1 = 2,             // right-side touch ad: cash
  ad_touchAds2 = 3,             // right-side touch ad: extra customers
  ad_touchAds3 = 4,             // right-side touch ad: celebration speed-up
  ad_RoomBossVictory = 5,       // won battle's result panel
  ad_openBox_Blue = 6,          // bronze chest
  ad_openBox_Purple = 7,        // silver chest
  ad_spectEvent1 = 8,           // left-side event 1
  ad_spectEvent2 = 9,           // left-side event 2
  ad_spectEvent3 = 10,          // divination: all three gifts
  ad_lottery = 11,              // lucky spin after the first of the day
  ad_Augur = 12,                // no requester
  ad_doubleProfit = 13,         // double income extension
  ad_VipDailyReward = 14,       // second VIP daily gift
  ad_MakeFull = 15,             // pay the difference
  ad_SceneMonster = 16,         // quick hunt of a scene monster
  ad_BossBox = 17,              // boss box bonus claim
};

inline constexpr int32_t kAdPlacementCount = 18;

enum class EADShowResult : int32_t {
  HasNoLoad = 0,  // no ad was loaded
  Success = 1,    // watched to the end: the reward is earned
  Fail = 2,
};

}  // namespace Korvel
