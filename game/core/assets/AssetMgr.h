#pragma once
// The one place that opens asset bundles: the bundle manifest, bundles with
// their dependencies, reference counts, the template and sprite caches, the
// fonts, and the release of unreferenced assets every 300 seconds.
#include "engine/time/Timer.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AssetMgr : public Singleton<AssetMgr> {
 public:
  AssetMgr() { DisableFrameCalls(); }
  void Init();
  // Asks the engine to free the assets that nothing references any more.
  void UnloadResousce();

 private:
  engine::TimerId unloadTimer_;
};

}  // namespace Korvel
