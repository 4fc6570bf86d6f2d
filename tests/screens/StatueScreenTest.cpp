// The statue's screen: the arrival rate it shows, the level rise, the four
// speed-ups with their payments and the lock while one runs, the marker.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/AppraiseSave.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Drives the statue's screen and its scene marker against small sheets, and checks the outcome
// both in the customer flow save and in the texts, fills and objects drawn. SetUp writes the
// sheets and texts, starts a new game and gives it one room with combat 50; a test then sets gold
// or flow fields, calls the events and reads the results. Screen and tests share the flow save, so
// a field written there by hand shows at the next redraw. Calls whose tip is checked come after
// Wait().
class StatueScreenTest : public korvel::test::SaveAccessorTest {
 protected:
  void SetUp() override {
    WriteSheet("AppConst", R"({"NoOperation": 100000})");  // no idle screen slowing the game
    // Three levels: 10, 20 and 30 customers a minute; level 2 needs 5 building value.
    WriteSheet("CustomerCome", R"([{"Lv": 1, "Come": 10, "GoldCost": "100", "UnlockValue": 0, "ValueUP": 3},
                                  {"Lv": 2, "Come": 20, "GoldCost": "200", "UnlockValue": 5, "ValueUP": 4},
                                  {"Lv": 3, "Come": 30, "GoldCost": "300", "UnlockValue": 9, "ValueUP": 5}])");
    // Options: gold at twice the room combat, gems (7.9 -> 7), an ad, an ad.
    WriteSheet("CustomerComeAds", R"([{"Time": 60, "ComeEffect": 50, "Type": 1, "IncomeUP": 2},
                                     {"Time": 120, "ComeEffect": 100, "Type": 2, "IncomeUP": 7.9},
                                     {"Time": 30, "ComeEffect": 20, "Type": 3, "IncomeUP": 0},
                                     {"Time": 3700, "ComeEffect": 80, "Type": 3, "IncomeUP": 0}])");
    std::string error;
    // Texts are found by group and by position counted from 1, so the empty strings keep "Watch
    // Ad" tenth in group 1 and "No video" ninth in group 2.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h", "min", "s", "Upgrade", "", "", "", "", "", "Watch Ad"],
            "2": ["", "Not enough gold", "Not enough gems", "", "", "", "", "", "No video"]}})",
        error));
    ASSERT_EQ(error, "");
    PlayerDataMgr& mgr = NewGame();
    auto room = Box<ShopRoomSave>::Make();
    room->id = 1;
    room->curCombatNum = 50;
    // The new list leaves this room as the one source of the gold price: factor 2 times combat 50
    // makes 100.
    Chapter().shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    Chapter().shopRoomSaveList.Add(std::move(room));
    mgr.data->CurGameGuide = 6;  // the first-run tutorial is over
  }
  CustomerFlowSave& Flow() { return *PlayerDataMgr::Ins()->GetCustomerFlowSave(-1); }
  // Showing the panel again after a hide gives the same object, so a test can keep its first
  // reference across a reopening.
  RecruitmentSpeedPanel& Open() { return *FunctionMerge::ShowUI<RecruitmentSpeedPanel>(); }
  void Gold(int64_t g) {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    // SetGold adds its argument to the balance, so the difference is passed: with 50 held,
    // Gold(1000) adds 950.
    mgr.SetGold(BigInt(g) - mgr.GetGold(-1), false, -1);
  }
  void Wait() { Frames(7, 0.25f); }
  // No tip at all gives an empty string, which lets a test assert silence.
  std::string LastTip() {
    const auto tips = korvel::test::FloatingTips();
    return tips.empty() ? "" : tips.back();
  }
};

