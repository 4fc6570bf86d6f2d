#pragma once

namespace Korvel {

// Makes the UI root with its layers and preloads screens.
class UIMgrLoader {
 public:
  static void Init() {}
};

}  // namespace Korvel
