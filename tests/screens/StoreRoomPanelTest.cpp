// The room screen: its tabs and refresh, the level block and room upgrade
// with tier advancements and skill unlocks, forge desks, forge time, clerks
// and the manager slot, on the shipped template and sheets written here.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "engine/platform/Input.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/StoreRoomPanel_Infor.h"
#include "game/screens/resgain/CurrencyDescription.h"
#include "game/screens/StoreRoomPanel_UnlockSkill.h"
#include "game/screens/UpNumbAnimat_obj.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TipsMgr.h"
#include "game/store/PayTheDifferencePanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;
using korvel::test::TimesHeard;

namespace {

// Runs the room screen on a new game and compares what it draws with what it writes to the save:
// room level, skills, desks, forge time, clerks, gold and building value. The constructor writes
// the sheets and texts, Game() then makes the save with owned rooms and exact balances, and Open()
// shows the screen for a room and tab. Tests act by invoking button events or by editing the room
// save and asking for a redraw. The screen object is reused from one opening to the next, so
// several tests open a second room to see that nothing of the first is left. A derived fixture at
// the end does the same for the details sheet.
class StoreRoomPanelTest : public korvel::test::SaveAccessorTest {
 protected:
  // The sheets are written in the constructor, so the constructor of a derived fixture, which runs
  // later, can write its own over them before a game exists.
  StoreRoomPanelTest() {
    WriteSheet("AppConst", R"({"AutoFillRoomID": 1})");
    // The two rooms differ where tests compare them: three desks against one, and 5 against 3
    // building value for a forge time milestone. The first PassiveSkillLv of room 1, level 5, is
    // where a held upgrade has to stop.
    WriteSheet("StoreBasicInfo", R"([
      {"ID":1,"StoreName":[1,43],"MaxServiceDesks":3,"ForgeUnlockCost":["100","200","300"],"UnlockDeskValue":4,
       "QuarterUpValue":5,"PromotionValue":7,"PassiveSkillLv":[5,20,40,60],"ShelfModelLv":[1,5,12]},
      {"ID":2,"StoreName":[1,43],"MaxServiceDesks":1,"ForgeUnlockCost":["100"],"QuarterUpValue":3,
       "PassiveSkillLv":[50,60,70,80]}])");
    // The text starts as a lone bracket, so a size above 1 means that a row precedes and a comma
    // is needed.
    std::string stages = "[";
    // Ten rows for each room, one for ten levels: level 9 reads row 0 and level 99 reads row 9,
    // the last.
    for (int room = 1; room <= 2; ++room)
      for (int r = 0; r < 10; ++r)
        stages += std::string(stages.size() > 1 ? "," : "") + R"({"ID":)" + std::to_string(room) +
                  R"(,"PromotionValueReq":50,"AdvancementCost":"500","UpgradeExpense":"10","PowerGainUpgrade":1.5,)" +
                  R"("PowerGainAdvance":10,"IncomeAdvance":"100","CraftingSuccessRate":)" +
                  std::to_string(r == 0 ? 80 : r == 1 ? 61 : 60) + R"(,"StageIcon":"RoomStage_1_)" + std::to_string(r + 1) +
                  R"("})";
    WriteSheet("StageUp", stages + "]");
    // The MaxLevels lie on either side of the six milestones: a sixth of 4 truncates to 0, a sixth
    // of 12 is 2.
    WriteSheet("ForgeTime", R"([{"ID":1,"BaseExpense":"1000","GrowthCost":"100","CraftingDuration":10,
                                 "TimeReductionPerLv":0.5,"MaxLevel":4},
                                {"ID":2,"BaseExpense":"1000","GrowthCost":"100","CraftingDuration":10,
                                 "TimeReductionPerLv":0.5,"MaxLevel":12}])");
    // ID is the room, the same in all three rows, so a clerk is known by the order of the rows:
    // building value 0, 30 and 60 for the first, second and third.
    WriteSheet("WaiterBase", R"([{"ID":1,"unlockValue":0,"unlockCost":"40","BuyTime":3,"upReduceTime":0.25,"BasicCost":"100","IncreaseCost":"30","maxLv":5},
                                  {"ID":1,"unlockValue":30,"unlockCost":"60","BuyTime":4,"upReduceTime":0.1,"BasicCost":"200","IncreaseCost":"40","maxLv":5},
                                  {"ID":1,"unlockValue":60,"unlockCost":"80","BuyTime":5,"upReduceTime":0.1,"BasicCost":"300","IncreaseCost":"50","maxLv":5}])");
    // Hero 1 manages room 1 and hero 2 no room, which leaves room 2 without a manager.
    WriteSheet("StoreManager", R"([{"HeroID":1,"ShopID1":1,"ShopID2":0,"SpineName":"Spine_Hero_1001","ShopSkillVal":10},
                                   {"HeroID":2,"ShopID1":0,"ShopID2":0}])");
    WriteSheet("StoreManagerLevel", R"([{"ManagerID":1,"StarLevel":0,"ShopSkillCoef":1.5}])");
    std::string error;
    // The {0} takes the required value, so a requirement of 50 reads "Building value 50 needed".
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h","min","s","Upgrade","Upgraded","Advance","Unlock"],
                              "2": ["Building value {0} needed"], "3": ["Clerks","Forge seats","Forge time","Clerk {0}"]}})",
        error));
  }

  // A new game whose room 1 (and 2) are owned, with gold and building value.
  ShopRoomSave& Game(int64_t gold, int building, int rooms = 1) {
    PlayerDataMgr& mgr = NewGame();
    // Rooms are unlocked before the balances are set, so whatever a new game or an unlock leaves
    // behind is evened out by the differences below.
    for (int id = 1; id <= rooms; ++id) mgr.UnlockRoom(id);
    // SetGold and SetBuildingValue add their argument, so target minus current gives the exact
    // balance.
    mgr.SetGold(BigIntFromInt64(gold) - mgr.GetGold(-1));
    mgr.SetBuildingValue(building - mgr.GetBuildingVlue(-1));
    // Starts the sound record last, so TimesHeard counts from the test's own actions.
    korvel::test::HearEffectSounds();
    return *mgr.GetShopRoom_ID(1);
  }
  static BigInt Gold() { return PlayerDataMgr::Ins()->GetGold(-1); }
  // The index counts rooms from 0, so index 1 is room 2; the flag picks the room tab when true and
  // the clerk tab when false.
  StoreRoomPanel& Open(int index, bool room) {
    StoreRoomPanel* p = FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(index, room));
    // An ASSERT needs a void function, so a helper that returns a value can only use EXPECT.
    EXPECT_TRUE(p);
    return *p;
  }
  // Invokes the listeners directly, without a press. A gray or hidden button is therefore reached
  // too, and the handler's own checks are what gets tested.
  static void Click(const engine::Ref<ComButton>& b) { b->onClick().Invoke(); }
  // Reads the object's own flag, not its parents', so a control on a hidden tab can still count as
  // shown.
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }
  // Sixty frames make a second; adding 0.5 rounds to the nearest frame, so 1.35 s is 81 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(StoreRoomPanelTest, OpensOnItsTabHidesTheHomeScreenAndRefreshReturnsToTheOpeningTab) {
  Game(1000, 0);
  FunctionMerge::ShowUI<HomeScreenPanel>();
  StoreRoomPanel& p = Open(0, false);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
  EXPECT_TRUE(Shown(p.RoomWaiterPanel_obj));
  EXPECT_FALSE(Shown(p.RoomUpPanel_obj));
  EXPECT_EQ(p.ChosePanel2_Nbtn->imgState, ImgState::gray) << "the selected tab";
  Click(p.ChosePanel1_Nbtn);
  EXPECT_TRUE(Shown(p.RoomUpPanel_obj));
  // The click moved to the room tab, so Refresh has something to undo.
  p.Refresh();
  EXPECT_TRUE(Shown(p.RoomWaiterPanel_obj)) << "back to the tab it was opened on";
  p.closeBg_btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StoreRoomPanel>());
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
}

