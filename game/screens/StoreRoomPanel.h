#pragma once
// The room screen. Only its level-up button is here, the place where the
// building-value effect of a room advance starts; the pages come with the
// screens' own work.
#include "engine/core/Transform.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

class StoreRoomPanel : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel"; }
  engine::Ref<engine::Transform> UpRoom_Nbtn;
};

}  // namespace Korvel
