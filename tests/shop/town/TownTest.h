#pragma once
// The town of a chapter from the packed content: its rooms, routes and fight
// sites, on the packed sheets (with fast walkers and bubbles that always
// show), a saved game past the tutorial with the given rooms, and the
// scene's set-up order.
#include <functional>
#include <string>

#include "game/shop/bot/AiMove_Warrior.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/Area_Store_Queue.h"
#include "tests/shop/support/ShopTest.h"

namespace korvel::test {

class TownTest : public ShopTest {
 protected:
  TownTest();
  ~TownTest() override;

  // A new game of the chapter, past its tutorial, owning rooms 1 to n, at a scene level.
  Korvel::PlayerDataMgr& NewGame(int rooms, int sceneLevel = 2, int chapter = 1);
  // A room that sells: a forger, a clerk and every shelf stocked at goods level 1.
  static void Selling(Korvel::ShopRoomSave& room);
  // A new world (sheets stay) with the packed templates again.
  void FreshTown();
  // Instantiates the chapter's rooms, routes and fight sites and runs the
  // routes', rooms' and fights' set-up as the scene does (not the generator's).
  void BuildTown(int chapter = 1);

  Korvel::Area_Store* Room(int index);
  Korvel::Area_Store_Path* Path(int index) { return Room(index)->shopRoomPath(); }
  Korvel::Area_Store_Queue* Queue(int index) { return Room(index)->queueLine.get(); }
  // A customer made by the generator (not walking yet).
  Korvel::AiMove_Warrior* Spawned(bool melee = true);
  // Runs frames of 1/60 s until done() or the seconds run out; whether done() came true.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  // The last point of the path a customer walks now (or the origin).
  static engine::Vector3 Heading(const Korvel::AiMove_Base* ai);
  static engine::Vector3 NextPoint(const Korvel::AiMove_Base* ai);
  // A packed sheet with fields replaced: of the constants row, of every row
  // (an object), or of the first rows (a list of objects, by position).
  void PatchSheet(const std::string& name, const std::string& patchJson);
};

}  // namespace korvel::test
