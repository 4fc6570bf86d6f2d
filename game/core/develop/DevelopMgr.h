#pragma once
// Developer tools: the log switch by game model and the developer console.
// In the release model the process's log is off and no console exists.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class DevelopMgr : public Singleton<DevelopMgr> {
 public:
  DevelopMgr() { DisableFrameCalls(); }
  void Init();
  // The console from the packaged template "ModulesAssets/DevelopPanel",
  // under this object (logged and skipped when the template is missing).
  void LoadDebugPanel();

  static constexpr const char* kPanelPath = "ModulesAssets/DevelopPanel";
};

}  // namespace Korvel
