/*
 * Holds the balance of the game as tables and growth formulas. CurveOf turns a room's exponential
 * curves into rounded steps per stage of ten levels, and PriceAt, LevelUpPriceAt and CombatAddAt
 * add those steps up level by level, so their results include the rounding. WarriorAtPoint
 * combines the rooms' additions into the stats that combat is tuned against. The hero functions
 * follow the same pattern with stars in place of stages.
 */
#include "tools/contentgen/Design.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace korvel::contentgen::design {

namespace {

constexpr double kPriceGrowth = 1.105;  // per level: a room's sale price at level 100 is ~19,000x its first
constexpr double kCostGrowth = 1.155;   // per level: prices outrun income, so late levels take longer
constexpr double kRoomRatio = 14;       // each room is worth ~14 of the one before
constexpr double kPowerGrowth = 1.4;    // per stage, for the power a level-up adds

// Takes the level being reached. A multiple of ten still belongs to the stage it completes: 9 and
// 10 give 0, 11 gives 1, 100 gives 9.
int StageOfLevel(int level) { return level % 10 == 0 ? level / 10 - 1 : level / 10; }

// Four significant digits, as a designer would type a small factor.
std::string Significant(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}

}  // namespace

const std::array<RoomDesign, kRooms>& Rooms() {
  // Attributes: codes 1 (hit points), 2 (attack), 3 (defence) give that share of
  // the power each level-up adds; codes 4-9 name the percentage reached at level 100.
  static const std::array<RoomDesign, kRooms> rooms{{
      {"Sword Forge", "铁剑铺", "Sword", "剑", 0, 0, {1, 3.0, 2, 0.6, 6, 15}},
      {"Shield Workshop", "盾牌坊", "Buckler", "圆盾", 1.2, 10, {1, 3.5, 2, 0.5, 8, 12}},
      {"Armour Hall", "铠甲馆", "Breastplate", "胸甲", 1.5, 30, {1, 4.0, 3, 0.15, 5, 8}},
      {"Leather Works", "皮甲坊", "Leather Coat", "皮甲", 3, 70, {1, 4.0, 3, 0.15, 5, 12}},
      {"Tower Shields", "塔盾工坊", "Tower Shield", "塔盾", 8, 150, {1, 3.0, 3, 0.2, 8, 20}},
      {"Helm Smithy", "头盔铺", "Helm", "头盔", 20, 300, {1, 3.0, 2, 0.6, 5, 10}},
      {"Enchanter's Tower", "附魔塔", "Enchantment", "附魔", 60, 600, {2, 1.0, 6, 20, 7, 60}},
      {"Blade Master", "神兵阁", "Greatblade", "巨刃", 200, 1200, {2, 1.1, 6, 15, 7, 80}},
  }};
  return rooms;
}

Big Nice(double v) {
  // Written as a negation so that NaN is rejected too.
  if (!(v >= 0) || !std::isfinite(v)) throw std::runtime_error("Nice: bad value");
  if (v < 1000) return Big(long(std::llround(v)));
  int e = int(std::floor(std::log10(v)));
  // Keeps three significant digits: 12345 has e = 4 and mantissa 123, giving 12300. The power of
  // ten is computed in GMP, so large prices end in exact zeros.
  double mantissa = std::round(v / std::pow(10.0, e - 2));
  Big out = long(mantissa);
  Big ten;
  mpz_ui_pow_ui(ten.get_mpz_t(), 10, unsigned(e - 2));
  return out * ten;
}

double RoomUnit(int room) { return 10 * std::pow(kRoomRatio, room - 1); }

