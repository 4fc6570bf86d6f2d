// The fighters' bodies. The room monsters' models ("Monster_NNNN"), one
// pooled template per model the Monster sheet names: the animator on the
// shared monster clips, the event relay, the skeleton with the bones the
// special attacks attach their effects to, and one skinned mesh. The
// customers' two bodies ("Soldier", "Sagittary") with their default pieces,
// the two reference bodies with the catalogue of gear pieces, one piece
// template per slot and gear level, and the arrow models by helmet.
#include <string>
#include <vector>

#include "tools/contentgen/Content.h"

namespace korvel::contentgen {

namespace {

Json Named(const std::string& name) { return Json{{"name", name}}; }

// A chain of nodes, each the child of the one before; returns the root.
Json Chain(const std::vector<std::string>& names, Json tail = nullptr) {
  Json node = tail.is_null() ? Named(names.back()) : std::move(tail);
  for (size_t i = names.size() - 1; i-- > 0;) {
    Json parent = Named(names[i]);
    parent["children"] = Json::array({std::move(node)});
    node = std::move(parent);
  }
  return node;
}

Json Skeleton() {
  Json hand = Named("Bip001 R Hand");
  hand["children"] = Json::array(
      {Chain({"Bip001 R Finger1", "Bip001 R Finger11", "Bip001 R Finger12", "Bip001 R Finger1Nub"}), Named("Bone019")});
  Json right = Chain({"Bip001 R Clavicle", "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand"}, std::move(hand));
  Json left = Chain({"Bip001 L Clavicle", "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand"});
  Json neck = Named("Bip001 Neck");
  neck["children"] = Json::array({std::move(right), std::move(left)});
  return Chain({"Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1", "Bip001 Neck"}, std::move(neck));
}

Json MonsterModel(const std::string& name) {
  Json model = Named(name);
  model["components"] = Json::array({
      Json{{"type", "Animator"}, {"controller", Json{{"bundle", "monsterAnim"}, {"name", "Monster"}}}},
      Json{{"type", "EnemyAnimaEvent"}},
  });
  Json mesh = Named("mesh");
  mesh["components"] = Json::array({Json{{"type", "SkinnedMeshRenderer"}, {"rootBone", "Bip001"}}});
  model["children"] = Json::array({Skeleton(), Named("Bone001"), std::move(mesh)});
  return model;
}

constexpr int kGearLevels = 8;  // goods levels 1 to 8 give gear indices 0 to 7
const char* const kSlots[] = {"head", "barde", "shield", "sword"};
// The bone each slot's piece is skinned to.
const char* const kSlotBones[] = {"Bip001 Head", "Bip001 Spine", "Bip001 L Hand", "Bip001 R Hand"};

Json Skinned(const std::string& name, const std::vector<std::string>& bones) {
  Json node = Named(name);
  Json renderer{{"type", "SkinnedMeshRenderer"}};
  if (!bones.empty()) {
    Json list = Json::array();
    for (const std::string& b : bones) list.push_back("Bip001/" + b);
    renderer["bones"] = std::move(list);
    renderer["rootBone"] = "Bip001/" + bones.front();
  }
  node["components"] = Json::array({std::move(renderer)});
  return node;
}

Json BodySkeleton() {
  Json root = Named("Bip001");
  root["children"] = Json::array();
  for (const char* bone : kSlotBones) root["children"].push_back(Named(bone));
  return root;
}

// A customer's body: child 0 the skeleton, child 1 the mesh holder. On the
// melee body the holder's first child carries the clothes (worn pieces go
// beside them); on the ranged body the clothes and worn pieces sit in the holder.
Json CustomerBody(bool melee) {
  const std::string name = melee ? "Soldier" : "Sagittary";
  Json body = Named(name);
  Json holder = Named("body");
  holder["children"] = Json::array();
  Json defaults = Json::array();
  // Melee: entry 0 the bare head, 1 and 3 the armour looks; ranged: 1 and 2 the armour looks.
  const std::vector<std::string> parts = melee ? std::vector<std::string>{"head", "barde_a", "torso", "barde_b", "legs"}
                                               : std::vector<std::string>{"head", "barde_a", "barde_b", "torso", "legs"};
  if (melee) {
    Json wear = Named("wear");
    wear["children"] = Json::array({Skinned("clothes", {"Bip001 Spine"}), Skinned("skin", {"Bip001 Spine"})});
    holder["children"].push_back(std::move(wear));
  } else {
    holder["children"].push_back(Skinned("clothes", {"Bip001 Spine"}));
  }
  for (const std::string& p : parts) {
    holder["children"].push_back(Skinned(p, {p == "head" ? "Bip001 Head" : "Bip001 Spine"}));
    defaults.push_back("body/" + p);
  }
  Json parts_col{{"type", "BodyPartsCol"}, {melee ? "BodyInit" : "BodyInit2", std::move(defaults)},
                 {"clothesInit_obj", melee ? "body/wear/clothes" : "body/clothes"}};
  body["components"] = Json::array({
      Json{{"type", "Animator"}, {"controller", Json{{"bundle", "warriorAnim"}, {"name", name}}}},
      std::move(parts_col),
  });
  body["children"] = Json::array({BodySkeleton(), std::move(holder)});
  return body;
}

// A reference body: the skeleton and, per slot, one catalogue piece per gear level.
Json ReferenceBody(bool melee) {
  Json body = Named(melee ? "SoldierModel" : "SagittaryModel");
  Json catalogue = Named("catalogue");
  catalogue["children"] = Json::array();
  Json parts_col{{"type", "BodyPartsCol"}};
  const char* const lists[] = {"head_obj", "barde_obj", "shield_obj", "sword_obj"};
  for (int slot = 0; slot < 4; ++slot) {
    Json entries = Json::array();
    for (int lv = 0; lv < kGearLevels; ++lv) {
      const std::string piece = std::string(kSlots[slot]) + "_" + std::to_string(lv);
      catalogue["children"].push_back(Skinned(piece, {kSlotBones[slot]}));
      entries.push_back("catalogue/" + piece);
    }
    parts_col[lists[slot]] = std::move(entries);
  }
  body["components"] = Json::array({std::move(parts_col)});
  body["children"] = Json::array({BodySkeleton(), std::move(catalogue)});
  return body;
}

}  // namespace

void WriteWarriorBodies(const std::filesystem::path& content) {
  const auto pooled = content / "templates" / "pooled";
  for (bool melee : {true, false}) {
    const std::string kind = melee ? "warrior1_" : "warrior2_";
    WriteFile(pooled / ((melee ? "Soldier" : "Sagittary") + std::string(".prefab.json")), CustomerBody(melee).dump(1) + "\n");
    WriteFile(content / "templates" / "scene" / ((melee ? "SoldierModel" : "SagittaryModel") + std::string(".prefab.json")),
              ReferenceBody(melee).dump(1) + "\n");
    for (int slot = 0; slot < 4; ++slot)
      for (int lv = 0; lv < kGearLevels; ++lv) {
        const std::string name = kind + kSlots[slot] + "_" + std::to_string(lv);
        Json piece = Skinned(name, {});
        WriteFile(pooled / (name + ".prefab.json"), piece.dump(1) + "\n");
      }
  }
  // "Arrow{0}" with {0} = the helmet index + 1 (0 without a helmet).
  for (int k = 0; k <= kGearLevels; ++k) {
    const std::string name = "Arrow" + std::to_string(k);
    WriteFile(pooled / (name + ".prefab.json"), Named(name).dump(1) + "\n");
  }
}

void WriteFightEffects(const std::filesystem::path& content) {
  const auto pooled = content / "templates" / "pooled";
  // Effects that go back to the pool by themselves.
  std::vector<std::string> effects = {"Effect_act1", "smoke1Eff", "smoke3Eff", "Boss_Enter", "archer_Skill_1_1",
                                      "monster_vertiEff", "Monster_1100_skill2", "Monster_1100_skill3",
                                      "Monster_1101_skill2", "Monster_1104_skill2", "Monster_1105_skill2",
                                      "Monster_1002_skill2"};
  for (int model : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1102, 1106, 1200, 1201, 1203, 1204, 1206, 1302, 1303,
                    1304, 1306, 1400, 1402, 1405, 1406, 1500, 1503, 1504, 1506, 1103, 1202, 1205, 1301, 1401, 1403,
                    1404, 1502, 1505})
    effects.push_back("Monster_" + std::to_string(model) + "_skill");
  effects.push_back("Monster_1104_skill1");
  for (const std::string& name : effects) {
    Json e = Named(name);
    e["components"] = Json::array({Json{{"type", "AutoDespawn"}, {"DespawnTime", 1.5}}});
    WriteFile(pooled / (name + ".prefab.json"), e.dump(1) + "\n");
  }
  // The sword swings "NormalAtk_{0}" ({0} = sword index + 1, from index 1 on): kept by their warrior and replayed.
  for (int k = 2; k <= kGearLevels; ++k) {
    Json swing = Named("NormalAtk_" + std::to_string(k));
    swing["components"] = Json::array({Json{{"type", "ParticleSystem"}}});
    WriteFile(pooled / ("NormalAtk_" + std::to_string(k) + ".prefab.json"), swing.dump(1) + "\n");
  }
  // Projectiles: they go back to the pool on arrival or at the end of their growth.
  for (const char* name : {"Monster_1100_skill1", "Monster_1101_skill1", "Monster_1105_skill1", "Monster_1305_skill"}) {
    Json p = Named(name);
    p["components"] = Json::array({Json{{"type", "EnemyBullet"}}});
    WriteFile(pooled / (std::string(name) + ".prefab.json"), p.dump(1) + "\n");
  }
}

void WriteMonsterModels(const std::filesystem::path& content, const std::set<std::string>& templates) {
  for (const std::string& name : templates)
    if (name.rfind("Monster_", 0) == 0)
      WriteFile(content / "templates" / "pooled" / (name + ".prefab.json"), MonsterModel(name).dump(1) + "\n");
}

}  // namespace korvel::contentgen
