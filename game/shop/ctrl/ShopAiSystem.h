#pragma once
// Creates the clerks and forgers of every owned room from the save when the
// chapter scene starts.
#include <map>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class ShopAiSystem : public Singleton<ShopAiSystem> {
 public:
  ShopAiSystem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ShopAiSystem"; }

  std::map<int, std::vector<engine::Transform*>> waiterDic;  // made empty at OnInit, not used further

  void OnInit();
};

}  // namespace Korvel
