#pragma once
// The fixed walking routes of the town (entrance to the cash desk, cash desk
// to the rooms, the exits, the bus route of boosted customers), each read from
// one child of the controller's scene object, and the walks along them.
#include "game/core/singleton/Singleton.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

class RouteController : public Singleton<RouteController> {
 public:
  using NodeList = AiMove_Base::NodeList;

  RouteController() { DisableFrameCalls(); }
  std::string TypeName() const override { return "RouteController"; }

  NodeList in_TOCheckCash_Path;   // child 0: entrance to the cash desk
  NodeList out_TOCheckCash_Path;  // child 1: the last leg out of town
  NodeList in_ToShopRoom1_Path;   // child 2: cash desk to the rooms, melee
  NodeList in_ToShopRoom2_Path;   // child 3: cash desk to the rooms, ranged
  NodeList out_ToDoor1_Path;      // child 4: out of the even-room column
  NodeList out_ToDoor2_Path;      // child 5: out of the odd-room column
  NodeList pathIn_bus;            // child 10
  NodeList pathOut_bus;           // child 11
  NodeList in_BusToDoor;          // child 12: bus stop to the entrance

  void OnInit();
  void GoToCheskCash_Path(AiMove_Base* ai);
  void ToShopRoom(AiMove_Base* ai);
  void AdditionalCustomers(AiMove_Base* ai);
  void OutShopRoom(AiMove_Base* ai);
  void OutShopRoom1(AiMove_Base* ai);
  void OutShopRoom2(AiMove_Base* ai);
  void OutToDesty(AiMove_Base* ai);

  // The children of child `index`, in order; nothing when it is missing.
  NodeList GetPathArr_Trans(int index) const;

 private:
  // Walks a route from point `from`; an empty route goes on at once.
  static void Walk(AiMove_Base* ai, const NodeList& route, int from, AiMove_Base::Callback then);
  // Puts the agent at the route's start and walks it, then on to the rooms.
  static void EnterAlong(AiMove_Base* ai, const NodeList& route);
};

}  // namespace Korvel
