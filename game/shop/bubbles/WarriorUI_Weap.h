#pragma once
// The weapon sign over a seated customer ("Ai_Weap"): the wanted item's
// picture, or the no-item part while nothing is chosen.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

class AiMove_Base;

class WarriorUI_Weap : public WorldUIFollower {
 public:
  std::string TypeName() const override { return "WarriorUI_Weap"; }

  engine::Ref<engine::GameObject> Weap_obj;
  engine::Ref<engine::GameObject> notWeap_obj;
  engine::Ref<engine::Image> icon;

  void ShowEmj_NotWeaps(AiMove_Base* ai);
  void ShowEmj_Weaps(AiMove_Base* ai, std::shared_ptr<engine::Sprite> picture);

 private:
  void Show(AiMove_Base* ai, bool wanted);
};

}  // namespace Korvel
