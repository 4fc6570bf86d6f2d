#pragma once
// Reads a component's fields from a template, or writes them for a copy, with
// one description per component type:
//   void Fields(Text& t, FieldIO& io) { io("text", t.text_); io("fontSize", t.fontSize_); }
// Values: bool, whole numbers, float, double, text, Vector2/3 ([x, y, z]),
// Color ([r, g, b, a] or "#RRGGBB[AA]"), Quaternion (Euler degrees, or x, y,
// z, w), persistent calls, lists of
// these, references to objects or components of the same tree (a path of
// child names from the root, "." for the root), and assets ({"bundle": b,
// "name": n}, found through Templates::SetAssetResolver).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

using Json = nlohmann::json;

// A call a template binds to an event: a method registered for a component
// type, on a component of an object of the same tree. As JSON:
//   {"target": "Panel", "component": "HomePanel", "method": "OnClose"}
struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  // Calls it; false (and an error log) when the target, component or method is gone.
  bool Invoke() const;
};

// What a FieldIO needs from the template being built or copied.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual GameObject* ResolveObject(const Json& ref, std::string* error) = 0;
  virtual Json ReferTo(GameObject* target) = 0;
  virtual std::shared_ptr<Asset> ResolveAsset(const Json& ref, const std::type_info& type, std::string* error) = 0;
  virtual Json ReferTo(const std::shared_ptr<Asset>& asset) = 0;
};

class FieldIO {
 public:
  // Reading: fields from obj. Writing: fields into obj.
  FieldIO(bool reading, Json* obj, FieldContext* context) : reading_(reading), obj_(obj), context_(context) {}

  bool reading() const { return reading_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }
  // Keys of the object that no field took (reading).
  std::vector<std::string> UnusedKeys(const std::vector<std::string>& alsoKnown) const;

  template <class V>
  void operator()(std::string_view key, V& value) {
    if (failed()) return;
    if (reading_) {
      const Json* j = Take(key);
      if (!j) return;
      std::string why;
      if (!Read(*j, value, &why)) Fail("field \"" + std::string(key) + "\": " + why);
    } else {
      (*obj_)[std::string(key)] = Write(value);
    }
  }

  // An enumeration written by name.
  template <class E>
  void Enum(std::string_view key, E& value, std::initializer_list<std::pair<const char*, E>> names) {
    if (failed()) return;
    if (reading_) {
      const Json* j = Take(key);
      if (!j) return;
      if (j->is_string())
        for (auto& [n, v] : names)
          if (*j == n) {
            value = v;
            return;
          }
      std::string list;
      for (auto& [n, v] : names) list += (list.empty() ? "" : ", ") + std::string(n);
      Fail("field \"" + std::string(key) + "\": expected one of " + list);
    } else {
      for (auto& [n, v] : names)
        if (v == value) (*obj_)[std::string(key)] = n;
    }
  }

 private:
  const Json* Take(std::string_view key);

  static bool Read(const Json& j, bool& v, std::string* why);
  static bool Read(const Json& j, int& v, std::string* why);
  static bool Read(const Json& j, int64_t& v, std::string* why);
  static bool Read(const Json& j, float& v, std::string* why);
  static bool Read(const Json& j, double& v, std::string* why);
  static bool Read(const Json& j, std::string& v, std::string* why);
  static bool Read(const Json& j, Vector2& v, std::string* why);
  static bool Read(const Json& j, Vector3& v, std::string* why);
  static bool Read(const Json& j, Color& v, std::string* why);
  static bool Read(const Json& j, Quaternion& v, std::string* why);
  bool Read(const Json& j, PersistentCall& v, std::string* why);
  template <class V>
  bool Read(const Json& j, std::vector<V>& v, std::string* why) {
    if (!j.is_array()) {
      *why = "expected a list";
      return false;
    }
    std::vector<V> out(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!Read(j[i], out[i], why)) {
        *why = "item " + std::to_string(i) + ": " + *why;
        return false;
      }
    v = std::move(out);
    return true;
  }
  template <class T>
  bool Read(const Json& j, Ref<T>& v, std::string* why) {
    GameObject* g = context_->ResolveObject(j, why);
    if (!g) return j.is_null();
    if constexpr (std::is_same_v<T, GameObject>) {
      v = g;
    } else {
      T* c = g->GetComponent<T>();
      if (!c) {
        *why = "'" + g->name() + "' has no such component";
        return false;
      }
      v = c;
    }
    return true;
  }
  template <class T>
    requires std::is_base_of_v<Asset, T>
  bool Read(const Json& j, std::shared_ptr<T>& v, std::string* why) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    auto a = context_->ResolveAsset(j, typeid(T), why);
    if (!a) return why->empty();  // a missing asset is logged by the context, not fatal
    v = std::dynamic_pointer_cast<T>(a);
    if (!v) *why = "the asset is of another kind";
    return v != nullptr;
  }

  static Json Write(bool v) { return v; }
  static Json Write(int v) { return v; }
  static Json Write(int64_t v) { return v; }
  static Json Write(float v) { return v; }
  static Json Write(double v) { return v; }
  static Json Write(const std::string& v) { return v; }
  static Json Write(Vector2 v) { return {v.x, v.y}; }
  static Json Write(Vector3 v) { return {v.x, v.y, v.z}; }
  static Json Write(Color v) { return {v.r, v.g, v.b, v.a}; }
  static Json Write(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
  Json Write(const PersistentCall& c) {
    return {{"target", Write(c.target)}, {"component", c.component}, {"method", c.method}};
  }
  template <class V>
  Json Write(const std::vector<V>& v) {
    Json out = Json::array();
    for (const V& x : v) out.push_back(Write(x));
    return out;
  }
  template <class T>
  Json Write(const Ref<T>& v) {
    T* p = v.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
      return context_->ReferTo(p);
    else
      return context_->ReferTo(p->gameObject());
  }
  template <class T>
    requires std::is_base_of_v<Asset, T>
  Json Write(const std::shared_ptr<T>& v) {
    return v ? context_->ReferTo(std::static_pointer_cast<Asset>(v)) : Json(nullptr);
  }

  bool reading_;
  Json* obj_;
  FieldContext* context_;
  std::vector<std::string> taken_;
  std::string error_;
};

}  // namespace engine
