// The administration screen on the shipped template and sheets written here:
// the buildings tab's markers and locked rows, the statistics lights (the
// occupancy light without seats among them) and the reviews tab's texts and
// dialogue switch.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/AppraiseSave.h"
#include "game/save/records/CustomerFlowSave.h"
#include "game/screens/AdminPanel.h"
#include "game/store/ReviewItem.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/Shown.h"

using namespace Korvel;
using korvel::test::Shown;

namespace {

// Writes small game sheets and a short language table, then opens the administration screen over a
// new game and reads its widgets back. The constructor runs before each test body, so the sheets
// and texts are in place when a test calls NewGame(). The tests put rooms, incomes or reviews into
// the save and bring up the panel or a tab to have them drawn. A save changed while a tab is up is
// checked after opening the panel or clicking the tab again. The light rules and the review's room
// name are also called directly, without the screen.
class AdminPanelTest : public korvel::test::SaveAccessorTest {
 protected:
  AdminPanelTest() {
    // The rooms differ in ConstructionReq so that both forms of the requirement line can be
    // reached: room 2 asks 50 and shows it, room 3 asks 0 and shows none.
    WriteSheet("StoreBasicInfo", R"([
      {"ID":1,"StoreName":[113,1],"MaxServiceDesks":3,"BuildGoldCost":"0"},
      {"ID":2,"StoreName":[113,2],"MaxServiceDesks":3,"ConstructionReq":50,"BuildGoldCost":"5000"},
      {"ID":3,"StoreName":[113,3],"MaxServiceDesks":3,"ConstructionReq":0,"BuildGoldCost":"9000"}])");
    WriteSheet("AppConst", R"({"ShopIncomeMultiplier": 1})");
    WriteSheet("CustomerCome", R"([{"Lv":1,"Come":10,"ShowUi":12}])");
    WriteSheet("EvaluateTXT", R"([{"ID":0,"des":[113,1],"YESorNO":1,"Weight":1}])");
    WriteSheet("CustomerComeAds", R"([{"ID":1,"ComeEffect":50}])");
    std::string error;
    // Text references count from 1 within a page: [113,1] is "Forge" and [113,2] is "Armoury".
    // Adding or removing an entry shifts the texts after it, so the empty ones must stay as place
    // holders.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h","min","s","Upgrade","Upgraded","Advance","Unlock"],
             "10": ["Admin","Buildings","Statistics","Reviews","","","","","","","","","","","","Show dialogue",
                    "Good reviews","Rooms built","","Build the {0} first","","Locked","","Build"],
             "113": ["Forge","Armoury","Tavern"]}})",
        error));
  }
  // Fills in the worker and forge numbers along with the income, so that the panel works out an
  // income above 0 for the room. Rooms given the same income here compare as equal.
  static void Earn(ShopRoomSave& room, int income) {
    room.waiterNum = 1;
    // The array can be null or empty in the save, and the write to element 0 below needs one
    // element.
    if (room.waiterCd.IsNull() || room.waiterCd.size() == 0) room.waiterCd = NetArray<float>(1);
    room.waiterCd[0] = 1;
    room.forgeLv = 1;
    room.curforgeTime = 1;
    room.curIncome = BigInt(income);
  }
  AdminPanel& Open() { return *FunctionMerge::ShowUI<AdminPanel>(); }
  static BuildingItem& Row(AdminPanel& p, size_t i) { return *p.buildingPanel->buildingList.at(i); }
  // Looks only at the marker's parent, not at whether the marker is shown. A hidden marker can
  // still sit under a row, so visibility has to be checked separately with Shown.
  static bool Holds(const BuildingItem& row, const engine::Ref<engine::GameObject>& marker) {
    return marker->transform()->parent() == row.transform();
  }
};

