/*
 * Makes live object trees, either from a decoded JSON template or from an existing object. Both
 * routes end in detail::BuildTree: a template passes its stored JSON, while a copy first writes
 * the original out as JSON and builds from that. The overloads taking a position and rotation
 * build through the simpler ones and then place the result.
 */
#include "engine/templates/Template.h"

#include "engine/templates/TemplateBuilder.h"
#include "engine/util/Log.h"

namespace engine {

std::shared_ptr<Template> Template::Decode(std::string name, std::string bytes, std::string* error) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // line tests for.
  Json j = Json::parse(bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    std::string why = j.is_discarded() ? "is not valid JSON" : "is not a JSON object";
    if (error) *error = "template '" + name + "' " + why;
    Log::Error("template '" + name + "' " + why);
    return nullptr;
  }
  return std::make_shared<Template>(std::move(name), std::move(j));
}

GameObject* Template::Instantiate(Transform* parent, std::string* error) const {
  std::string why;
  GameObject* g = detail::BuildTree(name(), root_, parent, nullptr, &why);
  if (!g) {
    Log::Error("template '" + name() + "': " + why);
    if (error) *error = "template '" + name() + "': " + why;
    return nullptr;
  }
  g->setName(g->name() + "(Clone)");
  return g;
}

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent, std::string* error) const {
  // Failure has already been logged and reported by this call, so a null result is simply passed
  // on.
  GameObject* g = Instantiate(parent, error);
  if (g) {
    g->transform()->setPosition(position);
    g->transform()->setRotation(rotation);
  }
  return g;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
  if (!Alive(original)) {
    Log::Error("Instantiate: the object to copy is gone");
    return nullptr;
  }
  // Filled by WriteTree and handed to BuildTree, so both must use the same object; it carries the
  // references that lead outside the copied tree.
  detail::ExternalRefs externals;
  Json tree = detail::WriteTree(original, &externals);
  std::string why;
  GameObject* g = detail::BuildTree(original->name(), tree, parent, &externals, &why);
  if (!g) {
    Log::Error("copy of '" + original->name() + "': " + why);
    return nullptr;
  }
  g->setName(original->name() + "(Clone)");
  if (!parent) {
    Transform* from = original->transform();
    g->transform()->setPosition(from->position());
    g->transform()->setRotation(from->rotation());
    // A root has no parent to scale it, so the original's overall scale becomes the local one: a
    // scale of 2 under a parent scaled by 3 gives 6.
    g->transform()->setLocalScale(from->lossyScale());
  }
  return g;
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* g = Instantiate(original, parent);
  if (g) {
    // Replaces the placement that the call above gave the copy; the scale is kept.
    g->transform()->setPosition(position);
    g->transform()->setRotation(rotation);
  }
  return g;
}

}  // namespace engine
