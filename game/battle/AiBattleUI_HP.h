#pragma once
// The health bar over a hero-battle unit on the world UI: one of four looks
// (hero, soldier, mob, boss) coloured by side, a front fill that jumps and a
// trailing fill that follows over 0.8 s, the boss's number, and a hero's
// skill flash and skill icon.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleEnums.h"

namespace Korvel {

class AiBattle_Base;

class AiBattleUI_HP : public engine::Component {
 public:
  std::string TypeName() const override { return "AiBattleUI_HP"; }

  engine::Ref<engine::GameObject> RoleHp, soldierHp, mobsHp, bossHp;
  engine::Ref<engine::Image> RoleHp_img, soldierHp_img, mobsHp_img, bossHp_img;
  engine::Ref<engine::Text> bossHp_Text;
  engine::Ref<engine::Image> RoleHp_img2, soldierHp_img2, mobsHp_img2, bossHp_img2;
  engine::Ref<engine::Animator> animat;
  engine::Ref<engine::GameObject> playSkillAnimat;
  engine::Ref<engine::Image> skillIcon;
  std::vector<std::shared_ptr<engine::Sprite>> roleHpUI, sodlierHpUI;  // 0 the player's side, 1 the other
  engine::Ref<engine::Transform> followPos;
  engine::Ref<engine::Image> curHpFilled, curHpFilled2;
  bool boss = false;

  void OnInit(AiBattle_Base* ai, BTargetType hptype, bool _boss);
  void SetHp(float fill, int32_t hp);
  void DieHp(float fill, int32_t hp);
  void PlaySkill();

  void Update() override;

 private:
  void Show(float fill, int32_t hp, const char* state);
};

}  // namespace Korvel