TEST_F(StatueScreenTest, AFreshChapterOpensOnTheLastOptionWithFullFills) {
  RecruitmentSpeedPanel& p = Open();
  EXPECT_EQ(Flow().lv, 1);
  EXPECT_EQ(p.curChoseId, 4);
  // curChoseId counts from 1 and the arrays from 0, so option 4 has its arrow at index 3.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(p.addSpeedFill_img[i]->fillAmount(), 1.0f) << i;
    EXPECT_EQ(p.arrowArr[i]->activeSelf(), i == 3) << i;
  }
  EXPECT_EQ(p.CarrierEffNum_Text->text, "10/min") << "no bonus: no bracket";
  EXPECT_EQ(p.custowFlowLv_Text->text, "Lv.1");
  EXPECT_FALSE(p.UpCarrierEffStar_obj->activeSelf()) << "a requirement of 0 hides its line";
  EXPECT_EQ(p.addSpeedDownTime1_Text->text, "01:01:40") << "3700 s: past an hour the hours show";
  EXPECT_EQ(p.upSpeedGold_Text->text, "Watch Ad");
  EXPECT_TRUE(p.adsIcon_obj->activeSelf());
}

TEST_F(StatueScreenTest, TheRateTextCarriesTheReviewAndSpeedUpBonus) {
  // Every review bad: rate 0, the bonus band 50.
  auto bad = Box<AppraiseSave>::Make();
  // A review with its default fields counts as bad; the 50% penalty halves 10 a minute to 5.
  Chapter().AppraiseSaveList.Add(std::move(bad));
  RecruitmentSpeedPanel& p = Open();
  EXPECT_EQ(p.CarrierEffNum_Text->text, "5/min(<color=#ED2121>-50%</color>)");
  // With the reviews gone the penalty no longer mixes in: 10 plus the 100% of option 2 is 20.
  Chapter().AppraiseSaveList = NetList<Box<AppraiseSave>>::New();
  Flow().curAddSpeedId = 2;
  Flow().downTime = Flow().downTime_max = 120;
  // The speed-up went straight into the save, so the matching choice and the redraw are made by
  // hand.
  p.curChoseId = 2;
  p.SetPanelDec();
  EXPECT_EQ(p.CarrierEffNum_Text->text, "20/min(<color=#1F9505>+100%</color>)");
}

TEST_F(StatueScreenTest, TheLevelRiseTakesTheGoldGrantsValueAndShortensTheWait) {
  Gold(150);
  RecruitmentSpeedPanel& p = Open();
  const int32_t value = PlayerDataMgr::Ins()->GetBuildingVlue(-1);
  // Price and grant come from the row of the level being left: 150 - 100 leaves 50, and the value
  // grows by 3, not by level 2's 4.
  p.UpCarrierEffEvent();
  EXPECT_EQ(Flow().lv, 2);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(50));
  EXPECT_EQ(PlayerDataMgr::Ins()->GetBuildingVlue(-1), value + 3);
  // The wait between customers in seconds: 60 / 20 a minute = 3.
  EXPECT_FLOAT_EQ(Flow().generateAiTime, 3.0f);
  EXPECT_EQ(p.custowFlowLv_Text->text, "Lv.2");
  EXPECT_TRUE(p.UpCarrierEffStar_obj->activeSelf());

  // Level 2 needs 5 building value: with the gold but short of value, nothing.
  Gold(1000);
  // SetBuildingValue adds as well, so the negated value brings it to 0. The 1000 gold covers the
  // price of 200, which leaves the value as the one thing lacking.
  PlayerDataMgr::Ins()->SetBuildingValue(-PlayerDataMgr::Ins()->GetBuildingVlue(-1));
  Wait();
  p.UpCarrierEffEvent();
  EXPECT_EQ(Flow().lv, 2);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(1000));
  EXPECT_EQ(LastTip(), "") << "a shortfall of building value alone gives no tip";
}

