#pragma once
// The marker over a boosted customer, on the world-space UI layer.
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

class AiMove_Base;

class SuperSoiderUI : public WorldUIFollower {
 public:
  std::string TypeName() const override { return "SuperSoiderUI"; }
  void ShowUI(AiMove_Base* ai);
};

}  // namespace Korvel
