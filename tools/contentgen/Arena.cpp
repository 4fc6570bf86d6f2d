// The arena: score stages of the ladder, the five opponent windows, opponent
// line-ups by power, rewards by place and the halves of robot names.
#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

struct Stage {
  int low, high, weight;
  double powerLow, powerHigh;
};

// The player enters with 1000 points, a little below the middle of the ladder.
const Stage kStages[] = {
    {0, 799, 250, 0.3, 0.6},      {800, 999, 200, 0.6, 0.9},    {1000, 1199, 180, 0.9, 1.2},
    {1200, 1499, 150, 1.2, 1.6},  {1500, 1999, 120, 1.6, 2.2},  {2000, 2599, 70, 2.2, 3.0},
    {2600, 3499, 25, 3.0, 4.0},   {3500, 999999, 5, 4.0, 5.5},
};

struct LineUp {
  int level;
  std::vector<int> heroes;
};

// Opponents by level: a row's Power is what one rarity-1 manager of that level
// has with its first skill, since each enemy manager takes the first row its
// share of the team's power reaches; its soldiers get a fifth of that
// manager's hit points.
const LineUp kLineUps[] = {
    {1, {1, 2, 3, 4, 5}},          {3, {1, 2, 3, 4, 5}},          {5, {1, 2, 3, 4, 5, 6}},
    {8, {1, 2, 3, 4, 5, 6}},       {12, {1, 2, 3, 4, 5, 6, 7}},   {16, {1, 2, 3, 4, 5, 6, 7, 8}},
    {22, {1, 2, 3, 4, 5, 6, 7, 8}}, {30, {2, 3, 4, 5, 6, 7, 8}},  {40, {3, 4, 5, 6, 7, 8}},
    {50, {4, 5, 6, 7, 8}},         {62, {4, 5, 6, 7, 8}},         {80, {4, 5, 6, 7, 8}},
};

struct RewardBand {
  int first, last;
  int dayGems, dayTickets, dayExp;
  int seasonGems, seasonBooks, seasonSilver, seasonGold;
};

const RewardBand kRewards[] = {
    {1, 1, 150, 3, 3000, 1500, 100, 10, 5}, {2, 2, 120, 3, 2500, 1200, 80, 8, 4},
    {3, 3, 100, 3, 2000, 1000, 60, 6, 3},   {4, 10, 80, 2, 1500, 800, 50, 5, 2},
    {11, 50, 60, 2, 1200, 600, 40, 4, 1},   {51, 100, 50, 2, 1000, 450, 30, 3, 1},
    {101, 300, 40, 1, 800, 300, 20, 2, 0},  {301, 600, 30, 1, 600, 200, 15, 1, 0},
    {601, 1001, 20, 1, 400, 100, 10, 1, 0},
};

const char* kFirstEn[] = {"Iron", "Shadow", "Storm", "Silver", "Crimson", "Frost", "Golden", "Wild", "Stone", "Swift", "Night", "Ember"};
const char* kFirstZh[] = {"铁", "影", "风暴", "银", "赤", "霜", "金", "狂", "岩", "疾", "夜", "烬"};
const char* kSecondEn[] = {"fang", "wolf", "blade", "hawk", "heart", "crown", "shield", "bear", "fist", "arrow", "rider", "flame"};
const char* kSecondZh[] = {"牙", "狼", "刃", "鹰", "心", "冠", "盾", "熊", "拳", "箭", "骑", "焰"};

}  // namespace

void BuildArena(Content& c) {
  Sheet& stages = c.Add("Arena_AiStage");
  int id = 0;
  for (const Stage& s : kStages)
    stages.Add()
        .Set("ID", ++id)
        .Set("RobotRank", std::vector<int>{s.low, s.high})
        .Set("Weight", s.weight)
        .Set("PowerRateAi", std::vector<double>{s.powerLow, s.powerHigh})
        .Set("RefreshByCoef", 5.0)
        .Set("RefreshByFloat", std::vector<double>{0, 1})
        .Set("RefreshByPowerCoef", 0.02)
        .Set("RefreshByPowerFloat", std::vector<double>{0, 1})
        .Set("SuccessUp", 30)
        .Set("FailLoss", 20)
        .Set("FightCoef", 200.0);

  // Windows of places above the player (1-5, 6-15, ...), the last one below it.
  Sheet& rules = c.Add("Arena_MatchingRule");
  const int windows[5][2] = {{1, 5}, {6, 15}, {16, 40}, {41, 100}, {1, -20}};
  for (int i = 0; i < 5; ++i) rules.Add().Set("ID", i + 1).Set("Range1", windows[i][0]).Set("Range2", windows[i][1]);

  Sheet& lineUps = c.Add("Arena_HeroBattle");
  for (const LineUp& l : kLineUps) {
    const design::HeroStats stats = design::HeroAt(l.level);
    lineUps.Add()
        .Set("Power", stats.power + design::kActiveSkillPower)
        .Set("HeroRandom", l.heroes)
        .Set("lv", l.level)
        .Set("ALLskillLv", std::vector<int>{1 + l.level / 12, 1 + l.level / 16, 1 + l.level / 20})
        .Set("ALLweaponLv", std::vector<int>{1 + l.level / 10})
        .Set("Minions", stats.hp / 5)
        .Set("heroCap", std::vector<int>{5});
  }

  Sheet& rewards = c.Add("Arena_Rewards");
  id = 0;
  for (const RewardBand& r : kRewards) {
    auto entry = [](int resource, int amount) { return amount > 0 ? std::vector<int>{resource, amount} : std::vector<int>{0, 0}; };
    rewards.Add()
        .Set("ID", ++id)
        .Set("Rank", std::vector<int>{r.first, r.last})
        .Set("bz", std::to_string(r.first) + "-" + std::to_string(r.last))
        .Set("Day1", entry(2, r.dayGems))
        .Set("Day2", entry(7, r.dayTickets))
        .Set("Day3", entry(4, r.dayExp))
        .Set("Season1", entry(2, r.seasonGems))
        .Set("Season2", entry(8, r.seasonBooks))
        .Set("Season3", entry(11, r.seasonSilver))
        .Set("Season4", entry(12, r.seasonGold));
  }

  Sheet& names = c.Add("RandomRobotName");
  for (size_t i = 0; i < std::size(kFirstEn); ++i)
    names.Add()
        .Set("ID", int(i) + 1)
        .Set("Name1", c.Text(section::kRobotName, kFirstEn[i], kFirstZh[i]))
        .Set("Name2", c.Text(section::kRobotName, kSecondEn[i], kSecondZh[i]));
}

}  // namespace korvel::contentgen
