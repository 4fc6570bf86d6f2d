#pragma once
// A hero of the hero battle: one of the player's managers from the save, or
// an arena opponent levelled from its arena row. It leads its soldiers as one
// BattleUnit, applies its passive skills at the start, casts its active skill
// when its cooldown runs out (at once for opponents, with the auto switch or
// its button for the player's), and takes hits through evasion, parry and
// defence.
#include <array>
#include <optional>
#include <vector>

#include "game/battle/AiBattle_Base.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/tables/sheets/Arena_HeroBattle.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/StoreManagerSkill.h"
#include "game/tables/sheets/StoreManagerSkillUpInfo.h"
#include "game/tables/sheets/StoreManagerUpExp.h"

namespace Korvel {

class HeroicBattleSkill_Item;

// A skill candidate: its distance and the unit.
struct TargetDis {
  float dis = 0;
  engine::Ref<AiBattle_Base> target;
  TargetDis(float d, AiBattle_Base* t) : dis(d), target(t) {}
};

class AiBattle_ShopManager : public AiBattle_Base {
 public:
  std::string TypeName() const override { return "AiBattle_ShopManager"; }

  // Fields in their declared order.
  StoreManagerLevel_PropertyBase heroiclv_Proper;
  StoreManager_PropertyBase heroic_Proper;
  StoreManagerUpExp_PropertyBase HeroicExp_Proper;
  std::array<std::optional<StoreManagerSkillUpInfo_PropertyBase>, 3> HeroicSkill_Proper;
  // The player's saved hero, or the opponent's own record.
  HeroicRoleSave* heroicRoleSave = nullptr;
  float AttributeCoe = 1;
  bool isCanUp = false;
  Arena_HeroBattle_PropertyBase arena_proper;
  engine::Ref<engine::Transform> skillEff, skill2Eff;
  float Skill1Downtime = -1;
  int32_t role1_Shield = 0;
  StoreManagerSkill_PropertyBase HeroicSkill;
  std::vector<engine::Ref<AiBattle_Base>> _skillTarget;
  std::vector<TargetDis> targetDisList;  // the skill candidates ("targetDis" beside the base's distance)
  engine::Ref<HeroicBattleSkill_Item> uiItem;

  void Init(engine::Transform* model, int32_t _roleID, bool _isMyHeroic);
  void SetBattleInfo(const StoreManagerLevel_PropertyBase& level, float coe);
  const StoreManagerLevel_PropertyBase& SetBattleInfo(int32_t id, const Arena_HeroBattle_PropertyBase& row);
  void SetChooseUI(HeroicPosUI* ui) override;
  void BeginBattle() override;
  void PlaySkill_UiCommand(HeroicBattleSkill_Item* ui);

  // Skill 1's cooldown at the hero's skill-1 level; none when skill 1 is not
  // learned or its row has no entry at that level (such a hero never casts).
  std::optional<float> Skill1Cooldown() const;
  // The skill levels L1 to L3 (0: not learned).
  int32_t SkillLevel(int k) const;
  // r(k, L): skill k's rate at its level; 0 when not learned or past the row's list.
  int32_t SkillRate(int k) const;

  float AtkRange() const override { return heroic_Proper.AttackRange; }
  void CheckTargte() override { AiBattle_Base::CheckTargte(); }
  void Act1_hit() override;
  void Act1_Over() override { ChangeState(BattleState::Ai_AttackEnd); }
  void PlayAct1Eff() override {}
  void Skill1Over() override;
  void Skill2Over() override;
  void CheckBuff() override;
  void BeInjuried(int32_t hit, bool crit, int32_t id) override;
  using AiBattle_Base::BeInjuried;
  void Death() override;
  void DespawnEff() override;
  void SetAiAnimator(AiState state) override;
  // The active skill: the animation's events, the landing of the projectiles
  // of heroes 5 and 8, one damage check around a centre and its effect.
  void PlaySkill1Eff() override;
  void Skill1Hit() override;
  void PlaySkill2Eff() override;
  void Skill2Hit() override {}
  void Skill1005CheckTarget(engine::Vector3 skillPos);
  void CheckSkillDem(engine::Vector3 skillPos);
  bool CheckIsInFront(const AiBattle_Base* target) const;
  void BeInjuried_TargeArr();

  void PlayNormalAtkSound() override;
  void PlaySkillAtkSound() override;
  void ResetSkillCooldown() override;

  void FixedUpdate() override;

 private:
  // The allies of the hero's side, the hero included, in slot or list order.
  std::vector<AiBattle_ShopManager*> Allies() const;
  void ApplyPassives();
  // The death check after health was taken: dead (false), or the bar shows what is left.
  bool TakeLoss();
  // The living units of one side in the order a skill searches them.
  std::vector<AiBattle_Base*> SkillCandidates(bool playerSide) const;
  // Effect[i] and SkillRate at the skill-1 level; none (logged) past the list.
  std::optional<float> SkillEffect(size_t i) const;
  std::optional<int32_t> Skill1Rate() const;
  // Ten (hero 5) or one (hero 8) landing projectiles at the target's attack point.
  void LaunchLandingShots();
  void EndSkill();
  std::optional<HeroicRoleSave> ownRecord_;  // an opponent's record
};

}  // namespace Korvel
