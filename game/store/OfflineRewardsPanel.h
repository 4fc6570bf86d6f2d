#pragma once
// The offline-earnings screen. Here: how often it was opened and asked to
// show again; the earnings themselves come with the store screens' own work.
#include "game/core/ui/UIBase.h"

namespace Korvel {

class OfflineRewardsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "OfflineRewardsPanel"; }

  int openings = 0;
  int againShows = 0;

  void OnShow(const std::shared_ptr<UIDataBase>&) override { ++openings; }
  // Recomputes the time away and the earnings while open.
  void AgainShow() { ++againShows; }
};

}  // namespace Korvel
