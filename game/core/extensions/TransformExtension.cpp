/*
 * Finds nodes in a transform hierarchy by name, destroys everything below a node and spells out a
 * node's path. The two-argument FindChilder asks the engine's Find at each level and then recurses
 * into the children, so it matches only below the start object. The three-argument one leaves the
 * walk to FindPreOrder and can return the start object itself. Both log an error and return null
 * for a dead start object or a miss.
 */
#include "game/core/extensions/TransformExtension.h"

#include "game/core/extensions/GameObjectExtension.h"

namespace Korvel {

engine::Transform* TransformExtension::FindChilder(engine::Transform* selfTransform, std::string_view uniqueName) {
  if (!engine::Alive(selfTransform)) {
    engine::Log::Error("父节点为空！");
    return nullptr;
  }
  if (engine::Transform* direct = selfTransform->Find(uniqueName)) return direct;
  // Copy: a child destroyed during the walk must not disturb it.
  const std::vector<engine::Transform*> children = selfTransform->children();
  for (engine::Transform* child : children)
    if (engine::Alive(child))
      if (engine::Transform* found = FindChilder(child, uniqueName)) return found;
  engine::Log::Error("找不到子节点" + std::string(uniqueName));
  return nullptr;
}

namespace {
engine::Transform* FindPreOrder(engine::Transform* t, std::string_view name, bool includeInactive) {
  // Ends the walk for this whole sub-tree. Nothing is lost by that, since an object under an
  // inactive parent is not active in the hierarchy either.
  if (!includeInactive && !t->gameObject()->activeInHierarchy()) return nullptr;
  if (t->name() == name) return t;
  for (engine::Transform* child : t->children())
    if (engine::Transform* found = FindPreOrder(child, name, includeInactive)) return found;
  return nullptr;
}
}  // namespace

engine::Transform* TransformExtension::FindChilder(engine::Transform* selfTransform, std::string_view uniqueName,
                                                   bool includeInactiveObj) {
  if (!engine::Alive(selfTransform)) {
    engine::Log::Error("父节点为空！");
    return nullptr;
  }
  // FindPreOrder itself logs nothing, so a miss gives a single error line however deep the tree
  // is.
  if (engine::Transform* found = FindPreOrder(selfTransform, uniqueName, includeInactiveObj)) return found;
  engine::Log::Error("找不到子节点" + std::string(uniqueName));
  return nullptr;
}

void TransformExtension::DestroyAllChild(engine::Transform* selfTrans) {
  if (!engine::Alive(selfTrans)) return;
  // Handles, since destroying a child outside a frame frees its sub-tree at once.
  std::vector<engine::Ref<engine::Transform>> all;
  // The list is complete before the first destroy. Parents stand ahead of their descendants in it,
  // so a handle may already be empty when its turn comes, and the loop below skips it.
  for (engine::Transform* child : selfTrans->children())
    for (engine::Transform* t : child->gameObject()->GetComponentsInChildren<engine::Transform>(true)) all.emplace_back(t);
  for (const auto& t : all)
    if (engine::Transform* alive = t.get()) GameObjectExtension::DestroyGameObjGracefully(alive);
}

std::string TransformExtension::GetPath(engine::Transform* transform) {
  std::string path = transform->name();
  // Walks upwards and prepends: for c under b under a, path goes from "c" to "b/c" to "a/b/c". The
  // transform must not be null, as its name is read first.
  for (engine::Transform* p = transform->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace Korvel
