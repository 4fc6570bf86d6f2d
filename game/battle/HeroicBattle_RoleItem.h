#pragma once
// An owned hero in the battle screen's readiness list: a tap puts the hero
// on the lineup or takes it off; the mark shows while it is on.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

class ComSprite;

class HeroicBattle_RoleItem : public engine::Component {
 public:
  std::string TypeName() const override { return "HeroicBattle_RoleItem"; }

  HeroicRoleSave* roleSave = nullptr;  // the hero shown
  engine::Ref<engine::Button> click_btn;
  engine::Ref<engine::Image> bg_img;    // frame by rarity
  engine::Ref<engine::Image> icon_img;  // combat portrait
  engine::Ref<ComSprite> job_img;       // combat type
  engine::Ref<engine::Image> job2_img;
  engine::Ref<engine::Text> lv_text;
  std::vector<std::shared_ptr<engine::Sprite>> bg_Sprite;  // frame sprites by rarity
  engine::Ref<engine::GameObject> choseUI_obj;             // on the lineup
  const StoreManager_PropertyBase* role_proper = nullptr;  // held while the same hero shows

  void Start() override;
  void OnInit(HeroicRoleSave* save);
  void OnInit() { OnInit(roleSave); }
  void OnClick();
};

}  // namespace Korvel