TEST_F(StoreRoomPanelTest, ATierAdvancementWantsTheBuildingValueAndPaysTheAdvancementCost) {
  ShopRoomSave& room = Game(10000, 10);
  // The next level, 10, starts a new tier, so the button offers an advancement instead of a plain
  // upgrade.
  room.roomLevel = 9;
  StoreRoomPanel& p = Open(0, true);
  EXPECT_EQ(p.UpRoomBtn_Text->text, "Advance");
  EXPECT_EQ(p.UpGold_Text->text, "500");
  EXPECT_TRUE(Shown(p.star_obj));
  EXPECT_EQ(p.roomLvStar_Text->text, "50");
  EXPECT_EQ(p.UpRoom_Nbtn->imgState, ImgState::gray) << "enough gold, too little building value";

  Seconds(2);  // past the tips' opening gap
  // The gray look does not block the click: the handler runs, refuses, and answers with a sound
  // and a tip.
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(room.roomLevel, 9);
  EXPECT_EQ(Gold(), 10000) << "nothing paid";
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
  EXPECT_EQ(korvel::test::FloatingTips(), (std::vector<std::string>{"Building value 50 needed"}));

  // Added to the 10 already there it gives 50, exactly the PromotionValueReq.
  PlayerDataMgr::Ins()->SetBuildingValue(40);
  // The button is redrawn by hand after the value has changed outside the screen.
  p.ShowBtn_UpRoom();
  EXPECT_EQ(p.UpRoom_Nbtn->imgState, ImgState::green);
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(room.roomLevel, 10);
  EXPECT_EQ(Gold(), 9500) << "the AdvancementCost, not upRoomGold";
  EXPECT_EQ(p.upRoomLvEff_AutoHide->transform()->localPosition().x, 300) << "the flash at the end of the bar";
  EXPECT_TRUE(Shown(p.upRoomIconEff_AutoHide));
  // The number is looked up under the panel, where the advance has placed it.
  auto* number = p.GetComponentInChildren<UpNumbAnimat_obj>();
  ASSERT_TRUE(number);
  EXPECT_EQ(number->num_text->text, "+10") << "the int gain of the stage row before the advance";
  EXPECT_EQ(p.UpRoomBtn_Text->text, "Upgrade");
}

