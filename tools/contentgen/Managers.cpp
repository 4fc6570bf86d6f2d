// Managers (heroes): their rows, sixteen star rows each, the experience per
// level, the three recruitment chests and the three skill slots.
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

using namespace design;

// Multiplier on a manager's fighting stats, indexed by rarity - 1, so rarities run from 1 to 3.
// AddHero applies it to the base values and also hands it to the per-level formulas, so a change
// here moves both the start and the growth.
const double kRarityStats[3] = {1.0, 1.4, 2.0};
// Entry s goes into the row of star s as the price of the next star. The closing 0 belongs to the
// highest star, which has none after it.
const int kStarUpPieces[kHeroStars] = {5, 8, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 200, 0};
// Eight levels need seven steps, hence seven entries, 315 books in all for one slot. AddHero
// writes the same list for every hero and slot.
const std::vector<int> kSkillBooks{5, 10, 20, 35, 55, 80, 110};  // level n -> n + 1, slot levels 1..8

struct SkillText {
  const char* en;
  const char* zh;
  const char* descEn;  // placeholders as the manager screen fills them for this hero and slot
  const char* descZh;
};

// The skills of one hero. Only slot 1 is an active skill: range, targets and effect describe it
// alone, and AddHero writes zeros and an empty list in their place for slots 2 and 3.
struct HeroSkills {
  SkillText slot[3];
  float range;
  int targets;
  std::vector<double> effect;
  std::vector<int> rate[3];  // SkillRate per slot, one entry per skill level
};

// Arithmetic series for the SkillRate columns: Steps(5, 2) gives 5, 7, 9 and so on up to 19. The
// default count of 8 matches the eight skill levels for which AddHero computes power and cooldown,
// so the lists stay in step.
std::vector<int> Steps(int first, int step, int count = 8) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + step * i);
  return v;
}

// Entry id - 1 belongs to hero id, so the order here must follow Heroes(), which AddHero indexes
// the same way. The table is built on the first call and lives until the program ends, which lets
// callers keep references into it.
const std::vector<HeroSkills>& SkillsOfHeroes() {
  static const std::vector<HeroSkills> skills{
      {{{"Whirlwind Cut", "旋风斩", "Spins through nearby foes for {0} damage.", "旋身斩击周围敌人，造成{0}伤害。"},
        {"Riposte", "见招拆招", "Parry chance rises by {0}.", "格挡率提高{0}。"},
        {"Blade Dance", "剑舞", "Sword mastery: power rises by {0}.", "剑术精进：战力提高{0}。"}},
       3.5f, 4, {}, {Steps(100, 20), Steps(5, 2), Steps(5, 3)}},
      {{{"Thunderclap", "雷霆一击", "Lightning strikes ahead for {0} damage and stuns.", "雷电轰击前方，造成{0}伤害并眩晕。"},
        {"Storm Sense", "风暴感知", "The last ally in line gains {0} critical chance.", "队列最后的友军暴击率提高{0}。"},
        {"Static Ward", "静电护盾", "Defence rises by {0}.", "防御提高{0}。"}},
       3.0f, 3, {2.0}, {Steps(100, 20), Steps(3, 1), Steps(10, 6)}},
      {{{"Shatter Line", "破阵", "Hits foes in front for {0}, lowers their defence by {1} for {2} s.",
         "攻击前方敌人{0}，使其防御降低{1}，持续{2}秒。"},
        {"Iron Skin", "铁皮", "Hit points rise by {0}.", "生命提高{0}。"},
        {"Relentless", "不屈", "Attack speed becomes {0}.", "攻击速度变为{0}。"}},
       4.0f, 5, {120, 5}, {Steps(10, 2), Steps(5, 3), Steps(3, 1)}},
      {{{"Shield Slam", "盾击", "Slams nearby foes with the shield: power {0}.", "以盾猛击周围敌人：威力{0}。"},
        {"Phalanx", "方阵", "Every ally's defence rises by {0}.", "所有友军防御提高{0}。"},
        {"Bulwark", "壁垒", "Damage taken drops by {0}.", "受到的伤害降低{0}。"}},
       3.0f, 3, {}, {Steps(100, 20), Steps(5, 3), Steps(3, 1)}},
      {{{"Arrow Storm", "箭雨", "Looses a volley for {0} damage where it lands.", "射出箭雨，落点造成{0}伤害。"},
        {"Eagle Eye", "鹰眼", "Damage rises by {0}.", "伤害提高{0}。"},
        {"Quiver", "箭袋", "Extra arrows: power rises by {0}.", "备足箭矢：战力提高{0}。"}},
       3.5f, 4, {}, {Steps(100, 20), Steps(5, 3), Steps(5, 3)}},
      {{{"Withering Hex", "衰弱咒", "Curses every foe (power {0}): they deal {1}% less damage.",
         "诅咒所有敌人（威力{0}）：其伤害降低{1}%。"},
        {"Warding Sigil", "守护符印", "Damage taken drops by {0}.", "受到的伤害降低{0}。"},
        {"Dark Pact", "黑暗契约", "Every ally's damage rises by {0}.", "所有友军伤害提高{0}。"}},
       0.0f, 99, {25, 6}, {Steps(100, 20), Steps(3, 1), Steps(3, 1)}},
      {{{"Battle Hymn", "战歌", "Every ally deals {0} more damage for {1} s.", "所有友军伤害提高{0}，持续{1}秒。"},
        {"Quickstep", "疾步", "Every ally attacks faster by {0}.", "所有友军攻击速度提高{0}。"},
        {"Rallying Cry", "振奋", "Every ally's critical damage rises by {0}.", "所有友军暴击伤害提高{0}。"}},
       0.0f, 99, {6}, {Steps(10, 3), Steps(1, 1), Steps(5, 3)}},
      {{{"Star Piercer", "星陨箭", "Strikes its target for {0} and splashes {1} around it.",
         "射击目标造成{0}，并溅射周围{1}。"},
        {"Hunter's Focus", "猎手专注", "Critical chance rises by {0}.", "暴击率提高{0}。"},
        {"Shadowstep", "影步", "Evasion rises by {0}.", "闪避提高{0}。"}},
       3.0f, 3, {50}, {Steps(100, 20), Steps(3, 1), Steps(3, 1)}},
  };
  return skills;
}

