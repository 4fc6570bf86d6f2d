// The store and its rewards: product ids, chest prices, packs, the item table,
// the building-value pass, the lucky spin, divination, the home-page ad events
// and the equipment shown among rewards.
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

struct Item {
  const char* en;
  const char* zh;
  const char* descEn;
  const char* descZh;
  int quality;
};

// Resource ids 1..12 at row position + 1.
const Item kItems[12] = {
    {"Gold", "金币", "Pays for rooms, levels and workers.", "用于建造房间、升级和雇佣。", 1},
    {"Gems", "钻石", "Rare stones that the store accepts.", "商店接受的稀有宝石。", 3},
    {"Building Value", "建设值", "Shows how far the town has grown.", "代表城镇的发展程度。", 2},
    {"Hero Experience", "英雄经验", "Raises the level of managers.", "用于提升店长等级。", 2},
    {"Technology Points", "科技点", "Unlocks and raises technologies.", "用于解锁和提升科技。", 2},
    {"Nothing", "无", "Not used.", "未使用。", 1},
    {"Arena Ticket", "竞技场门票", "One more arena challenge.", "多一次竞技场挑战。", 2},
    {"Skill Book", "技能书", "Raises manager and room skills.", "用于提升店长和房间技能。", 3},
    {"Weapon Stone", "武器石", "Strengthens equipment.", "用于强化装备。", 2},
    {"Bronze Key", "青铜钥匙", "Opens a bronze chest.", "开启青铜宝箱。", 2},
    {"Silver Key", "白银钥匙", "Opens a silver chest.", "开启白银宝箱。", 3},
    {"Gold Key", "黄金钥匙", "Opens a gold chest.", "开启黄金宝箱。", 4},
};

// The ID is the only link between this table and the rewards below, which name items by bare
// number: 2 is gems, 4 hero experience, 10 to 12 the keys. Moving an entry of kItems changes what
// the packs, the pass, the lottery and the divination give.
void AddItems(Content& c) {
  Sheet& items = c.Add("ResMoney");
  for (int id = 1; id <= 12; ++id) {
    const Item& it = kItems[id - 1];
    // Both names come from the id, so item 2 uses Res_2 and ResBig_2. The row stores the same
    // strings that are handed to the assets, which keeps the two in step.
    const std::string icon = "Res_" + std::to_string(id), big = "ResBig_" + std::to_string(id);
    c.assets.Sprite("GoldIcon", icon);
    c.assets.Sprite("RewardIcon", big);
    items.Add()
        .Set("ID", id)
        .Set("bz", it.en)
        .Set("icon", icon)
        .Set("Quality", it.quality)
        .Set("MaxIcon", big)
        .Set("Name", c.Text(section::kItem, it.en, it.zh))
        .Set("Des", c.Text(section::kItem, it.descEn, it.descZh));
  }
}

