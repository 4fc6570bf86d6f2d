// The town's wood side as scene content: the tree groups of every chapter
// ("WildResMgr", one template for all chapters) and the warehouse set of the
// chapter scenes with each warehouse's worker spots. The warehouse buildings
// stand at fixed world positions; the even warehouses (0 and 2) lie on the
// +x side with the left tree groups 0, 1, 4 and 5, the odd ones on the -x
// side with the right groups 2, 3, 6 and 7, each warehouse with its pair of
// groups beyond it.
#include <string>
#include <vector>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/SceneNodes.h"

namespace korvel::contentgen {

namespace {


// Where the warehouse buildings stand (the game places them there).
constexpr P kHouse[4] = {{75.3, 0, 21.3}, {-53.46, 0, 21.28}, {75.3, 0, -46.9}, {-53.46, 0, -46.92}};
// Group g feeds on pod g + 1; groups 0-1 belong to warehouse 0, 2-3 to 1, 4-5 to 2, 6-7 to 3.
constexpr int kGroupHouse[8] = {0, 0, 1, 1, 2, 2, 3, 3};
constexpr int kSpotsPerGroup = 5;

Json TreeGroups() {
  Json root = Node("WildResMgr", {0, 0, 0});
  root["children"] = Json::array();
  Json left = Json::array(), right = Json::array(), all = Json::array();
  for (int g = 0; g < 8; ++g) {
    const int house = kGroupHouse[g];
    const P h = kHouse[house];
    const double out = house % 2 == 0 ? 1 : -1;  // away from the town's middle
    // The first group of a pair north of the house, the second south of it.
    const P at{h.x + 14 * out, 0, h.z + (g % 2 == 0 ? 9 : -9)};
    const std::string name = "WildResGroup_" + std::to_string(g + 1);
    Json group = Node(name, at);
    group["components"] = Json::array({Json{{"type", "WildResGroup"}}});
    group["children"] = Json::array();
    for (int k = 0; k < kSpotsPerGroup; ++k) {
      // A loose row along z; a timberjack chops from the side facing the house.
      Json spot = Node("ResPos_" + std::to_string(k), {3.0 * (k % 2), 0, -6.0 + 3.0 * k});
      AddChild(spot, Node("collectPos", {-1.5 * out, 0, 0}));
      AddChild(group, std::move(spot));
    }
    AddChild(root, std::move(group));
    (house % 2 == 0 ? left : right).push_back(name);
    all.push_back(name);
  }
  root["components"] = Json::array({Json{{"type", "WildResourceMgr"},
                                         {"wildResGroupList_left", left},
                                         {"wildResGroupList_right", right},
                                         {"wildResGroupList_All", all}}});
  return root;
}

Json Children(const std::string& name, const std::vector<P>& points) {
  Json g = Node(name, {0, 0, 0});
  g["children"] = Json::array();
  for (size_t i = 0; i < points.size(); ++i) AddChild(g, Node(name + "_" + std::to_string(i), points[i]));
  return g;
}

// One warehouse at its building's place; the path's points are local to it.
Json House(int w) {
  const std::string name = "Warehouse_" + std::to_string(w);
  Json house = Node(name, kHouse[w]);
  const std::string pathName = "WarehousePath";
  house["components"] = Json::array({Json{{"type", "Warehouse"}, {"warehousePath", "WarehouseMgr/" + name + "/" + pathName}}});
  Json path = Node(pathName, {0, 0, 0});
  path["components"] = Json::array({Json{{"type", "WarehousePath"}}});
  path["children"] = Json::array();
  const double in = w % 2 == 0 ? -1 : 1;  // toward the town's middle
  AddChild(path, Children("EnterDoorPoints", {{6 * in, 0, 2}}));
  AddChild(path, Children("ExitDoorPoints", {{6 * in, 0, -2}}));
  // Six seats: slots 0 and 1 on the north side, 2 and 3 on the south side,
  // 4 and 5 in front; each spot node's first child is where the worker sits.
  const std::vector<P> seats = {{-1.5, 0, 4}, {1.5, 0, 4}, {-1.5, 0, -4}, {1.5, 0, -4}, {4 * in, 0, 1.2}, {4 * in, 0, -1.2}};
  Json workers = Node("WorkerPos", {0, 0, 0});
  workers["children"] = Json::array();
  for (size_t k = 0; k < seats.size(); ++k) {
    Json spot = Node("WorkerPos_" + std::to_string(k), seats[k]);
    AddChild(spot, Node("sit", {0, 0, 0}));
    AddChild(workers, std::move(spot));
  }
  AddChild(path, std::move(workers));
  Json store = Node("warehousePos", {0, 0, 0});
  store["children"] = Json::array();
  Json shed = Node("warehousePos_0", {-3 * in, 0, 0});
  AddChild(shed, Node("warehousePath_0", {2 * in, 0, 0}));
  AddChild(store, std::move(shed));
  AddChild(path, std::move(store));
  AddChild(path, Node("waitopen", {0, 0, 0}));
  house["children"] = Json::array({path});
  return house;
}

}  // namespace

Json WarehouseSet() {
  Json mgr = Node("WarehouseMgr", {0, 0, 0});
  mgr["components"] = Json::array({Json{{"type", "WarehouseMgr"}}});
  mgr["children"] = Json::array();
  for (int w = 0; w < 4; ++w) AddChild(mgr, House(w));
  return mgr;
}

void WriteWorkerScenes(const std::filesystem::path& content) {
  WriteTemplate(content / "templates" / "scene" / "WildResMgr.prefab.json", TreeGroups());
}

}  // namespace korvel::contentgen
