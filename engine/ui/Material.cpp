/*
 * Shares one table of shaders by name, held as a runtime extension and seeded with its default
 * entry; Find only looks, while Register also adds.
 */
#include "engine/ui/Material.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct ShaderState {
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  ShaderState() { shaders["UI/Default"] = std::make_shared<Shader>("UI/Default"); }
};
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& s = Runtime::Get().Extension<ShaderState>().shaders;
  auto it = s.find(name);
  return it == s.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Register(const std::string& name) {
  auto& s = Runtime::Get().Extension<ShaderState>().shaders;
  auto& slot = s[name];
  // Registering a name again returns the existing shader, so earlier holders share it.
  if (!slot) slot = std::make_shared<Shader>(name);
  return slot;
}

}  // namespace engine