void AddStoreSheets(Content& c) {
  // One product per StoreType value, in enumeration order.
  static const char* goods[19][3] = {
      {"S_FreeAds", "korvel.noads", "6.99"},      {"S_MonthPass", "korvel.monthcard", "4.99"},
      {"S_GatePass", "korvel.buildpass", "9.99"}, {"S_Gift1", "korvel.gift1", "1.99"},
      {"S_Gift2", "korvel.gift2", "4.99"},        {"S_Gift3", "korvel.gift3", "9.99"},
      {"S_jewel_1", "korvel.gems1", "0.99"},      {"S_jewel_2", "korvel.gems2", "4.99"},
      {"S_jewel_3", "korvel.gems3", "9.99"},      {"S_jewel_4", "korvel.gems4", "19.99"},
      {"S_jewel_5", "korvel.gems5", "49.99"},     {"S_jewel_6", "korvel.gems6", "99.99"},
      {"S_RoleGold_1", "korvel.gold1", "0"},      {"S_RoleGold_2", "korvel.gold2", "0"},
      {"S_RoleGold_3", "korvel.gold3", "0"},      {"S_Exp_1", "korvel.exp1", "0"},
      {"S_Exp_2", "korvel.exp2", "0"},            {"S_Exp_3", "korvel.exp3", "0"},
      {"_null", "", "0"},
  };
  Sheet& api = c.Add("StoreAPI");
  // The ".ios" ending is added only to a key that isn't empty: "korvel.gift1" gives
  // "korvel.gift1.ios", and the _null row keeps an empty key. Sub is 1 for S_MonthPass alone; the
  // std::string around g[0] makes that a comparison of text, not of pointers.
  for (auto& g : goods)
    api.Add().Set("bz", g[0]).Set("SDKKey", g[1]).Set("IOSKey", std::string(g[1]) + (g[1][0] ? ".ios" : "")).Set(
        "Dollar", g[2]).Set("Sub", std::string(g[0]) == "S_MonthPass" ? 1 : 0);

  // Ten gold keys cost 2700 gems against 3000 bought singly, a tenth off. The two daily items of
  // the monthly pass are ids of the item table: 100 gems and 1000 hero experience.
  c.Add("StoreConfig")
      .Add()
      .Set("ID", 1)
      .Set("BronzeKeyGemCost", 50)
      .Set("SilverKeyGemCost", 100)
      .Set("GoldKeyGemCost", 300)
      .Set("TenGoldKeyGemCost", 2700)
      .Set("BronzeChestFreeCooldown", 4)
      .Set("BronzeAdClaimLimit", 3)
      .Set("SilverAdClaimLimit", 2)
      .Set("VipDailyGemReward", 20)
      .Set("NoAdsDiscount", 0)
      .Set("MonthlyPassDiscount", 0)
      .Set("MonthlyPassInstantGem", 300)
      .Set("MonthlyPassDailyItemID1", 2)
      .Set("MonthlyPassDailyItemAmount1", 100)
      .Set("MonthlyPassDailyItemID2", 4)
      .Set("MonthlyPassDailyItemAmount2", 1000);

  // Gift packs hold no gold: the pack views price gold by revenue but grant it plainly.
  Sheet& bundles = c.Add("StoreBundle");
  // giftId and giftNum are parallel lists and must stay the same length: 300 gems, 5 bronze keys,
  // 2000 hero experience. ShowValue 300 fits FalseSELL, as 5.99 is about three times the 1.99 of
  // S_Gift1.
  bundles.Add().Set("Id", 1).Set("bz", "Starter pack").Set("giftId", std::vector<int>{2, 10, 4}).Set(
      "giftNum", std::vector<int>{300, 5, 2000}).Set("ShowValue", 300).Set("FalseSELL", 5.99);
  // Here 24.99 is about five times the 4.99 of S_Gift2, in line with ShowValue 500.
  bundles.Add().Set("Id", 2).Set("bz", "Adventurer pack").Set("giftId", std::vector<int>{2, 11, 8}).Set(
      "giftNum", std::vector<int>{800, 5, 100}).Set("ShowValue", 500).Set("FalseSELL", 24.99);
  // The same relation at 800: 79.99 is about eight times the 9.99 of S_Gift3.
  bundles.Add().Set("Id", 3).Set("bz", "Royal pack").Set("giftId", std::vector<int>{2, 12, 8, 4}).Set(
      "giftNum", std::vector<int>{2000, 5, 300, 20000}).Set("ShowValue", 800).Set("FalseSELL", 79.99);

  Sheet& gems = c.Add("StoreDiamond");
  const int amounts[6] = {60, 300, 680, 1280, 3280, 6480};
  // The same prices, in the same order, as S_jewel_1 to S_jewel_6 in the StoreAPI rows, where they
  // are text. A price change has to be made in both places.
  const double dollars[6] = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99};
  for (int i = 0; i < 6; ++i)
    gems.Add().Set("Id", i + 1).Set("Diamond", amounts[i]).Set("Dollar", dollars[i]).Set("FreeDiamond", amounts[i]);

  Sheet& gold = c.Add("StoreGold");
  // Larger offers are cheaper by the minute: 50 gems for 60 is about 0.83 each, 600 for 1000 is
  // 0.6.
  const int minutes[3] = {60, 300, 1000}, goldPrice[3] = {50, 200, 600};
  for (int i = 0; i < 3; ++i) gold.Add().Set("Id", i + 1).Set("GetGold", minutes[i]).Set("PriceDiamond", goldPrice[i]);

  Sheet& exp = c.Add("StoreExp");
  // The bonus grows with the offer: 10, 15 and 20 percent of the base experience.
  const int xp[3] = {1000, 5000, 20000}, bonus[3] = {100, 750, 4000}, xpPrice[3] = {50, 200, 700};
  for (int i = 0; i < 3; ++i)
    exp.Add().Set("Id", i + 1).Set("Exp", xp[i]).Set("FreeExp", bonus[i]).Set("PriceDiamond", xpPrice[i]);

  c.Add("StoreManagement").Add().Set("Id", 1).Set("DistributionTime", std::vector<int>{60, 120, 600}).Set(
      "Income", std::vector<double>{1.0});
}

