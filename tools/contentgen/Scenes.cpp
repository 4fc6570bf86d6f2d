// The town's walking data as scene content: the customer routes ("AiPath_N"),
// the fight sites ("MonsterPath_N") and the chapter scenes with the room set
// (each room's queue, seats, doors and fight routes) and the flag places. Everything is laid out on
// one plan: a street from the entrance in the south up to the cash desk, then
// two column streets, the melee rooms (even index) west of x = -6 and the
// ranged rooms (odd index) east of x = 6, four pairs of rooms going north,
// each room's fight site beyond its outer wall and the final site north of
// the last pair.
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/RoomLooks.h"
#include "tools/contentgen/SceneNodes.h"

namespace korvel::contentgen {

namespace {



// The plan of one chapter. Chapter 2 packs its pairs of rooms a little closer.
struct Plan {
  double pairStep;
  int rooms = 8;

  // Room k: even k west of the street, odd k east; pairs go north.
  P RoomCenter(int k) const { return {k % 2 == 0 ? -16.0 : 16.0, 0, -20.0 + pairStep * (k / 2)}; }
  // +1 when the room's street lies toward +x of its centre (the west column), else -1.
  static double Side(int k) { return k % 2 == 0 ? 1.0 : -1.0; }
  P FinalSite() const { return {0, 0, RoomCenter(6).z + 22}; }
  // A room's fight site beyond its outer wall.
  P Site(int k) const {
    P c = RoomCenter(k);
    return {c.x - 12 * Side(k), 0, c.z};
  }
};

// ---- Routes ----

Json Routes(int chapter) {
  Json root = Node("AiPath_" + std::to_string(chapter), {0, 0, 0});
  root["components"] = Json::array({Json{{"type", "RouteController"}}});
  root["children"] = Json::array();
  std::vector<P> entrance;  // 8 points: the tutorial walks points 1 to 7
  for (int i = 0; i < 8; ++i) entrance.push_back({0, 0, -70.0 + 4 * i});
  const P cashDesk = entrance.back();
  AddChild(root, Group("in_TOCheckCash_Path", entrance));
  AddChild(root, Group("out_TOCheckCash_Path", {{-2, 0, -50}, {-2, 0, -74}, {-8, 0, -82}}));
  AddChild(root, Group("in_ToShopRoom1_Path", {{-3, 0, cashDesk.z + 4}, {-6, 0, cashDesk.z + 9}}));
  AddChild(root, Group("in_ToShopRoom2_Path", {{3, 0, cashDesk.z + 4}, {6, 0, cashDesk.z + 9}}));
  AddChild(root, Group("out_ToDoor1_Path", {{-6, 0, -30}, {-4, 0, -46}}));
  AddChild(root, Group("out_ToDoor2_Path", {{6, 0, -30}, {4, 0, -46}}));
  for (int i = 6; i <= 9; ++i) AddChild(root, Group("unused_" + std::to_string(i), {}));
  AddChild(root, Group("pathIn_bus", {{40, 0, -90}, {20, 0, -80}, {12, 0, -76}}));
  AddChild(root, Group("pathOut_bus", {{12, 0, -76}, {-20, 0, -80}, {-40, 0, -90}}));
  AddChild(root, Group("in_BusToDoor", {{12, 0, -76}, {8, 0, -66}, {3, 0, -52}, {0, 0, cashDesk.z - 2}}));
  return root;
}

// ---- Rooms ----

// Points of room k in its own frame (centre at the origin); s turns west-column
// layouts into east-column ones.
Json RoomQueue(double s) {
  Json q = Node("Queue", {0, 0, 0});
  q["components"] = Json::array({Json{{"type", "Area_Store_Queue"}, {"leaveWaitTime", 0.1}}});
  q["children"] = Json::array();
  // The places first, nearest the door first; then the check points.
  for (int j = 0; j < 3; ++j) AddChild(q, Node("QueuePos_" + std::to_string(j), {8 * s, 0, -3.0 - 1.5 * j}));
  Json check = Node("LineCheck", {10 * s, 0, -9});
  AddChild(check, Node("LineCheck_in", {-1 * s, 0, 1.5}));
  AddChild(q, check);
  AddChild(q, Node("LineCheck2", {9 * s, 0, -8}));
  AddChild(q, Node("LineCheck3", {10 * s, 0, -6}));
  AddChild(q, Node("LineCheck4", {11 * s, 0, -9}));
  AddChild(q, Node("LineCheck5", {10 * s, 0, -11}));
  return q;
}

Json RoomPath(const Plan& plan, int k) {
  const double s = Plan::Side(k);
  const P c = plan.RoomCenter(k);
  Json path = Node("RoomPath", {0, 0, 0});
  path["components"] = Json::array({Json{{"type", "Area_Store_Path"}}});
  path["children"] = Json::array();
  // Seats along the aisle; each seat's children: the seat itself, the aisle
  // beside it, the aisle at the exit door.
  Json seats = Node("SitPoints", {0, 0, 0});
  seats["children"] = Json::array();
  for (int i = 0; i < 3; ++i) {
    const P seat{2 * s, 0, -3.0 + 3 * i};
    Json n = Node("SitPoint_" + std::to_string(i), seat);
    AddChild(n, Node("sit", {0, 0, 0}));
    AddChild(n, Node("stand", {2.5 * s, 0, 0}));
    AddChild(n, Node("aisle", {2.5 * s, 0, 4.5 - seat.z}));
    AddChild(seats, n);
  }
  AddChild(path, seats);
  AddChild(path, Group("EnterDoorPoints", {{6 * s, 0, -2}, {4.5 * s, 0, -2}}));
  AddChild(path, Group("ExitDoorPoints", {{6 * s, 0, 5}, {10 * s, 0, 6}}));
  // A clerk's spot behind each desk.
  AddChild(path, Group("WorkerPos", {{0, 0, -3}, {0, 0, 0}, {0, 0, 3}}));
  // Forge benches, one place each, along the back wall.
  Json forge = Node("forgePos", {0, 0, 0});
  forge["children"] = Json::array();
  for (int n = 0; n < 6; ++n) {
    const auto at = ForgePlace(n, s);
    Json bench = Node("forgePos_" + std::to_string(n), {at[0], at[1], at[2]});
    AddChild(bench, Node("forging", {0, 0, 0}));
    AddChild(forge, bench);
  }
  AddChild(path, forge);
  // Where timberjacks unload, outside the back wall behind the benches.
  AddChild(path, Group("WarehousePos", {{-7 * s, 0, 0}}));
  // From the street north of the room to the fight site beyond its outer
  // wall, and back to the street south of it.
  const P site = plan.Site(k);
  const P siteLocal{site.x - c.x, 0, site.z - c.z};
  AddChild(path, Group("combatPatn_Enter", {{10 * s, 0, 8}, {0, 0, 8}, {siteLocal.x + 3 * s, 0, 3}}));
  AddChild(path, Group("combatPatn_Exit", {{siteLocal.x + 3 * s, 0, -3}, {0, 0, -8}, {10 * s, 0, -8}}));
  AddChild(path, Node("waitopen", {0, 0, 0}));
  AddChild(path, Node("spectProbPos", {-3 * s, 0, -4}));
  AddRoomWorkPoints(path, s);
  return path;
}

Json Room(const Plan& plan, int k) {
  Json room = Node("ShopRoom_" + std::to_string(k + 1), plan.RoomCenter(k));
  room["components"] = Json::array({Json{{"type", "Area_Store"}}});
  room["children"] = Json::array();
  AddChild(room, RoomQueue(Plan::Side(k)));
  AddChild(room, RoomPath(plan, k));
  // The taps that open the room screen: the room on its room tab, the forge
  // benches along the back wall on its clerk tab.
  const double s = Plan::Side(k);
  Json click = Node("ClickBox", {0, 0, 0});
  auto box = [](const std::string& name, P at, std::array<double, 3> size) {
    Json n = Node(name, at);
    n["tag"] = "ShopRoom";
    n["components"] = Json::array({Json{{"type", "BoxCollider"}, {"size", size}, {"center", Json::array({0.0, size[1] / 2, 0.0})}}});
    return n;
  };
  AddChild(click, box("room", {2 * s, 0, 0}, {7, 4, 14}));
  AddChild(click, box("forge", {-4.5 * s, 0, 0}, {3, 4, 12}));
  AddChild(room, click);
  return room;
}

Json CameraRig(const Plan& plan);
Json CityWall(const Plan& plan);

Json ChapterScene(const Plan& plan, int chapter, const Json& lotteryStand) {
  Json root;
  root["name"] = "Chapter_" + std::to_string(chapter);
  root["children"] = Json::array();
  Json rooms = Node("ShopRoomMgr", {0, 0, 0});
  rooms["components"] = Json::array({Json{{"type", "Area_Store_Mgr"}}});
  rooms["children"] = Json::array();
  for (int k = 0; k < plan.rooms; ++k) AddChild(rooms, Room(plan, k));
  AddChild(root, rooms);
  std::vector<std::array<double, 3>> centres;
  for (int k = 0; k < plan.rooms; ++k) centres.push_back({plan.RoomCenter(k).x, 0, plan.RoomCenter(k).z});
  // Chapter 2's rooms are not set up by the game: its scene carries them built.
  AddChild(root, RoomLevelSet(centres, chapter == 2));
  AddChild(root, WarehouseSet());
  // One flag place per scene level, at the fight site of that level.
  Json ctrl = Node("RoomMgrController", {0, 0, 0});
  ctrl["children"] = Json::array();
  Json flags = Json::array();
  for (int i = 0; i < 9; ++i) {
    const P site = i < 8 ? plan.Site(i) : plan.FinalSite();
    const std::string name = "FlagPos_" + std::to_string(i + 1);
    AddChild(ctrl, Node(name, {site.x, 2, site.z}));
    flags.push_back("RoomMgrController/" + name);
  }
  ctrl["components"] = Json::array({Json{{"type", "RoomMgrController"}, {"flag_Pos", flags}}});
  AddChild(root, ctrl);
  // The left home-page event's places: the customer-flow quest points at
  // child 2, the divination hint at child 4.
  Json leftEvent = Node("AdsEventMgr_Left", {-40, 0, -40});
  leftEvent["components"] = Json::array({Json{{"type", "AdsEventMgr_Left"}}});
  leftEvent["children"] = Json::array();
  for (int i = 0; i < 5; ++i) AddChild(leftEvent, Node("EventPos_" + std::to_string(i + 1), {0, 2.0 * i, 0}));
  AddChild(root, leftEvent);
  AddChild(root, CameraRig(plan));
  AddChild(root, CityWall(plan));
  // The lottery stand with its tagged collider, west of the entrance street
  // below the first room, where the opening view shows it.
  Json stand = lotteryStand;
  stand["position"] = Json::array({-12, 0, -40});
  AddChild(root, stand);
  // Last, so that every manager of the scene is awake when the start-up runs.
  Json entry = Node("SceneChapterCol", {0, 0, 0});
  entry["components"] = Json::array({Json{{"type", "SceneChapterCol"}}});
  AddChild(root, entry);
  return root;
}

// The view of room k: a little in front of the room, toward the street.
P RoomView(const Plan& plan, int k) {
  const P c = plan.RoomCenter(k);
  return {c.x + 4 * Plan::Side(k), 0, c.z};
}

// Points of room k given in the room's own frame, as a group in the world.
Json RoomGroup(const Plan& plan, int k, const std::string& name, const std::vector<P>& local) {
  const P c = plan.RoomCenter(k);
  std::vector<P> world;
  for (const P& p : local) world.push_back({c.x + p.x, p.y, c.z + p.z});
  return Group(name, world);
}

// The anchors the camera glides and the room effects use: a view point and a
// work-area point per room, the door and the enrollment statue; and per room
// its effect spots: one decor group per decor level after an unused group 0,
// the seats, the forge benches, the clerks' desks and an upgrade look point.
Json Anchors(const Plan& plan, int chapter) {
  constexpr int kDecorGroups = 1 + kDecorParts;  // group 0, then one per decor level of a room
  Json root = Node("SceneModelEffertPos_" + std::to_string(chapter), {0, 0, 0});
  root["children"] = Json::array();
  Json views = Json::array(), areas = Json::array();
  Json decor = Json::array(), sits = Json::array(), forges = Json::array(), waiters = Json::array(),
       upLooks = Json::array();
  for (int k = 0; k < plan.rooms; ++k) {
    const std::string n = std::to_string(k + 1);
    const double s = Plan::Side(k);
    const P c = plan.RoomCenter(k);
    AddChild(root, Node("LookShopRoom_" + n, RoomView(plan, k)));
    AddChild(root, Node("LookWorkingArea_" + n, {c.x - 4 * Plan::Side(k), 0, c.z}));
    views.push_back("LookShopRoom_" + n);
    areas.push_back("LookWorkingArea_" + n);

    Json room = Node("ShopRoom_" + n, {0, 0, 0});
    room["children"] = Json::array();
    for (int g = 0; g < kDecorGroups; ++g)
      AddChild(room, RoomGroup(plan, k, "Decor_" + std::to_string(g), {{-2 * s, 1, -4.0 + 1.3 * g}, {1 * s, 1, -4.0 + 1.3 * g}}));
    AddChild(root, room);
    decor.push_back("ShopRoom_" + n);
    std::vector<P> seats, benches;
    for (int i = 0; i < 3; ++i) seats.push_back({2 * s, 0, -3.0 + 3 * i});
    for (int i = 0; i < 6; ++i) benches.push_back({-4 * s, 0, -4.0 + 1.6 * i});
    const struct {
      const char* stem;
      std::vector<P> points;
      Json* list;
    } groups[] = {{"ShopRoomSit_", seats, &sits},
                  {"ShopRoomForge_", benches, &forges},
                  {"ShopWaiter_", {{0, 0, -3}, {0, 0, 0}, {0, 0, 3}}, &waiters},
                  {"upShopRoomLook_", {{4 * s, 0, 0}}, &upLooks}};
    for (const auto& g : groups) {
      AddChild(root, RoomGroup(plan, k, g.stem + n, g.points));
      g.list->push_back(g.stem + n);
    }
  }
  AddChild(root, Node("LookDoor", {0, 0, -66}));
  AddChild(root, Node("LookEnrollment", {22, 0, 71}));
  root["components"] = Json::array({Json{{"type", "SceneEffertAnchor"},
                                         {"ShopRoomList", decor},
                                         {"ShopRoomSit", sits},
                                         {"ShopRoomForge", forges},
                                         {"ShopWaiter", waiters},
                                         {"upShopRoomLookList", upLooks},
                                         {"LookShopRoomPos", views},
                                         {"LookShopRoomworkingArea", areas},
                                         {"LookDoorPos", "LookDoor"},
                                         {"LookEnrollment", "LookEnrollment"}}});
  return root;
}

// The town camera rig: the main camera looking down at the town from the
// south, the touch controller with its pan and zoom limits, the scripted
// glides and the tap picking.
Json CameraRig(const Plan& plan) {
  const P first = RoomView(plan, 0);
  Json rig = Node("CameraRig", {first.x, 40, first.z - 40});
  rig["tag"] = "MainCamera";
  rig["rotation"] = Json::array({45, 0, 0});
  rig["components"] = Json::array({
      Json{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 25}, {"farClipPlane", 500}},
      Json{{"type", "TouchCameraController"},
           {"camZoomMin", 12},
           {"camZoomMax", 40},
           {"boundaryMin", Json::array({-60, -140})},
           {"boundaryMax", Json::array({60, 80})}},
      Json{{"type", "CameraExcursion"}},
      Json{{"type", "CarmerMgr"}},
      Json{{"type", "RaycastMgr"}},
  });
  return rig;
}

// The city wall: one stage per Wall_Evolution threshold plus the first, all
// around the town's south side; the wall shows the one the owned rooms reached.
Json CityWall(const Plan& plan) {
  Json wall = Node("MapUnlockMgr", {0, 0, 0});
  wall["children"] = Json::array();
  Json stages = Json::array();
  constexpr int kStages = 5;
  for (int i = 0; i < kStages; ++i) {
    const std::string name = "CityWall_" + std::to_string(i);
    Json stage = Node(name, {0, 0, plan.RoomCenter(0).z - 60});
    stage["active"] = false;
    stage["components"] = Json::array({Json{{"type", "MeshRenderer"}}});
    AddChild(wall, stage);
    stages.push_back("MapUnlockMgr/" + name);
  }
  wall["components"] = Json::array({Json{{"type", "MapUnlockMgr"}, {"cityWall", stages}}});
  return wall;
}

// ---- Fight sites ----

// A ring of n attack positions around the origin of its anchor.
Json Ring(const std::string& name, P at, double radius, int n) {
  Json a = Node(name, at);
  a["children"] = Json::array();
  for (int i = 0; i < n; ++i) {
    const double angle = 6.283185307179586 * i / n;
    AddChild(a, Node(name + "_" + std::to_string(i), {radius * std::cos(angle), 0, radius * std::sin(angle)}));
  }
  return a;
}

Json Sites(const Plan& plan, int chapter) {
  Json root = Node("MonsterPath_" + std::to_string(chapter), {0, 0, 0});
  root["components"] = Json::array({Json{{"type", "BattleSystem"}}});
  root["children"] = Json::array();
  for (int i = 0; i < 9; ++i) {
    const P site = i < 8 ? plan.Site(i) : plan.FinalSite();
    Json point = Node("RoomCombat_" + std::to_string(i + 1), site);
    point["components"] = Json::array({Json{{"type", "MapCombat"}}});
    Json roomPos = Node("RoomPos", {0, 0, 0});
    // Melee warriors stand close around the mob, archers further out.
    AddChild(roomPos, Ring("mobsPos", {0, 0, 0}, 2, 4));
    AddChild(roomPos, Ring("bossPos", {0, 0, 0}, 5, 4));
    AddChild(point, roomPos);
    if (i == 8) AddChild(point, Group("FinalGate", {{-3, 0, -6}, {3, 0, -6}, {-6, 0, -4}, {6, 0, -4}}));
    AddChild(root, point);
  }
  return root;
}

// The world canvas of a chapter: the boss progress bar's place at each scene
// level, above the fight site of that level.
Json WorldCanvas(const Plan& plan, int chapter) {
  Json root = Node("WordCanvas_" + std::to_string(chapter), {0, 0, 0});
  root["components"] = Json::array({Json{{"type", "WordUIMgr"}}});
  std::vector<P> spots;
  for (int i = 0; i < 9; ++i) {
    const P site = i < 8 ? plan.Site(i) : plan.FinalSite();
    spots.push_back({site.x, 7, site.z});
  }
  root["children"] = Json::array();
  AddChild(root, Group("MonsterProgress", spots));
  return root;
}

}  // namespace

