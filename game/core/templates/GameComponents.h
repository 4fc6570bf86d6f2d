#pragma once
// The game's component types as templates name them. Each subsystem keeps its
// own registration beside its code and RegisterAll runs them all, once per
// process, before the first template of the game is made.
namespace Korvel::GameComponents {

void RegisterAll();

// The framework's components (screens' manager, loading screen, screen adaptation).
void RegisterCore();
// The battle's components (the combat number, the combat points).
void RegisterBattle();
// The town's figures, bubbles and world effects.
void RegisterShop();
// The home and management screens' controls.
void RegisterScreens();
// The store's screens (game/store/StoreComponents.cpp).
void RegisterStore();
// The store's reward screens (game/store/StoreRewardComponents.cpp).
void RegisterStoreRewards();
void RegisterScreenAnims();
// The town buildings' widgets (windmill, statue, lottery, wish house).
void RegisterTownWidgets();

// The town's wild resources, warehouses, forgers and timberjacks (game/shop/WorkerComponents.cpp).
void RegisterTownWorkers();

// The developer console's components (game/core/develop).
void RegisterDevelop();

// The effect, self-hiding, self-despawning and click components (game/core/effects).
void RegisterEffects();
// The town's routes, rooms and workers (game/shop/ctrl/TownComponents.cpp).
void RegisterTownRoutes();
// The rooms' looks, locked sites and managers (game/shop/rooms/RoomComponents.cpp).
void RegisterTownRooms();

// The town camera rig, its tap picking and gesture helpers.
void RegisterShopCamera();

// The tutorial overlay and its typing box (game/guide).
void RegisterGuide();

}  // namespace Korvel::GameComponents
