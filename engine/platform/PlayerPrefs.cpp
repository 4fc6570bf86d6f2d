#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine::PlayerPrefs {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  bool loaded = false;
  bool dirty = false;
  std::string path;
  std::map<std::string, Value> values;
  int hook = 0;

  PrefsState() {
    hook = Runtime::Get().AddFrameEndHook([] { Flush(); });
  }
  static void Flush();
};

PrefsState& S() {
  PrefsState& s = Runtime::Get().Extension<PrefsState>();
  if (!s.loaded) {
    s.loaded = true;
    s.path = (Paths::persistentDataPath() / "settings.json").string();
    if (auto text = Files::Read(s.path)) {
      try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [k, v] : j.items()) {
          if (!v.is_object() || !v.contains("t") || !v.contains("v")) continue;
          std::string t = v["t"];
          if (t == "i")
            s.values[k] = v["v"].get<int>();
          else if (t == "f")
            s.values[k] = v["v"].get<float>();
          else
            s.values[k] = v["v"].get<std::string>();
        }
      } catch (const std::exception& e) {
        Log::Error("Stored settings unreadable, starting empty: " + std::string(e.what()));
        s.values.clear();
      }
    }
  }
  return s;
}

void PrefsState::Flush() {
  PrefsState& s = Runtime::Get().Extension<PrefsState>();
  if (!s.dirty) return;
  s.dirty = false;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : s.values) {
    if (auto* i = std::get_if<int>(&v))
      j[k] = {{"t", "i"}, {"v", *i}};
    else if (auto* f = std::get_if<float>(&v))
      j[k] = {{"t", "f"}, {"v", *f}};
    else
      j[k] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
  }
  std::string err;
  if (!Files::WriteAtomic(s.path, j.dump(1), &err)) Log::Error("Stored settings not written: " + err);
}

void Set(const std::string& key, Value v) {
  PrefsState& s = S();
  s.values[key] = std::move(v);
  s.dirty = true;
}

}  // namespace

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

int GetInt(const std::string& key, int fallback) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float GetFloat(const std::string& key, float fallback) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

bool HasKey(const std::string& key) { return S().values.count(key) > 0; }

void DeleteKey(const std::string& key) {
  PrefsState& s = S();
  if (s.values.erase(key)) s.dirty = true;
}

void DeleteAll() {
  PrefsState& s = S();
  s.values.clear();
  s.dirty = true;
}

void Save() {
  S();
  PrefsState::Flush();
}

std::string FilePath() { return S().path; }

}  // namespace engine::PlayerPrefs
