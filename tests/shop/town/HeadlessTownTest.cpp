// The town played by korvel-headless on simulated time: from saved games
// made here through the save code (tutorial finished, scene level and boss
// boxes set), it serves customers, writes a save that loads, and continues
// from it in the next run; a script buys rooms as they become affordable.
#include <fstream>
#include <map>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/shop/TechSkillManage.h"
#include "game/tables/rules/WorkerRules.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/ForgeTime.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/WaiterBase.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

// One status line of the runner.
struct Minute {
  int minute = 0;
  BigInt gold;
  int64_t served = 0, turnedAway = 0;
  int rooms = 0;
};

class HeadlessTownTest : public korvel::test::TownTest {
 protected:
  // A game past the tutorial (the first run hires the first room's forger
  // and clerk; the triggered steps are done too, these runs being about the
  // town) owning rooms 1 to n at a scene level, each room's shelves full of
  // level-1 goods.
  PlayerDataMgr& TutorialDone(int rooms, int sceneLevel, int chapter = 1) {
    PlayerDataMgr& mgr = NewGame(rooms, sceneLevel, chapter);
    for (int step = 100; step <= 106; ++step) mgr.GetGuideRateDic().Set(step, true);
    ShopRoomSave& first = *mgr.GetShopRoom_ID(1, -1);
    first.forgeLv = 1;
    first.waiterNum = 1;
    first.waiterLv[0] = 1;
    for (auto& room : *mgr.GetAllShopRoomData(-1))
      for (int slot = 0; slot < room->goodsShelf_lv.Length(); ++slot) {
        room->goodsShelfState[static_cast<size_t>(slot)] = true;
        room->goodsShelf_lv[static_cast<size_t>(slot)] = 1;
      }
    return mgr;
  }
  // The current saved game, written as the game writes it, into the data folder.
  void WriteSave() {
    ASSERT_TRUE(BinarySerializ::SerializeObj((data_ / "PlayerData.data").string(), *PlayerDataMgr::Ins()->data));
  }
  // A script file of the given lines; a tap on an empty spot of the ground
  // every minute keeps the game out of its idle mode, as a player would.
  std::string Script(const std::string& lines) {
    const std::string path = (data_ / "script.txt").string();
    std::ofstream(path) << "at 0 every 60 tap point 2 2\n" << lines;
    return path;
  }

  struct Run {
    int exitCode = -1;
    std::string output;
    std::vector<Minute> minutes;
  };
  Run Headless(const std::string& args) {
    const bool saveCommand = args.rfind("save ", 0) == 0;
    const korvel::test::HeadlessRun run =
        korvel::test::RunHeadless((saveCommand ? "" : "--data-dir " + data_.path().string() + " ") + args, "KORVEL_LOG_ECHO=1");
    Run r{run.exitCode, run.output, {}};
    static const std::regex line(
        R"(\[minute (\d+)\].* gold=(\d+) .*served=(\d+) turned_away=(\d+) rooms=(\d+) .*scene=Chapter_\d)");
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), line), end; it != end; ++it) {
      const std::smatch& m = *it;
      r.minutes.push_back({std::stoi(m[1]), BigInt(m[2].str()), std::stoll(m[3]), std::stoll(m[4]), std::stoi(m[5])});
    }
    return r;
  }

  korvel::test::TempDir data_;
};

