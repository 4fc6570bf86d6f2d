// The craftsman house, technology tree, windmill and statue screens in the
// headless game, through taps on the town's objects and the screens' named
// controls, from a save whose first-run tutorial is over and whose fourth
// room (the technology room) is built: what each button takes and gives, read
// in the runner's lines and the written save.
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/save/records/TechSkillSave.h"
#include "game/save/records/WarehouseSave.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/CustomerCome.h"
#include "game/tables/sheets/CustomerComeAds.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/TechConfig.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

// Prices are worked out in this process from the save and the tables, the save is written out, and
// a separate run plays the script on it. The checks then compare the run's log, and afterwards the
// saved file, with those prices.
class ManagementScreensHeadlessTest : public korvel::test::TownTest {
 protected:
  // Returns the whole run, not just its output, because the callers check the exit code
  // themselves.
  korvel::test::HeadlessRun Headless(const std::string& args) {
    return korvel::test::RunHeadless(args, "KORVEL_LOG_ECHO=1");
  }
  // The numbers of the status lines, in order.
  static std::vector<std::pair<BigInt, int>> GoldAndBuilding(const std::string& out) {
    // Gold is kept as BigInt, so its size is not limited by a built-in integer type. The order of
    // the pairs is the order of the print status lines in the script.
    std::vector<std::pair<BigInt, int>> found;
    static const std::regex status(R"(\[at [\d.]+s\].* gold=(\d+) gems=\d+ building=(\d+) )");
    for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it)
      found.emplace_back(BigInt((*it)[1].str()), std::stoi((*it)[2]));
    return found;
  }
  // Gives the text from the first match to the end of its line, or an empty string when there is
  // none, so a later find on the result simply fails. On a last line without a newline the length
  // becomes huge, and substr cuts it at the end of the text.
  static std::string Line(const std::string& out, const std::string& start) {
    const size_t at = out.find(start);
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
  }
  korvel::test::TempDir data_;
};

