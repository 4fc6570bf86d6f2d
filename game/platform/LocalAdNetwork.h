#pragma once
// The ad network of a game with none attached: every show fails at once,
// before the request returns.
#include "game/platform/IAdNetwork.h"

namespace Korvel {

class LocalAdNetwork : public IAdNetwork {
 public:
  void ShowRewardedVideo(AdPlacement, ShowDone done) override {
    if (done) done(EADShowResult::Fail);
  }
};

}  // namespace Korvel
