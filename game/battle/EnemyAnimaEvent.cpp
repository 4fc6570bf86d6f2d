/*
 * Passes a monster model's clip events on to the Ai_Enemy on the parent transform. Onint finds
 * that monster once, OnAnimationEvent turns an event name into one of the small handlers, and
 * these go through Forward, which does nothing while no monster is bound.
 */
#include "game/battle/EnemyAnimaEvent.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/HeroicAnimtionEvent.h"

namespace Korvel {

void EnemyAnimaEvent::Onint() {
  engine::Transform* parent = transform()->parent();
  ai_monster = parent ? parent->GetComponent<Ai_Enemy>() : nullptr;
  // HeroicAnimtionEvent::Onint makes the mirrored check, so when neither finds its unit, the first
  // to run removes itself and the other stays. The component may be gone after this call, so
  // nothing may follow it here.
  if (!ai_monster && GetComponent<HeroicAnimtionEvent>()) engine::DestroyImmediate(this);
}

void EnemyAnimaEvent::Forward(void (Ai_Enemy::*op)()) {
  if (Ai_Enemy* m = ai_monster.get()) (m->*op)();
}

void EnemyAnimaEvent::Atk1_hit() { Forward(&Ai_Enemy::Atk1_hit); }
void EnemyAnimaEvent::Atk1_Over() { Forward(&Ai_Enemy::Atk1_Over); }
void EnemyAnimaEvent::Atk2_Eff() { Forward(&Ai_Enemy::Atk2_Eff); }
void EnemyAnimaEvent::Atk2_hit() { Forward(&Ai_Enemy::Atk2_hit); }
void EnemyAnimaEvent::Atk2_Over() { Forward(&Ai_Enemy::Atk2_Over); }
void EnemyAnimaEvent::Atk3_hit() { Forward(&Ai_Enemy::Atk3_hit); }
void EnemyAnimaEvent::Atk3_Over() { Forward(&Ai_Enemy::Atk3_Over); }
void EnemyAnimaEvent::Die() { Forward(&Ai_Enemy::DieOver); }
void EnemyAnimaEvent::Appea() { Forward(&Ai_Enemy::AppeaOver); }

void EnemyAnimaEvent::OnAnimationEvent(const engine::AnimationEvent& e) {
  using Handler = void (EnemyAnimaEvent::*)();
  static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
      {"Atk1_hit", &EnemyAnimaEvent::Atk1_hit},   {"Atk1_Over", &EnemyAnimaEvent::Atk1_Over},
      {"Atk2_Eff", &EnemyAnimaEvent::Atk2_Eff},   {"Atk2_hit", &EnemyAnimaEvent::Atk2_hit},
      {"Atk2_Over", &EnemyAnimaEvent::Atk2_Over}, {"Atk3_Eff", &EnemyAnimaEvent::Atk3_Eff},
      {"Atk3_hit", &EnemyAnimaEvent::Atk3_hit},   {"Atk3_Over", &EnemyAnimaEvent::Atk3_Over},
      {"Die", &EnemyAnimaEvent::Die},             {"Appea", &EnemyAnimaEvent::Appea},
  };
  // Names must match exactly, and an unlisted name is ignored.
  for (const auto& [name, handler] : kHandlers)
    if (e.functionName == name) return (this->*handler)();
}

}  // namespace Korvel
