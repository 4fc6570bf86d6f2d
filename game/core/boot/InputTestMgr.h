#pragma once
// Debug switches of the build and the test keys of an attached keyboard.
// Made by the first reader when no scene holds one, then kept for the game.
// The test keys act only in the debug game model: a release build reads no key.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class InputTestMgr : public Singleton<InputTestMgr> {
 public:
  // The store exists in this build (reward screens show the card offers).
  bool isHaveStore = true;
  // A new game's table of finished guide steps enters steps 100 to 106 with this value.
  bool isCloseGuide = false;
  bool testGold = true;
  int id = 1;

  void Awake() override;
  // Space: the tower's and the arena's unlock floors; A: 100 skill books;
  // B: the external-review screen.
  void Update() override;
};

}  // namespace Korvel
