#pragma once
// The active technology bonuses that the whole game reads. The map is not
// saved: the chapter start rebuilds it from the saved skill levels, and
// unlocking or upgrading a skill updates its entry.
#include <cstdint>
#include <map>

namespace Korvel {

enum class TechSkillType : int32_t {
  skill_1 = 1, skill_2, skill_3, skill_4, skill_5, skill_6, skill_7,
  skill_8, skill_9, skill_10, skill_11, skill_12, skill_13,
};

struct TechSkillEff {
  // Per skill type, the effect of the last level applied (one copy per running game).
  static std::map<TechSkillType, float>& skillEffList();
};

class TechSkillManage {
 public:
  TechSkillManage() = delete;
  // Rebuilds the bonus map from the saved skill levels.
  static void InitSkillBonus();
  // The bonus of a type; 0 when the map has none.
  static float GetSkillBonusCount(TechSkillType techType);
};

}  // namespace Korvel
