/*
 * Turns the named events of a model's animation clips into calls on the mover, its room, its
 * fighting component or its worker component. Onint binds the mover from the model's parent, and
 * the handlers look up their receiver from it at the time of the event. An event whose receiver is
 * absent is dropped, so one relay serves customers, fighters and workers alike.
 */
#include "game/battle/WarriorEvent.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bot/AIWaiter_Timberjack.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {
// The room the customer shops in.
Area_Store* RoomOf(const AiMove_Base* ai) { return ai ? Area_Store_Mgr::Ins()->RoomAt(ai->roomIndex) : nullptr; }
}  // namespace

// Must run once the model is under its mover, and again if it moves to another parent. Without a
// parent the binding is cleared.
void WarriorEvent::Onint() {
  engine::Transform* parent = transform()->parent();
  ai = parent ? parent->GetComponent<AiMove_Base>() : nullptr;
}

void WarriorEvent::ChangeBody() {
  AiMove_Base* customer = ai.get();
  if (Area_Store* room = RoomOf(customer)) room->ChangeBody(customer);
}

void WarriorEvent::victory() {
  AiMove_Base* customer = ai.get();
  if (Area_Store* room = RoomOf(customer)) room->VictoryOver(customer);
}

// Read for each event, so a fighting component set after Onint is still found.
Ai_WarriorBase* WarriorEvent::Fighter() const {
  const AiMove_Base* mover = ai.get();
  return mover ? mover->ai_Battle.get() : nullptr;
}

void WarriorEvent::SetFuMoEff() {
  // The cast gives null for an unbound relay and for a mover that is no forger, so both ignore the
  // event.
  if (auto* forger = dynamic_cast<AiMove_Forger*>(ai.get())) forger->SetFuMoEff();
}

void WarriorEvent::AtkAnimatEnd() {
  // Found through the parent and not through ai, so it does not depend on Onint. An empty result
  // is not final: the next swing looks again.
  if (!timberjack) {
    engine::Transform* parent = transform()->parent();
    timberjack = parent ? parent->GetComponent<AIWaiter_Timberjack>() : nullptr;
  }
  if (AIWaiter_Timberjack* worker = timberjack.get()) worker->AtkAnimatEnd();
}

void WarriorEvent::OnAnimationEvent(const engine::AnimationEvent& e) {
  using Op = void (Ai_WarriorBase::*)();
  // The names must match the clips' event names exactly, including case. A new fighting event
  // needs only a row here.
  static constexpr std::pair<std::string_view, Op> kFighting[] = {
      {"Act1_hit", &Ai_WarriorBase::Act1_hit},         {"PlayAct1Eff", &Ai_WarriorBase::PlayAct1Eff},
      {"Act1_Over", &Ai_WarriorBase::Act1_Over},       {"Act2_hit", &Ai_WarriorBase::Act2_hit},
      {"PlayAct2Eff", &Ai_WarriorBase::PlayAct2Eff},   {"Act2_hit2", &Ai_WarriorBase::Act2_hit2},
      {"Act2_Over", &Ai_WarriorBase::Act2_Over},       {"DieOver", &Ai_WarriorBase::DieOver},
      {"Sad", &Ai_WarriorBase::Sad},                   {"PlaySkill1Eff", &Ai_WarriorBase::PlaySkill1Eff},
      {"Skill1Hit", &Ai_WarriorBase::Skill1Hit},       {"Skill1Over", &Ai_WarriorBase::Skill1Over},
      {"PlaySkill2Eff", &Ai_WarriorBase::PlaySkill2Eff}, {"Skill2Hit", &Ai_WarriorBase::Skill2Hit},
      {"Skill2Over", &Ai_WarriorBase::Skill2Over},     {"PlaySkill3Eff", &Ai_WarriorBase::PlaySkill3Eff},
      {"Skill3Hit", &Ai_WarriorBase::Skill3Hit},       {"Skill3Over", &Ai_WarriorBase::Skill3Over},
      {"PlaySkill4Eff", &Ai_WarriorBase::PlaySkill4Eff}, {"Skill4Hit", &Ai_WarriorBase::Skill4Hit},
      {"Skill4Over", &Ai_WarriorBase::Skill4Over},
  };
  // The shop and worker events are tested first because their receivers are not the fighting
  // component.
  if (e.functionName == "ChangeBody") return ChangeBody();
  if (e.functionName == "victory") return victory();
  if (e.functionName == "SetFuMoEff") return SetFuMoEff();
  if (e.functionName == "AtkAnimatEnd") return AtkAnimatEnd();
  // A name found nowhere in the table is ignored.
  for (const auto& [name, op] : kFighting)
    if (e.functionName == name) {
      if (Ai_WarriorBase* fighter = Fighter()) (fighter->*op)();
      return;
    }
}

}  // namespace Korvel