TEST_F(AdminPanelTest, OneRoomBuiltCarriesTheBestMarkerTheNextOffersItsBuildTheOneAfterNamesIt) {
  PlayerDataMgr& mgr = NewGame();
  mgr.UnlockRoom(1);
  ASSERT_TRUE(mgr.GetShopRoom_ID(1));
  ASSERT_FALSE(mgr.GetShopRoom_ID(2));
  Earn(*mgr.GetShopRoom_ID(1), 10);
  // The setter takes a difference, not a total: 20 less the current value brings the total to
  // exactly 20, which is short of the 50 that room 2 asks.
  mgr.SetBuildingValue(20 - mgr.GetBuildingVlue(-1));
  AdminPanel& p = Open();
  ASSERT_EQ(p.buildingPanel->buildingList.size(), 3u);
  EXPECT_EQ(p.Title_Text->text, "Admin");
  EXPECT_EQ(p.buildingPanel->down_Text->text, "Rooms built1/3");
  EXPECT_TRUE(Holds(Row(p, 0), p.buildingPanel->BastRoom_obj));
  EXPECT_FALSE(Shown(p.buildingPanel->LowRoom_obj)) << "one room built has no lowest";

  // Rows are indexed from 0, so row 1 is room 2, the first one not built. It keeps its lock but
  // offers the build button with both of its conditions.
  BuildingItem& next = Row(p, 1);
  EXPECT_TRUE(Shown(next.lock_obj));
  EXPECT_EQ(next.unlock_Nbtn->imgState, ImgState::ornge);
  EXPECT_TRUE(Shown(next.unlock_Nbtn));
  EXPECT_EQ(next.unlock_Text->text, "Build");
  EXPECT_TRUE(next.unlockStar_text->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(next.unlockStar_text->text, "<color=#FF3939>20</color>/50");
  // rfind with start 0 can match only at the very beginning, so this checks that the price opens
  // with the red tag and leaves the number's format free.
  EXPECT_EQ(next.unlockGoldNum_Text->text.rfind("<color=#FF3939>", 0), 0u) << next.unlockGoldNum_Text->text;

  // Room 3 cannot be built before room 2, so its row has no button and puts room 2's name into the
  // {0} of the language text.
  BuildingItem& after = Row(p, 2);
  EXPECT_FALSE(Shown(after.unlock_Nbtn));
  EXPECT_EQ(after.dec_text->text, "Build the Armoury first");
  EXPECT_FALSE(after.unlockStar_text->transform()->parent()->gameObject()->activeSelf());

  // Room 2 built: room 3 is next, with no building value asked of it.
  FunctionMerge::HideUI<AdminPanel>();
  // The panel is hidden before the save changes and opened again to redraw. The references p and
  // after are used again below, so the test relies on the same panel and rows coming back.
  mgr.UnlockRoom(2);
  Earn(*mgr.GetShopRoom_ID(2), 10);
  Open();
  EXPECT_EQ(p.buildingPanel->down_Text->text, "Rooms built2/3");
  EXPECT_EQ(Row(p, 0).income, Row(p, 1).income);
  // Rules out the case where the incomes above are equal only because both are 0.
  EXPECT_GT(Row(p, 1).income, BigInt(0));
  EXPECT_EQ(after.unlock_Nbtn->imgState, ImgState::ornge);
  EXPECT_FALSE(after.unlockStar_text->transform()->parent()->gameObject()->activeSelf()) << "no star line for 0";
  EXPECT_TRUE(Shown(p.buildingPanel->LowRoom_obj));
  EXPECT_TRUE(Holds(Row(p, 0), p.buildingPanel->BastRoom_obj)) << "equal incomes: the first";
  EXPECT_TRUE(Holds(Row(p, 0), p.buildingPanel->LowRoom_obj));
}

TEST_F(AdminPanelTest, TheLightsReadReviewsOccupancyAndLoss) {
  // The pairs stand on both sides of the two limits: 19 of 20 (95%) is grey and 18 (90%) still
  // orange, 14 (70%) is orange and 13 (65%) already green. A fuller shop is the worse light.
  struct Case {
    int in, seats;
    ImgState light;
  };
  // No seats is grey, never a division by zero.
  for (const Case& c : {Case{0, 0, ImgState::gray}, Case{5, 0, ImgState::gray}, Case{19, 20, ImgState::gray},
                        Case{18, 20, ImgState::ornge}, Case{14, 20, ImgState::ornge}, Case{13, 20, ImgState::green}})
    EXPECT_EQ(AdminPanel_Stats::OccupancyLight(c.in, c.seats), c.light) << c.in << "/" << c.seats;
  EXPECT_EQ(AdminPanel_Stats::LossLight(0), ImgState::green);
  EXPECT_EQ(AdminPanel_Stats::LossLight(2), ImgState::ornge);
  EXPECT_EQ(AdminPanel_Stats::LossLight(3), ImgState::gray);
  // Here a high number is the good one, the reverse of the occupancy and loss lights.
  EXPECT_EQ(AdminPanel_Stats::ReviewLight(81), ImgState::green);
  EXPECT_EQ(AdminPanel_Stats::ReviewLight(60), ImgState::ornge);
  EXPECT_EQ(AdminPanel_Stats::ReviewLight(0), ImgState::gray);

  // The statistics tab of a new game: no reviews is grey, no customers lost is good.
  NewGame().UnlockRoom(1);
  AdminPanel& p = Open();
  p.Toggle2_btn->onClick.Invoke();
  AdminPanel_Stats* stats = p.Toggle2Show_obj->GetComponentInChildren<AdminPanel_Stats>();
  ASSERT_TRUE(stats);
  EXPECT_TRUE(Shown(p.Toggle2Show_obj));
  EXPECT_FALSE(Shown(p.buildingPanel));
  EXPECT_EQ(stats->data1_Nbtn->imgState, ImgState::gray);
  EXPECT_EQ(stats->data3_Nbtn->imgState, ImgState::green);
  // The figure comes from the ShowUi column (12) of CustomerCome, while the reviews tab below
  // shows its Come column (10).
  EXPECT_EQ(stats->dataNum1_Text->text, "12/min");
  EXPECT_FALSE(Shown(stats->Label2_trans)) << "a single built room carries only the best label";
}

TEST_F(AdminPanelTest, ReviewsComeNewestFirstWithThePerMinuteTextAndTheSwitchFlipsTheSave) {
  PlayerDataMgr& mgr = NewGame();
  mgr.UnlockRoom(1);
  AdminPanel& p = Open();
  p.Toggle3_btn->onClick.Invoke();
  AdminPanel_Review& r = *p.appraisePanel;
  EXPECT_TRUE(Shown(p.appraisePanel));
  // With no reviews the share of good ones counts as full, not as 0.
  EXPECT_FLOAT_EQ(r.goodReviewsFill_img->fillAmount(), 1.0f);
  EXPECT_EQ(r.GoodReviews_Text->text, "Good reviews<color=#FFE952>100%</color>");
  EXPECT_EQ(r.complanintDec_text->text, "10/min") << "no reviews: no percent part";
  EXPECT_FALSE(Shown(r.item)) << "no reviews, no rows";

  // Five good reviews (band 125) and the speed-up of ComeEffect 50.
  for (int i = 0; i < 5; ++i) {
    // The last argument is the room. Only the fifth review, the last one added, has room 0, so the
    // row without a room name shows which end of the list comes first.
    AppraiseSave review(1, 0, 0, i == 4 ? 0 : 1);
    review.goodReview = true;
    mgr.AddAppraiseSave(review);
  }
  // Selects row 1 of CustomerComeAds, the speed-up of 50.
  mgr.GetCustomerFlowSave(-1)->curAddSpeedId = 1;
  ASSERT_EQ(mgr.CheckCalculateEfficiencyBonus(-1), 125);
  const int m = mgr.CalculateStudentsPerMinute(-1);
  p.Toggle3_btn->onClick.Invoke();
  // The speed-up is cut to a whole number before it is added: for m = 13 it is 13 + 6 = 19. The
  // percentage joins the 25 above 100 from the review band and the 50 of the speed-up.
  EXPECT_EQ(r.complanintDec_text->text, std::to_string(m + static_cast<int>(m * 0.5)) + "/min(<color=#1F9505>+75%</color>)");
  EXPECT_EQ(r.GoodReviews_Text->text, "Good reviews <color=#FFE952>100%</color>");
  ASSERT_EQ(r.itemList.size(), 5u);
  EXPECT_FALSE(Shown(r.itemList[0]->roomNameText)) << "the newest review names no room";
  EXPECT_EQ(r.itemList[1]->roomNameText->text, "[Forge]");

  // Two rounds cover both directions of the switch and leave the save as it was.
  for (int flip = 0; flip < 2; ++flip) {
    const bool was = mgr.data->DialogueDisplay;
    EXPECT_EQ(Shown(r.DialogueD2_obj), was);
    EXPECT_EQ(Shown(r.DialogueD1_obj), !was);
    r.DialogueDisplay_Btn->onClick.Invoke();
    EXPECT_EQ(mgr.data->DialogueDisplay, !was);
    EXPECT_EQ(Shown(r.DialogueD2_obj), !was);
    EXPECT_EQ(Shown(r.DialogueD1_obj), was);
  }
}

TEST_F(AdminPanelTest, AKindTwentyReviewWithoutARoomNamesTheWeakestRoom) {
  PlayerDataMgr& mgr = NewGame();
  mgr.UnlockRoom(1);
  mgr.UnlockRoom(2);
  // Room 2 is the weaker at 3 against 5. Raising it to 9 below leaves room 1 the lowest, and the
  // same review then names room 1, so the name is worked out at each call and not kept in the
  // review.
  mgr.GetShopRoom_ID(1)->roomLevel = 5;
  mgr.GetShopRoom_ID(2)->roomLevel = 3;
  AppraiseSave weakest(20, 0, 0, 0), other(7, 0, 0, 0);
  EXPECT_EQ(ReviewItem::NamedRoom(weakest), 2);
  EXPECT_EQ(ReviewItem::NamedRoom(other), 0);
  mgr.GetShopRoom_ID(2)->roomLevel = 9;
  EXPECT_EQ(ReviewItem::NamedRoom(weakest), 1) << "the name follows the levels";
}

}  // namespace