TEST_F(StatueScreenTest, SpeedUpsArePaidByTheirTypeAndLockTheChoiceWhileTheyRun) {
  RecruitmentSpeedPanel& p = Open();
  p.ChoseAddSpeedId(2);
  EXPECT_EQ(p.upSpeedGold_Text->text, "7") << "gems: the factor truncated";
  // One gem below the truncated price of 7.
  PlayerDataMgr::Ins()->SetJewel(6 - PlayerDataMgr::Ins()->GetJewel(), false);
  Wait();
  p.AddSpeedEvent();
  EXPECT_EQ(LastTip(), "Not enough gems");
  EXPECT_EQ(Flow().curAddSpeedId, -1);

  p.ChoseAddSpeedId(1);
  EXPECT_EQ(p.upSpeedGold_Text->text, "100") << "gold: twice the room combat of 50";
  Gold(99);
  Wait();
  p.AddSpeedEvent();
  EXPECT_EQ(Flow().curAddSpeedId, -1);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(99));

  p.ChoseAddSpeedId(1);
  // Exactly the price is enough, where 99 was refused.
  Gold(100);
  p.AddSpeedEvent();
  EXPECT_EQ(Flow().curAddSpeedId, 1);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(0));
  EXPECT_FLOAT_EQ(Flow().downTime, 60);
  EXPECT_EQ(p.upSpeed_Nbtn->imgState, ImgState::maxLv);
  p.ChoseAddSpeedId(3);
  EXPECT_EQ(p.curChoseId, 1) << "the running option stays chosen";

  // Half of the option's 60 s, so the fill must read 0.5; below an hour the text drops its hours.
  Flow().downTime = 30;
  Frames(1);
  EXPECT_EQ(p.addSpeedDownTime1_Text->text, "00:30");
  EXPECT_FLOAT_EQ(p.addSpeedFill_img[0]->fillAmount(), 0.5f);

  FunctionMerge::HideUI<RecruitmentSpeedPanel>();
  // A wrong choice set while hidden, so the 1 read after reopening has to come from the save's
  // curAddSpeedId.
  p.curChoseId = 4;
  Open();
  EXPECT_EQ(p.curChoseId, 1) << "a reopened screen shows the running option";
}

TEST_F(StatueScreenTest, AnAdOptionSkipsTheVideoOnlyDuringTheFirstRunTutorial) {
  PlayerDataMgr::Ins()->data->CurGameGuide = 3;
  RecruitmentSpeedPanel& p = Open();
  EXPECT_FALSE(p.adsIcon_obj->activeSelf());
  p.ChoseAddSpeedId(3);
  p.AddSpeedEvent();
  EXPECT_EQ(Flow().curAddSpeedId, 3) << "no video while the tutorial runs";

  // A running speed-up would keep the button locked, so it is ended by hand; option 3 stays chosen
  // for the second attempt.
  Flow().curAddSpeedId = -1;
  PlayerDataMgr::Ins()->data->CurGameGuide = 6;
  p.SetPanelDec();
  Wait();
  p.AddSpeedEvent();
  EXPECT_EQ(LastTip(), "No video");
  EXPECT_EQ(Flow().curAddSpeedId, -1) << "a failed video starts nothing";
}

TEST_F(StatueScreenTest, TheMarkerHidesWhileASpeedUpRunsAndSignsAPossibleRise) {
  engine::GameObject* go = FunctionMerge::Spawn("RecruitmentSpeed");
  ASSERT_TRUE(go);
  auto& marker = *go->GetComponent<RecruitmentSpeedSceneUI>();
  Gold(100);
  marker.OnInit();
  EXPECT_TRUE(marker.canvas_obj->activeSelf());
  // These 1.25 s reach the marker's next periodic check, which weighs the gold against level 1's
  // cost of 100.
  Frames(5, 0.25f);
  EXPECT_TRUE(marker.canUp_obj->activeSelf()) << "the gold covers level 2";
  PlayerDataMgr::Ins()->AddSpeedEvent(1, -1);
  // Starting a speed-up fills the image at once but leaves the canvas up until that check comes
  // round.
  EXPECT_TRUE(marker.canvas_obj->activeSelf());
  EXPECT_FLOAT_EQ(marker.filled_img->fillAmount(), 1.0f);
  Frames(5, 0.25f);
  EXPECT_FALSE(marker.canvas_obj->activeSelf()) << "the next check hides it while the speed-up runs";
  Flow().curAddSpeedId = -1;
  // Ending the speed-up brings the canvas back, while an empty purse keeps the rise sign off.
  Gold(0);
  Frames(5, 0.25f);
  EXPECT_TRUE(marker.canvas_obj->activeSelf());
  EXPECT_FALSE(marker.canUp_obj->activeSelf());
}

}  // namespace
