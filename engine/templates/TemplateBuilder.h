#pragma once
// Internal: builds objects from template JSON, and writes live objects as it.
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/FieldIO.h"

namespace engine::detail {

// References a copy keeps to things outside the copied tree.
struct ExternalRefs {
  std::vector<Ref<GameObject>> objects;
  std::vector<std::shared_ptr<Asset>> assets;
};

// Null on failure, with the fault in *error; nothing is left behind.
GameObject* BuildTree(const std::string& templateName, const Json& root, Transform* parent,
                      const ExternalRefs* externals, std::string* error);
Json WriteTree(GameObject* root, ExternalRefs* externals);

}  // namespace engine::detail
