#pragma once
// Puts a locale in force (LC_ALL, LC_MESSAGES and LANG) for a test's scope
// and restores the three variables after it.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::test {

class ScopedLocale {
 public:
  // nullptr: none of the three set.
  explicit ScopedLocale(const char* locale) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
    if (locale) setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    for (auto& [name, v] : saved_) {
      if (v) setenv(name.c_str(), v->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace korvel::test
