#pragma once
// A hero's skill button on the battle screen: it follows the hero's
// cooldown, lights up when the skill is ready, tells the hero to cast when
// tapped, and greys out when the hero falls.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvel {

class AiBattle_ShopManager;
class ComButton;
struct BattleUnit;

class HeroicBattleSkill_Item : public engine::Component {
 public:
  std::string TypeName() const override { return "HeroicBattleSkill_Item"; }

  int32_t roleId = 0;  // never set
  engine::Ref<engine::Button> clickBtn;
  engine::Ref<ComButton> waitChoseBg;  // the frame: its look tells the state
  engine::Ref<engine::Image> jobIcon_img;
  std::vector<std::shared_ptr<engine::Sprite>> jobSpirte_normal;  // by combat type
  std::vector<std::shared_ptr<engine::Sprite>> jobSpirte_gray;
  engine::Ref<engine::Image> roleIcon_img;
  engine::Ref<engine::Image> skillIcon_img;
  engine::Ref<engine::Image> CDfilled_Fill;   // the elapsed part of the cooldown
  engine::Ref<engine::Image> CDfilled2_Fill;  // its complement
  engine::Ref<engine::Text> CD_text;
  engine::Ref<engine::RectTransform> bg_trans;
  engine::Ref<engine::Animator> skillAnimat;
  std::shared_ptr<BattleUnit> battleUnit;
  engine::Ref<AiBattle_ShopManager> ai;  // the unit's hero

  void Start() override;
  void Update() override;
  void OnInit(const std::shared_ptr<BattleUnit>& unit);
  // Casts only when the hero is neither casting nor dead and its cooldown has run out.
  void OnClick();
  void SkillOver();
  void OnDeath();

 private:
  void Rest();  // body back at scale 1 and height 0
  void ShowPortrait(bool portrait);
};

}  // namespace Korvel
