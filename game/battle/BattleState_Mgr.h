#pragma once
// The shared state objects of the hero battle's units: one stateless object
// per BattleState, each with its entry, per-frame and exit step on a unit.
#include <memory>

#include "game/battle/BattleEnums.h"

namespace Korvel {

class AiBattle_Base;

class BattleState_Base {
 public:
  virtual ~BattleState_Base() = default;
  virtual void Enter(AiBattle_Base*) {}
  virtual void Execute(AiBattle_Base*) {}
  virtual void Exit(AiBattle_Base*) {}
};

class BattleState_Idle : public BattleState_Base {};
class BattleState_Chase : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
  void Execute(AiBattle_Base* ai) override;
};
class BattleState_Attack : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
  void Exit(AiBattle_Base* ai) override;
};
class BattleState_Skill : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
};
class AIState_Skill2 : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
  void Exit(AiBattle_Base* ai) override;
};
class AIState_AttackEnd : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
  void Execute(AiBattle_Base* ai) override;
};
class BattleState_Death : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
};
class BattleState_Vertigo : public BattleState_Base {
 public:
  void Enter(AiBattle_Base* ai) override;
};

// Stateless, so one set serves every running game.
class BattleState_Mgr {
 public:
  static BattleState_Mgr* Ins();

  BattleState_Idle AiState_Idle;
  BattleState_Attack AiState_Attack;
  AIState_AttackEnd AiState_AttackEnd;
  BattleState_Skill AiState_Skill;
  AIState_Skill2 AiState_Skill2;
  BattleState_Chase AiState_Chase;
  BattleState_Death AiState_Death;
  BattleState_Vertigo AiState_Vertigo;

  // A value outside Ai_Idle..Ai_Vertigo does nothing.
  void Enter(AiBattle_Base* ai, BattleState state);
  void Execute(AiBattle_Base* ai, BattleState state);
  void Exit(AiBattle_Base* ai, BattleState state);

 private:
  BattleState_Base* Of(BattleState state);
};

}  // namespace Korvel
