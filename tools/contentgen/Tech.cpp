// The technology tree: twelve skills, their level rows, their order on the
// screen (which is also their unlock chain) and the technology-point building.
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

struct TechDesign {
  int id;
  int type;     // TechSkillType; one skill per type
  double step;  // effect added per level
  const char* en;
  const char* zh;
  const char* descEn;  // {0}: sign, value and unit as the screen writes them
  const char* descZh;
};

// Skills 1002, 1004 and 1008 are shown without "%", 1002 with "-".
const TechDesign kTech[] = {
    {1001, 1, 5, "Trade Routes", "商路", "Room revenue {0}", "房间收益{0}"},
    {1002, 2, 0.15, "Quick Quench", "速淬", "Forge time {0} s", "锻造时间{0}秒"},
    {1003, 3, 3, "Courtesy", "礼仪", "Clerk service faster {0}", "店员服务加快{0}"},
    {1004, 4, 10, "Night Watch", "守夜", "Offline time {0} min", "离线时间{0}分钟"},
    {1005, 5, 1.5, "Metallurgy", "冶金", "Forging success {0}", "锻造成功率{0}"},
    {1006, 6, 3, "Paved Roads", "石板路", "Customer speed {0}", "顾客移速{0}"},
    {1007, 7, 2, "Good Cheer", "好心情", "Happy comments {0}", "好评气泡{0}"},
    {1008, 8, 5, "Bigger Stores", "扩建仓库", "Wood capacity {0}", "木材容量{0}"},
    {1009, 9, 5, "Sharp Axes", "利斧", "Chopping {0}", "伐木效率{0}"},
    {1010, 10, 3, "Light Boots", "轻靴", "Worker speed {0}", "工人移速{0}"},
    {1011, 11, 5, "Town Crier", "传令官", "Event rewards {0}", "活动奖励{0}"},
    {1012, 13, 4, "Drill Yard", "操练场", "Soldier attack {0}", "士兵攻击{0}"},
};

// Unlock chain, first to last.
const int kOrder[] = {1001, 1005, 1003, 1008, 1002, 1009, 1006, 1010, 1012, 1004, 1011, 1007};
constexpr int kMaxLevel = 10;

}  // namespace

void BuildTechnology(Content& c) {
  Sheet& ui = c.Add("TechUI");
  Sheet& levels = c.Add("TechConfig");
  for (const TechDesign& t : kTech) {
    int position = 0;
    for (int i = 0; i < int(std::size(kOrder)); ++i)
      if (kOrder[i] == t.id) position = i;
    const std::string icon = "Tech_" + std::to_string(t.id);
    c.assets.Sprite("TechSkill", icon);
    ui.Add()
        .Set("ID", t.id)
        .Set("bz", t.en)
        .Set("name", c.Text(section::kTech, t.en, t.zh))
        .Set("Icon", icon)
        .Set("ValueLimit", 60 * position)
        .Set("MaxLevel", kMaxLevel);
    TextRef desc = c.Text(section::kTech, t.descEn, t.descZh);
    for (int lv = 0; lv <= kMaxLevel; ++lv)
      levels.Add()
          .Set("ID", t.id)
          .Set("lv", lv)
          .Set("Des", desc)
          .Set("CostType", 5)
          .Set("Cost", int(design::Nice(20 * (position + 1) * std::pow(1.45, lv)).get_si()))
          .Set("SkillTepy", t.type)
          .Set("SkillEffValue", std::round(t.step * lv * 100) / 100)
          .Set("needValue", 0);
  }
  Sheet& order = c.Add("TechStor");
  for (int i = 0; i < int(std::size(kOrder)); ++i) order.Add().Set("horizontal", i + 1).Set("curSkillArr", kOrder[i]);

  // Technology points per minute and the store's cap by building level; raised with gems.
  Sheet& building = c.Add("TechBuilding");
  const int efficiency[10] = {2, 3, 4, 6, 8, 10, 13, 16, 20, 25};
  for (int lv = 1; lv <= 10; ++lv)
    building.Add().Set("id", lv).Set("CostType", 2).Set("Cost", 50 * lv).Set("Efficiency", efficiency[lv - 1]).Set(
        "Cap", efficiency[lv - 1] * 120);
}

}  // namespace korvel::contentgen