TEST_F(HeadlessTownTest, ThirtyMinutesServeCustomersRaiseGoldByThePricesAndLeaveASaveTheNextRunContinues) {
  TutorialDone(2, 3);
  const BigInt startGold = PlayerDataMgr::Ins()->GetGold();
  // What one sale of level-1 goods pays in each room, with every bonus; a
  // customer of the boosted kind pays it twice.
  const BigInt price1 = TechSkillManage::GetShopRoomRevenue_AllBuff(1);
  const BigInt price2 = TechSkillManage::GetShopRoomRevenue_AllBuff(2);
  ASSERT_GT(price1, 0);
  ASSERT_GT(price2, 0);
  WriteSave();

  const Run first = Headless("--minutes 30 --script " + Script(""));
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.minutes.size(), 30u) << first.output;
  const Minute& end = first.minutes.back();
  EXPECT_GT(end.served, 0) << first.output;
  EXPECT_EQ(end.rooms, 2);
  // The gain is a sum of sale prices: a of room 1 and b of room 2, each
  // sale counted once or, for a boosted customer, twice.
  const BigInt gain = end.gold - startGold;
  bool priced = false;
  for (int64_t a = 0; a <= 2 * end.served && !priced; ++a) {
    const BigInt rest = gain - price1 * a;
    if (rest < 0) break;
    if (rest % price2 == 0 && rest / price2 + a <= 2 * end.served && rest / price2 + a >= end.served) priced = true;
  }
  EXPECT_TRUE(priced) << "gain " << gain << " from " << end.served << " sales at " << price1 << " or " << price2;
  for (size_t i = 1; i < first.minutes.size(); ++i) {
    const Minute& a = first.minutes[i - 1];
    const Minute& b = first.minutes[i];
    EXPECT_GE(b.gold, a.gold) << b.minute;
    if (b.served > a.served) EXPECT_GT(b.gold, a.gold) << b.minute;
  }

  const Run check = Headless("save check " + (data_ / "PlayerData.data").string());
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(check.output.find("loads:"), std::string::npos) << check.output;

  const Run second = Headless("--minutes 2 --script " + Script(""));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.minutes.size(), 2u) << second.output;
  EXPECT_GE(second.minutes.front().gold, end.gold) << "the second run starts from the first run's gold";
  EXPECT_EQ(second.minutes.front().rooms, 2);
}

TEST_F(HeadlessTownTest, AScriptBuysRoomsTwoAndThreeAsTheyBecomeAffordable) {
  // Scene level 4 lets rooms 2 and 3 be bought once their boss boxes are
  // taken. The gold pays room 2 at once and falls kShort short of room 3,
  // which the sales (6 a sale in room 1, 84 in room 2 once its forger has
  // made goods) make up only after some minutes.
  constexpr int kShort = 1000;
  PlayerDataMgr& mgr = TutorialDone(1, 4);
  GameSceneLevel& level = *mgr.GetGameSceneLevelSave();
  level.bossBox[1] = level.bossBox[2] = true;
  const BigInt price2 = StoreBasicInfo_DataGetter::GetDataByID(2).BuildGoldCost;
  const BigInt price3 = StoreBasicInfo_DataGetter::GetDataByID(3).BuildGoldCost;
  mgr.SetGold(price2 + price3 - kShort - mgr.GetGold(), false, -1);
  WriteSave();

  const Run run = Headless("--minutes 10 --script " + Script("at 1 every 5 tap object OpenBtn\n"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.minutes.size(), 10u) << run.output;
  EXPECT_EQ(run.minutes.front().rooms, 2) << "room 2 bought within the first minute\n" << run.output;
  EXPECT_EQ(run.minutes.back().rooms, 3) << run.output;
  // Room 3 comes only once the sales have made up its price: until then the
  // taps on its marker pay nothing.
  for (const Minute& m : run.minutes) {
    SCOPED_TRACE(m.minute);
    if (m.rooms == 2) EXPECT_LT(m.gold, price3);
    if (m.rooms == 3) EXPECT_GE(m.served, kShort / 84) << "kShort gold takes at least kShort / 84 sales";
  }
}

// At the top customer flow the queues overflow and turn customers away, but
// the seated ones are still served and pay for what they take off the shelves.
TEST_F(HeadlessTownTest, TheTopCustomerFlowStillSells) {
  PlayerDataMgr& mgr = TutorialDone(2, 3);
  mgr.GetCustomerFlowSave()->lv = CustomerCome_DataGetter::GetArrayLenth();
  const BigInt startGold = mgr.GetGold();
  WriteSave();
  const Run run = Headless("--minutes 3 --script " + Script(""));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.minutes.size(), 3u) << run.output;
  const Minute& end = run.minutes.back();
  EXPECT_GT(end.turnedAway, 0) << run.output;
  EXPECT_GT(end.served, 0) << run.output;
  EXPECT_GT(end.gold, startGold) << run.output;
}

