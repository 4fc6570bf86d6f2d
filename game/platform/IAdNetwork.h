#pragma once
// What the game needs of an ad network: given a placement, show one rewarded
// video and report exactly one result, on the main thread, once the video
// has closed (Success only when the reward is earned). Loading, caching and
// the network's own ad units are its business.
#include <functional>

#include "game/platform/AdPlacement.h"

namespace Korvel {

class IAdNetwork {
 public:
  using ShowDone = std::function<void(EADShowResult)>;
  virtual ~IAdNetwork() = default;
  virtual void ShowRewardedVideo(AdPlacement placement, ShowDone done) = 0;
};

}  // namespace Korvel
