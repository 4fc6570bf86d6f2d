#pragma once
// A monster of the hero battle against a wandering scene monster: the
// group's boss or one of its mobs, always on the other side. Its numbers come
// from the scene monster's combat power, it makes a run of normal attacks and
// then a special, whose area attack hits every player unit within the
// row's SkillRange; a few models show a charge effect on a bone, a special
// effect or a projectile of their own, picked by the four-digit id in the
// model's name.
#include <vector>

#include "engine/anim/Animator.h"
#include "game/battle/AiBattle_Base.h"
#include "game/battle/Ai_Enemy.h"
#include "game/tables/sheets/Monster.h"
#include "game/tables/sheets/TowerBattle.h"

namespace Korvel {

struct SceneMonster;

class AiBattle_Enemy : public AiBattle_Base {
 public:
  std::string TypeName() const override { return "AiBattle_Enemy"; }

  // Fields in their declared order.
  engine::Ref<AiBattle_ShopManager> heroic;  // declared, not used
  engine::Ref<engine::Animator> animator;
  Monster_PropertyBase monster_Proper;
  engine::Ref<engine::Transform> skillEff;
  engine::Ref<engine::Transform> skillEffParent;
  std::vector<engine::Ref<AiBattle_Base>> targetList;

  using AiBattle_Base::Init;
  void Init(engine::Transform* model, MonsterType _monsterTy);
  // Numbers, model size and shadow from the scene monster and the monster's row.
  void SetBattleInfo(const SceneMonster& sceneMonster, const Monster_PropertyBase& _Proper);
  // Numbers from a tower-battle row (nothing calls it).
  void SetBattleInfo(const TowerBattle_PropertyBase& _Proper, float atkCoe);

  void Act2_Start();
  // The area attack: every living player unit strictly nearer than SkillRange.
  void CheckTarget();

  // Whether the model's name holds the four-digit id.
  bool ModelIs(int id) const;

  float AtkRange() const override { return monster_Proper.atkRange; }
  void SetAiAnimator(AiState state) override;
  void CheckActAnimat() override;
  void Act1_hit() override;
  void Act2_hit() override;
  void PlayAct2Eff() override;
  void Act2_Over() override;
  void Death() override;
  void PlayNormalAtkSound() override {}
  void PlaySkillAtkSound() override;

 private:
  void SizeAndShadow();
  void Shoot1101(engine::Vector3 local, bool skill);
  // Releases the model 1100's effect of the special.
  void Release1100();
  void Play(const char* clip);
};

}  // namespace Korvel
