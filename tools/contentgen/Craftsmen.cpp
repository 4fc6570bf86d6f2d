// Craftsman houses (the timberjack crews), their stages, the collection rates
// the screens show, the wild trees and the warehouse looks.
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

using namespace design;

constexpr int kCrewCapacity = 4;       // logs per trip at level 1
constexpr int kCrewProficiency = 10;   // chop damage at level 1
constexpr int kWoodPerChop = 10;       // chop damage per log
constexpr double kDeliveryTime = 6.0;  // seconds of a trip, as the constants row says

const char* kStageEn[6] = {"Woodcutter's Hut", "Logging Camp", "Sawmill", "Timber Yard", "Lumber Guild", "Royal Forestry"};
const char* kStageZh[6] = {"樵夫小屋", "伐木营地", "锯木厂", "木材场", "伐木公会", "皇家林场"};

// The crew serving rooms 2c-1 and 2c prices its levels in the money of those rooms.
double CrewUnit(int crew) { return RoomUnit(2 * crew - 1); }

}  // namespace

void BuildCraftsmen(Content& c) {
  Sheet& crews = c.Add("HandymanAtt");
  Sheet& stages = c.Add("HandymanUP");
  const int stageCount = kCrewMaxLevel / 10 + 1;
  for (int crew = 1; crew <= kCrews; ++crew) {
    const double u = CrewUnit(crew);
    std::vector<Big> hire;
    std::vector<int> hireValue;
    for (int n = 0; n < 6; ++n) {
      hire.push_back(Nice(u * 5 * std::pow(4, n)));
      hireValue.push_back(n < 2 ? 0 : 15 * n * crew);
    }
    crews.Add()
        .Set("id", crew)
        .Set("name", c.Text(section::kCraftsman, "Craftsman House " + std::to_string(crew), "工匠之家" + std::to_string(crew)))
        .Set("MoveSpeed", 3.5)
        .Set("moveSpeedUI", 35)
        .Set("baseConst", Nice(u * 2))
        .Set("Capacity", kCrewCapacity)
        .Set("addWorkerLv", hire)
        .Set("addWorkerStar", hireValue)
        .Set("workerNum", 1)
        .Set("MaxLv", kCrewMaxLevel)
        .Set("WoodInterval", 1.0)
        .Set("Proficiency", kCrewProficiency)
        .Set("DropATKtoWood", kWoodPerChop);
    for (int p = 0; p < stageCount; ++p) {
      const std::string icon = "CraftsmanStage_" + std::to_string(p + 1);
      c.assets.Sprite("CraftsmanHouse", icon);
      stages.Add()
          .Set("ID", crew)
          .Set("Stage", p + 1)
          .Set("name", c.Text(section::kCraftsman, kStageEn[p], kStageZh[p]))
          .Set("dec", c.Text(section::kCraftsman, "Timberjacks carry more logs per trip.", "樵夫每趟能搬运更多木材。"))
          .Set("icon", icon)
          .Set("upLvCos", Nice(u * 0.6 * std::pow(3, p)))
          .Set("ProteNeedStar", p == 0 ? 0 : 40 * p * crew)
          .Set("ProteCost", Nice(u * 40 * std::pow(4, p)))
          .Set("TransformationModel", p + 1)
          .Set("Proficiency", 1.0 + 0.5 * p)
          // Entering a stage (levels 10, 20, ...) raises the load; stage 0 is never entered.
          .Set("Capacity", p == 0 ? 0.0 : 2.0);
    }
  }
  // Collection rate of one timberjack of the first house, per minute, by level.
  Sheet& rates = c.Add("ShowHandymanUI");
  double proficiency = kCrewProficiency, capacity = kCrewCapacity;
  for (int level = 1; level <= kCrewMaxLevel + 1; ++level) {
    if (level >= 2) {
      int s = std::min(level, kCrewMaxLevel) / 10;
      proficiency += 1.0 + 0.5 * s;
      if (level % 10 == 0) capacity += 2;
    }
    double perMinute = capacity * 60 / (capacity * kWoodPerChop / proficiency + kDeliveryTime);
    rates.Add().Set("lv", level).Set("value", std::round(perMinute * 100) / 100);
  }
  c.Add("WarehouseConst")
      .Add()
      .Set("Worker_Stack", kCrewCapacity)
      .Set("Warehouse_Stack_Unit", 5)
      .Set("Warehouse_Stack_Limit", 200)
      .Set("VisualLarge", std::vector<int>{75, 50, 25, 0});
  // Two kinds of tree per spawn group; larger trees in the groups further out.
  Sheet& trees = c.Add("ResourceSpawner");
  int id = 0;
  for (int pod = 1; pod <= 8; ++pod)
    for (int kind = 0; kind < 2; ++kind)
      trees.Add()
          .Set("ID", ++id)
          .Set("PodID", pod)
          .Set("MinHP", 6 + pod + 4 * kind)
          .Set("MaxHP", 10 + pod + 6 * kind)
          .Set("Cooldown", 30 + 5 * pod);
}

}  // namespace korvel::contentgen
