/*
 * Moves a customer through town as a chain of walks, where the callback at the end of one leg
 * starts the next. Entry follows the cash-desk or bus route, then a route to the rooms, and ends
 * in RoomMgrController's room decision. Leaving follows one column's exit, then the last leg, and
 * ends with AIEngine destroying the agent. OnInit fills the routes; until then they are empty and
 * their legs are skipped.
 */
#include "game/shop/ctrl/RouteController.h"

#include "engine/core/Transform.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/rooms/Area_Store_Path.h"

namespace Korvel {

RouteController::NodeList RouteController::GetPathArr_Trans(int index) const {
  engine::Transform* t = transform();
  return Area_Store_Path::SetTransArr(index < t->childCount() ? t->GetChild(index) : nullptr);
}

void RouteController::OnInit() {
  in_TOCheckCash_Path = GetPathArr_Trans(0);
  out_TOCheckCash_Path = GetPathArr_Trans(1);
  in_ToShopRoom1_Path = GetPathArr_Trans(2);
  in_ToShopRoom2_Path = GetPathArr_Trans(3);
  out_ToDoor1_Path = GetPathArr_Trans(4);
  out_ToDoor2_Path = GetPathArr_Trans(5);
  pathIn_bus = GetPathArr_Trans(10);
  pathOut_bus = GetPathArr_Trans(11);
  in_BusToDoor = GetPathArr_Trans(12);
}

void RouteController::Walk(AiMove_Base* ai, const NodeList& route, int from, AiMove_Base::Callback then) {
  // With an empty route the callback runs before Walk returns, so a chain of empty routes can
  // reach DestroyAi within the caller's own call.
  if (route.empty()) return then(ai);
  ai->SetAiTarget(route, from, std::move(then));
}

void RouteController::EnterAlong(AiMove_Base* ai, const NodeList& route) {
  if (!route.empty()) ai->transform()->setPosition(route.front()->position());
  Walk(ai, route, 0, [](AiMove_Base* a) { Ins()->ToShopRoom(a); });
}

void RouteController::GoToCheskCash_Path(AiMove_Base* ai) { EnterAlong(ai, in_TOCheckCash_Path); }

void RouteController::ToShopRoom(AiMove_Base* ai) {
  Walk(ai, ai->MeleeWarr ? in_ToShopRoom1_Path : in_ToShopRoom2_Path, 0, [](AiMove_Base* a) {
    // The room index is cleared first, so the decision below does not start from an earlier room.
    a->SetRoomIndex(-1);
    a->HideSuperSoiderUI();
    RoomMgrController::Ins()->ExitDoorOverEvent(a);
  });
}

void RouteController::AdditionalCustomers(AiMove_Base* ai) { EnterAlong(ai, in_BusToDoor); }

void RouteController::OutShopRoom(AiMove_Base* ai) {
  // Rooms 0, 2 and 4 leave by OutShopRoom1, rooms 1 and 3 by OutShopRoom2. In C++ -1 % 2 is -1, so
  // an agent with index -1 takes the odd exit too.
  if (ai->roomIndex % 2 != 0)
    OutShopRoom2(ai);
  else
    OutShopRoom1(ai);
}

void RouteController::OutShopRoom1(AiMove_Base* ai) {
  Walk(ai, out_ToDoor1_Path, 0, [](AiMove_Base* a) { Ins()->OutToDesty(a); });
}

void RouteController::OutShopRoom2(AiMove_Base* ai) {
  Walk(ai, out_ToDoor2_Path, 0, [](AiMove_Base* a) { Ins()->OutToDesty(a); });
}

void RouteController::OutToDesty(AiMove_Base* ai) {
  Walk(ai, out_TOCheckCash_Path, 0, [](AiMove_Base* a) { AIEngine::Ins()->DestroyAi(a); });
}

}  // namespace Korvel
