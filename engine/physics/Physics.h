#pragma once
// Picking by ray against the enabled colliders of active objects, and the
// layers rays can be limited to.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"

namespace engine {

namespace LayerMask {
// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
int NameToLayer(std::string_view name);  // -1 when unnamed
std::string LayerToName(int layer);
void SetLayerName(int layer, std::string name);
int GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

namespace Physics {
inline constexpr int AllLayers = -1;
inline constexpr int DefaultRaycastLayers = ~(1 << 2);
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

Vector3 gravity();
void setGravity(Vector3 g);
// The nearest hit.
bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
             bool hitTriggers = true);
bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                   bool hitTriggers = true);
}  // namespace Physics

}  // namespace engine