// Per-stage steps for one room. Room 1 starts at income 6 and upgrade cost 12.
RoomCurve CurveOf(int room) {
  const double u = RoomUnit(room);
  RoomCurve c;
  c.dailyIncome = Nice(u * 0.6);
  c.upgradeCost = Nice(u * 1.2);
  c.basePower = int(std::lround(10 * std::pow(2.2, room - 1)));
  const double powerUnit = 2 * std::pow(2.2, room - 1);
  for (int s = 0; s < kStages; ++s) {
    double lo = u * 0.6 * std::pow(kPriceGrowth, 10 * s), hi = u * 0.6 * std::pow(kPriceGrowth, 10 * s + 10);
    // Stage 0 begins at level 1, so it has eight ordinary level-ups (2 to 9); later stages have
    // nine.
    int ordinary = s == 0 ? 8 : 9;
    Big inc = Nice(std::max(1.0, (hi - lo) * 0.06));
    // The advancement takes what the ordinary steps leave of the stage's rise. In room 1 the price
    // should climb by about 10.28: eight steps of 1 and an advancement of 2.
    Big adv = Nice(std::max(1.0, (hi - lo) - inc.get_d() * ordinary));
    c.stageIncomeUp.push_back(inc);
    c.stageIncomeAdv.push_back(adv);
    double clo = u * 1.2 * std::pow(kCostGrowth, 10 * s), chi = u * 1.2 * std::pow(kCostGrowth, 10 * s + 10);
    c.stageExpense.push_back(Nice((chi - clo) / 10));
    double p = std::round(powerUnit * std::pow(kPowerGrowth, s) * 100) / 100;
    c.stagePowerUp.push_back(p);
    c.stagePowerAdv.push_back(int(std::lround(p * 5)));
  }
  // An advancement costs three ordinary level-ups of the level before it.
  Big cost = c.upgradeCost;
  for (int level = 2; level <= kMaxRoomLevel; ++level) {
    cost += c.stageExpense[StageOfLevel(level)];
    // The entry pushed at level 9 has index 0, the one at 19 index 1, which is how LevelUpPriceAt
    // looks them up. In room 1, level 9 costs 12 + 8 * 4 = 44, so the advancement costs 132.
    if (level % 10 == 9) c.stageAdvCost.push_back(Nice(cost.get_d() * 3));
  }
  c.stageAdvCost.push_back(Nice(cost.get_d() * 3));  // stage 9 ends at level 100 and is never paid
  return c;
}

Big PriceAt(int room, int level) {
  RoomCurve c = CurveOf(room);
  Big price = c.dailyIncome;
  for (int l = 2; l <= level; ++l) {
    int s = StageOfLevel(l);
    price += l % 10 == 0 ? c.stageIncomeAdv[s] : c.stageIncomeUp[s];
  }
  return price;
}

// The price of leaving the given level, not of reaching it. Levels ending in 9 lead to an
// advancement.
Big LevelUpPriceAt(int room, int level) {
  RoomCurve c = CurveOf(room);
  if (level % 10 == 9) return c.stageAdvCost[level / 10];
  Big cost = c.upgradeCost;
  for (int l = 2; l <= level; ++l) cost += c.stageExpense[StageOfLevel(l)];
  return cost;
}

// Sums what all level-ups add, indexed by attribute code minus one. At level 1 everything is zero.
std::array<double, 9> CombatAddAt(int room, int level) {
  RoomCurve c = CurveOf(room);
  std::vector<double> pairs = AttributePairs(room);
  std::array<double, 9> add{};
  for (int l = 2; l <= level; ++l) {
    int s = StageOfLevel(l);
    double gain = l % 10 == 0 ? c.stagePowerAdv[s] : c.stagePowerUp[s];
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
      int code = int(pairs[i]);
      // The product is taken in single precision and summed in double; changing either can move a
      // stat across a whole number, where WarriorAtPoint truncates.
      if (code > 0) add[code - 1] += float(gain) * float(pairs[i + 1]);
    }
  }
  return add;
}

// Percentage codes are turned into the share that reaches the named percentage at level 100.
std::vector<double> AttributePairs(int room) {
  const RoomDesign& d = Rooms()[room - 1];
  RoomCurve c = CurveOf(room);
  double total = 0;
  for (int l = 2; l <= kMaxRoomLevel; ++l) {
    int s = StageOfLevel(l);
    total += l % 10 == 0 ? c.stagePowerAdv[s] : c.stagePowerUp[s];
  }
  std::vector<double> out;
  for (size_t i = 0; i + 1 < d.attributes.size(); i += 2) {
    int code = int(d.attributes[i]);
    double v = d.attributes[i + 1];
    out.push_back(code);
    // A target of 15 with a total power of 2000 gives a share of 0.0075.
    out.push_back(code <= 3 ? v : std::stod(Significant(v / total)));
  }
  return out;
}

int UnlockValue(int room) { return 10 * room; }
int PromotionValue(int room) { return 2 * room + 1; }
int QuarterUpValue(int room) { return room + 1; }

int CustomersPerMinute(int flowLevel) { return 7 + flowLevel; }
Big FlowStepPrice(int flowLevel) { return Nice(30 * std::pow(1.9, flowLevel - 1)); }
int FlowStepRequirement(int flowLevel) { return flowLevel < 10 ? 0 : 20 * (flowLevel - 9); }

std::vector<int> DesignLevelsAtPoint(int point) {
  // Indexed by point, then by room minus one. The two empty rows let the point serve as the index
  // directly; the check below rejects them.
  static const std::vector<std::vector<int>> levels{
      {},
      {},
      {6},
      {10, 8},
      {14, 12, 10},
      {20, 18, 16, 14},
      {35, 32, 30, 28, 22},
      {60, 55, 50, 45, 40, 30},
      {90, 85, 80, 75, 70, 60, 40},
      {100, 100, 100, 100, 100, 95, 80, 50},
  };
  if (point < 2 || point > 9) throw std::runtime_error("no combat point " + std::to_string(point));
  return levels[point];
}

