#pragma once
// A small holder of an agent's action state.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Korvel {

enum class AiActionState : int32_t { None = 0, Idle = 1, Walk = 2 };

class AILogic : public engine::Component {
 public:
  AILogic() { DisableFrameCalls(); }
  std::string TypeName() const override { return "AILogic"; }

  AiActionState _aiActionState = AiActionState::None;

  void SetAiActionState(AiActionState state) { _aiActionState = state; }
  void InitAiDirObj(engine::Transform* /*modelTrans*/) {}
};

}  // namespace Korvel
