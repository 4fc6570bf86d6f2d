#include "game/battle/WarriorEvent.h"

#include "engine/core/GameObject.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

void WarriorEvent::Onint() {
  engine::Transform* parent = transform()->parent();
  ai = parent ? parent->GetComponent<AiMove_Base>() : nullptr;
}

}  // namespace Korvel
