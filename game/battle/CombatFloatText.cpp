#include "game/battle/CombatFloatText.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"

namespace Korvel {

void CombatFloatText::Still(const std::string& text) {
  if (engine::Text* t = warrior_text.get()) {
    t->gameObject()->SetActive(true);
    t->text = text;
  }
  if (engine::Text* t = monster_text.get()) t->gameObject()->SetActive(false);
  begin = true;
  curTime = 0;
}

void CombatFloatText::SetText_warr(int32_t damage) { Still(GlobalFunction::NumberExtension(damage)); }
void CombatFloatText::PlayMissText() { Still("MISS"); }
void CombatFloatText::PlayDefenseText(int32_t blocked) { Still("-" + GlobalFunction::NumberExtension(blocked)); }

void CombatFloatText::SetText_monster(int32_t damage, bool /*crit*/) {
  if (engine::Text* t = monster_text.get()) {
    t->gameObject()->SetActive(true);
    t->text = GlobalFunction::NumberExtension(damage);
  }
  if (engine::Text* t = warrior_text.get()) t->gameObject()->SetActive(false);
  // The jump lasts 0.8 s, then the number goes back to the pool.
  begin = false;
  FunctionMerge::Despawn(transform(), 0.8f);
}

void CombatFloatText::Update() {
  if (!begin) return;
  curTime += engine::Time::deltaTime();
  if (curTime <= 1) return;
  begin = false;
  FunctionMerge::Despawn(transform());
}

}  // namespace Korvel
