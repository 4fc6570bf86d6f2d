#pragma once
// Picks the language table from the player's language id, and a new game's
// language from the phone's.
#include <string>

namespace Korvel {

class PhoneLanguageMgr {
 public:
  PhoneLanguageMgr() = delete;

  // The player's language id (0 before a save is loaded).
  static int CurrentLanguageID();
  // The language table's load name of the player's language.
  static std::string GetLoadLanguageName();
  // The phone's language mapped to a language id; 1 when that language's row
  // is switched off (Order 0).
  static int GetLanguageIDBySDK();
  // The language id of a new game (logged).
  static int GetDefaultLanguageID();
};

}  // namespace Korvel
