/*
 * Holds gravity and the layer names, and answers ray queries over the colliders that
 * FindObjectsOfType returns. Both Raycast forms go through RaycastAll, which tests every eligible
 * collider and sorts the hits, so asking for one hit costs as much as asking for all. The settings
 * live in a PhysicsState obtained from the Runtime.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct PhysicsState {
  Vector3 gravity{0, -9.81f, 0};
  std::map<int, std::string> layers{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
};
PhysicsState& S() { return Runtime::Get().Extension<PhysicsState>(); }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // The map is ordered by number, so a name given to two layers yields the lower one.
  for (auto& [layer, n] : S().layers)
    if (n == name) return layer;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  auto it = S().layers.find(layer);
  return it == S().layers.end() ? std::string() : it->second;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) S().layers[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // Unknown names add nothing: "Default" and "Water" give 1 | 16 = 17.
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

Vector3 Physics::gravity() { return S().gravity; }
void Physics::setGravity(Vector3 g) { S().gravity = g; }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  for (Collider* c : FindObjectsOfType<Collider>()) {
    if (!c->enabled() || (!hitTriggers && c->isTrigger)) continue;
    int layer = c->gameObject()->layer();
    // The range test comes first because shifting by a negative or too large count is undefined.
    if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
    RaycastHit h;
    if (c->Raycast(ray, &h, maxDistance)) hits.push_back(h);
  }
  // Stable, so hits at equal distance, such as several shapes around the ray's origin, keep the
  // order they were found in.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask, bool hitTriggers) {
  auto hits = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  return Raycast(ray, nullptr, maxDistance, layerMask);
}

}  // namespace engine