// A hand-made template of the content folder, to be placed in the scenes.
static Json ReadTemplate(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the template " + file.string());
  return Json::parse(in);
}

void WriteTownScenes(const std::filesystem::path& content) {
  const Plan plans[] = {{20.0}, {18.0}};
  const Json lotteryStand = ReadTemplate(content / "templates" / "scene" / "LotteryUI.prefab.json");
  for (int chapter = 1; chapter <= 2; ++chapter) {
    const Plan& plan = plans[chapter - 1];
    const std::string n = std::to_string(chapter);
    WriteTemplate(content / "templates" / "scene" / ("AiPath_" + n + ".prefab.json"), Routes(chapter));
    WriteTemplate(content / "templates" / "scene" / ("MonsterPath_" + n + ".prefab.json"), Sites(plan, chapter));
    WriteTemplate(content / "templates" / "resources" / "Scenes" / ("Chapter_" + n + ".prefab.json"),
                  ChapterScene(plan, chapter, lotteryStand));
    WriteTemplate(content / "templates" / "scene" / ("SceneModelEffertPos_" + n + ".prefab.json"), Anchors(plan, chapter));
    WriteTemplate(content / "templates" / "scene" / ("WordCanvas_" + n + ".prefab.json"), WorldCanvas(plan, chapter));
  }
}

}  // namespace korvel::contentgen
