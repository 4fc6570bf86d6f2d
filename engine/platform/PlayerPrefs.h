#pragma once
// Small stored settings: a key-value file in the persistent data folder,
// written whole and atomically at the end of a frame that changed it, on Save
// and at quit.
#include <string>

namespace engine::PlayerPrefs {

void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int fallback = 0);
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float fallback = 0);
void SetString(const std::string& key, const std::string& value);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();

// The file the settings live in ("settings.json" in the persistent data folder).
std::string FilePath();

}  // namespace engine::PlayerPrefs
