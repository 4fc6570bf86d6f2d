/*
 * Cuts the locale at its first underscore, drops any suffix and joins the two parts in reverse
 * order.
 */
#include "game/platform/LocalDeviceUtils.h"

#include <stdexcept>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace Korvel {

std::string LocalDeviceUtils::GetCountryAndLanguage() {
  const std::string text = engine::Application::locale();
  const std::string_view loc(text);
  const size_t cut = loc.find('_');
  if (cut == std::string_view::npos || cut == 0) throw std::runtime_error("no country in the locale \"" + text + "\"");
  const std::string_view language = loc.substr(0, cut);
  const std::string_view rest = loc.substr(cut + 1);
  // Without a suffix the search gives npos and substr keeps everything: "US" stays "US",
  // "RS@latin" becomes "RS".
  const std::string_view country = rest.substr(0, rest.find_first_of(".@"));
  if (country.empty()) throw std::runtime_error("no country in the locale \"" + text + "\"");
  return std::string(country) + "-" + std::string(language);
}

}  // namespace Korvel
