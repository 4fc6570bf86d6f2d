#pragma once
// The offer screen of one right-side touch-ad event. Here: its opening data,
// kept as it opened; the offer and its ad come with the store screens' own
// work.
#include <cstdint>
#include <memory>

#include "game/core/ui/UIBase.h"
#include "game/save/records/SavedEnums.h"

namespace Korvel {

struct HomePageEventPanel_RightAdsData : UIDataBase {
  explicit HomePageEventPanel_RightAdsData(AdsEventType_Right type) : touchType(static_cast<int32_t>(type)) {}
  int32_t touchType = 0;  // an AdsEventType_Right value
};

class HomePageEventPanel_RightAds : public UIBase {
 public:
  std::string TypeName() const override { return "HomePageEventPanel_RightAds"; }
  std::shared_ptr<HomePageEventPanel_RightAdsData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<HomePageEventPanel_RightAdsData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
