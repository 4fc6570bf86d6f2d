#pragma once
// The one gateway through which screens ask for a rewarded video. The
// requester's reward is granted only in its success callback; a watched ad
// also advances the watched-ad milestones of the VIP tab. A missing or failed
// ad shows the no-video tip. The manager holds only the last accepted
// request, so a late answer of the network applies to the latest one.
// Requesters test the ad-free pass themselves.
#include <functional>
#include <memory>
#include <string>

#include "game/core/singleton/Singleton.h"
#include "game/platform/AdPlacement.h"
#include "game/platform/IAdNetwork.h"

namespace Korvel {

class AdsManager : public Singleton<AdsManager> {
 public:
  using Callback = std::function<void()>;

  AdsManager();
  ~AdsManager() override;
  std::string TypeName() const override { return "AdsManager"; }
  void Awake() override;

  Callback onSuccess;
  Callback onFail;  // kept, never run
  float lastRequestTime = 0;  // scaled game time of the last accepted request
  AdPlacement placement = AdPlacement::ad_AddSpeedCustomerFlow;

  // Within 1 s of the last accepted request (scaled game time) the request is
  // dropped silently; else it is kept and the network asked for a video.
  void RequestAd(Callback onSuccess, Callback onFail, AdPlacement placement);
  // The network's answer to the request in hand.
  void OnShowResult(EADShowResult result);
  // The right-side touch-ad offers' played-ad counts (none for an ad-free owner).
  void CountPlayedAd0();
  void CountPlayedAd1();

  // The local stand-in unless something else was attached.
  IAdNetwork* network() const { return network_.get(); }
  void UseNetwork(std::unique_ptr<IAdNetwork> network);

 private:
  std::unique_ptr<IAdNetwork> network_;
};

}  // namespace Korvel
