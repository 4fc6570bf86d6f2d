#pragma once
// The left-side special event's screen. Here: it opens and keeps its (empty) record; the event's targets and rewards come with the store's own work.
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct HomePageEventPanel_LeftAdsData : UIDataBase {};

class HomePageEventPanel_LeftAds : public RecordScreen<HomePageEventPanel_LeftAdsData> {
 public:
  std::string TypeName() const override { return "HomePageEventPanel_LeftAds"; }
};

}  // namespace Korvel
