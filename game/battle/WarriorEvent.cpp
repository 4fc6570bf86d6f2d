#include "game/battle/WarriorEvent.h"

#include "engine/core/GameObject.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {
// The room the customer shops in.
Area_Store* RoomOf(const AiMove_Base* ai) { return ai ? Area_Store_Mgr::Ins()->RoomAt(ai->roomIndex) : nullptr; }
}  // namespace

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

void WarriorEvent::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.functionName == "ChangeBody") ChangeBody();
  else if (e.functionName == "victory") victory();
}

}  // namespace Korvel
