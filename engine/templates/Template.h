#pragma once
// A scene-object tree described as JSON, made into live objects on demand.
//   {"name": "HomePanel", "tag": "Untagged", "layer": 5, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler) or [x, y, z, w], "scale": [x, y, z],
//    "rect": {"anchorMin": [..], "anchorMax": [..], "pivot": [..], "sizeDelta": [..], "anchoredPosition": [..]},
//    "components": [{"type": "Button", "enabled": true, ...fields}],
//    "children": [ ...objects ]}
// An object gets a RectTransform when it has "rect", carries a UI control or
// lies under a RectTransform. An unknown key, component type or field, or a
// value of the wrong type fails the whole template: nothing is made and the
// error names the template, the object's path and the fault.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"

namespace engine {

class Template : public Asset {
 public:
  Template(std::string name, Json root) : Asset(std::move(name)), root_(std::move(root)) {}
  const Json& json() const { return root_; }

  // Null (and an error log) on failure. The new root is named "<name>(Clone)".
  GameObject* Instantiate(Transform* parent = nullptr, std::string* error = nullptr) const;
  // Placed at a world position and rotation.
  GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr,
                          std::string* error = nullptr) const;

  static bool Accepts(AssetKind k) { return k == AssetKind::Template; }
  // Checks the JSON syntax only; the tree is checked when it is instantiated.
  static std::shared_ptr<Template> Decode(std::string name, std::string bytes, std::string* error);

 private:
  Json root_;
};

// A copy of a live object and its subtree: every registered component with its
// fields; references inside the tree point into the copy, others stay. Without
// a parent the copy is a root at the original's world placement.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace Templates {
// Finds the assets that templates name ({"bundle": b, "name": n}); the game's
// asset manager sets it. Kept per world.
using AssetResolver =
    std::function<std::shared_ptr<Asset>(std::string_view bundle, std::string_view name, const std::type_info& type)>;
void SetAssetResolver(AssetResolver resolver);
}  // namespace Templates

}  // namespace engine
