#pragma once
// The phone's language as the platform reports it, and the language id a new
// game takes from it.
#include <cstdint>
#include <string>

namespace Korvel {

enum class PhoneLanguage : int32_t {
  Unkow = 0, English = 1, ChineseTraditional = 2, Japanese = 3, Korean = 4, German = 5, French = 6,
  Russian = 7, Spanish = 8, Portuguese = 9, Italian = 10, Thai = 11, India = 12, Indonesian = 13,
  Malaysia = 14, Vietnamese = 15, Dutch = 16, Polish = 17, Turkish = 18, Arabic = 19, Swedish = 20,
  Danish = 21, Norwegian = 22, Finnish = 23, ChineseSimplified = 24,
};

// The member's name, or the number for a value outside the enumeration.
std::string PhoneLanguageName(PhoneLanguage language);
// The language-table id of a phone language (1 for anything unlisted).
int MapPhoneLanguageToID(PhoneLanguage language);

}  // namespace Korvel
