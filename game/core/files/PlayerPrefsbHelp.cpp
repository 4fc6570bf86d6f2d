/*
 * Static wrappers over the engine's key-value settings store. Each setter writes one value and
 * saves straight away, so no separate flush is needed, and the getters return the caller's default
 * for an absent key. Booleans share the integer entries.
 */
#include "game/core/files/PlayerPrefsbHelp.h"

#include "engine/platform/PlayerPrefs.h"

namespace Korvel {

namespace PP = engine::PlayerPrefs;

void PlayerPrefsbHelp::SetBool(const std::string& key, bool boolValue) { SetInt(key, boolValue ? 1 : 0); }
void PlayerPrefsbHelp::SetInt(const std::string& key, int intValue) {
  PP::SetInt(key, intValue);
  PP::Save();
}
void PlayerPrefsbHelp::SetFloat(const std::string& key, float floatValue) {
  PP::SetFloat(key, floatValue);
  PP::Save();
}
void PlayerPrefsbHelp::SetString(const std::string& key, const std::string& strValue) {
  PP::SetString(key, strValue);
  PP::Save();
}
// An existing key overrides defaultValue completely: a stored 2 reads as false even when the
// default is true.
bool PlayerPrefsbHelp::GetBool(const std::string& key, bool defaultValue) {
  return PP::HasKey(key) ? PP::GetInt(key, 0) == 1 : defaultValue;
}
int PlayerPrefsbHelp::GetInt(const std::string& key, int defaultValue) { return PP::GetInt(key, defaultValue); }
float PlayerPrefsbHelp::GetFloat(const std::string& key, float defaultValue) { return PP::GetFloat(key, defaultValue); }
std::string PlayerPrefsbHelp::GetString(const std::string& key, const std::string& defaultValue) {
  return PP::GetString(key, defaultValue);
}

}  // namespace Korvel