// Chapter 2 sets up no room models (its scene carries them built); its rooms sell all the same.
TEST_F(HeadlessTownTest, ChapterTwosRoomsSellToo) {
  TutorialDone(2, 3, 2);
  WriteSave();
  const Run run = Headless("--minutes 3 --script " + Script(""));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.minutes.size(), 3u) << run.output;
  EXPECT_NE(run.output.find("scene=Chapter_2"), std::string::npos) << run.output;
  EXPECT_GT(run.minutes.back().served, 0) << run.output;
}

// The top bar as a player sees it, read through the runner's script lines:
// its counters at chapter start, the revenue popup and the building-value
// screen its boxes open, the gold counter after each sale's roll, the tap
// mark of a press in the town.
TEST_F(HeadlessTownTest, TheTopBarShowsTheSavesTotalsItsBoxesOpenTheirScreensAndTheGoldCounterFollowsTheSales) {
  PlayerDataMgr& mgr = TutorialDone(2, 3);
  mgr.data->playerInappReviewData->isReviewed = true;  // no review prompt over the bar
  mgr.SetJewel(345 - mgr.GetJewel());
  const std::string gold = GlobalFunction::NumberExtension(mgr.GetGold());
  const std::string gems = GlobalFunction::NumberExtension(mgr.GetJewel());
  const std::string star = GlobalFunction::NumberExtension(mgr.GetBuildingVlue());
  const std::string revenue = GlobalFunction::NumberExtension(mgr.GetShoppingMallRevenue(-1));
  WriteSave();
  // Pairs of status lines half a second apart, with the gold counter read
  // at the second: a roll lasts under half a second.
  std::string samples;
  for (int t = 15; t <= 115; t += 5)
    samples += "at " + std::to_string(t - 1) + ".5 print status\nat " + std::to_string(t) + " print status\nat " +
               std::to_string(t) + " print text GoldCount_Text\n";
  const Run run = Headless("--minutes 2 --script " + Script(
      "at 6 print text GoldCount_Text\nat 6 print text Jewel_text\nat 6 print text StarCount_Text\n"
      "at 6.5 tap object GoldBG_btn\nat 7 print text Revenue_obj\n"
      "at 7.5 tap object StarBg_btn\nat 8 tap object Close_btn when shown within 2\n"
      "at 10 tap point 540 700\nat 10.1 print object UI_click_trans\n" + samples));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string& out = run.output;
  EXPECT_NE(out.find("screen shown TopDataPanel"), std::string::npos) << out;
  EXPECT_NE(out.find("text GoldCount_Text at 6s: \"" + gold + "\""), std::string::npos) << out;
  EXPECT_NE(out.find("text Jewel_text at 6s: \"" + gems + "\""), std::string::npos) << out;
  EXPECT_NE(out.find("text StarCount_Text at 6s: \"" + star + "\""), std::string::npos) << out;
  const std::regex popup("text Revenue_obj at 7s: \"[^\"]+\" \"" + revenue + "/(min|分钟)\"");
  EXPECT_TRUE(std::regex_search(out, popup)) << "revenue " << revenue << "\n" << out;
  EXPECT_NE(out.find("screen shown BuildingValuePanel"), std::string::npos) << out;
  EXPECT_NE(out.find("screen hidden BuildingValuePanel"), std::string::npos) << out;
  std::smatch marks;
  ASSERT_TRUE(std::regex_search(out, marks, std::regex("object UI_click_trans at 10.1s: active .* children=(\\S+)"))) << out;
  EXPECT_EQ(marks[1].str(), "UI_click(Clone)") << "one tap mark for the press";

  // Each sample whose gold did not change in the half second before it shows
  // the saved gold, in its short form.
  std::map<std::string, BigInt> goldAt;
  static const std::regex status(R"(\[at ([0-9.]+)s\] .* gold=(\d+) )");
  for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it)
    goldAt[(*it)[1].str()] = BigInt((*it)[2].str());
  int settled = 0;
  BigInt first, last;
  for (int t = 15; t <= 115; t += 5) {
    const std::string at = std::to_string(t), before = std::to_string(t - 1) + ".5";
    ASSERT_TRUE(goldAt.count(at) && goldAt.count(before)) << at << "\n" << out;
    if (t == 15) first = goldAt[at];
    last = goldAt[at];
    if (goldAt[at] != goldAt[before]) continue;  // a sale within the roll's time
    ++settled;
    const std::string shown = "text GoldCount_Text at " + at + "s: \"" + GlobalFunction::NumberExtension(goldAt[at]) + "\"";
    EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
  }
  EXPECT_GE(settled, 5) << out;
  EXPECT_GT(last, first) << "the samples span sales\n" << out;
}

}  // namespace

