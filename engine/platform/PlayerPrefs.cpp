#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/util/DamagedFiles.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"
#include "engine/util/Notice.h"
#include "engine/util/Printable.h"

namespace engine::PlayerPrefs {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  bool loaded = false;
  bool dirty = false;
  bool damaged = false;  // the file on disk held entries that were dropped
  std::string path;
  std::map<std::string, Value> values;
  int hook = 0;

  PrefsState() {
    hook = Runtime::Get().AddFrameEndHook([] { Flush(); });
  }
  static void Flush();
};

// One stored entry, {"t": "i"|"f"|"s", "v": value}, read as the JSON holds
// it; nothing when it is not one, or when its number does not fit its type
// (an int past 32 bits, a float that is not finite as a float).
std::optional<Value> ReadEntry(const nlohmann::json& e) {
  if (!e.is_object() || !e.contains("t") || !e.contains("v") || !e["t"].is_string()) return std::nullopt;
  const std::string& t = e["t"].get_ref<const std::string&>();
  const nlohmann::json& v = e["v"];
  if (t == "i" && v.is_number_unsigned()) {
    const auto n = v.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return Value(int(n));
  }
  if (t == "i" && v.is_number_integer()) {
    const auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return Value(int(n));
  }
  if (t == "f" && v.is_number()) {
    const float f = v.get<float>();
    if (!std::isfinite(f)) return std::nullopt;
    return Value(f);
  }
  if (t == "s" && v.is_string()) return Value(v.get<std::string>());
  return std::nullopt;
}

PrefsState& S() {
  PrefsState& s = Runtime::Get().Extension<PrefsState>();
  if (!s.loaded) {
    s.loaded = true;
    s.path = (Paths::persistentDataPath() / "settings.json").string();
    Files::ReadError error;
    if (auto text = Files::Read(s.path, &error)) {
      // A bad entry is dropped alone (named by its key, never its value);
      // the file itself is kept aside before the first write over it.
      nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
      if (!j.is_object()) {
        Log::Notice("Stored settings unreadable, starting empty");
        s.damaged = true;
      } else {
        for (auto& [k, v] : j.items()) {
          if (auto value = ReadEntry(v)) {
            s.values[k] = std::move(*value);
          } else {
            Log::Notice("Stored setting dropped, its entry is damaged: " + Printable::Name(k));
            s.damaged = true;
          }
        }
      }
    } else if (error.kind != Files::ReadError::Kind::Missing) {
      Log::Notice("Stored settings unreadable (" + error.why + "), starting empty");
      s.damaged = true;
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
  if (s.damaged) {
    // Moved, not copied: whatever it is (a FIFO, a link to a device), it is
    // kept as it was, and the new file takes its place.
    s.damaged = false;
    std::error_code ec;
    std::filesystem::path aside = DamagedFiles::AsideName(s.path);
    std::filesystem::rename(s.path, aside, ec);
    if (ec) Log::Notice("Damaged stored settings not kept aside: " + ec.message());
    else Log::Notice("Damaged stored settings kept as " + aside.string());
  }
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
