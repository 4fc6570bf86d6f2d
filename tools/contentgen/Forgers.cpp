// The forgers' models: "worker_1001" in the odd rooms, "worker_1002" in the
// even ones, "worker_1004" in room 7, each with its clip player on clips of
// its own name and the hammer the forger shows while forging. The forging
// clips carry no strike events of their own: the first forger of rooms 1, 2
// and 7 adds them at start, and the clips are shared by every model of a kind.
#include <string>
#include <vector>

#include "tools/contentgen/Content.h"

namespace korvel::contentgen {

namespace {

struct Clip {
  std::string name;
  double length;
  bool loop;
};

struct Model {
  std::string name;
  std::vector<std::string> hammer;  // the path to the hammer, empty for none
  std::vector<Clip> forging;        // the forging clips; the strikes land at 0.8 s, or 1.4 s in room 7
};

const std::vector<Model>& Models() {
  static const std::vector<Model> kModels = {
      {"worker_1001", {"duanzaojiang", "chuizi"}, {{"Forging", 1.2, true}, {"Forging2", 1.2, true}}},
      {"worker_1002", {"gongjiang", "polySurface259"}, {{"Forging", 1.2, true}}},
      {"worker_1004", {}, {{"Forging", 1.8, true}}},
  };
  return kModels;
}

std::string ClipsText(const Model& m) {
  std::vector<Clip> clips = {{"Idle", 1, true}, {"walk", 1, true}, {"walk_lift_up", 1, true}, {"lift_up", 0.5, false}};
  clips.insert(clips.end(), m.forging.begin(), m.forging.end());
  Json list = Json::array();
  for (const Clip& c : clips) list.push_back(Json{{"name", c.name}, {"length", c.length}, {"loop", c.loop}});
  return Json{{"clips", list}, {"defaultState", "Idle"}}.dump(1) + "\n";
}

Json ModelTemplate(const Model& m) {
  Json model{{"name", m.name}};
  model["components"] = Json::array({
      Json{{"type", "Animation"}, {"clips", Json{{"bundle", "workerAnim"}, {"name", m.name}}}, {"clip", "Idle"}},
      Json{{"type", "MeshRenderer"}},
  });
  model["children"] = Json::array();
  if (!m.hammer.empty()) {
    Json hammer{{"name", m.hammer.back()}, {"position", Json::array({0.3, 1.0, 0.3})}};
    for (size_t i = m.hammer.size() - 1; i-- > 0;) {
      Json parent{{"name", m.hammer[i]}};
      parent["children"] = Json::array({std::move(hammer)});
      hammer = std::move(parent);
    }
    model["children"].push_back(std::move(hammer));
  }
  return model;
}

}  // namespace

void WriteForgerModels(const std::filesystem::path& content) {
  for (const Model& m : Models()) {
    WriteFile(content / "animations" / "workerAnim" / (m.name + ".anim.json"), ClipsText(m));
    WriteFile(content / "templates" / "pooled" / (m.name + ".prefab.json"), ModelTemplate(m).dump(1) + "\n");
  }
}

}  // namespace korvel::contentgen
