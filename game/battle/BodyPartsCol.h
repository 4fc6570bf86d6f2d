#pragma once
// The four equipment slots of a body model. Here: the slots a customer
// wears, each piece taken from the pool by "{0}_{1}"; the default pieces and
// the binding of pieces to the body's skeleton come with the battle's own
// dressing work.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shop/bot/AiEnums.h"

namespace Korvel {

class AiMove_Base;

class BodyPartsCol : public engine::Component {
 public:
  BodyPartsCol() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BodyPartsCol"; }

  engine::Ref<engine::GameObject> clothesInit_obj;  // worn pieces go under its parent
  engine::Ref<AiMove_Base> aiBase;
  std::array<int32_t, 4> bodyItemIndex{-1, -1, -1, -1};  // gear index per slot; -1: none
  std::array<engine::Ref<engine::Transform>, 4> bodyItem_pool{};

  // Sets the body up for a wearer with all four slots empty.
  void Init(AiMove_Base* ai);
  // Puts gear index into the slot, returning the piece it replaces.
  void SetBodyItem(bodyItem slot, int32_t index);
  // The template name of a slot's piece on this wearer's body ("" for none).
  std::string PieceName(bodyItem slot, int32_t index) const;
};

}  // namespace Korvel
