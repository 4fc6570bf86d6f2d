// The manager and room skill screens in the headless game, through taps on
// their named controls over the room screen: the manager slot opens the
// detail screen whose upgrade raises the level for the row's experience, a
// learnt skill opens its screen whose upgrade without books offers them, and
// the fifth skill buys the artifact; the written save holds each change.
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/Artifact.h"
#include "game/tables/sheets/StoreManagerUpExp.h"
#include "tests/screens/HeadlessScreenTest.h"

using namespace Korvel;

namespace {

class ManagerScreensHeadlessTest : public korvel::test::HeadlessScreenTest {};

TEST_F(ManagerScreensHeadlessTest, TapsRaiseTheManagerOfferTheMissingBooksAndBuyTheArtifact) {
  // One room without forger or clerk, so nothing sells; its manager owned,
  // its first skill learnt, past the tutorial steps of the manager slot.
  PlayerDataMgr& mgr = NewGame(1, 3);
  mgr.data->playerInappReviewData->isReviewed = true;
  mgr.GetGuideRateDic().Set(101, true);
  mgr.GetGuideRateDic().Set(102, true);
  mgr.AddHeroicRoleSave(1, 1);
  mgr.SetHeroExpGold(1000);
  const int gems = 1000;
  mgr.SetJewel(gems - mgr.GetJewel());
  ShopRoomSave& room = *mgr.GetShopRoom_ID(1, -1);
  room.skillLv[0] = 1;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));
  const int upExp = StoreManagerUpExp_DataGetter::GetDataByIndex(0).UpExp;
  const int price = Artifact_DataGetter::GetDataByID(1).UpCostGems;

  const std::string script = (data_.path() / "script.txt").string();
  const std::string view = "UIRoot/Canvas/View/";
  const std::string lv = view + "ManagerDataPanel/base_obj/lvPanel_obj/lv_Text";
  const std::string cost = view + "ManagerDataPanel/base_obj/lvPanel_obj/Up_NBtn/UpGoldNum_Text";
  std::ofstream(script) << "at 0 every 60 tap point 2 2\n"
                           "at 8 tap object /Chapter_1/ShopRoomMgr/ShopRoom_1/ClickBox/room\n"
                           "at 9 tap object WorkerIcon_Btn\n"
                           "at 10.4 print text " + lv + "\n"
                           "at 10.4 print text " + cost + "\n"
                           "at 10.5 tap object Up_NBtn\n"
                           "at 10.6 print text " + lv + "\n"
                           "at 10.6 print text " + cost + "\n"
                           "at 11.5 tap object Close_Btn\n"
                           "at 12 tap object Shill1_btn\n"
                           "at 13 tap object UpSkill_nbtn\n"
                           "at 14 print text " + view + "SkillPosInsufficienPanel/Window/skillPosNum_Text\n"
                           "at 14.5 tap object " + view + "SkillPosInsufficienPanel/Window/close_btn\n"
                           "at 15 key Escape\n"
                           "at 16 print status\n"
                           "at 16.5 tap object Shill5_btn\n"
                           "at 17.5 tap object upSkill_Nbtn\n"
                           "at 18.5 print status\n";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " + script);
  EXPECT_NE(out.find("screen shown ManagerDataPanel at"), std::string::npos) << out.substr(0, 3000);
  EXPECT_NE(out.find("text " + lv + " at 10.4s: \"1\""), std::string::npos) << out;
  EXPECT_NE(out.find("text " + lv + " at 10.6s: \"2\""), std::string::npos) << out;
  // The experience held, before and after the tap (the game also grants some as it runs).
  std::vector<int> held;
  const std::regex costText("text " + cost + R"( at 10\.[46]s: "<color=#[0-9A-F]+>([0-9,]+)</color>/\d+")");
  for (std::sregex_iterator it(out.begin(), out.end(), costText), end; it != end; ++it)
    held.push_back(std::stoi(std::regex_replace((*it)[1].str(), std::regex(","), "")));
  ASSERT_EQ(held.size(), 2u) << out;
  EXPECT_EQ(held[0] - held[1], upExp) << out;
  EXPECT_NE(out.find("screen hidden ManagerDataPanel at"), std::string::npos);
  EXPECT_NE(out.find("screen shown StoreSkillPanel at"), std::string::npos);
  EXPECT_TRUE(std::regex_search(
      out, std::regex("text " + view + R"(SkillPosInsufficienPanel/Window/skillPosNum_Text at 14s: "X\d+")")))
      << out;
  EXPECT_NE(out.find("screen hidden SkillPosInsufficienPanel at"), std::string::npos);
  EXPECT_NE(out.find("screen hidden StoreSkillPanel at"), std::string::npos);
  EXPECT_NE(out.find("screen hidden StoreRoomPanel_ArtifactWeapon at"), std::string::npos);
  std::vector<int64_t> shownGems;
  static const std::regex status(R"(\[at [0-9.]+s\] .* gems=(\d+) )");
  for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it) shownGems.push_back(std::stoll((*it)[1]));
  ASSERT_EQ(shownGems.size(), 2u) << out;
  EXPECT_EQ(shownGems[0] - shownGems[1], price) << out;

  const korvel::test::HeadlessRun dump = korvel::test::RunHeadless("save dump " + (data_.path() / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
  const auto saved = nlohmann::ordered_json::parse(dump.output);
  EXPECT_EQ(saved["HeroSkillPos"], 0) << "the missing books were offered, not bought";
  EXPECT_EQ(saved["heroExpGold"], held[1]) << "what the screen showed after the level-up";
  const auto& chapterRoom = saved["chapterData"]["1"]["shopRoomSaveList"][0];
  EXPECT_EQ(chapterRoom["skillLv"][0], 1);
  EXPECT_EQ(chapterRoom["skillLv"][4], 1);
  const std::string dumped = saved["HeroicRoleSaveDic"].dump();
  EXPECT_NE(dumped.find("\"Level\":2"), std::string::npos) << dumped;
}

}  // namespace