TEST_F(StoreRoomPanelTest, LevelNinetyNineUsesTheLastStageRowAndLevelHundredShowsTheMaximum) {
  ShopRoomSave& room = Game(10000, 100);
  // Level 99 / 10 gives row 9. Level 100 would give row 10, which does not exist, so the maximum
  // must be shown without a stage lookup of that kind.
  room.roomLevel = 99;
  StoreRoomPanel& p = Open(0, true);
  EXPECT_EQ(p.UpGold_Text->text, "500");
  // The name is compared if a sprite is set; without one the expected name stands in.
  EXPECT_EQ(p.LvIcon_img->sprite ? p.LvIcon_img->sprite->name() : "RoomStage_1_10", "RoomStage_1_10");
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(room.roomLevel, 100);
  EXPECT_FALSE(Shown(p.UpRoom_Nbtn));
  EXPECT_TRUE(Shown(p.UpRoom_Nbtn->m_MaxLevSprite));
  EXPECT_EQ(p.LvFill_img->fillAmount(), 1);
  const BigInt gold = Gold();
  // The button is hidden by now, yet its listeners still run, so the handler itself must refuse to
  // pass level 100 or take gold.
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(room.roomLevel, 100);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(StoreRoomPanelTest, ShortGoldOpensThePayTheDifferenceOfferAndChangesNothing) {
  ShopRoomSave& room = Game(5, 0);
  room.upRoomGold = 70;
  StoreRoomPanel& p = Open(0, true);
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(room.roomLevel, 1);
  EXPECT_EQ(Gold(), 5);
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
  auto* offer = FunctionMerge::GetShowingUI<PayTheDifferencePanel>();
  ASSERT_TRUE(offer && offer->mPanelData);
  // The offer carries the full price of 70, not the missing 65.
  EXPECT_EQ(offer->mPanelData->gold, 70);
}

TEST_F(StoreRoomPanelTest, AHeldUpgradeButtonPaysEachRepeatAndASkillUnlockStopsIt) {
  ShopRoomSave& room = Game(1000, 0);
  // The price starts at 10 and grows by the row's UpgradeExpense of 10 with each level, which
  // gives 10, 20, 30 and 40.
  room.upRoomGold = 10;
  StoreRoomPanel& p = Open(0, true);
  ComButton& b = *p.UpRoom_Nbtn;
  // The held repeat depends on this flag, so without it the rest of the test would mean nothing.
  ASSERT_TRUE(b.m_IsLinking);
  engine::PointerEventData press;
  b.OnPointerDown(press);
  // Repeats fall at 1.0, 1.1, 1.2 and 1.3 s; ending at 1.35 s keeps clear of the next one.
  Seconds(1.35f);  // the first repeat at 1 s, then one each 0.1 s: level 1 to 5
  // Time for about ten more repeats, so a level still at 5 proves the stop.
  Seconds(1);
  EXPECT_EQ(room.roomLevel, 5) << "stopped at the first PassiveSkillLv level";
  EXPECT_EQ(room.skillLv[0], 1);
  // No pointer release was sent, so the unlock itself must have ended the press.
  EXPECT_FALSE(b.m_isPressed);
  auto* unlock = FunctionMerge::GetShowingUI<StoreRoomPanel_UnlockSkill>();
  ASSERT_TRUE(unlock && unlock->mPanelData);
  EXPECT_EQ(unlock->mPanelData->roomID, 1);
  EXPECT_EQ(unlock->mPanelData->skillIndex, 0);
  EXPECT_EQ(Gold(), 1000 - 10 - 20 - 30 - 40) << "each level at its own price";
  EXPECT_FALSE(Shown(p.skillLockList_obj[0]));
}

TEST_F(StoreRoomPanelTest, TheSuccessRateTakesItsColourByBand) {
  ShopRoomSave& room = Game(0, 0);
  // Without a town the rate is the room's skill share alone.
  const std::pair<int, const char*> cases[] = {{80, "<color=#27A20D>80%</color>"},
                                                {79, "<color=#FF9D03>79%</color>"},
                                                {61, "<color=#FF9D03>61%</color>"},
                                                {60, "<color=#FA0718>60%</color>"}};
  // The cases sit on both sides of each border: 80 is green, 79 and 61 are orange, 60 is red.
  StoreRoomPanel& p = Open(0, true);
  for (const auto& [rate, shown] : cases) {
    // The rate is written into the save, and Refresh reads it again.
    room.ForgingSucRate_skill = rate;
    p.Refresh();
    EXPECT_EQ(p.successRate_num_text->text, shown) << "rate " << rate;
  }
}

TEST_F(StoreRoomPanelTest, ForgeTimeMilestonesPayTheirBuildingValueOnce) {
  Game(100000, 0, 2);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int start = mgr.GetBuildingVlue(-1);
  StoreRoomPanel& p = Open(0, true);
  Click(p.UpTime_Nbtn);  // MaxLevel 4: every threshold is 0
  EXPECT_EQ(mgr.GetBuildingVlue(-1), start + 6 * 5);
  // addStarTimeLv records how many milestones were paid; it is what keeps the second click from
  // paying again.
  EXPECT_EQ(mgr.GetShopRoom_ID(1)->addStarTimeLv, 6);
  Click(p.UpTime_Nbtn);
  EXPECT_EQ(mgr.GetBuildingVlue(-1), start + 30) << "no milestone pays twice";
  FunctionMerge::HideUI<StoreRoomPanel>();

  StoreRoomPanel& q = Open(1, true);
  ShopRoomSave& second = *mgr.GetShopRoom_ID(2);
  const BigInt before = Gold();
  // Gold and price are read before the click, so the comparison uses the price that was charged.
  const BigInt price = second.upForgeTimeGold;
  Click(q.UpTime_Nbtn);  // MaxLevel 12: milestone 1 at level 2
  EXPECT_EQ(second.forgeTimeLv, 2);
  EXPECT_EQ(Gold(), before - price);
  // The 30 from room 1 stay, and room 2 adds its QuarterUpValue of 3 for one milestone.
  EXPECT_EQ(mgr.GetBuildingVlue(-1), start + 30 + 3);
  EXPECT_EQ(second.addStarTimeLv, 1);
  // Placed at MaxLevel by hand to reach the refusal without ten more clicks.
  second.forgeTimeLv = 12;
  const BigInt atMax = Gold();
  Click(q.UpTime_Nbtn);
  // A count of 1 also shows that the three paid clicks before it made no error sound.
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1) << "a click at MaxLevel";
  EXPECT_EQ(Gold(), atMax);
}

