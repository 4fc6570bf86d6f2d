/*
 * Turns the phone's reported language into a name for logging and into an id of the language
 * table. Both functions work on the integer behind the enumeration, so a value outside it still
 * gives a result.
 */
#include "game/core/language/PhoneLanguage.h"

#include <array>

namespace Korvel {

std::string PhoneLanguageName(PhoneLanguage language) {
  // The value itself is the index, so the names must stay in enumeration order.
  static constexpr std::array<const char*, 25> kNames = {
      "Unkow",      "English",  "ChineseTraditional", "Japanese", "Korean",     "German",    "French",
      "Russian",    "Spanish",  "Portuguese",         "Italian",  "Thai",       "India",     "Indonesian",
      "Malaysia",   "Vietnamese", "Dutch",            "Polish",   "Turkish",    "Arabic",    "Swedish",
      "Danish",     "Norwegian", "Finnish",           "ChineseSimplified"};
  const int v = static_cast<int>(language);
  if (v >= 0 && v < static_cast<int>(kNames.size())) return kNames[v];
  return std::to_string(v);
}

int MapPhoneLanguageToID(PhoneLanguage language) {
  const int v = static_cast<int>(language);
  // Both numberings agree from 2 to 15 and part after that: Dutch is 16 on the phone but 19 in the
  // table, where 16 is ChineseSimplified.
  if (v >= 2 && v <= 15) return v;
  switch (language) {
    case PhoneLanguage::Dutch: return 19;
    case PhoneLanguage::Polish: return 20;
    case PhoneLanguage::Turkish: return 18;
    case PhoneLanguage::Arabic: return 17;
    case PhoneLanguage::Swedish: return 21;
    case PhoneLanguage::Danish: return 22;
    case PhoneLanguage::Norwegian: return 23;
    case PhoneLanguage::Finnish: return 24;
    case PhoneLanguage::ChineseSimplified: return 16;
    default: return 1;
  }
}

}  // namespace Korvel