// Thirty pass levels spread over a chapter's building value; gold amounts are minutes of revenue.
void AddPass(Content& c) {
  Sheet& pass = c.Add("Passport");
  const int full = design::ChapterFullValue();
  // Slot k of the item list goes with slot k of the amounts. The free and premium tracks give the
  // same items in larger premium amounts, except in the last slot, where bronze keys become
  // silver.
  const int freeItems[5] = {1, 2, 4, 8, 10}, freeAmounts[5] = {20, 30, 500, 5, 1};
  const int premItems[5] = {1, 2, 4, 8, 11}, premAmounts[5] = {60, 100, 2000, 20, 1};
  for (int level = 1; level <= 30; ++level) {
    // Rewards repeat every five levels, while the integer division (level - 1) / 10 raises the
    // amounts to double from level 11 and triple from level 21. Level 13 has k = 2, so it gives
    // 1000 hero experience free and 4000 premium.
    int k = (level - 1) % 5;
    // The exponent above 1 makes early levels cheap and late ones dear: level 15 needs about 30
    // percent of the full value, level 30 needs 90. The floor of level * 5 used below keeps the
    // first levels from rounding to almost nothing when the full value is small.
    int need = int(std::lround(full * 0.9 * std::pow(level / 30.0, 1.6)));
    pass.Add()
        .Set("PassLv", level)
        .Set("OrdRewardID", freeItems[k])
        .Set("OrdRewardNum", freeAmounts[k] * (1 + (level - 1) / 10))
        .Set("PremRewardID", premItems[k])
        .Set("PremRewardNum", premAmounts[k] * (1 + (level - 1) / 10))
        .Set("NeedVal", std::max(need, level * 5))
        .Set("NeedDia", 0);
  }
  c.Add("PassportConst").Add().Set("unlockRoomId", 3).Set("Discount", 0);
}

void AddSpinAndDivination(Content& c) {
  // The first spin of a day always gives the prize with ID 2.
  struct Prize {
    int type, num, weight;
    const char* icon;
  };
  // The weights add up to 100, so each reads as a percentage; the jackpot has 5. IDs follow the
  // position, so the second entry, 20 gems, is the one with ID 2, and reordering the list changes
  // the first spin of the day.
  const Prize prizes[6] = {{1, 30, 30, "-1"}, {2, 20, 20, "-1"}, {4, 500, 20, "-1"},
                           {8, 10, 15, "-1"}, {10, 1, 10, "-1"}, {1, 120, 5, "LotteryJackpot"}};
  Sheet& lottery = c.Add("Lottery");
  for (int i = 0; i < 6; ++i) {
    const Prize& p = prizes[i];
    // "-1" is the text for a prize without art of its own, so nothing is registered for it.
    if (std::string(p.icon) != "-1") {
      c.assets.Sprite("Lottery", p.icon);
      // The row stores only the plain icon name; the larger picture has the same name with "big"
      // at the end.
      c.assets.Sprite("Lottery", std::string(p.icon) + "big");
    }
    lottery.Add().Set("ID", i + 1).Set("Weight", p.weight).Set("RewardType", p.type).Set("Num", p.num).Set("icon", p.icon);
  }
  // Added without rows, so its text is an empty array.
  c.Add("TowerOfflineReward");

  // Gifts of chapter 1 first, then those that chapter 2 adds.
  struct Gift {
    int resource;
    double amount;
    int weight, chapter;
  };
  // The chapter 1 weights add up to 100 and the chapter 2 gifts bring 21 more. With all nine in
  // play, the first gift falls from 30 in 100 to 30 in 121, about 25 percent.
  const Gift gifts[] = {{1, 30, 30, 1}, {2, 20, 20, 1}, {4, 500, 20, 1}, {8, 5, 15, 1}, {10, 1, 10, 1}, {1, 60, 5, 1},
                        {11, 1, 8, 2},  {12, 1, 3, 2},  {2, 50, 10, 2}};
  Sheet& divination = c.Add("Divination");
  int id = 0;
  // The resource id is turned into a double because it shares one float array with the amount.
  for (const Gift& g : gifts)
    divination.Add().Set("ID", ++id).Set("AwardMIN", std::vector<double>{double(g.resource), g.amount}).Set(
        "Weight", g.weight).Set("UnlockCh", g.chapter);
}

