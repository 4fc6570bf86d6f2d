#pragma once
// The short-lived number over a unit that is hit, missed, blocked or healed:
// a pooled world-canvas object of the template "CombatFloatText", taken
// through FunctionMerge::CombatFloatText. Here: the texts the town's fights
// show and the return to the pool; the styles, the jump and the pinning come
// with the floating text's own work.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Korvel {

class CombatFloatText : public engine::Component {
 public:
  std::string TypeName() const override { return "CombatFloatText"; }

  engine::Ref<engine::Text> monster_text, warrior_text;
  bool begin = false;
  float curTime = 0;

  // Damage on a warrior: the still number.
  void SetText_warr(int32_t damage);
  // Damage on a monster: the jumping number.
  void SetText_monster(int32_t damage, bool crit);
  void PlayMissText();
  // A blocked hit: "-" and the number.
  void PlayDefenseText(int32_t blocked);

  void Update() override;

 private:
  void Still(const std::string& text);
};

}  // namespace Korvel