TEST_F(ManagementScreensHeadlessTest, TapsOpenTheHouseTheTreeTheWindmillAndTheStatueAndTheirButtonsPay) {
  // The room number comes from the table and not from a literal, so the save still has the
  // technology room if the table moves it.
  const int techRoom = Const_DataGetter::Data().TechnologyTreesUnlocked;
  PlayerDataMgr& mgr = NewGame(techRoom, 2);
  mgr.data->playerInappReviewData->isReviewed = true;
  // Past the managers' steps too, which a start with room 3 would run.
  for (int step : {101, 102}) mgr.GetGuideRateDic().Set(step, true);
  // SetGold takes a difference, so this brings the gold to exactly 1000000000, enough for every
  // purchase in the script.
  mgr.SetGold(BigInt("1000000000") - mgr.GetGold());
  // Also a difference: 1000 is added to the building value the new game already has.
  mgr.SetBuildingValue(1000);
  mgr.data->techSkillPoint = 500;
  // Level 1 with one worker is the starting point for the tap on each button, so both numbers must
  // read 2 in the saved file at the end.
  WarehouseSave& house = *mgr.GetWarehousSave(0, -1);
  house.level = 1;
  house.Num = 1;
  // Copied now, while the record is still at level 1, because this is the price the first tap
  // should take.
  const BigInt levelPrice = house.upConst;
  // Index 1 is the price of the second worker, since one is already there.
  const BigInt hirePrice = HandymanAtt_DataGetter::GetDataByIndex(0).addWorkerLv.at(1);
  const CustomerCome_PropertyBase& flowLv1 = CustomerCome_DataGetter::GetDataByIndex(0);
  const CustomerComeAds_PropertyBase& goldOption = CustomerComeAds_DataGetter::GetDataByIndex(0);
  // Guards the steps below: they expect the first option to cost gold, and a table that put
  // another kind first should stop the test here, not at a puzzling gold difference.
  ASSERT_EQ(goldOption.Type, 1) << "the first speed-up is paid in gold";
  // Worked out before the run, so it holds only while nothing earlier in the script changes the
  // rooms' combat. Keep that in mind when adding a step before the speed-up at 34.
  const BigInt speedPrice = GlobalFunction::Multiplication(mgr.GetShopAllCombat(-1), goldOption.IncomeUP);
  // Row 0 of skill 1001 carries the cost of going from level 0 to level 1, the one step the script
  // buys.
  const int unlockCost = TechConfig_DataGetter::GetDataBySameID(1001, 0).Cost;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));

  // Each purchase between two status lines; town taps 2 s after the last
  // screen click, which they would otherwise be taken for.
  const std::string houseView = "UIRoot/Canvas/View/CraftsmanHousePanel/";
  const std::string statue = "UIRoot/Canvas/View/RecruitmentSpeedPanel/";
  // The speed-up starts with the tap at 34 and runs for the option's Time. For a Time of 300 it
  // ends at 334, and the two countdown prints come at 329 and 337, either side of the end and
  // within the run's 360 seconds.
  const double end = 34 + goldOption.Time;
  const std::string script = (data_.path() / "script.txt").string();
  // The status prints stand 0.05 s before and after each purchase, so that the gold between them
  // moves by the price and not by other income. Eight prints make four pairs: house level, worker,
  // statue level, speed-up. A new print status would shift every index into numbers below.
  std::ofstream(script) << "at 0 every 60 tap point 2 2\n"
                           "at 6 tap object /Chapter_1/WarehouseMgr/Warehouse_0/Warehouse_1(Clone)/house\n"
                           "at 8.45 print status\n"
                           "at 8.5 tap object " + houseView + "RoomUpPanel_obj/UpRoom_Nbtn\n"
                           "at 8.55 print status\nat 9.45 print status\n"
                           "at 9.5 tap object " + houseView + "WaiterPanel_obj/UpWaiter_Nbtn\n"
                           "at 9.55 print status\n"
                           "at 10.5 print text " + houseView + "WaiterPanel_obj/unlockNum_Text\n"
                           "at 11 key Escape\n"
                           "at 14 tap object Techtree_btn\n"
                           "at 15 tap object UIRoot/Canvas/View/TechnologySkillPanel/Scroll/ItemParent/techItem/Up_Nbtn\n"
                           "at 16 print text UIRoot/Canvas/View/TechnologySkillPanel/Scroll/ItemParent/techItem/lvNum_text\n"
                           "at 17 key Escape\n"
                           "at 20 tap object Building\n"
                           "at 22 key Escape\n"
                           "at 26 tap object Bellhouse\n"
                           "at 28 print text " + statue + "CarrierEffNum_Text\n"
                           "at 28.95 print status\n"
                           "at 29 tap object UpCarrierEff_Nbtn\n"
                           "at 29.05 print status\n"
                           "at 30 print text " + statue + "CarrierEffNum_Text\n"
                           "at 32 tap object addSpeed1_Nbtn\n"
                           "at 33.95 print status\n"
                           "at 34 tap object upSpeed_Nbtn\n"
                           "at 34.05 print status\n"
                           "at " + std::to_string(end - 5) + " print text " + statue + "addSpeedDownTime1_Text\n"
                           "at " + std::to_string(end + 3) + " print text " + statue + "addSpeedDownTime1_Text\n";
  const korvel::test::HeadlessRun run =
      Headless("--data-dir " + data_.path().string() + " --minutes 6 --script " + script);
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);

  // The house: its screen over a hidden home screen, a level and a timberjack paid.
  const size_t houseShown = out.find("screen shown CraftsmanHousePanel at");
  ASSERT_NE(houseShown, std::string::npos) << out.substr(0, 6000);
  // The line for the hidden home screen may stand just before the one for the house, so the search
  // starts up to 400 characters earlier. The min keeps the unsigned subtraction from wrapping: a
  // match at 150 starts the search at 0.
  EXPECT_NE(out.find("screen hidden HomeScreenPanel at", houseShown - std::min<size_t>(houseShown, 400)), std::string::npos);
  const auto numbers = GoldAndBuilding(out);
  ASSERT_EQ(numbers.size(), 8u) << out.substr(0, 6000);
  // Pairs 0 and 1 enclose the level, 2 and 3 the worker. Each difference is before minus after, so
  // a price comes out positive.
  EXPECT_EQ(numbers[0].first - numbers[1].first, levelPrice) << "the level's price";
  EXPECT_EQ(numbers[2].first - numbers[3].first, hirePrice) << "the second timberjack's price";
  EXPECT_EQ(numbers[1].second, numbers[0].second) << "a level adds no building value";
  EXPECT_EQ(numbers[3].second, numbers[2].second) << "a hire tests the building value, never spends it";
  EXPECT_NE(Line(out, "text " + houseView + "WaiterPanel_obj/unlockNum_Text").find("2\""), std::string::npos) << out;

  // The tree opens from its button and its first item's button unlocks 1001.
  EXPECT_NE(out.find("screen shown TechnologySkillPanel at"), std::string::npos);
  EXPECT_NE(Line(out, "text UIRoot/Canvas/View/TechnologySkillPanel/Scroll/ItemParent/techItem/lvNum_text")
                .find("\"LV.1\""),
            std::string::npos)
      << out;
  // The analytics line shows that the tap unlocked skill 1001 itself, where the text above only
  // shows that the first item reached level 1.
  EXPECT_NE(out.find("analytics other_buff buff_lv=buff_1_1001_1 "), std::string::npos);

  // The windmill, with the technology room built, opens the output screen.
  EXPECT_NE(out.find("screen shown TechSkillPointOutputPanel at"), std::string::npos) << out.substr(0, 6000);
  // A tap on the windmill must lead to the output screen and not to the tips panel, so the tips
  // panel may not appear anywhere in the log.
  EXPECT_EQ(out.find("screen shown BattlePanel_PVP_Tips at"), std::string::npos);

  // The statue: its level for GoldCost and ValueUP, then a gold speed-up
  // that runs its Time and ends while the screen shows.
  const size_t statueShown = out.find("screen shown RecruitmentSpeedPanel at");
  ASSERT_NE(statueShown, std::string::npos) << out.substr(0, 6000);
  EXPECT_NE(out.find("screen hidden HomeScreenPanel at", statueShown - std::min<size_t>(statueShown, 400)),
            std::string::npos);
  // Gold falls by GoldCost and the building value rises by ValueUP, so the two differences are
  // taken in opposite directions.
  EXPECT_EQ(numbers[4].first - numbers[5].first, flowLv1.GoldCost);
  EXPECT_EQ(numbers[5].second - numbers[4].second, flowLv1.ValueUP);
  // Captures the number before the slash. The text is printed at 28 and at 30, with the level
  // bought at 29 between them.
  const std::regex rate(R"(text \S*CarrierEffNum_Text at [\d.]+s: "(\d+)/)");
  std::vector<int> rates;
  for (std::sregex_iterator it(out.begin(), out.end(), rate), e; it != e; ++it) rates.push_back(std::stoi((*it)[1]));
  ASSERT_EQ(rates.size(), 2u) << out;
  EXPECT_GT(rates[1], rates[0]) << "more customers a minute: a shorter wait between them";
  EXPECT_EQ(numbers[6].first - numbers[7].first, speedPrice) << "the room combat times IncomeUP";
  // The literal needs its own delimiter because the pattern contains a closing bracket followed by
  // a quote, which would end a plain raw string too early.
  const std::regex countdown(R"re(text \S*addSpeedDownTime1_Text at [\d.]+s: "([\d:]+)")re");
  std::vector<std::string> times;
  for (std::sregex_iterator it(out.begin(), out.end(), countdown), e; it != e; ++it) times.push_back((*it)[1]);
  ASSERT_EQ(times.size(), 2u) << out;
  // The first print is 5 s before the end, so the full time here would mean that the countdown
  // never ran.
  EXPECT_NE(times[0], "05:00") << "counting down near its end";
  EXPECT_EQ(times[1], "05:00") << "ended: the option's own time again";

  const korvel::test::HeadlessRun dump = Headless("save dump " + (data_.path() / "PlayerData.data").string());
  // Checked before parsing, since parse throws on text that is not JSON and would hide the real
  // message.
  ASSERT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
  const auto saved = nlohmann::ordered_json::parse(dump.output);
  const auto& chapter = saved["chapterData"]["1"];
  // Shows that the purchases reached the file and not just the screens: level and Num each went
  // from 1 to 2.
  EXPECT_EQ(chapter["warehouseSaveList"][0]["level"], 2);
  EXPECT_EQ(chapter["warehouseSaveList"][0]["Num"], 2);
  EXPECT_EQ(chapter["customerFlowSave"]["lv"], 2);
  EXPECT_EQ(chapter["customerFlowSave"]["curAddSpeedId"], -1) << "the speed-up ended";
  // The run started with 500 points and bought one step, so an exact match also rules out a second
  // purchase.
  EXPECT_EQ(saved["techSkillPoint"].get<int>(), 500 - unlockCost) << "the pile on the windmill is never taken";
  // Searches the list's text for the skill's number, which works whether the dictionary is written
  // as an object or as a list of pairs.
  EXPECT_NE(saved["techSkillSave"]["skillList"].dump().find("1001"), std::string::npos) << saved["techSkillSave"].dump();
}

}  // namespace
