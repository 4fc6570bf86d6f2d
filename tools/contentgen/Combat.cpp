// Combat: monster kinds, the nine room-combat points tuned against the warriors
// a fair player has by then, the wandering scene monsters, the warriors'
// constants and the soldier cards.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

using namespace design;

// One row of the monster table. Its position plus one becomes the sheet's Id, so inserting or
// moving a row renumbers the monsters after it and shifts the ranges that the index constants
// below describe.
struct MonsterDesign {
  int model;  // the four-digit model id in the template name
  const char* en;
  const char* zh;
  bool ranged;
};

// Room combat: point p uses mobs [2p-2], [2p-1] and boss [18 + p - 1]; the scene
// monsters use bosses 27.. with mobs 32...
const std::vector<MonsterDesign>& Kinds() {
  static const std::vector<MonsterDesign> kinds{
      {1000, "Goblin Scout", "哥布林斥候", false},   {1001, "Goblin Slinger", "哥布林投石手", true},
      {1003, "Bog Rat", "沼泽巨鼠", false},         {1004, "Mire Toad", "泥沼蟾蜍", true},
      {1100, "Bandit", "强盗", false},              {1101, "Bandit Archer", "强盗弓手", true},
      {1103, "Wild Boar", "野猪", false},           {1104, "Thorn Sprite", "荆棘精", true},
      {1200, "Skeleton", "骷髅兵", false},          {1201, "Bone Archer", "骷髅弓手", true},
      {1203, "Ghoul", "食尸鬼", false},             {1204, "Wraith", "怨灵", true},
      {1300, "Orc Raider", "兽人掠夺者", false},     {1301, "Orc Shaman", "兽人萨满", true},
      {1303, "Troll", "巨魔", false},               {1304, "Harpy", "鹰身女妖", true},
      {1400, "Dark Knight", "黑暗骑士", false},      {1401, "Warlock", "术士", true},
      {1002, "Goblin Chief", "哥布林首领", false},   {1005, "Swamp Hag", "沼泽巫婆", true},
      {1102, "Bandit King", "强盗头子", false},      {1106, "Elder Treant", "古树人", false},
      {1206, "Lich", "巫妖", true},                 {1205, "Bone Dragon", "骨龙", false},
      {1302, "Orc Warlord", "兽人督军", false},      {1305, "Storm Giant", "风暴巨人", true},
      {1505, "Demon Lord", "魔王", false},
      {1500, "Frost Wyrm", "冰霜巨龙", false},       {1501, "Sand Colossus", "沙之巨像", false},
      {1502, "Fire Drake", "火焰飞龙", true},        {1503, "Night Stalker", "暗夜潜行者", false},
      {1504, "Abyss Eye", "深渊之眼", true},
      {1402, "Imp", "小恶魔", true},                {1403, "Hellhound", "地狱犬", false},
      {1404, "Cultist", "邪教徒", true},            {1405, "Gargoyle", "石像鬼", false},
      {1406, "Shade", "暗影", true},
  };
  return kinds;
}

// These bases are 0-based indices into Kinds() and must follow its layout: 18 mobs, 9 point
// bosses, 5 scene bosses, 5 scene mobs. Sheets store ids that are one higher.
constexpr int kPointBossBase = 18;   // index of point 1's boss
constexpr int kSceneBossBase = 27;   // first scene-monster boss
constexpr int kSceneMobBase = 32;    // first scene-monster mob
constexpr int kSceneGroups = 5;

