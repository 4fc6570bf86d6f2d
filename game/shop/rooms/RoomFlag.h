#pragma once
// The flag pair at the current fight: how many warriors hold the far (left)
// and near (right) attack positions of the monster.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Korvel {

class RoomFlag : public engine::Component {
 public:
  RoomFlag() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RoomFlag"; }

  engine::Ref<engine::Text> leftText, rightText;
  engine::Ref<engine::GameObject> leftFlagTrans, rightlagTrans;
  engine::Ref<engine::GameObject> leftFlagObj, rightlagObj;

  void OnInit();
  void SetFlagText_left();
  void SetFlagText_Right();
};

}  // namespace Korvel
