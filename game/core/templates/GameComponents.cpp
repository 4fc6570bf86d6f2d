/*
 * Runs the subsystems' registrations in a fixed order inside the initialiser of a function-local
 * static, so a repeated call skips the list and concurrent first calls wait until it is through.
 */
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

void RegisterAll() {
  static const bool done = [] {
    RegisterCore();
    RegisterBattle();
    RegisterShop();
    RegisterTownWorkers();
    RegisterDevelop();
    RegisterEffects();
    RegisterScreens();
    RegisterStore();
    RegisterStoreRewards();
    RegisterScreenAnims();
    RegisterTownWidgets();
    RegisterShopCamera();
    RegisterTownRoutes();
    RegisterTownRooms();
    RegisterGuide();
    return true;
  }();
  (void)done;
}

}  // namespace Korvel::GameComponents