// Writes all the data of one manager: a StoreManager row, one StoreManagerLevel row per star, and
// one row per skill slot in each of the three skill sheets. The id counts from 1 and needs an
// entry in both Heroes() and SkillsOfHeroes(). The sheets are fetched by name, so BuildManagers
// has to add them first.
void AddHero(Content& c, int id) {
  const HeroDesign& h = Heroes()[id - 1];
  const double rf = kRarityStats[h.rarity - 1];
  // Class 1 trades attack for hit points, class 2 does the reverse, and any other class takes the
  // last value of each line. For a class 1 hero of rarity 3 this gives a BaseHP of 400 * 2.0 * 1.3
  // = 1040 and a BaseAtk of 40 * 2.0 * 0.9 = 72.
  const double hpMul = h.cls == 1 ? 1.3 : h.cls == 2 ? 0.8 : 0.9;
  const double atkMul = h.cls == 1 ? 0.9 : h.cls == 2 ? 1.2 : 1.1;
  // Models, sounds and skeletons are numbered from 1001, while icons and cards use the plain id.
  // WriteRoomLooks writes the templates Hero_1001 to Hero_1008, so this offset has to agree with
  // its range.
  const std::string model = std::to_string(1000 + id);
  const std::string icon = std::to_string(id);
  c.assets.Sprite("roleIcon108x108", "role108x108_" + icon);
  c.assets.Sprite("roleIcon90x90", "role90x90_" + icon);
  c.assets.Sprite("roleIcon32x32", "Role32x32_" + icon);
  c.assets.Portrait(icon);
  c.assets.Sprite("RoleCard", "roleCard_" + std::to_string(id));
  c.assets.Sprite("RoleCombat", "roleCombat_" + std::to_string(id));
  c.assets.templates.insert("Hero_" + model);
  c.assets.skeletons.insert("Spine_Hero_" + model);
  c.assets.sounds.insert("hero_atk_" + model);
  c.assets.sounds.insert("hero_skill_" + model);
  // The names set in this row repeat those registered with the assets above; change both together.
  // The int casts on the base values drop fractions instead of rounding.
  c.Get("StoreManager")
      .Add()
      .Set("HeroID", id)
      .Set("ShopID1", h.room1)
      .Set("ShopID2", h.room2)
      .Set("iconIndex", icon)
      .Set("PrefabName", "Hero_" + model)
      .Set("AttackSound", "hero_atk_" + model)
      .Set("AtkVol", 0.7)
      .Set("SkillSound", "hero_skill_" + model)
      .Set("SkillVol", 0.8)
      .Set("UnlockDia", 0)
      .Set("SpineName", "Spine_Hero_" + model)
      .Set("HeroName", c.Text(section::kManager, h.en, h.zh))
      .Set("Title", c.Text(section::kManager, h.titleEn, h.titleZh))
      .Set("Desc", c.Text(section::kManager, std::string(h.en) + ", " + h.titleEn + ", runs a shop and leads soldiers.",
                          std::string(h.titleZh) + h.zh + "，既能经营店铺，也能率兵作战。"))
      .Set("UnlockCond", std::vector<int>{41, 15})  // the profile's unlock tip, the name as its argument
      .Set("Rarity", h.rarity)
      .Set("Class", h.cls)
      .Set("CombatType", h.combatType)
      .Set("MaxRank", kHeroStars - 1)
      .Set("RankUpLv", kHeroLevelsPerStar)
      .Set("ShopSkillPower", 2.0 * h.rarity)
      .Set("ShopSkillVal", 10.0 * h.rarity)
      .Set("SoldierAtkCoef", 0.35)
      .Set("SoldierHPCoef", 0.4)
      .Set("BasePower", 100)
      .Set("BaseHP", int(400 * rf * hpMul))
      .Set("BaseAtk", int(40 * rf * atkMul))
      .Set("BaseDef", int(10 * rf))
      .Set("HitRate", 95)
      .Set("Dodge", 5)
      .Set("CritRate", 10)
      .Set("CritDmg", 50)
      .Set("BlockRate", h.cls == 1 ? 20 : 10)
      .Set("AttackCD", 1.0)
      .Set("AttackRange", h.cls == 1 ? 2.5 : 9.0);

  Sheet& stars = c.Get("StoreManagerLevel");
  // Stars count from 0, so the last row is kHeroStars - 1, the same value as MaxRank in the hero's
  // own row.
  for (int s = 0; s < kHeroStars; ++s) {
    // The skill caps use integer division and so rise every second star. Slot 1 starts at 2 and
    // reaches 8 at star 12; slot 2 is 0 until star 3 and reaches 8 at star 15; slot 3 is 0 until
    // star 6 and ends at 2 + 9 / 2 = 6. SoldierLimit goes up at stars 2, 5, 8 and 11 and then
    // stays at 5.
    stars.Add()
        .Set("ManagerID", id)
        .Set("StarLevel", s)
        .Set("StarUpFrag", kStarUpPieces[s])
        .Set("PowerPerLv", HeroPowerPerLevel(rf, s))
        .Set("PowerCoeff", HeroPowerCoeff(s))
        .Set("AttrPerLv", std::vector<int>{HeroHpPerLevel(rf, hpMul, s), HeroAtkPerLevel(rf, atkMul, s), HeroDefPerLevel(rf, s)})
        .Set("valueCoeff", std::vector<double>{HeroValueCoeff(s, 0), HeroValueCoeff(s, 1), HeroValueCoeff(s, 2)})
        .Set("Skill1ID", id * 10 + 1)
        .Set("MaxSkill1", std::min(8, 2 + s / 2))
        .Set("Skill2ID", id * 10 + 2)
        .Set("MaxSkill2", s < 3 ? 0 : std::min(8, 2 + (s - 3) / 2))
        .Set("Skill3ID", id * 10 + 3)
        .Set("MaxSkill3", s < 6 ? 0 : std::min(8, 2 + (s - 6) / 2))
        .Set("ShopPowerBonus", 0.1)
        .Set("ShopPowerCoef", 1.0)
        .Set("ShopSkillBonus", 0.5 * h.rarity)
        .Set("ShopSkillCoef", 1 + 0.05 * s)
        .Set("SoldierLimit", std::min(5, 1 + (s + 1) / 3));
  }

  const HeroSkills& skills = SkillsOfHeroes()[id - 1];
  for (int slot = 1; slot <= 3; ++slot) {
    const SkillText& t = skills.slot[slot - 1];
    const std::string skillIcon = "HeroSkill_" + std::to_string(id) + "_" + std::to_string(slot);
    c.assets.Sprite("HeroicSkillIcon", skillIcon);
    bool active = slot == 1;
    // SkillID is the hero's id followed by the slot digit, 32 for slot 2 of hero 3, and has to
    // equal the Skill1ID to Skill3ID values in the star rows.
    c.Get("StoreManagerSkill")
        .Add()
        .Set("id", id)
        .Set("SkillID", id * 10 + slot)
        .Set("SkillName", c.Text(section::kManagerSkill, t.en, t.zh))
        .Set("Description", c.Text(section::kManagerSkill, t.descEn, t.descZh))
        .Set("Icon", skillIcon)
        .Set("Range", active ? double(skills.range) : 0.0)
        .Set("TargetNum", active ? skills.targets : 0)
        .Set("Effect", active ? skills.effect : std::vector<double>{});
    // Both lists hold the entry for level n at index n - 1. Cooldown falls from 12.0 at level 1 to
    // 8.5 at level 8 and stays an empty list for the passive slots. Power is proportional to the
    // level, so the last entry is eight times the first.
    std::vector<double> cooldown;
    std::vector<int> power;
    for (int level = 1; level <= 8; ++level) {
      if (active) cooldown.push_back(12.5 - 0.5 * level);
      power.push_back((active ? kActiveSkillPower : kPassiveSkillPower) * level * h.rarity);
    }
    // Unlike SkillID above, skillId here and in StoreManagerSkillUpLv is the bare slot number, so
    // a row is identified only together with the hero's id.
    c.Get("StoreManagerSkillUpInfo")
        .Add()
        .Set("id", id)
        .Set("skillId", slot)
        .Set("SkillRate", skills.rate[slot - 1])
        .Set("SkillCooldown", cooldown)
        .Set("SkillPowerAdd", power);
    c.Get("StoreManagerSkillUpLv").Add().Set("id", id).Set("skillId", slot).Set("UpNeedSkill", kSkillBooks);
  }
}

}  // namespace