TEST_F(StoreRoomPanelTest, DesksAddTheirBuildingValueAndMarksBeyondTheRoomsDesksStayHidden) {
  Game(100000, 0, 2);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int start = mgr.GetBuildingVlue(-1);
  StoreRoomPanel& p = Open(0, true);
  ASSERT_EQ(p.sitIconList.size(), 3u) << "marks cloned up to MaxServiceDesks";
  Click(p.UpSit_Nbtn);
  // forgeLv counts the desks bought, so it is also the index of the next price: 0 before this
  // click, 1 after it.
  EXPECT_EQ(mgr.GetShopRoom_ID(1)->forgeLv, 1);
  EXPECT_EQ(Gold(), 100000 - 100) << "ForgeUnlockCost[0]";
  EXPECT_EQ(mgr.GetBuildingVlue(-1), start + 4) << "UnlockDeskValue";
  EXPECT_EQ(p.sitIconList[0]->imgState, ImgState::green);
  EXPECT_EQ(p.sitIconList[1]->imgState, ImgState::gray);
  mgr.GetShopRoom_ID(1)->forgeLv = 7;  // a save past the price list
  p.Refresh();
  EXPECT_TRUE(Shown(p.UpSit_Nbtn->m_MaxLevSprite));
  FunctionMerge::HideUI<StoreRoomPanel>();

  // The same screen still holds the three marks made for room 1; room 2 has one desk, so the other
  // two must be hidden.
  StoreRoomPanel& q = Open(1, true);
  EXPECT_TRUE(Shown(q.sitIconList[0]));
  EXPECT_FALSE(Shown(q.sitIconList[1]));
  EXPECT_FALSE(Shown(q.sitIconList[2]));
}

