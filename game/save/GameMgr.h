#pragma once
// Small chapter-change helpers of the chapter map.
#include <cstdint>

#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class GameScene : int32_t { Loading = 0, Main = 1 };

class GameMgr : public Singleton<GameMgr> {
 public:
  static inline bool OpenStore = false;

  void StartGame(GameScene curScene);
  // Loads the chapter-change scene "Jump".
  void LoadJumpScene();
  // Opens the chapter in the save when it is not there yet.
  void AddNewChapter(int32_t chapterID);
};

}  // namespace Korvel
