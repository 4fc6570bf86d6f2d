#pragma once
// GameObject::GetComponentInChildren for a question asked every frame about a
// subtree that seldom changes (a model and its parts): the walk runs again
// only when the subtree's stamp moves, and the answer is the one the walk
// gives. A root that is not active in the hierarchy finds nothing, as there.
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class ChildComponentCache {
 public:
  T* Find(const GameObject* root) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    // The objects below an active root are active as their own flags say:
    // the rest of the hierarchy changes none of the walk's answer.
    if (root_.get() != root || stamp_ != root->subtreeStamp()) {
      found_ = root->GetComponentInChildren<T>();
      root_ = const_cast<GameObject*>(root);
      stamp_ = root->subtreeStamp();
    }
    return found_.get();
  }
  // The same below the object of a component (a model's transform, say):
  // a component keeps its object for life, so while the handle kept here
  // still reads as that component, the object is known without reading it.
  T* FindBelow(const Component* part) {
    if (!part) return nullptr;
    if (part_.get() != part) {
      part_ = const_cast<Component*>(part);
      partObject_ = part->gameObject();
    }
    return Find(partObject_);
  }

 private:
  Ref<Component> part_;
  const GameObject* partObject_ = nullptr;
  Ref<GameObject> root_;
  Ref<T> found_;
  uint64_t stamp_ = 0;
};

}  // namespace engine