// Adds the five hero sheets before the loop because AddHero looks them up by name, then fills them
// hero by hero in id order. The shared icons, the experience table and the recruitment chests do
// not depend on a single hero and follow once each.
void BuildManagers(Content& c) {
  c.Add("StoreManager");
  c.Add("StoreManagerLevel");
  c.Add("StoreManagerSkill");
  c.Add("StoreManagerSkillUpInfo");
  c.Add("StoreManagerSkillUpLv");
  for (int id = 1; id <= kHeroes; ++id) AddHero(c, id);
  // The three general head icons every player owns, and the picker's quality frames.
  for (int icon = 1001; icon <= 1003; ++icon) c.assets.Portrait(std::to_string(icon));
  for (int quality = 1; quality <= 4; ++quality) c.assets.Sprite("CellType", "Cell100x100_" + std::to_string(quality));
  // The catalogue's and the recruitment's looks by rarity (entry and summary backgrounds,
  // the turned card's frame and background, the showcase's grade badge), and the
  // catalogue's star icon at its four fillings (empty, a third, two thirds, full).
  for (int rarity = 1; rarity <= 3; ++rarity)
    for (const char* look : {"RoleBg_", "CardFrame_", "CardBg_", "Grade_"})
      c.assets.Sprite("RoleRarity", look + std::to_string(rarity));
  for (int fill = 0; fill <= 3; ++fill) c.assets.Sprite("RoleStar", "Star_" + std::to_string(fill));

  // The cost starts from 30 at level 1 and grows by 8.5 percent a level, 32.55 at level 2, before
  // Nice turns it into the number that is stored.
  Sheet& exp = c.Add("StoreManagerUpExp");
  // One row past the highest level: an arena opponent levelled through a star rise may stand there.
  for (int level = 1; level <= kHeroMaxLevel + 1; ++level)
    exp.Add().Set("lv", level).Set("UpExp", int(Nice(30 * std::pow(1.085, level - 1)).get_si())).Set("DefCoeff", 0.01);

  // Row k is chest k + 1: bronze, silver, gold; rarities 1, 2, 3 in that order, weights out of 100.
  Sheet& chests = c.Add("StoreManagerRecruitment");
  const char* notes[3] = {"Bronze chest", "Silver chest", "Gold chest"};
  // Each row adds up to 100 and pairs by position with the ColorCode list 1, 2, 3: the bronze
  // chest gives rarity 3 a weight of 2, the gold chest 25. When changing one weight, adjust
  // another in the same row to keep the sum.
  const std::vector<int> weights[3] = {{80, 18, 2}, {55, 37, 8}, {20, 55, 25}};
  for (int k = 0; k < 3; ++k)
    chests.Add().Set("StaffID", k + 1).Set("StaffNote", notes[k]).Set("ColorCode", std::vector<int>{1, 2, 3}).Set(
        "ColorProb", weights[k]);
}

}  // namespace korvel::contentgen
