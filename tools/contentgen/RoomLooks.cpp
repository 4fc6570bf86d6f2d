// The shop rooms' looks and work places. Every room is laid out in its own
// frame (its centre at the origin) with s = +1 in the melee column and -1 in
// the ranged one, as the seats and doors of the chapter scenes are: the
// street toward +x·s, the seats at x = 2·s, the clerks behind the desks at
// x = 0, the forge benches along the back wall at x = -4·s, and the two
// shelves across the room's ends at z = -6.5 and z = +6.5, four goods slots
// each. The shelf templates keep the child numbering the game reads for each
// room, so slot k of a room lies where this file computes it.
#include "tools/contentgen/RoomLooks.h"

#include <string>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/SceneNodes.h"

namespace korvel::contentgen {

namespace {

constexpr int kRooms = 8;
constexpr int kGoodsLevels = 6;  // one per ShelfModelLv threshold
constexpr double kShelfZ = 6.5;
constexpr int kLogs = 20;

void Write(const std::filesystem::path& content, const char* folder, const Json& t) {
  WriteTemplate(content / "templates" / folder / (t["name"].get<std::string>() + ".prefab.json"), t);
}

double Side(int roomIndex) { return roomIndex % 2 == 0 ? 1.0 : -1.0; }

// A slot's goods position in the room's frame.
P SlotAt(int slot, double s) {
  if (slot < 4) return {-s - 1.5 + slot, 1, -kShelfZ};
  return {-s + 1.5 - (slot - 4), 1, kShelfZ};
}

// ---- Shelves, benches and goods ----

// The children of a shelf of the room, as the game numbers them: the goods
// positions (forward order j at local x = j - 1.5), the empty brackets of
// rooms 2 and 3 beside them, and the shelf's body.
Json Shelf(int roomIndex, int lv) {
  const int id = roomIndex + 1;
  Json shelf = Node("Shelf_" + std::to_string(id) + "_" + std::to_string(lv));
  shelf["children"] = Json::array();
  auto position = [&](int j) { AddChild(shelf, Node("GoodsPos_" + std::to_string(j), {j - 1.5, 1, 0})); };
  auto bracket = [&](int j) { AddChild(shelf, Node("Bracket_" + std::to_string(j), {j - 1.5, 1, 0})); };
  auto body = [&] { AddChild(shelf, Node("Body")); };
  switch (roomIndex) {
    case 0:
    case 5:
      for (int j = 0; j < 4; ++j) position(j);
      body();
      break;
    case 2:
      body();
      for (int j = 0; j < 4; ++j) position(j);
      for (int j = 0; j < 4; ++j) bracket(j);
      break;
    case 3:
      for (int j = 0; j < 4; ++j) position(j);
      for (int j = 0; j < 4; ++j) bracket(j);
      body();
      break;
    default:
      body();
      for (int j = 0; j < 4; ++j) position(j);
      break;
  }
  return shelf;
}

Json Bench(int id, int lv) {
  Json bench = Node("Forge_" + std::to_string(id) + "_" + std::to_string(lv));
  bench["children"] = Json::array({Node("Body"), Node("WeaponSlot", {0, 1, 0})});
  return bench;
}

// ---- The room model ----

Json RoomModel(int roomIndex) {
  const double s = Side(roomIndex);
  Json room = Node("Room_" + std::to_string(roomIndex + 1));
  room["components"] = Json::array({Json{{"type", "RoomModelLvCol"}}});
  room["children"] = Json::array();
  Json parts = Node("Parts");
  Json forge = Node("AnimatedForge", {-4 * s, 0, 0});
  if (roomIndex == 6)
    forge["components"] = Json::array({Json{
        {"type", "SkeletonAnimation"}, {"skeletonData", Json{{"bundle", "forgeAnim"}, {"name", "Room7Forge_SkeletonData"}}}}});
  parts["children"] = Json::array({Node("Floor"), Node("Shelves"), Node("Benches"), Node("Counter", {s, 0, 0}), forge});
  AddChild(room, parts);
  // The wood pile: a base, then the logs four across.
  Json pile = Node("WoodPile", {-3 * s, 0, 9});
  pile["children"] = Json::array({Node("Base")});
  for (int i = 0; i < kLogs; ++i) AddChild(pile, Node("Log_" + std::to_string(i), {0.3 * (i % 4), 0.3 * (i / 4), 0}));
  AddChild(room, pile);
  // Decoration parts; which of them grow with the level is the game's choice.
  for (int child = 2; child <= 10; ++child)
    AddChild(room, Node("Decor_" + std::to_string(child), {-5 * s, 0, -8.0 + 1.6 * (child - 2)}));
  return room;
}

// Room k's model as the chapter-2 scene carries it under its level
// controller (path lvCol from the scene root), laid out as the game lays out
// a starting room: both shelves at goods level 1 on the room's shelf places,
// one forge bench of model level 1 on the first bench place, the wood pile and
// its copy empty. Its lists, the references the room code reads, are filled
// here, since no set-up runs for it.
Json PlacedRoomModel(int roomIndex, const std::string& lvCol) {
  const double s = Side(roomIndex);
  const int id = roomIndex + 1;
  Json room = RoomModel(roomIndex);
  const std::string self = lvCol + "/" + room["name"].get<std::string>();
  Json& parts = room["children"][0];
  Json& shelves = parts["children"][1];
  Json& benches = parts["children"][2];
  Json goodsPos = Json::array(), brackets = Json::array(), shelfList = Json::array();
  shelves["children"] = Json::array();
  for (int i = 0; i < 2; ++i) {
    Json shelf = Shelf(roomIndex, 1);
    shelf["name"] = "Shelf_" + std::to_string(i);
    shelf["position"] = Pos({-s, 0, i == 0 ? -kShelfZ : kShelfZ});
    const std::string at = self + "/Parts/Shelves/" + shelf["name"].get<std::string>();
    shelfList.push_back(at);
    // The first shelf's goods run forward, the second's backward (see SlotAt).
    for (int n = 0; n < 4; ++n) {
      const std::string j = std::to_string(i == 0 ? n : 3 - n);
      goodsPos.push_back(at + "/GoodsPos_" + j);
      if (roomIndex == 2 || roomIndex == 3) brackets.push_back(at + "/Bracket_" + j);
    }
    AddChild(shelves, shelf);
  }
  Json bench = Bench(id, 1);
  const auto place = ForgePlace(0, s);
  bench["position"] = Json::array({place[0], place[1], place[2]});
  const std::string benchAt = self + "/Parts/Benches/" + bench["name"].get<std::string>();
  benches["children"] = Json::array({bench});
  // The pile's copy stands beside it, as the set-up puts it; the logs
  // alternate between the two five at a time.
  Json& pile = room["children"][1];
  Json copy = pile;
  copy["name"] = "WoodPile_2";
  copy["position"] = Pos({-3 * s, 0, 9 - kShelfZ});
  for (Json* p : {&pile, &copy})
    for (Json& log : (*p)["children"])
      if (log["name"] != "Base") log["active"] = false;
  Json logs = Json::array();
  for (int k = 0; k < kLogs; k += 5)
    for (const std::string& at : {self + "/WoodPile", self + "/Parts/Shelves/WoodPile_2"})
      for (int i = k; i < k + 5; ++i) logs.push_back(at + "/Log_" + std::to_string(i));
  AddChild(shelves, copy);
  Json& lists = room["components"][0];
  lists["shopRoomLvCol"] = lvCol;
  lists["shelf_Lv"] = shelfList;
  lists["Shelf_goods_Pos"] = goodsPos;
  lists["Shelf_goods_bracket"] = brackets;
  lists["ForgeBed"] = Json::array({benchAt});
  lists["ForgeBedWeapon"] = Json::array({benchAt + "/WeaponSlot"});
  lists["warehouse_Wood"] = logs;
  return room;
}

// ---- Figures, markers and effects ----

Json ManagerModel(int hero) {
  Json model = Node("Hero_" + std::to_string(hero));
  model["components"] =
      Json::array({Json{{"type", "Animator"}, {"controller", Json{{"bundle", "heroAnim"}, {"name", "Hero_" + std::to_string(hero)}}}}});
  return model;
}

Json TextNode(const std::string& name) {
  Json n = Node(name);
  n["components"] = Json::array({Json{{"type", "Text"}}});
  return n;
}

Json ButtonNode(const std::string& name) {
  Json n = Node(name);
  n["components"] = Json::array({Json{{"type", "Image"}}, Json{{"type", "Button"}}});
  return n;
}

Json BuyMarker() {
  Json marker = Node("WaitOpen");
  marker["components"] = Json::array({Json{{"type", "WaitOpen"},
                                           {"name_Text", "Sign/Name"},
                                           {"gold_Text", "Sign/Price"},
                                           {"OpenBtn", "Sign/OpenBtn"},
                                           {"goldIcon", "Sign/GoldIcon"},
                                           {"eff", "Glow"},
                                           {"greenColor", "#51F126FF"},
                                           {"redColor", "#FF2E2EFF"}}});
  // A world-space canvas, so that a tap on the sign reaches its buttons: the
  // buy button across the sign, the building-value icon above it.
  Json sign = Node("Sign", {0, 4, 0});
  sign["layer"] = 5;
  sign["rect"] = Json{{"sizeDelta", Json::array({6, 4})}, {"anchoredPosition", Json::array({0, 0})}};
  sign["components"] = Json::array({Json{{"type", "Canvas"}, {"renderMode", "WorldSpace"}}});
  auto sized = [](Json n, double w, double h, double y) {
    n.erase("position");
    n["layer"] = 5;
    n["rect"] = Json{{"sizeDelta", Json::array({w, h})}, {"anchoredPosition", Json::array({0, y})}};
    return n;
  };
  sign["children"] = Json::array({sized(TextNode("Name"), 6, 1, 1.5), sized(TextNode("Price"), 6, 1, -1.5),
                                  sized(ButtonNode("OpenBtn"), 4, 2, 0), sized(ButtonNode("GoldIcon"), 1, 1, 2.5)});
  Json glow = Node("Glow");
  glow["active"] = false;
  marker["children"] = Json::array({sign, glow});
  return marker;
}

Json WoodCounter() {
  Json counter = Node("WoodUI");
  counter["layer"] = 5;
  counter["components"] = Json::array({Json{{"type", "WoodUI"}, {"woodNum_Text", "Num"}}});
  counter["children"] = Json::array({TextNode("Num")});
  return counter;
}

Json ImageNode(const std::string& name) {
  Json n = Node(name);
  n["components"] = Json::array({Json{{"type", "Image"}}});
  return n;
}

// The signs over a customer at its desk: the service countdown, the wanted
// item, its emoticons and its speech bubble.
std::vector<Json> CustomerSigns() {
  Json bar = Node("Ai_shoppingCD");
  bar["layer"] = 5;
  bar["components"] = Json::array({Json{{"type", "AiBubble"}, {"CDFilled", "Fill"}}});
  bar["children"] = Json::array({ImageNode("Fill")});
  Json weap = Node("Ai_Weap");
  weap["layer"] = 5;
  weap["components"] =
      Json::array({Json{{"type", "WarriorUI_Weap"}, {"Weap_obj", "Weap"}, {"notWeap_obj", "NotWeap"}, {"icon", "Weap"}}});
  weap["children"] = Json::array({ImageNode("Weap"), Node("NotWeap")});
  Json bubble = Node("Ai_bubble1");
  bubble["layer"] = 5;
  bubble["components"] = Json::array({Json{{"type", "WarriorUI_Dialog"}, {"text", "Text"}, {"bgRect", "Bg"}}});
  Json bg = Node("Bg");
  bg["rect"] = Json{{"sizeDelta", Json::array({200, 75})}};
  Json text = TextNode("Text");
  text["rect"] = Json{{"sizeDelta", Json::array({200, 30})}};
  bubble["children"] = Json::array({bg, text});
  return {bar, weap, bubble};
}

// The timed return to the pool of a template that no code returns.
void ReturnsAfter(Json& t, double seconds) {
  if (!t.contains("components")) t["components"] = Json::array();
  t["components"].push_back(Json{{"type", "AutoDespawn"}, {"DespawnTime", seconds}});
}

// A one-off sparkle of the town, back in its pool once played.
Json Sparkle(const std::string& name) {
  Json fx = Node(name);
  fx["components"] = Json::array({Json{{"type", "ParticleSystem"}}});
  ReturnsAfter(fx, 2);
  return fx;
}

Json Emoticon(const std::string& name) {
  Json emo = Node(name);
  emo["layer"] = 5;
  Json pictures = Json::array();
  for (int i = 1; i <= 5; ++i) pictures.push_back(Json{{"bundle", "Emoticon"}, {"name", "Emo_" + std::to_string(i)}});
  emo["components"] =
      Json::array({Json{{"type", "WarriorUI_Emj"}, {"Emoticons_arr", pictures}, {"icon", "Icon"}}});
  emo["children"] = Json::array({ImageNode("Icon")});
  return emo;
}

// An 8 x 8 picture: the goods signs and emoticons are placeholders until the art exists.
std::string Picture() {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
      0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00, 0x13, 0x49,
      0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x30, 0xc1, 0xe1, 0x3f, 0x3e, 0xcc, 0x30, 0x32, 0x14, 0x00, 0x00, 0x67,
      0x54, 0xa3, 0xc1, 0x85, 0x87, 0x82, 0xaf, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
}

std::string Clips(const std::vector<std::string>& looped) {
  Json clips = Json::array();
  for (const std::string& name : looped) clips.push_back(Json{{"name", name}, {"length", 1}, {"loop", true}});
  Json anim{{"clips", clips}, {"defaultState", looped.front()}};
  return anim.dump(1) + "\n";
}

}  // namespace

void WriteRoomLooks(const std::filesystem::path& content) {
  for (int k = 0; k < kRooms; ++k) {
    const int id = k + 1;
    Write(content, "scene", RoomModel(k));
    Write(content, "pooled", Node("SpectProb_" + std::to_string(id)));
    for (int lv = 1; lv <= kGoodsLevels; ++lv) {
      const std::string tag = std::to_string(id) + "_" + std::to_string(lv);
      Write(content, "scene", Shelf(k, lv));
      Write(content, "scene", Bench(id, lv));
      Write(content, "pooled", Node("ShelfGoods_" + tag));
      Write(content, "pooled", Node("Weapon_" + tag + "_3D"));
      // The piece on the bench while a forger forges above the bench's own
      // level, and the one that drops when a forging fails.
      Json forging = Node("ForgeWeap_" + tag);
      forging["components"] =
          Json::array({Json{{"type", "Animator"}, {"controller", Json{{"bundle", "forgeAnim"}, {"name", "ForgeWeap"}}}}});
      Write(content, "pooled", forging);
      WriteFile(content / "sprites" / "ShelfGoods" / ("ShelfGoods_" + tag + ".png"), Picture());
    }
  }
  for (int i = 1; i <= 5; ++i) WriteFile(content / "sprites" / "Emoticon" / ("Emo_" + std::to_string(i) + ".png"), Picture());
  for (int hero = 1001; hero <= 1008; ++hero) Write(content, "pooled", ManagerModel(hero));
  WriteFile(content / "animations" / "heroAnim" / "ShopManager.anim.json", Clips({"Idle2", "Idle", "walk", "walk2"}));
  // Room 7's forge: its idle and its working animation while the forger forges.
  WriteFile(content / "animations" / "forgeAnim" / "Room7Forge_SkeletonData.skel.json",
            Json{{"animations", Json::array({Json{{"name", "Idle"}, {"duration", 1.0}}, Json{{"name", "animation"}, {"duration", 1.0}}})},
                 {"skins", Json::array({"default"})}}
                    .dump(1) +
                "\n");
  Json manager = Node("AIManager_Basic");
  manager["components"] = Json::array({Json{{"type", "AiMove_ShopManager"}}});
  manager["children"] = Json::array({Node("uiPos", {0, 2.2, 0})});
  Write(content, "pooled", manager);
  Write(content, "pooled", BuyMarker());
  // A customer's emoticon and speech bubble are shown once and go; the
  // workers' emoticons are kept and shown again by their owners.
  Json customerEmo = Emoticon("Ai_Emo");
  ReturnsAfter(customerEmo, 3);
  Write(content, "pooled", customerEmo);
  Write(content, "pooled", Emoticon("Ai_Emo2"));
  Write(content, "pooled", Emoticon("Ai_Emo3"));
  for (Json sign : CustomerSigns()) {
    if (sign["name"] == "Ai_bubble1") ReturnsAfter(sign, 3);
    Write(content, "pooled", sign);
  }
  WriteFile(content / "animations" / "forgeAnim" / "ForgeWeap.anim.json", Clips({"Idle", "ForgeWeap"}));
  // The room and worker celebrations, the strike sparks of a forging and the
  // puff of a failed one.
  for (const char* effect : {"UpGoods", "jianzhao", "UpForge", "GoodsUp_Ui", "Hero_up", "forgeEff", "forge_loser"})
    Write(content, "pooled", Sparkle(effect));
  Write(content, "scene", WoodCounter());
  Json smoke = Node("Forge_fumo");
  smoke["components"] = Json::array({Json{{"type", "ParticleSystem"}}});
  Write(content, "scene", smoke);
  for (const char* v : {"1", "2"})
    for (const char* stem : {"battleRoom_", "LockRoom_", "waitUnlockRoom_"}) Write(content, "pooled", Node(std::string(stem) + v));
  for (const char* effect : {"UnlockRoom", "EquipmentTrail"}) Write(content, "pooled", Node(effect));
  // The shelf's puff and the dressing puff are spawned and never handed back.
  for (const char* effect : {"UpShelf", "DragEffect"}) {
    Json fx = Node(effect);
    ReturnsAfter(fx, 1);
    Write(content, "pooled", fx);
  }
  // The cash offer's object in the town: a tap on it opens the offer.
  Json cash = Node("zhengshuiguan");
  cash["tag"] = "zhengshuiguan";
  cash["components"] = Json::array({Json{{"type", "BoxCollider"}, {"size", Json::array({3.0, 3.0, 3.0})},
                                         {"center", Json::array({0.0, 1.5, 0.0})}}});
  Write(content, "pooled", cash);
}

void AddRoomWorkPoints(Json& layout, double s) {
  std::vector<P> clerkSpots, forgerSpots;
  for (int slot = 0; slot < 8; ++slot) {
    const P at = SlotAt(slot, s);
    const double inward = slot < 4 ? 1 : -1;
    clerkSpots.push_back({at.x, 0, at.z + inward});
    forgerSpots.push_back({at.x - 0.5 * s, 0, at.z + 1.8 * inward});
  }
  AddChild(layout, Group("putaway_ToSit", clerkSpots));
  AddChild(layout, Group("putaway2_ToSit", forgerSpots));
  AddChild(layout, Group("SitPos", {{-s, 0, -kShelfZ}, {-s, 0, kShelfZ}}));
  // Where the goods lie on each seat's desk, between the clerk and the seat.
  AddChild(layout, Group("sitGoods", {{s, 1, -3}, {s, 1, 0}, {s, 1, 3}}));
  AddChild(layout, Group("RolePath", {{-2 * s, 0, -3}, {-2 * s, 0, -1}, {-2 * s, 0, 1}, {-2 * s, 0, 3}}));
}

std::array<double, 3> ForgePlace(int n, double s) { return {-4 * s, 0, -4.0 + 1.6 * n}; }

Json RoomLevelSet(const std::vector<std::array<double, 3>>& roomCentres, bool placedModels) {
  Json set = Node("ShopRoomLvMgr");
  Json town = Node("Town");
  town["children"] = Json::array();
  Json anchors = Node("RoomPos");
  anchors["children"] = Json::array();
  Json rooms = Json::array(), marks = Json::array();
  for (size_t k = 0; k < roomCentres.size(); ++k) {
    const P c{roomCentres[k][0], roomCentres[k][1], roomCentres[k][2]};
    const std::string name = "RoomLv_" + std::to_string(k + 1);
    Json lvCol = Node(name, c);
    lvCol["components"] = Json::array({Json{{"type", "Area_Store_LvCol"}}});
    lvCol["children"] = Json::array({Node("R_land")});
    const std::string at = "ShopRoomLvMgr/Town/" + name;
    if (placedModels) {
      lvCol["components"][0]["_roomModelLvCol"] = at + "/Room_" + std::to_string(k + 1);
      AddChild(lvCol, PlacedRoomModel(static_cast<int>(k), at));
    }
    AddChild(town, lvCol);
    rooms.push_back(at);
    const std::string mark = "RoomPos_" + std::to_string(k + 1);
    AddChild(anchors, Node(mark, {c.x, 3, c.z}));
    marks.push_back("ShopRoomLvMgr/RoomPos/" + mark);
  }
  // The bell tower: its child 0 holds the speed-up's effect parts at 1 and 2.
  Json tower = Node("Tower");
  tower["children"] = Json::array({Node("Base"), Node("Ring", {0, 8, 0}), Node("Glow", {0, 9, 0})});
  Json belfry = Node("BellTower", {0, 0, -58});
  belfry["children"] = Json::array({tower});
  AddChild(town, belfry);
  Json houses = Node("OtherHouses");
  houses["children"] = Json::array({Node("House_1", {60, 0, -17}), Node("House_2", {60, 0, -80})});
  set["components"] = Json::array({Json{{"type", "Area_Store_LvMgr"},
                                        {"allRoom", rooms},
                                        {"room_pos", marks},
                                        {"otherHouse", {"ShopRoomLvMgr/OtherHouses/House_1",
                                                        "ShopRoomLvMgr/OtherHouses/House_2"}},
                                        {"WitchHouse", {"ShopRoomLvMgr/WitchHouse/Witch_1",
                                                        "ShopRoomLvMgr/WitchHouse/Witch_2"}}}});
  // The witch house: the divination hint glides the camera to its second part.
  Json witch = Node("WitchHouse");
  witch["children"] = Json::array({Node("Witch_1", {-60, 0, -17}), Node("Witch_2", {-60, 0, -30})});
  set["children"] = Json::array({town, anchors, houses, witch});
  return set;
}

}  // namespace korvel::contentgen
