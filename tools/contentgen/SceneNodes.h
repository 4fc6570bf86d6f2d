#pragma once
// Building blocks of the scene and template trees the generator writes: named
// nodes at local positions, their children, groups of points.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/Sheet.h"

namespace korvel::contentgen {

struct P {
  double x, y, z;
};

Json Pos(P p);
// A node with its name and local position.
Json Node(const std::string& name, P local = {0, 0, 0});
void AddChild(Json& parent, Json child);
// A group at `at` whose children NAME_0, NAME_1 … stand at the given points
// (world positions, stored local to the group).
Json Group(const std::string& name, const std::vector<P>& points, P at = {0, 0, 0});
// Writes a template tree in the layout every committed template uses.
void WriteTemplate(const std::filesystem::path& path, const Json& tree);

}  // namespace korvel::contentgen