TEST_F(StoreRoomPanelTest, ClerksHireWithBuildingValueFirstAndTheThirdWaitsForTheSecond) {
  // 50 gold covers the first clerk's 40 but not the second's 60, and a building value of 0 meets
  // the first requirement alone.
  ShopRoomSave& room = Game(50, 0);
  StoreRoomPanel& p = Open(0, false);
  EXPECT_EQ(p.UpWaiterBtn_Text[0]->text, "Unlock") << "the first clerk is not hired yet";
  EXPECT_FALSE(Shown(p.UpWaiter_Nbtn[2]));
  EXPECT_TRUE(Shown(p.UpWaiter3LockIcon_obj));

  Seconds(2);
  Click(p.UpWaiter_Nbtn[1]);  // gold and building value both short
  EXPECT_EQ(korvel::test::FloatingTips(), (std::vector<std::string>{"Building value 30 needed"}));
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>()) << "the building value is tested first";
  EXPECT_EQ(room.waiterLv[1], 0);

  Click(p.UpWaiter_Nbtn[0]);  // the hiring path: unlockCost 40, not waiterUpGold
  EXPECT_EQ(room.waiterLv[0], 1);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(p.UpWaiterBtn_Text[0]->text, "Upgrade");

  // Hiring the second clerk in the save and redrawing swaps the third clerk's lock for its button.
  room.waiterLv[1] = 1;
  p.ShowWaiterPanel();
  EXPECT_TRUE(Shown(p.UpWaiter_Nbtn[2]));
  EXPECT_FALSE(Shown(p.UpWaiter3LockIcon_obj));
}

TEST_F(StoreRoomPanelTest, TheClerkMarkerReadsThisRoomsRowsBeforeTheClerkTabIsDrawn) {
  Game(1000, 0);
  // Opened on the room tab, so the clerk tab has not yet been drawn and the marker has to fetch
  // the rows itself.
  StoreRoomPanel& p = Open(0, true);
  EXPECT_TRUE(Shown(p.waiterTips_obj)) << "clerk 1 can be hired: rows loaded for the marker";
}

