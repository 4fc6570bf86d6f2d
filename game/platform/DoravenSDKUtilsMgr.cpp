#include "game/platform/DoravenSDKUtilsMgr.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace Korvel {

namespace {
PhoneLanguage FromLocale(std::string_view locale) {
  const std::string_view lang = locale.substr(0, locale.find_first_of("_.@"));
  const std::string_view region = locale.size() > lang.size() + 1 && locale[lang.size()] == '_'
                                      ? locale.substr(lang.size() + 1, 2)
                                      : std::string_view{};
  if (lang == "zh") {
    if (region == "TW" || region == "HK" || region == "MO") return PhoneLanguage::ChineseTraditional;
    return PhoneLanguage::ChineseSimplified;
  }
  struct Entry {
    std::string_view code;
    PhoneLanguage language;
  };
  static constexpr Entry kCodes[] = {
      {"en", PhoneLanguage::English},    {"ja", PhoneLanguage::Japanese},   {"ko", PhoneLanguage::Korean},
      {"de", PhoneLanguage::German},     {"fr", PhoneLanguage::French},     {"ru", PhoneLanguage::Russian},
      {"es", PhoneLanguage::Spanish},    {"pt", PhoneLanguage::Portuguese}, {"it", PhoneLanguage::Italian},
      {"th", PhoneLanguage::Thai},       {"hi", PhoneLanguage::India},      {"id", PhoneLanguage::Indonesian},
      {"ms", PhoneLanguage::Malaysia},   {"vi", PhoneLanguage::Vietnamese}, {"nl", PhoneLanguage::Dutch},
      {"pl", PhoneLanguage::Polish},     {"tr", PhoneLanguage::Turkish},    {"ar", PhoneLanguage::Arabic},
      {"sv", PhoneLanguage::Swedish},    {"da", PhoneLanguage::Danish},     {"nb", PhoneLanguage::Norwegian},
      {"nn", PhoneLanguage::Norwegian},  {"no", PhoneLanguage::Norwegian},  {"fi", PhoneLanguage::Finnish},
  };
  for (const Entry& e : kCodes)
    if (e.code == lang) return e.language;
  return PhoneLanguage::Unkow;
}
}  // namespace

PhoneLanguage DoravenSDKUtilsMgr::GetPhoneLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return FromLocale(value);
  }
  return PhoneLanguage::Unkow;
}

}  // namespace Korvel
