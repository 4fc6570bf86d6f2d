// Rooms: the room rows, their ten stages, clerks, forge times, forgers, the
// four room skills in two tiers, the artifacts and the rooms' active skills.
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"
#include "tools/contentgen/RoomLooks.h"

namespace korvel::contentgen {

namespace {

using namespace design;

// Material names by zero-based stage, in step with the Chinese list below: AddStageRows reads both
// with the same index. A missing entry would still compile and leave a null pointer, which must
// not reach std::string.
const char* kMaterialEn[kStages] = {"Wooden", "Iron", "Bronze", "Steel", "Silver",
                                    "Golden", "Mithril", "Dragonbone", "Runic", "Celestial"};
const char* kMaterialZh[kStages] = {"木", "铁", "青铜", "精钢", "白银", "黄金", "秘银", "龙骨", "符文", "天界"};

// One room skill with its texts and the numbers of both tiers; the suffix 1 or 2 is the tier. The
// table below fills it by position, so moving a field shifts the values of every row.
struct RoomSkillDesign {
  const char* en;
  const char* zh;
  const char* descEn;
  const char* descZh;
  const char* effectEn;  // {0}: the bonus, formatted by the screen
  const char* effectZh;
  int success1, price1, success2, price2;
  int books;
};

// The position gives SkillIndex from 0 and SkillTypeID from 1, so reordering the rows renumbers
// the skills. Each skill raises either success or price and leaves the other at 0;
// AddRoomSkillRows adds the two up for Probability and relies on this.
const RoomSkillDesign kRoomSkills[4] = {
    {"Master Smith", "匠心", "Seasoned hands waste less metal.", "老练的手艺让锻造更稳。", "Forging success {0}",
     "锻造成功率{0}", 5, 0, 10, 0, 10},
    {"Fine Finish", "精工", "Polished gear fetches a better price.", "精致的装备卖得更贵。", "Selling price {0}",
     "售价{0}", 0, 10, 0, 25, 20},
    {"Sharp Eye", "慧眼", "Flaws are caught before the quench.", "淬火之前就能发现瑕疵。", "Forging success {0}",
     "锻造成功率{0}", 8, 0, 15, 0, 30},
    {"Royal Warrant", "御用", "The crown buys here; so does everyone.", "王室御用，人人争购。", "Selling price {0}",
     "售价{0}", 0, 15, 0, 40, 50},
};

const int kPassiveSkillLevels[4] = {10, 30, 50, 80};
const std::vector<int> kShelfModelLevels{1, 11, 26, 41, 61, 81};
// One threshold per decoration part of the room models (kDecorParts).
const std::vector<int> kDecorModelLevels{10, 30, 50, 70, 90};


// room counts from 1 while the Rooms() table counts from 0; a room of 0 would read before the
// table. The build, forge place and active skill prices are multiples of RoomUnit, apart from two
// fixed prices in room 1.
void AddRoomRow(Content& c, Sheet& rooms, int room) {
  const RoomDesign& d = Rooms()[room - 1];
  const RoomCurve curve = CurveOf(room);
  const double u = RoomUnit(room);
  const std::string icon = "RoomIcon_" + std::to_string(room);
  c.assets.ChapterSprite("roomIcon_", icon);
  std::vector<Big> desks;
  // Each further place costs four times the one before: 3, 12 and 48 times the unit for n = 0, 1
  // and 2, before Nice is applied. The list gets kMaxDesks prices, the same number that
  // MaxForgeNum states.
  for (int n = 0; n < kMaxDesks; ++n)
    desks.push_back(room == 1 && n == 0 ? Big(5) : Nice(u * 3 * std::pow(4, n)));
  // ActiveSkillID is the room number because BuildRooms numbers the active skill rows the same
  // way; the two must change together. Room 1 ignores buildFactor and costs a flat 10.
  rooms.Add()
      .Set("ID", room)
      .Set("StoreName", c.Text(section::kRoom, d.en, d.zh))
      .Set("RoomDesc", c.Text(section::kRoom, std::string("Soldiers buy their ") + d.goodsEn + " here.",
                               std::string("士兵在这里购买") + d.goodsZh + "。"))
      .Set("WorkshopName", c.Text(section::kRoom, std::string(d.goodsEn) + " workshop", std::string(d.goodsZh) + "工坊"))
      .Set("MiniIcon", icon)
      .Set("Note", d.en)
      // The sheet names the chapter-2 managers: chapter 1 writes its own over them at start.
      .Set("CharacterID", ManagerOfRoom(2, room))
      .Set("ConstructionReq", d.constructionReq)
      .Set("BuildGoldCost", room == 1 ? Big(10) : Nice(u * d.buildFactor))
      .Set("UnlockValue", UnlockValue(room))
      .Set("QuarterUpValue", QuarterUpValue(room))
      .Set("PromotionValue", PromotionValue(room))
      .Set("MaxServiceDesks", kMaxDesks)
      .Set("UnlockDeskValue", kDeskValue)
      .Set("DailyIncome", curve.dailyIncome)
      .Set("BasePower", curve.basePower)
      .Set("UpgradeCost", curve.upgradeCost)
      .Set("PassiveSkillLv", std::vector<int>(std::begin(kPassiveSkillLevels), std::end(kPassiveSkillLevels)))
      .Set("ActiveSkillID", room)
      .Set("MaxActiveLv", 5)
      .Set("ActiveSkillCost", Nice(u * 50))
      .Set("ShelfModelLv", kShelfModelLevels)
      .Set("DecorModelLv", kDecorModelLevels)
      .Set("ForgeUnlockCost", desks)
      .Set("MaxForgeNum", kMaxDesks)
      .Set("WeaponMaxLv", kMaxRoomLevel)
      .Set("WarehouseCapacity", 20);
}

// Writes kStages rows for the room, one for each block of ten levels: s = 2 is ItemStage 3 and
// covers levels 21-30. The curve's stage lists are read by s, so each needs at least kStages
// entries.
void AddStageRows(Content& c, Sheet& stages, int room) {
  const RoomDesign& d = Rooms()[room - 1];
  const RoomCurve curve = CurveOf(room);
  const std::vector<double> attributes = AttributePairs(room);
  for (int s = 0; s < kStages; ++s) {
    const std::string icon = "RoomStage_" + std::to_string(room) + "_" + std::to_string(s + 1);
    c.assets.ChapterSprite("roomStage_", icon);
    // The advancement out of a stage asks for building value from the third stage on.
    int valueReq = s < 2 ? 0 : d.constructionReq / 2 + 10 * s * room;
    // In room 3, s = 4 asks for half of constructionReq plus 10 * 4 * 3 = 120. The success rate
    // falls by 3 a stage, down to 73 at s = 9. The material cost uses whole-number division and so
    // rises every third stage: 1 for s = 0 to 2, 2 for s = 3 to 5.
    stages.Add()
        .Set("ID", room)
        .Set("StoreName", d.en)
        .Set("ItemStage", s + 1)
        .Set("ShopStageID", c.Text(section::kGoods, std::string(kMaterialEn[s]) + " " + d.goodsEn,
                                   std::string(kMaterialZh[s]) + d.goodsZh))
        .Set("StageDesc", c.Text(section::kGoods, std::string("Levels ") + std::to_string(10 * s + 1) + "-" +
                                                      std::to_string(10 * s + 10),
                                 "等级" + std::to_string(10 * s + 1) + "-" + std::to_string(10 * s + 10)))
        .Set("StageIcon", icon)
        .Set("CraftingSuccessRate", 100.0 - 3 * s)
        .Set("CraftingFailGroup", std::vector<int>{})
        .Set("CurrentMaterialCost", 1 + s / 3)
        .Set("UpgradeExpense", curve.stageExpense[s])
        .Set("PromotionValueReq", valueReq)
        .Set("AdvancementCost", curve.stageAdvCost[s])
        .Set("PowerGainUpgrade", curve.stagePowerUp[s])
        .Set("PowerGainAdvance", curve.stagePowerAdv[s])
        .Set("AttributeType", attributes)
        .Set("IncomeUpgrade", curve.stageIncomeUp[s])
        .Set("IncomeAdvance", curve.stageIncomeAdv[s])
        .Set("AddWarehouseCapacity", 10);
  }
}

void AddClerkRows(Sheet& clerks, int room) {
  const double u = RoomUnit(room);
  // The first clerk's value is 0 in every room; the other two rise by 10 and 30 a room: room 1 has
  // 0, 5, 20 and room 4 has 0, 35, 110.
  const int hireValue[3] = {0, 5 + 10 * (room - 1), 20 + 30 * (room - 1)};
  const Big hireCost[3] = {Nice(u), Nice(u * 6), Nice(u * 30)};
  // The bound must match the two arrays above. Only index, unlock value and unlock cost differ by
  // slot; everything else is shared by the room's clerks.
  for (int slot = 0; slot < 3; ++slot)
    clerks.Add()
        .Set("ID", room)
        .Set("index", slot)
        .Set("Model", "hamal_1001")
        .Set("unlockValue", hireValue[slot])
        .Set("unlockCost", hireCost[slot])
        .Set("Speed", 3.0)
        .Set("ShowUI", 1)
        .Set("BuyTime", 6.0)
        .Set("upReduceTime", 0.1)
        .Set("BasicCost", Nice(u * 0.8))
        .Set("IncreaseCost", Nice(u * 0.5))
        .Set("RateUp", 0.0)
        .Set("maxLv", kClerkMaxLevel);
}

void AddRoomSkillRows(Content& c, Sheet& tier1, Sheet& tier2, int room) {
  const RoomDesign& d = Rooms()[room - 1];
  for (int k = 0; k < 4; ++k) {
    const RoomSkillDesign& s = kRoomSkills[k];
    const std::string icon = "RoomSkill_" + std::to_string(room) + "_" + std::to_string(k + 1);
    c.assets.ChapterSprite("RoomSkill176x176_", icon);
    // The tier 2 picture has the same name plus _2; the tier 2 row below builds the identical
    // string.
    c.assets.ChapterSprite("RoomSkill176x176_", icon + "_2");
    TextRef name = c.Text(section::kRoomSkill, s.en, s.zh);
    // One effect text serves both tiers, because {0} leaves the number open.
    TextRef effect = c.Text(section::kRoomSkill, s.effectEn, s.effectZh);
    // Multiplied before dividing, since whole-number division would turn (4 + room) / 4 into 1 for
    // rooms 1 to 3. Ten books become 50 / 4 = 12 in room 1 and 20 in room 4.
    int books = s.books * (4 + room) / 4;
    tier1.Add()
        .Set("roomId", room)
        .Set("RoomName", d.en)
        .Set("SkillIndex", k)
        .Set("SkillName", name)
        .Set("SkillDesc", c.Text(section::kRoomSkill, s.descEn, s.descZh))
        .Set("DamageDesc", effect)
        .Set("Icon", icon)
        .Set("SuccessRate", s.success1)
        .Set("SellingPrice", s.price1)
        .Set("SkillTypeID", k + 1)
        .Set("Probability", s.success1 + s.price1)
        .Set("EffectCoefficient", 1.0)
        .Set("UpgradeCost", books)
        .Set("UnlockCost", 0);
    tier2.Add()
        .Set("roomId", room)
        .Set("RoomName", d.en)
        .Set("SkillIndex", k)
        .Set("SkillName", c.Text(section::kRoomSkill, std::string(s.en) + " II", std::string(s.zh) + "·贰"))
        .Set("SkillDesc", c.Text(section::kRoomSkill, std::string(s.descEn) + " Mastered.",
                                 std::string(s.descZh) + "已臻化境。"))
        .Set("DamageDesc", effect)
        .Set("Icon", icon + "_2")
        .Set("SuccessRate", s.success2)
        .Set("SellingPrice", s.price2)
        .Set("SkillTypeID", k + 1)
        .Set("Probability", s.success2 + s.price2)
        .Set("EffectCoefficient", 1.0);
  }
}

}  // namespace

// Fills the room sheets in one pass over the rooms, with the room number as the key that joins
// their rows. The sheet references are held while further sheets are added, so Content::Add must
// not move the sheets it already has.
void BuildRooms(Content& c) {
  Sheet& rooms = c.Add("StoreBasicInfo");
  Sheet& stages = c.Add("StageUp");
  Sheet& clerks = c.Add("WaiterBase");
  Sheet& forgeTime = c.Add("ForgeTime");
  Sheet& forgers = c.Add("ForgerBase");
  Sheet& tier1 = c.Add("skillTier4Level1");
  Sheet& tier2 = c.Add("skillTier4Level2");
  Sheet& artifacts = c.Add("Artifact");
  Sheet& activeSkills = c.Add("SoldierSkill");
  c.Add("RoomXYZ");
  c.Add("SubRoomXYZ");
  for (int room = 1; room <= kRooms; ++room) {
    const RoomDesign& d = Rooms()[room - 1];
    const double u = RoomUnit(room);
    AddRoomRow(c, rooms, room);
    AddStageRows(c, stages, room);
    AddClerkRows(clerks, room);
    AddRoomSkillRows(c, tier1, tier2, room);
    forgeTime.Add()
        .Set("ID", room)
        .Set("BaseExpense", Nice(u))
        .Set("GrowthCost", Nice(u * 0.8))
        .Set("GrowthCoefficient", 0.5)
        .Set("CraftingDuration", 8.0)
        .Set("TimeReductionPerLv", 0.2)
        .Set("MaxLevel", kForgeTimeMaxLevel)
        .Set("MinLevel", 1.0);
    // Even rooms take worker_1002, room 7 worker_1004 and the other odd rooms worker_1001. The
    // even test comes first, so a special model for an even room has to be tested before it.
    forgers.Add()
        .Set("ID", room)
        .Set("Model", room % 2 == 0 ? "worker_1002" : room == 7 ? "worker_1004" : "worker_1001")
        .Set("Name", c.Text(section::kMisc, std::string(d.en) + " smith", std::string(d.zh) + "铁匠"))
        .Set("Des", c.Text(section::kMisc, std::string("Forges every ") + d.goodsEn + " the shop sells.",
                           std::string("打造店里出售的每一件") + d.goodsZh + "。"));
    const std::string artifactIcon = "Artifact_" + std::to_string(room);
    c.assets.Sprite("ArtifactWeapon", artifactIcon);
    c.assets.Sprite("ArtifactWeapon", artifactIcon + "_gray");
    // One row per room, at SkillLv 1. The gem price is linear in the room number: 150 for room 1,
    // 300 for room 4.
    artifacts.Add()
        .Set("roomId", room)
        .Set("SkillLv", 1)
        .Set("name", c.Text(section::kMisc, std::string("Anvil of the ") + d.en, std::string(d.zh) + "神砧"))
        .Set("desc", c.Text(section::kMisc, "An ancient anvil: fewer pieces crack in the forge.",
                            "上古神砧：锻造时更少出现裂纹。"))
        .Set("icon", artifactIcon)
        .Set("UpCostGems", 100 + 50 * room)
        .Set("SuccessRate", 10)
        .Set("SellingPrice", 10);
    const std::string activeIcon = "RoomActive_" + std::to_string(room);
    c.assets.ChapterSprite("heroRoomSkill_", activeIcon);
    activeSkills.Add()
        .Set("SkillID", room)
        .Set("SkillNote", d.en)
        .Set("SkillName", c.Text(section::kMisc, std::string(d.goodsEn) + " Rush", std::string(d.goodsZh) + "热卖"))
        .Set("SkillDesc", c.Text(section::kMisc, "Customers hurry to buy while it lasts.", "持续期间顾客争相购买。"))
        .Set("Icon", activeIcon);
  }
}

}  // namespace korvel::contentgen
