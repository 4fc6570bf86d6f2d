/*
 * Turns JSON values into typed fields for the reading side of FieldIO. The templated call operator
 * fetches a value with Take and picks a Read overload by the field's type; a false result, with
 * its reason in why, becomes the error that makes later fields be skipped. The overloads here
 * assign their output only once the value has passed its checks, so a refused value leaves the
 * field as it was.
 */
#include "engine/templates/FieldIO.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

const Json* FieldIO::Take(std::string_view key) {
  // The key is noted even when the object lacks it, since the list means "known to the component".
  // An absent key gives null and the field keeps its value, while a key holding JSON null still
  // gives a pointer.
  taken_.emplace_back(key);
  auto it = obj_->find(std::string(key));
  return it == obj_->end() ? nullptr : &*it;
}

std::vector<std::string> FieldIO::UnusedKeys(const std::vector<std::string>& alsoKnown) const {
  std::vector<std::string> out;
  for (auto it = obj_->begin(); it != obj_->end(); ++it)
    if (std::find(taken_.begin(), taken_.end(), it.key()) == taken_.end() &&
        std::find(alsoKnown.begin(), alsoKnown.end(), it.key()) == alsoKnown.end())
      out.push_back(it.key());
  return out;
}

bool FieldIO::Read(const Json& j, bool& v, std::string* why) {
  // The comma operator stores the message and then yields false as the return value.
  if (!j.is_boolean()) return *why = "expected true or false", false;
  v = j.get<bool>();
  return true;
}

bool FieldIO::Read(const Json& j, int& v, std::string* why) {
  if (!j.is_number_integer()) return *why = "expected a whole number", false;
  // Read at 64 bits before narrowing, so 3000000000 is refused as out of range and does not wrap
  // to a negative int.
  int64_t x = j.get<int64_t>();
  if (x < INT32_MIN || x > INT32_MAX) return *why = "the number is out of range", false;
  v = int(x);
  return true;
}

bool FieldIO::Read(const Json& j, int64_t& v, std::string* why) {
  if (!j.is_number_integer()) return *why = "expected a whole number", false;
  v = j.get<int64_t>();
  return true;
}

bool FieldIO::Read(const Json& j, float& v, std::string* why) {
  if (!j.is_number()) return *why = "expected a number", false;
  v = j.get<float>();
  return true;
}

bool FieldIO::Read(const Json& j, double& v, std::string* why) {
  if (!j.is_number()) return *why = "expected a number", false;
  v = j.get<double>();
  return true;
}

bool FieldIO::Read(const Json& j, std::string& v, std::string* why) {
  if (!j.is_string()) return *why = "expected a text", false;
  v = j.get<std::string>();
  return true;
}

namespace {
// Writes only as many entries as the list has; the caller must supply room for max floats and
// preset those that may be left out.
bool Numbers(const Json& j, size_t min, size_t max, float* out, std::string* why) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    *why = "expected a list of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) + " numbers";
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return *why = "expected numbers", false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

bool FieldIO::Read(const Json& j, Vector2& v, std::string* why) {
  float f[2];
  if (!Numbers(j, 2, 2, f, why)) return false;
  v = {f[0], f[1]};
  return true;
}

bool FieldIO::Read(const Json& j, Vector3& v, std::string* why) {
  // The presets make z optional: [4, 5] gives (4, 5, 0).
  float f[3] = {0, 0, 0};
  if (!Numbers(j, 2, 3, f, why)) return false;
  v = {f[0], f[1], f[2]};
  return true;
}

bool FieldIO::Read(const Json& j, Quaternion& v, std::string* why) {
  float f[4] = {0, 0, 0, 1};
  if (!Numbers(j, 3, 4, f, why)) return false;
  // The list's length picks the meaning: four numbers are x, y, z, w and get normalized, three are
  // Euler angles. Numbers has already ruled out other lengths.
  v = j.size() == 4 ? Quaternion(f[0], f[1], f[2], f[3]).normalized() : Quaternion::Euler(f[0], f[1], f[2]);
  return true;
}

bool FieldIO::Read(const Json& j, PersistentCall& v, std::string* why) {
  if (!j.is_object() || !j.contains("component") || !j.contains("method") || !j["component"].is_string() ||
      !j["method"].is_string())
    return *why = "expected {\"target\": path, \"component\": type, \"method\": name}", false;
  PersistentCall call;
  // An omitted target means ".", the root of the tree. Filling a local call first keeps v
  // untouched if the target can't be resolved.
  if (!Read(j.contains("target") ? j["target"] : Json("."), call.target, why)) return false;
  call.component = j["component"].get<std::string>();
  call.method = j["method"].get<std::string>();
  v = std::move(call);
  return true;
}

bool FieldIO::Read(const Json& j, Color& v, std::string* why) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
    if (!hex) return *why = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", false;
    // Reads two digits at the given offset, past the '#'. "#FF8000" gives 255, 128, 0, and with no
    // fourth pair the alpha is 255.
    auto byte = [&](size_t at) { return uint8_t(std::strtoul(s.substr(at, 2).c_str(), nullptr, 16)); };
    v = Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
    return true;
  }
  // With three numbers the fourth stays 1, so the colour is opaque.
  float f[4] = {1, 1, 1, 1};
  if (!Numbers(j, 3, 4, f, why)) return false;
  v = {f[0], f[1], f[2], f[3]};
  return true;
}

}  // namespace engine
