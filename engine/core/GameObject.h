#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FastCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: tag, layer, an active flag, its Transform and its
// components. Created with GameObject::Create and removed with Destroy.
class GameObject final : public Object {
 public:
  // Makes an object in the scene being built or loaded (else the active scene),
  // under parent when one is given.
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  // Finds an active object by name, or by a path "a/b/c" from a root ("/a/b" too).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto comp = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = comp.get();
    Attach(std::move(comp));
    return raw;
  }
  // Attaches an already made component (used by template instantiation).
  Component* AddComponentInstance(std::unique_ptr<Component> comp) {
    Component* raw = comp.get();
    Attach(std::move(comp));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->bk_.destroyed)
        if (auto* t = FastCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->bk_.destroyed)
        if (auto* t = FastCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool isDestroyQueued() const { return destroyQueued_; }

  // Changes whenever the subtree below this object changes shape: an object
  // or a component is added or removed, an object is shown or hidden, moved
  // to another parent or another sibling place. A lookup into the subtree
  // made at one stamp gives the same answer while the stamp holds.
  uint64_t subtreeStamp() const { return subtreeStamp_; }

 private:
  friend struct detail::Access;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> comp);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->bk_.destroyed)
        if (auto* t = FastCast<T>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  size_t slot_ = 0;  // position in the runtime's object list
  uint64_t subtreeStamp_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return go_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return go_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return go_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return go_->GetComponentInParent<T>();
}

// Destroys an object, its children and components at the end of the current
// frame (at once when no frame is running), or after delaySeconds of game time.
void Destroy(GameObject* obj, float delaySeconds = 0);
void Destroy(Component* comp, float delaySeconds = 0);
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* comp);
// Keeps a root object (or the root of obj) alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