void AddAdEvents(Content& c) {
  // Filled by position below. Nearly all the fields are numbers, so a field added or moved here
  // can shift the values without a compile error.
  struct Bubble {
    const char *en, *zh, *descEn, *descZh;
    double duration, prob1, prob2;
    std::vector<double> reward;
    double extra;
    int guaranteed;
    double cd1, cd2, first;
    int intervals;
  };
  // In every event cd1 is 60 above cd2, and cd2 is 60 above first. The reward lists differ in
  // length: the recruits have two numbers, the others one.
  const Bubble bubbles[3] = {
      {"Gold Delivery", "金币速递", "A merchant brings a purse of gold.", "商人送来一袋金币。", 60, 0, 0, {5}, 0, 100, 180,
       120, 60, 0},
      {"Recruits Arrive", "新兵到来", "A column of soldiers marches to the shops.", "一队士兵正前往商店。", 60, 50, 0,
       {3, 1}, 2, 100, 240, 180, 120, 2},
      {"Town Festival", "城镇庆典", "The town celebrates: service and forging speed up.", "全城庆典：服务与锻造加速。",
       60, 50, 2, {120}, 50, 0, 300, 240, 180, 0},
  };
  Sheet& ads = c.Add("AdsBubble");
  for (int i = 0; i < 3; ++i) {
    const Bubble& b = bubbles[i];
    // Column keys must match the column list letter for letter, "RweardValue" included, since Set
    // throws on a name it can't find.
    ads.Add()
        .Set("ID", i + 1)
        .Set("bz", b.en)
        .Set("Name", c.Text(section::kAdEvent, b.en, b.zh))
        .Set("Dec", c.Text(section::kAdEvent, b.descEn, b.descZh))
        .Set("RewardDec", c.Text(section::kAdEvent, "Watch a short video to claim.", "观看短视频即可领取。"))
        .Set("Duration", b.duration)
        .Set("Icon", "AdsBubble_" + std::to_string(i + 1))
        .Set("AdsProb1", b.prob1)
        .Set("AdsProb2", b.prob2)
        .Set("RweardValue", b.reward)
        .Set("ExtraGoldValue", b.extra)
        .Set("GuaranteedGold", Big(b.guaranteed))
        .Set("AdsCooldown1", b.cd1)
        .Set("AdsCooldown2", b.cd2)
        .Set("FirstAdsCooldown", b.first)
        .Set("intervals", b.intervals);
  }
  // LeastStar and MaxStar pair up by position, giving the ranges 5 to 10 and 20 to 40.
  c.Add("adEvent1").Add().Set("ID", 1).Set("RebuildTime", 600).Set("LeastStar", std::vector<int>{5, 20}).Set(
      "MaxStar", std::vector<int>{10, 40}).Set("CostGold", 0.0).Set("Reward", 30.0);
  // The star ranges are ten times those of adEvent1. The key here is "reward" in lower case, where
  // adEvent1 has "Reward". In the LevelTo lists the first number climbs by one per grade, the
  // second unevenly from 30 to 120.
  c.Add("adEvent2")
      .Add()
      .Set("ID", 1)
      .Set("RebuildTime", 600)
      .Set("LeastStar", std::vector<int>{50, 200})
      .Set("MaxStar", std::vector<int>{100, 400})
      .Set("CostGold", 5.0)
      .Set("reward", 40.0)
      .Set("LevelToC", std::vector<int>{1, 30})
      .Set("LevelToB", std::vector<int>{2, 60})
      .Set("LevelToA", std::vector<int>{3, 90})
      .Set("LevelToS", std::vector<int>{4, 100})
      .Set("LevelToSS", std::vector<int>{5, 120});
}

