/*
 * Builds scene trees as plain JSON: Node makes the object, AddChild and Group nest others under
 * it, and WriteTemplate dumps the finished root.
 */
#include "tools/contentgen/SceneNodes.h"

namespace korvel::contentgen {

Json Pos(P p) { return Json::array({p.x, p.y, p.z}); }

Json Node(const std::string& name, P local) {
  Json n;
  n["name"] = name;
  n["position"] = Pos(local);
  return n;
}

void AddChild(Json& parent, Json child) { parent["children"].push_back(std::move(child)); }

Json Group(const std::string& name, const std::vector<P>& points, P at) {
  Json g = Node(name, at);
  // Set even without points, so that an empty group still has a children list.
  g["children"] = Json::array();
  for (size_t i = 0; i < points.size(); ++i)
    AddChild(g, Node(name + "_" + std::to_string(i), {points[i].x - at.x, points[i].y - at.y, points[i].z - at.z}));
  return g;
}

void WriteTemplate(const std::filesystem::path& path, const Json& tree) { WriteFile(path, tree.dump(1) + "\n"); }

}  // namespace korvel::contentgen
