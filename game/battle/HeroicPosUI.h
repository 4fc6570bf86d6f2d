#pragma once
// A lineup slot's widget on the battle ground: the slot's look (empty or
// taken), the hero's level badge and job icon, and the level-up sign. Its
// sibling index among the widgets is its slot number.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel {

class AiBattle_ShopManager;
class ComSprite;

class HeroicPosUI : public engine::Component {
 public:
  std::string TypeName() const override { return "HeroicPosUI"; }

  engine::Ref<engine::Image> Bg;
  std::vector<std::shared_ptr<engine::Sprite>> Bg_sprite;  // 0 empty, 3 taken
  engine::Ref<engine::GameObject> move_ui;
  engine::Ref<ComSprite> heroJobIcon;
  engine::Ref<engine::Transform> BattleLvUI;
  engine::Vector3 BattleLvUI_pos;
  engine::Ref<engine::Text> lv_text;
  engine::Ref<engine::GameObject> canUp_obj;

  AiBattle_ShopManager* Ai_Heroic() const { return ai_Heroic_.get(); }

  void OnInit();
  void SetHeroic(AiBattle_ShopManager* hero);
  void Refresh() { SetHeroic(ai_Heroic_.get()); }
  void BeginBattle();
  // The level-up button: the manager data screen of the slot's hero.
  void OnClickCanUp();

  // The badge keeps to the hero's overhead point.
  void LateUpdate() override;

 private:
  void Look(int sprite);
  engine::Ref<AiBattle_ShopManager> ai_Heroic_;
};

}  // namespace Korvel
