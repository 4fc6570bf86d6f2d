#pragma once
// One language's texts: section number → the section's texts, entry 1 first.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel {

struct LanguageData {
  std::map<int, std::vector<std::string>> _languageData;

  // Reads the file form {"_languageData": {"7": ["…", …], …}}. Other members are
  // skipped; anything malformed fails with the reason in error.
  static std::optional<LanguageData> FromJson(std::string_view text, std::string& error);
};

}  // namespace Korvel
