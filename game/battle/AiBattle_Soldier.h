#pragma once
// A soldier of the hero battle, led by its hero: melee ("Soldier") for hero
// class 1, an archer ("Sagittary") otherwise, with an attack range drawn
// between half and 1.2 times its hero's, dressed by its body-parts dresser.
#include "game/battle/AiBattle_Base.h"
#include "game/tables/sheets/StoreManagerLevel.h"

namespace Korvel {

class BodyPartsCol;

class AiBattle_Soldier : public AiBattle_Base {
 public:
  std::string TypeName() const override { return "AiBattle_Soldier"; }

  engine::Ref<AiBattle_ShopManager> Ai_Heroic;
  engine::Ref<BodyPartsCol> bodyPartsCol;
  float _AtkRange = 0;

  void Init(engine::Transform* model, AiBattle_ShopManager* hero, SoldierType kind, bool mine);
  void SetBodyItem(bodyItem item, int32_t index);
  // The player's soldier, from its hero's level row (nothing on the other side).
  void SetBattleInfo(const StoreManagerLevel_PropertyBase& level);
  // An arena opponent's soldier, from its hero's arena row.
  void SetBattleInfo(AiBattle_ShopManager* hero);

  float AtkRange() const override { return _AtkRange; }
  void PlayAct1Eff() override;
  void Act1_hit() override;
  void PlayNormalAtkSound() override;

 private:
  int32_t HeroClass() const;
};

}  // namespace Korvel