void AddEquipment(Content& c) {
  // Four rows per hero class, class c at positions 4c-4 .. 4c-1.
  Sheet& equipment = c.Add("Equipment");
  // Class must stay the outer loop: row order gives the positions stated above, and the ID is one
  // more than the position. Class 2 at EquipPos 3 gets ID 7 and sits at position 6. The stats
  // depend on pos alone, so the three classes have equal numbers.
  for (int cls = 1; cls <= 3; ++cls)
    for (int pos = 1; pos <= 4; ++pos)
      equipment.Add()
          .Set("EquipmentID", (cls - 1) * 4 + pos)
          .Set("EquipPos", pos)
          .Set("RoleType", cls)
          .Set("StageMax", 10)
          .Set("Power", 50 * pos)
          .Set("HP", pos == 2 || pos == 3 ? 200 : 0)
          .Set("ATK", pos == 4 ? 30 : 0)
          .Set("DEF", pos == 1 || pos == 3 ? 15 : 0)
          .Set("Cost", 100 * pos);
  const char* weaponsEn[4] = {"Oak Staff", "Knight's Sword", "Hunter's Bow", "Runed Tome"};
  const char* weaponsZh[4] = {"橡木法杖", "骑士长剑", "猎人长弓", "符文法典"};
  Sheet& weapons = c.Add("EquipmentStarLv");
  // Four weapons at five levels make 20 rows, with w picking the same entry from both name lists.
  for (int w = 0; w < 4; ++w)
    for (int lv = 1; lv <= 5; ++lv) {
      // The second weapon at level 3 gives Weapon_1002_3.
      const std::string icon = "Weapon_" + std::to_string(1001 + w) + "_" + std::to_string(lv);
      c.assets.Sprite("weaponIcon", icon);
      // Color multiplies before it divides, so levels 1 to 5 give 1, 1, 2, 3, 4; dividing 3 by 4
      // first would give 1 throughout. The other stats grow in line with the level: level 3 has
      // NeedNum 15, Power 300 and AddValue 60, 15, 6.
      weapons.Add()
          .Set("ID", 1001 + w)
          .Set("Lv", lv)
          .Set("star", lv)
          .Set("Name", c.Text(section::kItem, std::string(weaponsEn[w]) + " +" + std::to_string(lv),
                              std::string(weaponsZh[w]) + "+" + std::to_string(lv)))
          .Set("Desc", c.Text(section::kItem, "A weapon for the heroes' armoury.", "英雄武库中的一件兵器。"))
          .Set("Icon", icon)
          .Set("Color", std::min(4, 1 + (lv - 1) * 3 / 4))
          .Set("Max", 5)
          .Set("NeedNum", 5 * lv)
          .Set("Power", 100 * lv)
          .Set("Coeff", 1.0 + 0.1 * lv)
          .Set("AddValue", std::vector<int>{20 * lv, 5 * lv, 2 * lv})
          .Set("valueCoeff", std::vector<double>{1.0, 1.0, 1.0})
          .Set("ExtraAddValue", std::vector<int>{});
    }
  // Another sheet that is added with no rows.
  c.Add("EquipmentLevelup");
}

}  // namespace

// The steps share only the Content they fill, and none reads back a sheet made by another.
// AddItems and AddEquipment both put their texts in section::kItem.
void BuildStore(Content& c) {
  AddItems(c);
  AddStoreSheets(c);
  AddPass(c);
  AddSpinAndDivination(c);
  AddAdEvents(c);
  AddEquipment(c);
}

}  // namespace korvel::contentgen
