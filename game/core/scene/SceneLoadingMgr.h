#pragma once
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// The loading screen: login gate, progress bar, then the chapter scene.
class SceneLoadingMgr : public Singleton<SceneLoadingMgr> {
 public:
  void StartLoading() {}
};

}  // namespace Korvel
