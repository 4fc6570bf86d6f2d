#pragma once
// The short-lived number over a unit that is hit, missed, blocked or healed:
// a pooled world-canvas object of the template "CombatFloatText", taken
// through FunctionMerge::CombatFloatText. A still text lives one second of
// engine time; a jumping number flies off to alternating sides. Either way
// it stays pinned where it was shown and goes back to the pool by itself.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

class CombatFloatText : public engine::Component {
 public:
  std::string TypeName() const override { return "CombatFloatText"; }

  engine::Color _warrColor = engine::Color::white();
  engine::Color _MissColor = engine::Color::white();
  engine::Color _addHPColor = engine::Color::white();
  engine::Color _addShieldColor = engine::Color::white();
  engine::Ref<engine::Text> monster_text;
  engine::Ref<engine::GameObject> monsterText_obj;
  engine::Ref<engine::Text> warrior_text;
  engine::Ref<engine::GameObject> warriorText_obj;
  engine::Ref<engine::Text> goldText_text;
  engine::Ref<engine::GameObject> goldText_obj;
  engine::Ref<engine::GameObject> CritImg_Nbtn;
  engine::Ref<ComButton> MissImg_Nbtn;  // its highlighted look with blocks, its normal look with heals
  bool begin = false;
  float curTime = 0;
  engine::Vector3 randJumpPos;
  engine::Vector3 initPos;

  void SetText_warr(int32_t damage);
  void SetText_monster(int32_t damage, bool crit);
  void SetText_monster(int32_t damage, bool crit, engine::Color color);
  void PlayMissText();
  void PlayDefenseText(int32_t blocked);
  void PlayAddHpText(int32_t healed);
  void PlayAddGoldAnimat(const BigInt& gold);

  void Update() override;
  void LateUpdate() override;

 private:
  void UnderCombatParent();
  void Pin();
  void StillText(const std::string& text, engine::Color color);
  void BadgeText(const std::string& sign, int32_t amount, engine::Color color, bool highlighted);
  void Shown(bool monster, bool warrior, bool gold);
  bool pinned_ = false;
};

}  // namespace Korvel