void AddMonsters(Content& c) {
  Sheet& monsters = c.Add("Monster");
  for (size_t i = 0; i < Kinds().size(); ++i) {
    const MonsterDesign& m = Kinds()[i];
    // The point bosses (18 to 26) and the scene bosses (27 to 31) lie next to each other, so one
    // range test finds both. Mobs sit on either side of it.
    bool boss = int(i) >= kPointBossBase && int(i) < kSceneMobBase;
    const std::string model = std::to_string(m.model);
    // The names go into the asset list as well as into the row below, and both must be built from
    // the same model number so that what the sheet names is also listed as an asset.
    c.assets.templates.insert("Monster_" + model);
    c.assets.sounds.insert("monster_atk_" + model);
    c.assets.sounds.insert("monster_skill_" + model);
    monsters.Add()
        .Set("Id", int(i) + 1)
        .Set("prefab", "Monster_" + model)
        .Set("bz", m.en)
        .Set("name", c.Text(section::kMonster, m.en, m.zh))
        .Set("MonsterIcon", "MonsterIcon_" + model)
        .Set("atkSoundEffect", "monster_atk_" + model)
        .Set("AtkVolume", 0.6)
        .Set("skillSoundEffect", "monster_skill_" + model)
        .Set("SkillVolume", 0.8)
        .Set("TowerMonsterScale", 1.0)
        .Set("TowerMonsterPos", std::vector<double>{0, 0, 0})
        .Set("TowerMonsterRotate", std::vector<double>{0, 0, 0})
        .Set("Offset", std::vector<double>{0, 0})
        .Set("Scale", boss ? std::vector<double>{3, 3} : std::vector<double>{2, 2})
        .Set("atkCoe", boss ? 0.3 : 0.2)
        .Set("atkRange", m.ranged ? 7.0 : 2.5)
        .Set("NormalAtkCD", boss ? 2.5 : 2.0)
        .Set("SkillNeedAtkNum", 3.0)
        .Set("SkillAtkCob", boss ? 1.5 : 1.2)
        .Set("skillTargetNum", 1)
        .Set("Bosssize", 1.6)
        .Set("mobssize", 1.0)
        .Set("SkillRange", 4.0);
  }
}

// Mobs die in about eight warrior hits and kill a warrior in about six of theirs;
// the boss falls to a full ring of warriors well inside its time limit.
void AddCombatPoints(Content& c) {
  // Three rows per point, two mobs and then the boss. The level column counts on across points, so
  // point 2 holds levels 4 to 6, while id repeats the point.
  Sheet& groups = c.Add("MonsterGroup");
  int level = 0;
  for (int p = 1; p <= 9; ++p) {
    // DesignLevelsAtPoint throws below 2, so point 1 borrows the warriors of point 2 and halves
    // the results through scale.
    int designPoint = std::max(2, p);
    WarriorStats melee = WarriorAtPoint(designPoint, true);
    WarriorStats ranged = WarriorAtPoint(designPoint, false);
    // Point 2 lists a level for room 1 alone, which is a melee room, so the ranged stats gain
    // nothing there. Averaging them in would drag the values down; instead the melee stats stand
    // alone and half as many warriors are counted.
    bool bothColumns = ranged.atk > 0;
    double atk = bothColumns ? (melee.atk + ranged.atk) / 2 : melee.atk;
    double hp = bothColumns ? (melee.hp + ranged.hp) / 2 : melee.hp;
    double scale = p == 1 ? 0.5 : 1;
    int warriors = bothColumns ? 8 : 4;
    // With atk 6, hp 30, 4 warriors and scale 0.5, a mob gets 24 hit points and hits for 2, and
    // the boss gets 240 and hits for 5. The lower bounds keep weak inputs from giving monsters
    // that have no health or do no damage.
    int mobHp = std::max(10, int(8 * atk * scale));
    int mobHit = std::max(2, int(hp / 6 * scale));
    int bossHp = std::max(100, int(20 * atk * warriors * scale));
    int bossHit = std::max(4, int(hp / 3 * scale));
    int bossTime = p <= 4 ? 60 : p <= 7 ? 75 : 90;
    for (int k = 0; k < 3; ++k) {
      bool boss = k == 2;
      // Point 3 gets mobs 5 and 6 and boss 21. The boss base is a 0-based index, but adding the
      // 1-based p already yields an id.
      int monster = boss ? kPointBossBase + p : 2 * p - 1 + k;  // 1-based monster ids
      // The monsterNum, atkBossTime and award columns carry values on the boss row and stay 0 on
      // both mob rows.
      groups.Add()
          .Set("level", ++level)
          .Set("id", p)
          .Set("monsterId", monster)
          .Set("monsterPower", boss ? bossHp : mobHp)
          .Set("monsterHit", boss ? bossHit : mobHit)
          .Set("monsterprofit", std::vector<double>{})
          .Set("SkillNeedAtkNum", 3.0)
          .Set("SkillAtkCob", boss ? 1.5 : 1.2)
          .Set("skillTargetNum", boss ? 3 : 1)
          .Set("AtFrontCoe", 1.0)
          .Set("AtFrontBack", 0.6)
          .Set("monsterNum", boss ? 5 + 2 * p : 0)
          .Set("atkBossTime", boss ? bossTime : 0)
          .Set("mobssize", boss ? 1.5 : 1.0)
          .Set("monsterDieGetGold", 2 * p)
          .Set("awardJewel", boss ? 10 + 5 * p : 0)
          .Set("awardGold", boss ? 3.0 + p : 0.0)
          .Set("awardExp", boss ? 50 * p : 0)
          .Set("RoomXYZ", p);
    }
  }
}

