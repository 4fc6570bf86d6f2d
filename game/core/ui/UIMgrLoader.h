#pragma once

namespace Korvel {

// Start-up of the screens: the UI root (the scene's, else one made from the
// packaged template "ModulesAssets/UIRoot") and its manager's Init.
class UIMgrLoader {
 public:
  static void Init();
  static constexpr const char* kRootName = "UIRoot";
  static constexpr const char* kRootTemplate = "ModulesAssets/UIRoot";
};

}  // namespace Korvel
