// The archer's attacks: three draws in four "Act1" with one arrow, else
// "Act2" with two.
#include "engine/util/Random.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/ArrowParent.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/shop/bot/AiMove_Warrior.h"

namespace Korvel {

// Without a living target it returns before beginAtk is set, so no attack is left marked as begun.
void AIWaiter_Sagittary::BeginAttack() {
  const Ai_Enemy* monster = targer_monster();
  if (!monster || monster->m_die) return;
  beginAtk = true;
  Settle();
  // The draw is 0, 1, 2 or 3: the first three play "Act1", 3 plays "Act2".
  if (engine::Random::Global().IntHalfOpen(0, 4) < 3)
    NormalAtk1();
  else
    NormalAtk2();
}

void AIWaiter_Sagittary::NormalAtk1() { Play("Act1"); }
void AIWaiter_Sagittary::NormalAtk2() { Play("Act2"); }

void AIWaiter_Sagittary::Act1_hit() {
  CreateArrow(_atk(), false);
  FunctionMerge::PlayMusicEff(MusicEffType::M_S2atk);
}

void AIWaiter_Sagittary::Act2_hit() {
  CreateArrow(_atk(), false);
  FunctionMerge::PlayMusicEff(MusicEffType::M_S2atk);
}

// The second arrow of "Act2" makes no sound of its own; Act2_hit has played it with the first.
void AIWaiter_Sagittary::Act2_hit2() { CreateArrow(_atk(), false); }
void AIWaiter_Sagittary::Act1_Over() { AttackOver(); }
void AIWaiter_Sagittary::Act2_Over() { AttackOver(); }

void AIWaiter_Sagittary::AttackOver() {
  const AiMove_Warrior* w = ai();
  // atkSpeed counts as a percentage off a base of 1: 20 gives 1 - 20 * 0.01 = 0.8, and without an
  // ai() the base stays.
  SetAttackCooldown(1 - (w ? w->m_RoomSkillBuff.atkSpeed : 0.0f) * 0.01f);
}

// If the warrior, the spawned object or its ArrowParent is absent, the shot is dropped quietly.
void AIWaiter_Sagittary::CreateArrow(int32_t hit, bool _skill1) {
  AiMove_Warrior* w = ai();
  engine::GameObject* g = w ? FunctionMerge::Spawn("ArrowParent") : nullptr;
  ArrowParent* arrow = g ? g->GetComponent<ArrowParent>() : nullptr;
  if (arrow) arrow->OnInit(w, hit, _skill1);
}

}  // namespace Korvel