// Writes two variants per group, which share the boss but differ in mob, mob count and buff odds,
// and then the steps that pick a group by building value.
void AddSceneMonsters(Content& c) {
  Sheet& groups = c.Add("SceneMonsterGroup");
  for (int g = 1; g <= kSceneGroups; ++g) {
    const MonsterDesign& boss = Kinds()[kSceneBossBase + g - 1];
    for (int variant = 0; variant < 2; ++variant) {
      const std::string icon = "5v5Monster_" + std::to_string(boss.model);
      // Both variants register the same icon; sprite names are kept in a set, so the repeat
      // changes nothing.
      c.assets.Sprite("5v5monsterIcon", icon);
      // The columns monsterID and MonsterID differ in case alone: the first is the boss, the
      // second the mob. The modulo wraps the mob within ids 33 to 37, so group 4 uses 37 in
      // variant 0 and 33 in variant 1.
      groups.Add()
          .Set("monsgerGroupID", g)
          .Set("monsterID", kSceneBossBase + g)
          .Set("bz", boss.en)
          .Set("icon", icon)
          .Set("RewrtBuffID", 0)
          .Set("RewrtBuffProb", std::vector<int>{600 + 300 * variant, 10 + 5 * g})
          .Set("MonsterID", kSceneMobBase + 1 + (g + variant) % kSceneGroups)
          .Set("MonsterCombat", 0.5)
          .Set("MonsterNum", 2 + variant);
    }
  }
  // Steps by building value: stronger monsters, better rewards. P follows the
  // heroes' own power, so a scene monster is always within reach of the team.
  Sheet& events = c.Add("SceneMonsterEvent");
  // The loop bound repeats the length of this list. There is one more step than there are groups,
  // so the sixth returns to group 1. RewardType and RewardNum pair up by position; the last step
  // pays 35, 1200 and 35.
  const int values[] = {0, 100, 300, 600, 1000, 1500};
  for (int i = 0; i < 6; ++i)
    events.Add()
        .Set("buildValue", values[i])
        .Set("monsterId", 1 + i % kSceneGroups)
        .Set("DifficultyCoeffi", 0.5 + 0.05 * i)
        .Set("buildingValueLimit", 500)
        .Set("InitialRefreshProb", 30)
        .Set("ProbIncreases", 10)
        .Set("RefreshCD", 300)
        .Set("MaxMonsterNum", 1)
        .Set("RewardType", std::vector<int>{2, 4, 1})
        .Set("RewardNum", std::vector<int>{10 + 5 * i, 200 + 200 * i, 10 + 5 * i})
        .Set("MaxPower", 5000000);
}

