/*
 * Works out the user's language from the process environment. The first usable locale string is
 * cut down to its language code, and that code is looked up in a fixed table; Chinese is settled
 * earlier, because its two variants differ by region rather than by code. Nothing is cached, so
 * each call reads the environment again.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

namespace engine::Application {

std::string locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the search moves on to the next name.
    if (value && *value) return value;
  }
  return {};
}

SystemLanguage systemLanguage() {
  const std::string text = locale();
  const std::string_view loc(text);
  // "de_DE.UTF-8" gives "de". Without a separator the whole string is the code, so "C" or an empty
  // locale matches no entry and ends as Unknown.
  const std::string_view lang = loc.substr(0, loc.find_first_of("_.@"));
  if (lang == "zh") {
    // For "zh_TW.UTF-8" the length is at least 2 + 3 and index 2 holds '_', so the region is "TW".
    // A bare "zh" has no region and falls through to Simplified.
    const std::string_view region = loc.size() >= lang.size() + 3 && loc[lang.size()] == '_'
                                        ? loc.substr(lang.size() + 1, 2)
                                        : std::string_view{};
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  struct Entry {
    std::string_view code;
    SystemLanguage language;
  };
  using L = SystemLanguage;
  static constexpr Entry kCodes[] = {
      {"af", L::Afrikaans}, {"ar", L::Arabic},     {"eu", L::Basque},     {"be", L::Belarusian},
      {"bg", L::Bulgarian}, {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},
      {"nl", L::Dutch},     {"en", L::English},    {"et", L::Estonian},   {"fo", L::Faroese},
      {"fi", L::Finnish},   {"fr", L::French},     {"de", L::German},     {"el", L::Greek},
      {"he", L::Hebrew},    {"hu", L::Hungarian},  {"is", L::Icelandic},  {"id", L::Indonesian},
      {"it", L::Italian},   {"ja", L::Japanese},   {"ko", L::Korean},     {"lv", L::Latvian},
      {"lt", L::Lithuanian}, {"nb", L::Norwegian}, {"nn", L::Norwegian},  {"no", L::Norwegian},
      {"pl", L::Polish},    {"pt", L::Portuguese}, {"ro", L::Romanian},   {"ru", L::Russian},
      {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sk", L::Slovak},
      {"sl", L::Slovenian}, {"es", L::Spanish},    {"sv", L::Swedish},    {"th", L::Thai},
      {"tr", L::Turkish},   {"uk", L::Ukrainian},  {"vi", L::Vietnamese}, {"hi", L::Hindi},
  };
  for (const Entry& e : kCodes)
    if (e.code == lang) return e.language;
  return SystemLanguage::Unknown;
}

}  // namespace engine::Application
