#pragma once
// A fighter of the hero battle: hero, soldier or monster. It chooses the
// nearest living opponent, runs the shared state objects of BattleState_Mgr,
// takes damage, stun and timed buffs, dies through its death clip's event
// and, as the first unit that finds no opponent, ends the fight and reports
// the result three seconds of game time later. Attacks land only through
// the model's animation events (HeroicAnimtionEvent).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Timer.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/BattleInfo.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/HeroicBuff.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class AiBattleUI_HP;
class AiBattle_ShopManager;
class AiBattle_Soldier;
class AiBattle_Enemy;
class HeroicAnimtionEvent;
class HeroicPosUI;
class HeroicBattleSkill_Item;
enum class MonsterType : int32_t;

class AiBattle_Base : public AiMove_Base {
 public:
  std::string TypeName() const override { return "AiBattle_Base"; }

  // Fields in their declared order.
  engine::Ref<engine::Transform> shadow;
  engine::Ref<engine::NavMeshAgent> navAgent;
  engine::Ref<engine::NavMeshObstacle> navObstacle;
  engine::Ref<engine::Transform> atkEffPos;
  engine::Ref<engine::Transform> hitEFFPos;
  engine::Ref<engine::Transform> arrowPos;
  bool isMyHeroic = false;
  std::shared_ptr<BattleUnit> curBattleUnit;
  engine::Ref<HeroicPosUI> heroicPosUI;
  engine::Ref<AiBattle_Base> Ai_Target;
  BTargetType targetType = BTargetType::T_heroic;
  BTargetType curThisType = BTargetType::T_heroic;
  float targetDis = 0;
  BattleState _BattleState = BattleState::Ai_Idle;
  MonsterType monsterTy{};
  AiState _aiAnimatState = AiState::stop;
  float atkCd = 0;
  float atkCd_max = 2;
  engine::Ref<HeroicAnimtionEvent> animationEvent;
  BattleInfo battleInfo;
  // The numbers as the kind's set-up gave them, before a fight's passives and
  // hits changed them; a reset to readiness returns to them.
  BattleInfo setUpInfo;
  void KeepSetUpNumbers() { setUpInfo = battleInfo; }
  void RestoreSetUpNumbers() { battleInfo = setUpInfo; }
  engine::Ref<AiBattleUI_HP> battleHpUI;
  engine::Ref<HeroicBattleSkill_Item> battleSkill_ItemUI;
  HeroicBuff heroicBuff;
  bool waitPlaySkill = false;
  bool waitverti = false;
  std::vector<engine::Ref<engine::GameObject>> FootLight_obj;
  int32_t atkAnimatNum = 0;
  bool showDamageText = true;
  float vertigoTime = 0;
  engine::Ref<engine::Transform> vertiEff;
  engine::Ref<engine::Transform> DamageLossEff;
  engine::Ref<engine::Transform> DamageIncreaseEff;
  engine::Vector3 normalAtk1_rota{-50, -90, 0};
  engine::Vector3 normalAtk1_pos{-1.27f, -0.04f, 0.71f};
  engine::Vector3 normalAtk2_rota{82.18f, -90, 0};
  engine::Vector3 normalAtk2_pos{-1.05f, -0.18f, 0.57f};
  engine::Ref<engine::Transform> normalAtkEff;

  BattleState battleState() const { return _BattleState; }
  bool Dead() const { return _BattleState == BattleState::Ai_Death; }

  // Virtual operations added by the battle base, in slot order.
  virtual float AtkRange() const { return 5; }
  virtual void CheckBuff();
  virtual void SetChooseUI(HeroicPosUI* ui);
  virtual void BeginBattle();
  virtual void CheckTargte();
  virtual void BattleOver();
  virtual void CheckTargetDis();
  virtual void ChangeState(BattleState state);
  virtual void TargetDeath(AiBattle_Base* target);
  virtual void CheckActAnimat() {}
  virtual void BeInjuried(AiBattle_ShopManager* target, bool skill);
  virtual void BeInjuried(AiBattle_ShopManager* target, int32_t hit);
  virtual void BeInjuried(AiBattle_Soldier* target);
  virtual void BeInjuried(AiBattle_Enemy* target, bool skill);
  virtual void BeInjuried(int32_t hit, bool crit, int32_t id);
  virtual void Death();
  virtual void DespawnEff();
  virtual void Act1_hit();
  virtual void PlayAct1Eff();
  virtual void Act1_Over() { ChangeState(BattleState::Ai_AttackEnd); }
  virtual void Act2_hit() { Act1_hit(); }
  virtual void PlayAct2Eff();
  virtual void Act2_Over() { Act1_Over(); }
  virtual void DieOver();
  virtual void PlaySkill1Eff() {}
  virtual void Skill1Hit() {}
  virtual void Skill1Over() { ChangeState(BattleState::Ai_AttackEnd); }
  virtual void PlaySkill2Eff() {}
  virtual void Skill2Hit() {}
  virtual void Skill2Over() {}
  virtual void PlayNormalAtkSound() {}
  virtual void PlaySkillAtkSound() {}
  // The hero's skill-1 cooldown reset that the second skill state's exit asks for.
  virtual void ResetSkillCooldown() {}

  float MoveSpeed() const override { return 4; }
  void Init(engine::Transform* model) override;
  void SetAiAnimator(AiState state) override;

  void ChangeTarget();
  void Vertigo(float time);
  void DefenseDrop(float per, float time);
  void TauntEnemy(AiBattle_Base* ai, float time);
  void RestoreHP(float per, float time);
  void DamageLoss(float per, float time);
  void DamageIncrease(float per, float time);

  // The attack-state helpers of the state objects.
  void FaceTarget();
  void AgentOn(bool on);
  void ObstacleOn(bool on);
  // The pending result report of BattleOver, if any.
  engine::TimerId overUiTimer;

  void Update() override;

 protected:
  // The timed buff steps 1 to 3 (taunt, damage loss, damage increase).
  void CheckTimedBuffs(float dt);
  // A damage buff's start (its effect shown once) and its run-down.
  void StartDamageBuff(float& value, float& left, engine::Ref<engine::Transform>& eff, const char* look, float per, float time);
  void RunDownDamageBuff(float& value, float& left, engine::Ref<engine::Transform>& eff, float dt);
  // The stun's end: back to the cast that waited, else to the pause.
  void EndVertigo();
  // Moves an effect under the pool's object and back into its pool.
  static void ReleaseEff(engine::Ref<engine::Transform>& eff);
  // A float text from the pool at a world point; none without the template.
  static class CombatFloatText* FloatTextAt(engine::Vector3 at);
  void PlayIdle();
  // curHp / maxHp, 0 without a maximum.
  float HpFill() const;
  // A buff effect under the attack-effect point at a local position, turned -90 about X.
  engine::Transform* BuffEff(const std::string& name, engine::Vector3 local);

 private:
  void CheckBattleOverUi();
  void NormalAtkEff(engine::Vector3 rota, engine::Vector3 pos);
};

// True when the unit exists and is not in Ai_Death.
inline bool Living(const AiBattle_Base* unit) { return engine::Alive(unit) && !unit->Dead(); }

}  // namespace Korvel
