#pragma once
// The fighting side of a customer: Ai_Soldier for a melee customer,
// AIWaiter_Sagittary for a ranged one. While the customer shops it only
// watches the wait for goods at the desk; at its combat position it attacks
// the point's monster on a cooldown, takes the monster's hits and dies. The
// attacks, hits and the death's end come from the body model's animation
// events (WarriorEvent).
#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/BattleInfo.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/tables/sheets/SoldierAtkConst.h"

namespace Korvel {

class AiMove_Warrior;
class PlayAudioRender;
struct SoldierCardData;
class Ai_Enemy;

class Ai_WarriorBase : public AiMove_Base {
 public:
  std::string TypeName() const override { return "Ai_WarriorBase"; }

  engine::Ref<AiMove_Base> aiBase_Move;
  // What every frame's Update looks at, side by side.
  bool beginBattle = false;
  bool beginAtk = false;
  bool notWeap = false;
  bool beginChangeMaterial = false;
  float atkCD = -1;
  float notWeap_downTime = 0;
  float beginChangeMaterial_time = 0;
  bool showHitBubble = false;
  bool cloaking = false;
  bool isDie = false;
  bool isFought = false;
  int32_t battleRoomIndex = 0;
  BattleInfo battleInfo;
  int32_t curCarSave = -1;  // id of the player's card of the customer's role at combat start; -1: none
  engine::Ref<engine::Animator> animat;
  engine::Ref<engine::Transform> _normalAtkEff;
  SoldierAtkConst_PropertyBase normalAtk_proper;
  engine::Ref<PlayAudioRender> playAudio;
  engine::Vector3 MonsterPos;

  // The mover as a customer, or none for another kind of mover.
  AiMove_Warrior* ai() const;

  // Derived numbers (single precision, truncated toward zero).
  int32_t _atk() const;
  int32_t _criticalChance() const;
  int32_t _defensive() const { return battleInfo.defensive; }
  float _defensive_bounus() const { return normalAtk_proper.ArmorBonus; }
  int32_t _dodge() const;
  int32_t _blocking() const;
  int32_t _BlockingCoe() const;
  Ai_Enemy* targer_monster() const;
  int32_t sodlierAtkEff() const;

  // The card kept at combat start, looked up in the save; none without one.
  SoldierCardData* CurCard() const;

  // Resets the battle state and binds to the mover on the same object.
  virtual void Init();
  // Arrived at the attack position: faces the monster and starts fighting.
  virtual void BeginCombat();
  // The desk shows the no-goods sign: the wait for goods starts.
  virtual void NotWeap();
  // Goods were chosen: the wait stops.
  virtual void ShowWeaps();
  virtual void BeginAttack() {}
  virtual void NormalAtk1() {}
  virtual void Act1_hit() {}
  virtual void PlayAct1Eff() {}
  virtual void Act1_Over() {}
  virtual void NormalAtk2() {}
  virtual void PlayAct2Eff() {}
  virtual void Act2_hit() {}
  virtual void Act2_hit2() {}
  virtual void Act2_Over() {}
  virtual void AttackOver() {}
  virtual void PlaySkill1() {}
  virtual void PlaySkill2() {}
  virtual void PlaySkill3() {}
  virtual void PlaySkill4() {}
  virtual void PlaySkill1Eff() {}
  virtual void Skill1Hit() {}
  virtual void Skill1Over() {}
  virtual void PlaySkill2Eff() {}
  virtual void Skill2Hit() {}
  virtual void Skill2Over() {}
  virtual void PlaySkill3Eff() {}
  virtual void Skill3Hit() {}
  virtual void Skill3Over() {}
  virtual void PlaySkill4Eff() {}
  virtual void Skill4Hit() {}
  virtual void Skill4Over() {}
  // End of the death animation: smoke, and the customer leaves the town.
  virtual void DieOver();
  virtual void Sad();
  // One hit from the monster; true when the warrior is out of the fight.
  virtual bool BeInjuried(int32_t hit);

  // Cooldown, hit flash and the wait for goods, once per frame.
  void Update() override;

 protected:
  // Plays a state of the body model's animator.
  void Play(const char* state);
  // The swing effect goes back to the pool.
  void DropNormalAtkEff();
  // The cooldown after an attack: AttackCD plus a spread of [-0.5, 0.5] times scale.
  void SetAttackCooldown(float spreadScale);

  // Every write of the four flags Update looks at ends here: while none of
  // the attack cooldown, the hit flash or the wait for goods runs, Update
  // has nothing to do and the frame calls rest.
  void Settle();

 private:
  void UpdateWaitForGoods();
};

class Ai_Soldier : public Ai_WarriorBase {
 public:
  std::string TypeName() const override { return "Ai_Soldier"; }

  engine::Vector3 normalAtk1_rota{-50, -90, 0};
  engine::Vector3 normalAtk1_pos{-1.27f, -0.04f, 0.71f};
  engine::Vector3 normalAtk2_rota{82.18f, -90, 0};
  engine::Vector3 normalAtk2_pos{-1.05f, -0.18f, 0.57f};

  // The sword swing effect of the worn sword, or none.
  engine::Transform* normalAtkEff();

  void BeginAttack() override;
  void NormalAtk1() override;
  void Act1_hit() override;
  void PlayAct1Eff() override;
  void Act1_Over() override;
  void NormalAtk2() override;
  void PlayAct2Eff() override;
  void Act2_hit() override;
  void Act2_Over() override;
  void AttackOver() override;

 private:
  void HitMonster();
  void PlaySwing(engine::Vector3 rota, engine::Vector3 pos);
};

class AIWaiter_Sagittary : public Ai_WarriorBase {
 public:
  std::string TypeName() const override { return "AIWaiter_Sagittary"; }

  void BeginAttack() override;
  void NormalAtk1() override;
  void Act1_hit() override;
  void PlayAct1Eff() override {}
  void Act1_Over() override;
  void NormalAtk2() override;
  void PlayAct2Eff() override {}
  void Act2_hit() override;
  void Act2_hit2() override;
  void Act2_Over() override;
  void AttackOver() override;
  // Launches one arrow carrying hit from the warrior's arrow anchor.
  void CreateArrow(int32_t hit, bool _skill1);
};

}  // namespace Korvel
