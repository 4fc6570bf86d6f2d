/*
 * Runs the state steps of the battle units. The manager maps a BattleState to one shared object
 * and forwards the call to it with the unit; targets, distances and cooldowns live in the unit,
 * which also carries out the changes of state. Chase leads to attack once the target is in range,
 * and AttackEnd leads back to attack after a pause or to chase when the target has moved away.
 */
#include "game/battle/BattleState_Mgr.h"

#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "game/battle/AiBattle_Base.h"

namespace Korvel {

namespace {
// No target, or a target in Ai_Death.
bool NoTarget(const AiBattle_Base* ai) { return !Living(ai->Ai_Target.get()); }

// Stops the unit and turns it from agent into obstacle. The stop is sent only to an active agent,
// so it must come before AgentOn(false).
void StopAgent(AiBattle_Base* ai) {
  if (engine::NavMeshAgent* agent = ai->navAgent.get(); agent && agent->isActiveAndEnabled()) agent->setIsStopped(true);
  ai->AgentOn(false);
  ai->ObstacleOn(true);
}
}  // namespace

BattleState_Mgr* BattleState_Mgr::Ins() {
  static BattleState_Mgr states;
  return &states;
}

BattleState_Base* BattleState_Mgr::Of(BattleState state) {
  switch (state) {
    case BattleState::Ai_Idle: return &AiState_Idle;
    case BattleState::Ai_Chase: return &AiState_Chase;
    case BattleState::Ai_Attack: return &AiState_Attack;
    case BattleState::Ai_Skill: return &AiState_Skill;
    case BattleState::Ai_Skill2: return &AiState_Skill2;
    case BattleState::Ai_AttackEnd: return &AiState_AttackEnd;
    case BattleState::Ai_Death: return &AiState_Death;
    case BattleState::Ai_Vertigo: return &AiState_Vertigo;
  }
  return nullptr;
}

void BattleState_Mgr::Enter(AiBattle_Base* ai, BattleState state) {
  if (BattleState_Base* s = Of(state)) s->Enter(ai);
}
void BattleState_Mgr::Execute(AiBattle_Base* ai, BattleState state) {
  if (BattleState_Base* s = Of(state)) s->Execute(ai);
}
void BattleState_Mgr::Exit(AiBattle_Base* ai, BattleState state) {
  if (BattleState_Base* s = Of(state)) s->Exit(ai);
}

void BattleState_Chase::Enter(AiBattle_Base* ai) {
  ai->SetAiAnimator(AiState::run);
  // Reverses StopAgent: unless the agent is on and its stop flag cleared, the unit would run on
  // the spot.
  ai->AgentOn(true);
  ai->ObstacleOn(false);
  if (engine::NavMeshAgent* agent = ai->navAgent.get()) agent->setIsStopped(false);
  ai->FaceTarget();
}

void BattleState_Chase::Execute(AiBattle_Base* ai) {
  // Tested first, so a unit already in range attacks without asking for another path.
  if (ai->targetDis <= ai->AtkRange()) return ai->ChangeState(BattleState::Ai_Attack);
  engine::NavMeshAgent* agent = ai->navAgent.get();
  const bool agentOn = agent && agent->enabled();
  // While vertiEff is set the agent is switched off, and as long as it is off no destination is
  // sent either.
  if (ai->vertiEff && agentOn) return ai->AgentOn(false);
  // Sent again on each call, because the target may have moved.
  if (agentOn)
    if (AiBattle_Base* target = ai->Ai_Target.get()) agent->SetDestination(target->transform()->position());
}

void BattleState_Attack::Enter(AiBattle_Base* ai) {
  if (NoTarget(ai)) return ai->ChangeTarget();
  ai->SetAiAnimator(AiState::atk);
  ai->PlayNormalAtkSound();
  StopAgent(ai);
}

// The random start keeps units from striking in step. AttackEnd waits until the counter passes 1,
// which takes about 0.2 s from 0.8 and about 1.8 s from -0.8.
void BattleState_Attack::Exit(AiBattle_Base* ai) { ai->atkCd = engine::Random::Global().FloatClosed(-0.8f, 0.8f); }

void BattleState_Skill::Enter(AiBattle_Base* ai) {
  if (NoTarget(ai)) return ai->ChangeTarget();
  StopAgent(ai);
  ai->SetAiAnimator(AiState::skill1);
  ai->FaceTarget();
  ai->PlaySkillAtkSound();
}

void AIState_Skill2::Enter(AiBattle_Base* ai) {
  if (NoTarget(ai)) return ai->ChangeTarget();
  ai->SetAiAnimator(AiState::skill2);
}

void AIState_Skill2::Exit(AiBattle_Base* ai) { ai->ResetSkillCooldown(); }

void AIState_AttackEnd::Enter(AiBattle_Base* ai) {
  ai->FaceTarget();
  ai->SetAiAnimator(AiState::stop);
}

void AIState_AttackEnd::Execute(AiBattle_Base* ai) {
  if (ai->targetDis > ai->AtkRange()) {
    // Each point of atkCdRobat takes 2% off: an atkCd_max of 2 with 10 points gives 2 * 0.8 = 1.6.
    ai->atkCd = ai->atkCd_max * (1 - 0.02f * ai->battleInfo.atkCdRobat);
    return ai->ChangeState(BattleState::Ai_Chase);
  }
  if (NoTarget(ai)) return ai->ChangeTarget();
  ai->atkCd += engine::Time::deltaTime();
  if (ai->atkCd > 1) ai->ChangeState(BattleState::Ai_Attack);
}

void BattleState_Death::Enter(AiBattle_Base* ai) {
  // With both off, the body neither walks nor stands in the way as an obstacle.
  ai->AgentOn(false);
  ai->ObstacleOn(false);
  ai->SetAiAnimator(AiState::die);
}

void BattleState_Vertigo::Enter(AiBattle_Base* ai) { ai->SetAiAnimator(AiState::Vertigo); }

}  // namespace Korvel
