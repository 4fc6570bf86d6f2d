#pragma once
// The engine's stored settings, saved right after every write. A bool is
// stored as the integer 1 or 0.
#include <string>

namespace Korvel {

class PlayerPrefsbHelp {
 public:
  static void SetBool(const std::string& key, bool boolValue);
  static void SetInt(const std::string& key, int intValue);
  static void SetFloat(const std::string& key, float floatValue);
  static void SetString(const std::string& key, const std::string& strValue);
  // True exactly when the stored integer is 1.
  static bool GetBool(const std::string& key, bool defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
};

}  // namespace Korvel