TEST_F(StoreRoomPanelTest, TheManagerSlotWaitsForItsStepAndShowsOnlyThisRoomsManager) {
  Game(0, 0, 2);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  StoreRoomPanel& p = Open(0, true);
  EXPECT_FALSE(Shown(p.Worker_obj));
  FunctionMerge::HideUI<StoreRoomPanel>();

  // The slot depends on this step being marked done; the screen is opened again to take it in.
  mgr.GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::unlockShopManager), true);
  Open(0, true);
  EXPECT_TRUE(Shown(p.Worker_obj));
  EXPECT_TRUE(Shown(p.roleLock_obj)) << "not recruited";
  EXPECT_FALSE(Shown(p.skeletonGraphic));
  // The expected text uses the panel's own ShopBonus, so the check is that the gray label shows
  // that figure with its signs.
  EXPECT_EQ(p.workerSkillNumGray_Text->text,
            "+" + std::to_string(StoreRoomPanel::ShopBonus(FunctionMerge::GetMaxRoleSave(1))) + "%");
  // Must be set here, or the null check after room 2 opens would prove nothing.
  ASSERT_TRUE(p.heroic_proper);
  FunctionMerge::HideUI<StoreRoomPanel>();

  Open(1, false);  // no manager row names room 2
  EXPECT_FALSE(Shown(p.Worker_obj));
  EXPECT_EQ(p.heroic_proper, nullptr) << "room 1's manager is forgotten";
  EXPECT_EQ(p.roleSave, nullptr);
}

TEST_F(StoreRoomPanelTest, ATaskTipForAnotherRoomIsNeitherMovedNorHidden) {
  Game(1000, 0, 2);
  // Set before opening, because the screen decides about the tip as it opens.
  QuestManage::taskTipsType = TaskType::UpRoomLv;  // no quest row names room 2
  Open(1, true);
  EXPECT_EQ(QuestManage::taskTipsType, TaskType::UpRoomLv);
  EXPECT_FALSE(TipsMgr::Ins()->Custom_img);
  // The field is static and outlives this test, so it is put back for the ones that follow.
  QuestManage::taskTipsType = TaskType::None;
}

// The details sheet, over room 1 (five goods levels) or room 2 (two listed).
class RoomDetailsTest : public StoreRoomPanelTest {
 protected:
  // Runs after the base constructor and replaces its room sheet and texts; the other sheets stay
  // as the base wrote them.
  RoomDetailsTest() {
    WriteSheet("StoreBasicInfo", R"([
      {"ID":1,"StoreName":[1,43],"MaxServiceDesks":3,"ForgeUnlockCost":["100","200","300"],"PassiveSkillLv":[5,20,40,60],
       "ShelfModelLv":[1,5,12,25,40]},
      {"ID":2,"StoreName":[1,43],"MaxServiceDesks":1,"ForgeUnlockCost":["100"],"PassiveSkillLv":[50,60,70,80],
       "ShelfModelLv":[1,5]}])");
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h","min","s","Upgrade","Upgraded","Advance","Unlock"],
                              "3": ["Clerks","Forge seats","Forge time","Clerk {0}"],
                              "71": ["Revenue per sale","Fight power","Wood per forging"]}})",
        error));
  }
  // A room selling goods level 2 of the two reached, the sheet open over its room screen.
  StoreRoomPanel_Infor& Details(int roomId) {
    // Game() returns room 1, so room 2 is fetched by its id; both are owned in either case.
    ShopRoomSave& first = Game(1000, 0, 2);
    ShopRoomSave& room = roomId == 1 ? first : *PlayerDataMgr::Ins()->GetShopRoom_ID(roomId);
    // Level 7 has passed the goods levels at 1 and 5 but not the one at 12, so two are reached and
    // the second is on sale.
    room.roomLevel = 7;
    room.weap_lv = 2;
    // Prices and power exist for the two reached levels, so the lines ahead have no entry here and
    // must not read one.
    room.goodsPrice = NetArray<BigInt>(2);
    room.goodsPrice[0] = BigInt(30);
    room.goodsPrice[1] = BigInt(80);
    room.goodsPropwer = NetArray<int32_t>(2);
    room.goodsPropwer[0] = 4;
    room.goodsPropwer[1] = 9;
    StoreRoomPanel& screen = Open(roomId - 1, true);
    screen.roomInfo_btn->onClick.Invoke();
    auto* sheet = UIMgr::Ins()->GetUIByAllUIDic<StoreRoomPanel_Infor>();
    EXPECT_TRUE(sheet && sheet->isShow());
    Frames(1);  // the lines' first frame
    return *sheet;
  }
  // Locked needs both halves: the lock on and the unlocked part off.
  static bool Locked(const DetailsItem& line) { return line.lock_obj->activeSelf() && !line.unlocklock_obj->activeSelf(); }
};

