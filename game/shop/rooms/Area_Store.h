#pragma once
// One shop room of the town. Here: its manager figure; the sale cycle,
// workers, seats and stock come with the rooms' own work.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/tables/sheets/StageUp.h"

namespace Korvel {

class Area_Store : public engine::Component {
 public:
  Area_Store() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Area_Store"; }

  int32_t index = 0;  // position in the room set
  // The room's current stage row (rows are loaded once and never freed).
  const StageUp_PropertyBase* roomStage_proper = nullptr;
  // Heroes whose figure this room put on the map, in order.
  std::vector<int32_t> managerFigures;

  // Puts the figure of manager hero _id on the map.
  void CreateRole(int32_t _id) { managerFigures.push_back(_id); }
};

}  // namespace Korvel
