#pragma once

namespace Korvel {

// Localised texts of the player's language.
class LanguageMgr {
 public:
  static void Init() {}
};

}  // namespace Korvel