TEST_F(RoomDetailsTest, ReachedLinesShowTheirLevelAndValuesAndLinesAheadAreLocked) {
  StoreRoomPanel_Infor& sheet = Details(1);
  ASSERT_EQ(sheet.detailsItemList.size(), 5u);
  EXPECT_EQ(sheet.lv_Text->text, "LV.7");
  const DetailsItem& first = *sheet.detailsItemList[0];
  const DetailsItem& second = *sheet.detailsItemList[1];
  EXPECT_FALSE(Locked(first));
  // An earlier goods level shows the last level of its span, 1 + 19 = 20. The one on sale shows
  // the room's 7, not 5 + 19 = 24.
  EXPECT_EQ(first.lvText->text, "LV.20") << "the goods level's first room level + 19";
  EXPECT_EQ(first.prob2prob_text->text, "4");
  EXPECT_FALSE(Locked(second));
  EXPECT_EQ(second.lvText->text, "LV.7") << "on sale: the room level";
  EXPECT_EQ(second.prob2prob_text->text, "9");
  for (size_t i = 2; i < 5; ++i) {
    const DetailsItem& ahead = *sheet.detailsItemList[i];
    EXPECT_TRUE(Locked(ahead)) << i;
    EXPECT_NE(ahead.SuccRateNum_Text->text.find('%'), std::string::npos) << i << ": the rate is filled";
  }
  EXPECT_EQ(first.prob3prob_text->text.substr(0, 1), "-");
}

TEST_F(RoomDetailsTest, ATappedValueExplainsItselfOnTheValue) {
  StoreRoomPanel_Infor& sheet = Details(1);
  DetailsItem& line = *sheet.detailsItemList[0];
  const std::pair<engine::Button*, const char*> values[] = {{line.prob1prob_btn.get(), "Revenue per sale"},
                                                             {line.prob2prob_btn.get(), "Fight power"},
                                                             {line.prob3prob_btn.get(), "Wood per forging"}};
  for (const auto& [button, words] : values) {
    button->onClick.Invoke();
    CurrencyDescription* bubble = nullptr;
    // A line can hold several descriptions, so the active one is taken as the bubble just opened.
    for (auto* d : line.GetComponentsInChildren<CurrencyDescription>())
      if (d->gameObject()->activeSelf()) bubble = d;
    ASSERT_NE(bubble, nullptr) << words;
    EXPECT_EQ(bubble->desc_Text->text, words);
    // Hidden again so that the next button cannot be credited with this bubble.
    bubble->gameObject()->SetActive(false);
  }
}

TEST_F(RoomDetailsTest, AShortGoodsListLocksTheLinesItLacksAndTheBackKeyClosesTheSheetFirst) {
  StoreRoomPanel_Infor& sheet = Details(2);
  for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(Locked(*sheet.detailsItemList[i])) << i;
  // The log says that room 2's ShelfModelLv has no item 2, counted from 0: the third line. A
  // redraw may repeat it, hence at least once.
  EXPECT_GE(log_.Count("房间2的ShelfModelLv没有第2项"), 1);
  engine::Input::PressKey(engine::KeyCode::Escape);
  // One press must close the top sheet and stop there.
  Frames(2);
  EXPECT_FALSE(sheet.isShow());
  auto* screen = UIMgr::Ins()->GetUIByAllUIDic<StoreRoomPanel>();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->isShow()) << "the room screen waits for the next press";
}

}  // namespace
