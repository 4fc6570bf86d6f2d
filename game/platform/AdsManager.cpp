/*
 * Hands rewarded-video requests to an exchangeable network and turns its answer into the
 * requester's reward. RequestAd stores the callbacks and asks the network, which answers through
 * OnShowResult at once or on a later frame; success runs the stored reward first and then advances
 * the milestones.
 */
#include "game/platform/AdsManager.h"

#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/boot/GameConst.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/LocalAdNetwork.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TipsMgr.h"

namespace Korvel {

namespace {
constexpr float kRequestGap = 1.0f;

void CountPlayedAd(size_t entry) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.data || mgr.GetFreeAds()) return;
  auto& counts = mgr.data->playAdsNum;
  // An entry beyond the saved array is ignored; the array is not grown.
  if (entry < counts.size()) counts[entry] += 1;
}
}  // namespace

AdsManager::AdsManager() : network_(std::make_unique<LocalAdNetwork>()) { DisableFrameCalls(); }

AdsManager::~AdsManager() = default;

// It serves every scene.
void AdsManager::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void AdsManager::UseNetwork(std::unique_ptr<IAdNetwork> network) {
  // Null brings back the local network, so network_ is never null and RequestAd can use it
  // untested.
  network_ = network ? std::move(network) : std::make_unique<LocalAdNetwork>();
}

void AdsManager::RequestAd(Callback success, Callback fail, AdPlacement place) {
  const float now = engine::Time::time();
  // After a request accepted at 10.0, one at 10.6 is dropped and leaves the stored callbacks
  // alone.
  if (now - lastRequestTime < kRequestGap) return;
  placement = place;
  lastRequestTime = now;
  // Stored before the network is asked, since it may answer within that call.
  onSuccess = std::move(success);
  onFail = std::move(fail);
  // Through Ins, not this: the answer may come on a later frame.
  network_->ShowRewardedVideo(place, [](EADShowResult result) { AdsManager::Ins()->OnShowResult(result); });
}

void AdsManager::OnShowResult(EADShowResult result) {
  switch (result) {
    case EADShowResult::HasNoLoad:
    case EADShowResult::Fail:
      engine::Log::Error("广告未加载成功");
      TipsMgr::Ins()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(2, 9));
      return;
    case EADShowResult::Success: {
      engine::Log::Error("播放广告完成");
      if (!onSuccess) {
        engine::Log::Error("广告事件获取失败");
        return;
      }
      // A copy: the reward may ask for the next ad and replace the stored callback.
      const Callback reward = onSuccess;
      reward();
      PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
      if (!mgr.data) return;
      auto& watched = mgr.data->watchADCountArray;
      // Each milestone counter stops at its own requirement: with 5 required, 4 becomes 5 and then
      // stays.
      for (size_t k = 0; k < GameConst::watchAD_RequestADCount.size() && k < watched.size(); ++k)
        if (watched[k] < GameConst::watchAD_RequestADCount[k]) watched[k] += 1;
      return;
    }
  }
}

void AdsManager::CountPlayedAd0() { CountPlayedAd(0); }

void AdsManager::CountPlayedAd1() { CountPlayedAd(1); }

}  // namespace Korvel