WarriorStats WarriorAtPoint(int point, bool melee) {
  std::vector<int> levels = DesignLevelsAtPoint(point);
  WarriorStats w;
  for (size_t i = 0; i < levels.size(); ++i) {
    int room = int(i) + 1;
    // Odd rooms arm melee warriors and even rooms ranged ones: at point 4, melee takes rooms 1 and
    // 3, ranged room 2. Each room's share is truncated before it is added.
    if ((room % 2 == 1) != melee) continue;
    auto add = CombatAddAt(room, levels[i]);
    w.hp += std::trunc(add[0]);
    w.atk += std::trunc(add[1]);
    w.def += std::trunc(add[2]);
  }
  return w;
}

// Room 1 contributes 10 + 10 * 3 + 6 * 2 = 52 before its desks. Flow level 1 is the start, so it
// earns no step.
int ChapterFullValue() {
  int total = 0;
  for (int room = 1; room <= kRooms; ++room)
    total += UnlockValue(room) + 10 * PromotionValue(room) + 6 * QuarterUpValue(room) + kMaxDesks * kDeskValue;
  return total + (kFlowLevels - 1) * kFlowStepValue;
}

}  // namespace korvel::contentgen::design

namespace korvel::contentgen::design {

const std::array<HeroDesign, kHeroes>& Heroes() {
  static const std::array<HeroDesign, kHeroes> heroes{{
      {"Brann", "布兰", "Bladewind Duelist", "疾风剑客", 1, 1, 1, 1, 4},
      {"Mira", "米拉", "Stormcaller", "风暴术士", 1, 3, 2, 2, 1},
      {"Torvald", "托瓦尔", "Ironwall Vanguard", "铁壁先锋", 1, 1, 1, 3, 6},
      {"Elsa", "艾尔莎", "Shieldmaiden", "盾之少女", 2, 1, 3, 4, 2},
      {"Kael", "凯尔", "Hawkeye Ranger", "鹰眼游侠", 2, 2, 2, 5, 7},
      {"Nyra", "妮拉", "Hexweaver", "咒术织者", 2, 3, 3, 6, 3},
      {"Sola", "索拉", "Warchanter", "战歌祭司", 3, 3, 2, 7, 5},
      {"Ryn", "瑞恩", "Starhunter", "星辰猎手", 3, 2, 1, 8, 8},
  }};
  return heroes;
}

// Chapter 1 reads room1, any other chapter room2. Returns the hero's position plus one, or 0 when
// no hero has the room.
int ManagerOfRoom(int chapter, int room) {
  for (int h = 0; h < kHeroes; ++h) {
    const HeroDesign& d = Heroes()[h];
    if ((chapter == 1 ? d.room1 : d.room2) == room) return h + 1;
  }
  return 0;
}

}  // namespace korvel::contentgen::design

namespace korvel::contentgen::design {

namespace {
double Grow(int star) { return 1 + 0.15 * star; }
}  // namespace

double HeroPowerPerLevel(double rarityFactor, int star) { return std::round(20 * rarityFactor * Grow(star) * 100) / 100; }
// Truncates, unlike the power above, which is rounded to two decimals.
int HeroHpPerLevel(double rarityFactor, double hpMul, int star) { return int(40 * rarityFactor * hpMul * Grow(star)); }
int HeroAtkPerLevel(double rarityFactor, double atkMul, int star) { return int(8 * rarityFactor * atkMul * Grow(star)); }
int HeroDefPerLevel(double rarityFactor, int star) { return int(2 * rarityFactor * Grow(star)); }
double HeroPowerCoeff(int star) { return 1 + 0.08 * star; }
double HeroValueCoeff(int star, int attribute) { return attribute == 2 ? 1 + 0.04 * star : 1 + 0.06 * star; }

HeroStats HeroAt(int level) {
  // As the save replays a manager: each level-up takes the star row (level - 1) / 5.
  double power = 100;
  int hp = 400, atk = 40, star = 0;
  for (int l = 2; l <= level; ++l) {
    star = std::min(kHeroStars - 1, (l - 1) / kHeroLevelsPerStar);
    power += float(HeroPowerPerLevel(1.0, star));
    hp += HeroHpPerLevel(1.0, 1.0, star);
    atk += HeroAtkPerLevel(1.0, 1.0, star);
  }
  // The last star's coefficients scale the whole total, base included. Level 3 is still at star 0
  // and gives 140 power, 480 hit points and 56 attack.
  return {int(power * HeroPowerCoeff(star)), int(hp * HeroValueCoeff(star, 0)), int(atk * HeroValueCoeff(star, 1))};
}

}  // namespace korvel::contentgen::design
