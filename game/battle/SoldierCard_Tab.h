#pragma once
// One card of the soldier catalogue: an owned card's picture, name and rarity
// frame with a red dot while its gem reward is unclaimed, or a locked cover.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace Korvel {

class ComSprite;
struct SoldierCardData;
struct TacticalDossier_PropertyBase;

class SoldierCard_Tab : public engine::Component {
 public:
  std::string TypeName() const override { return "SoldierCard_Tab"; }
  static void Fields(SoldierCard_Tab& t, engine::FieldIO& io);

  engine::Ref<ComSprite> bgImg;  // the rarity frame
  engine::Ref<engine::Button> click_btn;
  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> name_text;
  engine::Ref<engine::GameObject> unlock_obj;  // the locked cover
  engine::Ref<engine::Outline> name_outline;
  engine::Ref<engine::GameObject> tips_obj;  // the unclaimed reward's red dot
  const TacticalDossier_PropertyBase* car_proper = nullptr;
  SoldierCardData* carData = nullptr;  // none: not owned

  // data none for a card the player does not own.
  void OnInit(const TacticalDossier_PropertyBase& _proper, SoldierCardData* data);
  void RefreshItem();
  void Start() override { Wire(); }

 private:
  void Wire();
  void Click();
  bool wired_ = false;
};

}  // namespace Korvel
