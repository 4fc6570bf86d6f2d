#pragma once
// Shaders by name and materials made from them, with named number
// properties. Nothing is drawn headless; the game reads and sets properties
// (an image's grey switch).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class Shader : public Asset {
 public:
  using Asset::Asset;
  // Registered shaders of this world; "UI/Default" always exists.
  static std::shared_ptr<Shader> Find(std::string_view name);
  static std::shared_ptr<Shader> Register(const std::string& name);
};

class Material : public Asset {
 public:
  explicit Material(std::shared_ptr<Shader> shader)
      : Asset(shader ? shader->name() : std::string("Material")), shader_(std::move(shader)) {}
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetInt(const std::string& property, int value) { numbers_[property] = float(value); }
  int GetInt(const std::string& property) const { return int(GetFloat(property)); }
  void SetFloat(const std::string& property, float value) { numbers_[property] = value; }
  float GetFloat(const std::string& property) const {
    auto it = numbers_.find(property);
    return it == numbers_.end() ? 0.0f : it->second;
  }
  bool HasProperty(const std::string& property) const { return numbers_.count(property) > 0; }

 private:
  std::shared_ptr<Shader> shader_;
  std::map<std::string, float> numbers_;
};

}  // namespace engine
