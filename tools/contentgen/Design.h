#pragma once
// The progression of the game in one place: rooms, their price and power
// curves, the customer flow and the warrior numbers that the room combat is
// tuned against. The builders read these; nothing here writes a sheet.
#include <array>
#include <string>
#include <vector>

#include "tools/contentgen/Sheet.h"

namespace korvel::contentgen::design {

constexpr int kChapters = 2;
constexpr int kRooms = 8;  // every chapter's town has eight rooms; the room rows are shared
constexpr int kStages = 10;
constexpr int kMaxRoomLevel = 100;
constexpr int kForgeTimeMaxLevel = 25;
constexpr int kMaxDesks = 6;
constexpr int kClerkMaxLevel = 30;
constexpr int kFlowLevels = 40;
constexpr int kHeroes = 8;
constexpr int kHeroStars = 16;  // star rows 0..15
constexpr int kHeroLevelsPerStar = 5;
constexpr int kHeroMaxLevel = kHeroLevelsPerStar * kHeroStars;
constexpr int kCrews = 4;
constexpr int kCrewMaxLevel = 50;
// Combat power a manager's skill adds per skill level and rarity: the active slot, the passive slots.
constexpr int kActiveSkillPower = 50;
constexpr int kPassiveSkillPower = 30;

struct RoomDesign {
  const char* en;
  const char* zh;
  const char* goodsEn;  // the piece of gear the room sells
  const char* goodsZh;
  double buildFactor;   // build price in units of the room's money unit
  int constructionReq;  // building value needed to build it
  std::vector<double> attributes;  // (attribute code, share of the room's power) pairs
};

const std::array<RoomDesign, kRooms>& Rooms();

// Rounds to three significant digits so the sheets hold numbers a designer would type.
Big Nice(double v);

// Money unit of room k (1-based): each room is worth about fourteen of the one before.
double RoomUnit(int room);

// The curves of one room, replayed level by level the way the save rebuilds a room.
struct RoomCurve {
  std::vector<Big> stageIncomeUp, stageIncomeAdv, stageExpense, stageAdvCost;
  std::vector<double> stagePowerUp;
  std::vector<int> stagePowerAdv;
  Big dailyIncome, upgradeCost;
  int basePower = 0;
};
RoomCurve CurveOf(int room);

// Price of one sale and the combat bonus (nine attribute codes) a room gives at a level.
Big PriceAt(int room, int level);
Big LevelUpPriceAt(int room, int level);  // price of the step from level to level + 1
std::array<double, 9> CombatAddAt(int room, int level);
// The (attribute code, factor) pairs of every stage row of a room.
std::vector<double> AttributePairs(int room);

// Building value each room brings.
int UnlockValue(int room);
int PromotionValue(int room);
int QuarterUpValue(int room);
constexpr int kDeskValue = 2;
constexpr int kFlowStepValue = 2;

// Customers per minute and price of the customer-flow steps.
int CustomersPerMinute(int flowLevel);
Big FlowStepPrice(int flowLevel);
int FlowStepRequirement(int flowLevel);

// Warrior numbers expected when the player fights combat point p (2..9): the
// room levels a fair player has reached by then, and the resulting stats.
struct WarriorStats {
  double hp = 0, atk = 0, def = 0;
};
std::vector<int> DesignLevelsAtPoint(int point);
WarriorStats WarriorAtPoint(int point, bool melee);

// Full building value of a chapter: everything the rooms and the flow can give.
int ChapterFullValue();

}  // namespace korvel::contentgen::design

namespace korvel::contentgen::design {

struct HeroDesign {
  const char* en;
  const char* zh;
  const char* titleEn;
  const char* titleZh;
  int rarity;      // 1..3
  int cls;         // 1 melee, 2 archer, 3 caster
  int combatType;  // 1..3
  int room1;       // room run in chapter 1
  int room2;       // room run in chapter 2
};
const std::array<HeroDesign, kHeroes>& Heroes();

// A rarity-1 manager's power (without skills) and hit points at a level, its
// stars raised as it goes: the scale that arena opponents are built on.
struct HeroStats {
  int power = 0;
  int hp = 0;
  int atk = 0;
};
HeroStats HeroAt(int level);

// Per-level growth of a manager of a rarity factor (1, 1.4, 2) and class multipliers, at star s.
double HeroPowerPerLevel(double rarityFactor, int star);
int HeroHpPerLevel(double rarityFactor, double hpMul, int star);
int HeroAtkPerLevel(double rarityFactor, double atkMul, int star);
int HeroDefPerLevel(double rarityFactor, int star);
double HeroPowerCoeff(int star);
double HeroValueCoeff(int star, int attribute);  // 0 hit points, 1 attack, 2 defence
// The manager of a room in a chapter (0 when none).
int ManagerOfRoom(int chapter, int room);

}  // namespace korvel::contentgen::design
