// The town's route, room and worker components as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/Area_Store_Queue.h"
#include "game/shop/rooms/RoomFlag.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

// Ties component types to the strings by which templates name them. The optional callback lists
// the fields that a template can fill, with the key used for each. The strings are part of the
// template data: a C++ member can be renamed freely, but a changed key no longer matches the
// templates that use it.
void RegisterTownRoutes() {
  ComponentRegistry::Register<RouteController>("RouteController");
  // Of this controller's public fields just flag_Pos is bound; goToBattlePath and Room_Flag are
  // left to code at run time.
  ComponentRegistry::Register<RoomMgrController>(
      "RoomMgrController", [](RoomMgrController& c, FieldIO& io) { io("flag_Pos", c.flag_Pos); });
  ComponentRegistry::Register<Area_Store_Mgr>("Area_Store_Mgr");
  ComponentRegistry::Register<Area_Store>("Area_Store");
  ComponentRegistry::Register<Area_Store_Queue>(
      "Area_Store_Queue", [](Area_Store_Queue& q, FieldIO& io) { io("leaveWaitTime", q.leaveWaitTime); });
  ComponentRegistry::Register<Area_Store_Path>("Area_Store_Path");
  ComponentRegistry::Register<RoomFlag>("RoomFlag", [](RoomFlag& f, FieldIO& io) {
    io("leftText", f.leftText);
    io("rightText", f.rightText);
    io("leftFlagTrans", f.leftFlagTrans);
    // The keys rightlagTrans and rightlagObj repeat the members' spelling exactly, and templates
    // have to use that same spelling.
    io("rightlagTrans", f.rightlagTrans);
    io("leftFlagObj", f.leftFlagObj);
    io("rightlagObj", f.rightlagObj);
  });
  ComponentRegistry::Register<AIWaiter_Clerk>("AIWaiter_Clerk");
  ComponentRegistry::Register<AiMove_Waiter>("AiMove_Waiter");
  ComponentRegistry::Register<AIWaiter_Forger>("AIWaiter_Forger",
                                               [](AIWaiter_Forger& f, FieldIO& io) { io("uiPos", f.uiPos); });
  ComponentRegistry::Register<AiMove_Forger>("AiMove_Forger");
}

}  // namespace Korvel::GameComponents
