// The hero battle's content: the scene beside the town (five own slots and
// five opponent slots with a hero spot and soldier spots each, the monster
// spots, the model parents, the scenery and the battle camera), the unit
// object every fighter stands on, its health bar, the slot widget, the
// effects and arrows, and the heroes' clips with each hero's event times.
#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/HeroicClipTimes.h"
#include "tools/contentgen/Content.h"
#include "tools/contentgen/SceneNodes.h"

namespace korvel::contentgen {

namespace {

constexpr int kSlots = 5;
constexpr int kSoldierSpots = 5;   // the largest SoldierLimit of the manager level rows
constexpr int kMonsterSpots = 4;   // one more than the largest MonsterNum of the scene-monster groups

Json Comp(const std::string& type) { return Json{{"type", type}}; }

Json WithComps(Json node, Json comps) {
  node["components"] = std::move(comps);
  return node;
}

// A slot: child 0 the hero's spot, then the soldiers' spots in two rows behind it.
Json SlotSpots(const std::string& name, P at, double facing) {
  Json slot = Node(name, at);
  slot["rotation"] = Json::array({0, facing, 0});
  AddChild(slot, Node("hero"));
  for (int k = 1; k <= kSoldierSpots; ++k) {
    const double row = k <= 3 ? -1.6 : -3.0;
    const double col = k <= 3 ? (k - 2) * 1.4 : (k == 4 ? -0.7 : 0.7);
    AddChild(slot, Node("soldier_" + std::to_string(k), {col, 0, row}));
  }
  return slot;
}

std::vector<std::string> Paths(const std::string& group, const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(group + "/" + prefix + std::to_string(i));
  return out;
}

Json Image(const std::string& name) { return WithComps(Node(name), Json::array({Json{{"type", "Image"}}})); }

Json Bar(const std::string& name) {
  Json bar = Node(name);
  AddChild(bar, Image("fill2"));
  AddChild(bar, Image("fill"));
  return bar;
}

Json HeroicCombatUI() {
  Json root = Node("HeroicCombatUI");
  Json mgr = Node("HeroicBattleMgr");
  Json own = Node("HeroicPos_main"), enemy = Node("HeroicPos_emeny"), monsters = Node("HeroicPos_monster");
  Json ownParents = Node("MyHeroicModel_parent"), enemyParents = Node("EmenyHeroicModel_parent"),
       monsterParents = Node("MonsterPosModel_parent");
  for (int i = 0; i < kSlots; ++i) {
    const double z = (i - 2) * 4.0;
    AddChild(own, SlotSpots("slot_" + std::to_string(i), {-9, 0, z}, 90));
    AddChild(enemy, SlotSpots("slot_" + std::to_string(i), {9, 0, z}, -90));
    AddChild(ownParents, Node("slot_" + std::to_string(i), {-9, 0, z}));
    AddChild(enemyParents, Node("slot_" + std::to_string(i)));
  }
  for (int j = 0; j < kMonsterSpots; ++j) {
    Json spot = Node("spot_" + std::to_string(j), {j == 0 ? 10.0 : 7.0, 0, j == 0 ? 0.0 : (j - 2.5) * 4.0});
    spot["rotation"] = Json::array({0, -90, 0});
    AddChild(monsters, spot);
    AddChild(monsterParents, Node("spot_" + std::to_string(j)));
  }
  // The slot widget template: the ground image, the level badge and the level-up sign.
  Json widgets = Node("HeroicPosUIs");
  Json widget = Node("HeroicPosUI");
  widget["tag"] = "HeroicPosUI";
  // What the lineup drag's ray hits: the slot's ground patch.
  widget["components"] = Json::array({Json{{"type", "BoxCollider"}, {"size", Json::array({3.0, 0.2, 3.0})},
                                           {"center", Json::array({0.0, 0.05, 0.0})}}});
  AddChild(widget, Image("Bg"));
  AddChild(widget, Node("move_ui"));
  Json badge = Node("BattleLvUI", {0, 2.5, 0});
  AddChild(badge, WithComps(Node("lv_text"), Json::array({Json{{"type", "Text"}}})));
  AddChild(badge, WithComps(Node("job"), Json::array({Json{{"type", "Image"}}, Json{{"type", "ComSprite"}}})));
  AddChild(widget, badge);
  AddChild(widget, WithComps(Node("canUp"), Json::array({Json{{"type", "Image"}}, Json{{"type", "Button"}}})));
  widget["components"].push_back(Json{{"type", "HeroicPosUI"}, {"Bg", "HeroicBattleMgr/HeroicPosUIs/HeroicPosUI/Bg"},
                                           {"move_ui", "HeroicBattleMgr/HeroicPosUIs/HeroicPosUI/move_ui"},
                                           {"heroJobIcon", "HeroicBattleMgr/HeroicPosUIs/HeroicPosUI/BattleLvUI/job"},
                                           {"BattleLvUI", "HeroicBattleMgr/HeroicPosUIs/HeroicPosUI/BattleLvUI"},
                                           {"lv_text", "HeroicBattleMgr/HeroicPosUIs/HeroicPosUI/BattleLvUI/lv_text"},
                                           {"canUp_obj", "HeroicBattleMgr/HeroicPosUIs/HeroicPosUI/canUp"}});
  AddChild(widgets, widget);
  Json scenery = Node("battleModel");
  // The ground under the slots, which the dragged hero follows.
  AddChild(scenery, WithComps(Node("ground"), Json::array({Json{{"type", "BoxCollider"}, {"size", Json::array({60.0, 0.1, 40.0})},
                                                                {"center", Json::array({0.0, -0.05, 0.0})}}})));
  for (const char* look : {"arena", "field"}) AddChild(scenery, Node(look));

  const std::string m = "HeroicBattleMgr/";
  mgr["components"] = Json::array({Json{
      {"type", "HeroicBattleMgr"},
      {"battleModel", Json::array({m + "battleModel/ground", m + "battleModel/arena", m + "battleModel/field"})},
      {"HeroicPos_main", Paths(m + "HeroicPos_main", "slot_", kSlots)},
      {"HeroicPos_emeny", Paths(m + "HeroicPos_emeny", "slot_", kSlots)},
      {"HeroicPos_monster", Paths(m + "HeroicPos_monster", "spot_", kMonsterSpots)},
      {"MyHeroicModel_parent", Paths(m + "MyHeroicModel_parent", "slot_", kSlots)},
      {"EmenyHeroicModel_parent", Paths(m + "EmenyHeroicModel_parent", "slot_", kSlots)},
      {"MonsterPosModel_parent", Paths(m + "MonsterPosModel_parent", "spot_", kMonsterSpots)},
      {"heroicPosUI", m + "HeroicPosUIs/HeroicPosUI"},
  }});
  for (Json* child : {&own, &enemy, &monsters, &ownParents, &enemyParents, &monsterParents, &widgets, &scenery})
    AddChild(mgr, std::move(*child));
  AddChild(root, std::move(mgr));
  // The battle camera: the second child of the manager's parent.
  Json camera = Node("BattleCamera", {0, 18, -16});
  camera["rotation"] = Json::array({50, 0, 0});
  camera["active"] = false;  // the battle screen switches it on
  camera["components"] = Json::array({Json{{"type", "Camera"}}});
  AddChild(root, std::move(camera));
  return root;
}

// Every fighter's object: children 0 to 4 the overhead point, the shadow,
// the launch point, the attack-effect point and the hit point; the two foot rings.
Json UnitObject() {
  Json unit = Node("AIRole_Basic");
  AddChild(unit, Node("uiPos", {0, 3, 0}));
  AddChild(unit, Node("shadow"));
  AddChild(unit, Node("arrowPos", {0, 1.2, 0.5}));
  AddChild(unit, Node("atkEffPos", {0, 1, 0}));
  AddChild(unit, Node("hitEFFPos", {0, 1.2, 0}));
  AddChild(unit, Node("green"));
  AddChild(unit, Node("red"));
  unit["components"] = Json::array({Json{{"type", "NavMeshAgent"}, {"speed", 4}, {"stoppingDistance", 0.5}},
                                     Json{{"type", "NavMeshObstacle"}}});
  return unit;
}

Json HealthBar() {
  Json bar = Node("BattleHpUI");
  for (const char* look : {"RoleHp", "soldierHp", "mobsHp", "bossHp"}) AddChild(bar, Bar(look));
  AddChild(bar["children"][3], WithComps(Node("hp_text"), Json::array({Json{{"type", "Text"}}})));
  AddChild(bar, Node("playSkill"));
  AddChild(bar, Image("skillIcon"));
  Json hp{{"type", "AiBattleUI_HP"}, {"playSkillAnimat", "playSkill"}, {"skillIcon", "skillIcon"}, {"bossHp_Text", "bossHp/hp_text"}};
  for (const char* look : {"RoleHp", "soldierHp", "mobsHp", "bossHp"}) {
    hp[look] = look;
    hp[std::string(look) + "_img"] = std::string(look) + "/fill";
    hp[std::string(look) + "_img2"] = std::string(look) + "/fill2";
  }
  bar["components"] = Json::array({std::move(hp)});
  return bar;
}

// A hero's controller: the town clips and the battle clips with its event times.
std::string HeroClips(int heroId) {
  Json clips = Json::array();
  for (const char* name : {"Idle2", "Idle", "walk", "walk2", "Run"}) clips.push_back(Json{{"name", name}, {"length", 1}, {"loop", true}});
  const Korvel::HeroicClipTimes& t = Korvel::HeroicClipTimesOf(heroId);
  auto clip = [](const char* name, float length, std::vector<std::pair<float, const char*>> events) {
    Json list = Json::array();
    for (const auto& [time, fn] : events) list.push_back(Json{{"time", time}, {"function", fn}});
    return Json{{"name", name}, {"length", length}, {"loop", false}, {"events", list}};
  };
  clips.push_back(clip("Act1", t.Act1_Over + 0.1f, {{t.PlayAct1Eff, "PlayAct1Eff"}, {t.Act1_hit, "Act1_hit"}, {t.Act1_Over, "Act1_Over"}}));
  clips.push_back(clip("Die", t.DieOver + 0.1f, {{t.DieOver, "DieOver"}}));
  clips.push_back(clip("Skill_1", t.Skill1Over + 0.1f,
                       {{t.PlaySkill1Eff, "PlaySkill1Eff"}, {t.Skill1Hit, "Skill1Hit"}, {t.Skill1Over, "Skill1Over"}}));
  const auto& s2 = Korvel::kHero1Skill2Times;
  clips.push_back(heroId == 1 ? clip("Skill_2", s2[2] + 0.1f, {{s2[0], "PlaySkill2Eff"}, {s2[1], "Skill2Hit"}, {s2[2], "Skill2Over"}})
                              : clip("Skill_2", 1, {}));
  for (Json& c : clips)
    if (c.contains("events")) {
      auto& ev = c["events"];
      std::stable_sort(ev.begin(), ev.end(), [](const Json& a, const Json& b) { return a["time"] < b["time"]; });
    }
  return Json{{"clips", clips}, {"defaultState", "Idle2"}}.dump(1) + "\n";
}

}  // namespace

void WriteHeroBattle(const std::filesystem::path& content) {
  const auto pooled = content / "templates" / "pooled";
  WriteTemplate(content / "templates" / "scene" / "HeroicCombatUI.prefab.json", HeroicCombatUI());
  WriteTemplate(pooled / "AIRole_Basic.prefab.json", UnitObject());
  WriteTemplate(pooled / "BattleHpUI.prefab.json", HealthBar());
  // Effects that go back to the pool by themselves.
  for (const char* name : {"Hero_combat", "hero_1007_Act_Hit", "hero_1005_Ski1", "hero_1006_Ski"})
    WriteTemplate(pooled / (std::string(name) + ".prefab.json"),
                  WithComps(Node(name), Json::array({Json{{"type", "AutoDespawn"}, {"DespawnTime", 1.5}}})));
  // Effects their unit returns: the stun, the two damage buffs, the skill effects a hero keeps; the soldier's swing it keeps.
  for (const char* name : {"hero_1002_BUFF", "hero_1006_Ski_Buff", "hero_1007_Ski_Buff", "Hero_1001_Ski1", "Hero_1001_Ski11",
                           "hero_1002_Ski2", "Hero_1002_Ski1", "Hero_1003_Ski1", "hero_1004_Ski1", "hero_1005_Ski12",
                           "hero_1007_Ski1", "hero_1008_Ski1"})
    WriteTemplate(pooled / (std::string(name) + ".prefab.json"), Node(name));
  WriteTemplate(pooled / "NormalAtk_1.prefab.json", WithComps(Node("NormalAtk_1"), Json::array({Comp("ParticleSystem")})));
  // Arrow models, and the projectile of heroes 5 and 8 that carries its own look.
  for (const char* name : {"Arrow", "hero_1007_Act"}) WriteTemplate(pooled / (std::string(name) + ".prefab.json"), Node(name));
  WriteTemplate(pooled / "hero_1005_Act1.prefab.json", WithComps(Node("hero_1005_Act1"), Json::array({Comp("ArrowParent")})));
  for (int hero = 1; hero <= 8; ++hero)
    WriteFile(content / "animations" / "heroAnim" / ("Hero_" + std::to_string(1000 + hero) + ".anim.json"), HeroClips(hero));
}

}  // namespace korvel::contentgen