// Creates two soldiers per room, each with a dossier card and a row of upgrade costs, and
// registers the art those rows name.
void AddSoldiers(Content& c) {
  c.Add("SoldierAtkConst").Add().Set("AttackID", 1).Set("AttackCD", 1.2).Set("BlockRate", 20).Set("ArmorBonus", 0.01);
  // Position decides id, room and strength: neighbouring entries share a room, and the second of
  // each pair is the rarer one. Reordering the list therefore moves soldiers between rooms.
  static const char* names[2 * kRooms][2] = {
      {"Squire Tobin", "侍从托宾"},     {"Duelist Ivo", "决斗者伊沃"},   {"Archer Lena", "弓手莉娜"},
      {"Sharpshooter Vex", "神射手维克斯"}, {"Knight Rowan", "骑士罗文"},   {"Paladin Cassia", "圣骑士卡西娅"},
      {"Scout Pip", "斥候皮普"},         {"Ranger Holt", "游侠霍尔特"},   {"Guard Bram", "卫兵布拉姆"},
      {"Warden Ysolde", "守望者伊索尔德"}, {"Hunter Kit", "猎人基特"},     {"Marksman Oren", "射手奥伦"},
      {"Battlemage Faye", "战斗法师菲"},  {"Runeblade Soren", "符文剑士索伦"}, {"Storm Archer Quill", "风暴弓手奎尔"},
      {"Star Lancer Aurel", "星枪手奥雷尔"},
  };
  Sheet& cards = c.Add("TacticalDossier");
  Sheet& levels = c.Add("SoldierGetAtt");
  for (int i = 0; i < 2 * kRooms; ++i) {
    // Index 5 becomes id 6, the second soldier of room 3.
    int id = i + 1, room = i / 2 + 1;
    bool second = i % 2 == 1;
    const RoomDesign& r = Rooms()[room - 1];
    const std::string key = std::to_string(id);
    c.assets.Sprite("SoldierIcon", "SoldierHalf_" + key);
    // Must stay in step with the HeadIcon cell, which stores the same 100 + id.
    c.assets.Portrait(std::to_string(100 + id));  // the head icon: the dossier id + 100
    c.assets.skeletons.insert("Spine_Soldier_" + key);
    // The profile screen describes the soldier's portrait with text (32, id + 1).
    c.texts.Put(32, id + 1, std::string("Portrait of ") + names[i][0], names[i][1] + std::string("的头像"));
    // The second soldier of a room needs room level 40 instead of 10 and has rarity 2, or 3 from
    // room 7 on. Class alternates with the room's parity, the same split WarriorAtPoint uses for
    // melee and ranged.
    cards.Add()
        .Set("ID", id)
        .Set("Note", names[i][0])
        .Set("HeroName", c.Text(section::kSoldier, names[i][0], names[i][1]))
        .Set("HeroDesc", c.Text(section::kSoldier, std::string("A regular of the ") + r.en + ", now fighting for you.",
                                std::string(r.zh) + "的常客，如今为你而战。"))
        .Set("UnlockCond", std::vector<int>{41, 16})  // the profile's unlock tip, the name as its argument
        .Set("Rarity", second ? (room >= 7 ? 3 : 2) : 1)
        .Set("Class", room % 2 == 1 ? 1 : 2)
        .Set("SpineName", "Spine_Soldier_" + key)
        .Set("HeadIcon", 100 + id)
        .Set("FullBodyIcon", "SoldierFull_" + key)
        .Set("HalfBodyIcon", "SoldierHalf_" + key)
        .Set("UnlockRoomID", room)
        .Set("ReqRoomID", std::vector<int>{room})
        .Set("ReqRoomLv", std::vector<int>{second ? 40 : 10})
        .Set("UnlockRate", second ? 3 : 5)
        .Set("RewardDia", second ? 40 : 20);
    // CostType, Cost and Effect are parallel lists, one entry per level. The first entry costs
    // nothing, so a soldier starts with effect 5.
    levels.Add()
        .Set("ID", id)
        .Set("Note", names[i][0])
        .Set("CostType", std::vector<int>{0, 4, 4, 4, 4})
        .Set("Cost", std::vector<int>{0, 200, 600, 1500, 4000})
        .Set("Effect", std::vector<int>{5, 10, 18, 28, 40});
  }
  // Parallel lists again. The last count is the total number of soldiers, so it follows kRooms
  // when rooms are added.
  c.Add("SoldierReward")
      .Add()
      .Set("SoldierCount", std::vector<int>{1, 3, 6, 10, 2 * kRooms})
      .Set("RewardType", std::vector<int>{2, 2, 2, 2, 2})
      .Set("RewardNum", std::vector<int>{20, 50, 80, 120, 200});
}

}  // namespace

// Works once per Content, because Add throws when a family is built a second time.
void BuildCombat(Content& c) {
  AddMonsters(c);
  AddCombatPoints(c);
  AddSceneMonsters(c);
  AddSoldiers(c);
}

}  // namespace korvel::contentgen
