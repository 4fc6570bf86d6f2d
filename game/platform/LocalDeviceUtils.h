#pragma once
// The device utilities of a machine without the publisher's library: the
// country and language come from the process locale ("zh_CN.UTF-8" gives
// "CN-zh"), review requests are counted; a locale without both parts throws.
#include "game/platform/IDeviceUtils.h"

namespace Korvel {

class LocalDeviceUtils : public IDeviceUtils {
 public:
  void Start() override {}
  void InAppReview() override { ++reviewRequests; }
  std::string GetCountryAndLanguage() override;

  int reviewRequests = 0;
};

}  // namespace Korvel