// The room screen through the town's taps: the room's object named "room"
// opens the room tab over a hidden home screen, the one named "forge" the
// clerk tab; its buttons change the save by exactly their prices; its close
// button and the back key close it. Room 1 has no forger and empty shelves,
// and its desk is bought in the run's last seconds, so nothing sells.
TEST_F(HeadlessTownTest, TheRoomScreenOpensFromTheRoomsTapBoxesAndItsButtonsTakeTheirPrices) {
  PlayerDataMgr& mgr = TutorialDone(1, 3);
  mgr.data->playerInappReviewData->isReviewed = true;
  ShopRoomSave& room = *mgr.GetShopRoom_ID(1, -1);
  room.forgeLv = 0;
  for (int slot = 0; slot < room.goodsShelf_lv.Length(); ++slot) room.goodsShelfState[static_cast<size_t>(slot)] = false;
  mgr.SetGold(BigInt("1000000000000") - mgr.GetGold());
  const auto& basic = StoreBasicInfo_DataGetter::GetDataByID(1);
  const auto& clerk2 = WaiterBase_DataGetter::GetDataBySameID(1, 1);
  mgr.SetBuildingValue(std::max(0, clerk2.unlockValue - mgr.GetBuildingVlue()));
  // Each purchase with its price and the moment of its tap; the status
  // lines just before and after it give what it took.
  const std::vector<std::pair<std::string, BigInt>> bought = {
      {"9.5", room.upRoomGold},
      // The chapter start prices the forge time afresh from the table.
      {"10", TableRules::ForgeStepPrice(ForgeTime_DataGetter::GetDataByIndex(0), room.forgeTimeLv)},
      {"13.5", clerk2.unlockCost},
      {"56", basic.ForgeUnlockCost.at(0)}};
  const int level = room.roomLevel, timeLevel = room.forgeTimeLv;
  WriteSave();
  const std::string roomBox = "/Chapter_1/ShopRoomMgr/ShopRoom_1/ClickBox/";
  std::string around;
  for (const auto& [at, price] : bought)
    around += "at " + std::to_string(std::stod(at) - 0.05) + " print status\nat " + std::to_string(std::stod(at) + 0.05) +
              " print status\n";
  const Run run = Headless("--minutes 1 --script " + Script(
      "at 8 tap object " + roomBox + "room\nat 9 print object RoomUpPanel_obj\n"
      "at 9.5 tap object UpRoom_Nbtn\nat 10 tap object UpTime_Nbtn\nat 10.5 tap object closeBg_btn\n"
      "at 12 tap object " + roomBox + "forge\nat 13 print object RoomWaiterPanel_obj\n"
      "at 13.5 tap object UpWaiter2_Nbtn\nat 14 key Escape\n"
      "at 55 tap object " + roomBox + "room\nat 56 tap object UpSit_Nbtn\nat 57 key Escape\n" + around));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string& out = run.output;
  EXPECT_NE(out.find("screen shown StoreRoomPanel"), std::string::npos) << out;
  EXPECT_NE(out.find("screen hidden HomeScreenPanel"), std::string::npos) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("object RoomUpPanel_obj at 9s: active"))) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("object RoomWaiterPanel_obj at 13s: active"))) << out;
  EXPECT_NE(out.find("screen hidden StoreRoomPanel"), std::string::npos) << out;
  std::vector<BigInt> golds;
  static const std::regex status(R"(\[at [0-9.]+s\] .* gold=(\d+) )");
  for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it) golds.push_back(BigInt((*it)[1].str()));
  ASSERT_EQ(golds.size(), 2 * bought.size()) << out;
  for (size_t i = 0; i < bought.size(); ++i)
    EXPECT_EQ(golds[2 * i] - golds[2 * i + 1], bought[i].second) << "the tap at " << bought[i].first << "s\n" << out;

  const Run dump = Headless("save dump " + (data_ / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
  const auto saved = nlohmann::ordered_json::parse(dump.output)["chapterData"]["1"]["shopRoomSaveList"][0];
  EXPECT_EQ(saved["roomLevel"], level + 1);
  EXPECT_EQ(saved["forgeTimeLv"], timeLevel + 1);
  EXPECT_EQ(saved["waiterLv"][1], 1);
  EXPECT_EQ(saved["forgeLv"], 1);
}

// Half an hour of a player raising room 1 once a minute through the room
// screen, past tier advancements and the skill-unlock screens they open: one
// level per paid upgrade, and the saved next price that of the tables.
TEST_F(HeadlessTownTest, HalfAnHourOfRoomUpgradesThroughTheRoomScreenRaisesALevelAMinute) {
  PlayerDataMgr& mgr = TutorialDone(1, 3);
  mgr.data->playerInappReviewData->isReviewed = true;
  mgr.SetGold(BigInt("1000000000000000") - mgr.GetGold());
  mgr.SetBuildingValue(100000);
  WriteSave();
  std::string lines;
  for (int t = 5; t < 30 * 60; t += 60)
    // A skill learnt by the upgrade shows its unlock screen over everything:
    // the player reveals and collects it (taps on a screen not shown do nothing).
    lines += "at " + std::to_string(t) + " tap object /Chapter_1/ShopRoomMgr/ShopRoom_1/ClickBox/room\nat " +
             std::to_string(t + 1) + " tap object UpRoom_Nbtn\nat " + std::to_string(t + 1) + ".3 tap object unlock1_btn\nat " +
             std::to_string(t + 1) + ".6 tap object unlock2_btn\nat " + std::to_string(t + 3) + " key Escape\n";
  const Run run = Headless("--minutes 30 --script " + Script(lines));
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
  const int levelBefore = mgr.GetShopRoom_ID(1, -1)->roomLevel;

  const Run dump = Headless("save dump " + (data_ / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
  const auto saved = nlohmann::ordered_json::parse(dump.output)["chapterData"]["1"]["shopRoomSaveList"][0];
  const int levelAfter = saved["roomLevel"];
  EXPECT_EQ(levelAfter, levelBefore + 30) << "every minute's upgrade paid";
  // The same upgrades on the save as it was give the tables' price of the level reached.
  for (int l = levelBefore; l < levelAfter; ++l) mgr.UpdateShopRoomLv(1);
  EXPECT_EQ(saved["upRoomGold"], BigIntToString(mgr.GetShopRoom_ID(1, -1)->upRoomGold));
}
