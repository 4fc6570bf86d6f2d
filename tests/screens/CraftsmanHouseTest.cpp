// The craftsman house screen and its stage list: texts and rates, ordinary
// levels and advances behind the building value, hiring timberjacks, the
// flashes, and the arrows between houses; damaged save numbers.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/WarehouseSave.h"
#include "game/screens/CraftsmanHouseDetailsPanel.h"
#include "game/screens/CraftsmanHousePanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;
using korvel::test::TimesHeard;

namespace {

// Sets up four craftsman houses with their own price, stage and rate sheets, then opens the house
// screen or its stage list and clicks through them. SetUp writes the sheets and texts before the
// new game is made, and then replaces the chapter's house list. A test sets level, Num, gold and
// building value in the save first and opens the panel afterwards. A click is judged by the save,
// the gold and the sounds heard, as well as by the widgets. Houses are indexed from 0 in the tests
// while the sheet ids run from 1, so House(3) uses the row with id 4.
class CraftsmanHouseTest : public korvel::test::SaveAccessorTest {
 protected:
  void SetUp() override {
    // The deliveryTime of 5 is the trip time in the wood rate worked out in the stage list test.
    WriteSheet("AppConst", R"({"NoOperation": 100000, "AutoFillRoomID": 1, "deliveryTime": 5})");
    // Four houses of 30 levels; three timberjacks for hire, the third behind 30 building value.
    std::string houses, stages;
    for (int id = 1; id <= 4; ++id) {
      // House 3's building values stop short of its prices.
      houses += std::string(houses.empty() ? "" : ",") + R"({"id":)" + std::to_string(id) +
                R"(,"name":[105,1],"Capacity":4,"baseConst":"20","addWorkerLv":["50","200","800"],"addWorkerStar":)" +
                (id == 4 ? "[0]" : "[0,0,30]") + R"(,"MaxLv":30,"Proficiency":10,"DropATKtoWood":10})";
      // Stages of levels 0-9, 10-19, 20-29 and 30; entering one adds its Capacity.
      const char* rows[] = {R"("ProteNeedStar":0,"ProteCost":"400","upLvCos":"6","Proficiency":1.0,"Capacity":0.0)",
                            R"("ProteNeedStar":40,"ProteCost":"1600","upLvCos":"18","Proficiency":1.5,"Capacity":2.0)",
                            R"("ProteNeedStar":80,"ProteCost":"6400","upLvCos":"54","Proficiency":2.0,"Capacity":3.0)",
                            R"("ProteNeedStar":120,"ProteCost":"25600","upLvCos":"162","Proficiency":2.5,"Capacity":4.0)"};
      for (int s = 0; s < 4; ++s)
        stages += std::string(stages.empty() ? "" : ",") + R"({"ID":)" + std::to_string(id) + R"(,"Stage":)" +
                  std::to_string(s + 1) + R"(,"name":[105,)" + std::to_string(s + 2) + R"(],"dec":[105,6],"icon":"CraftsmanStage_)" +
                  std::to_string(s + 1) + R"(",)" + rows[s] + "}";
    }
    WriteSheet("HandymanAtt", "[" + houses + "]");
    WriteSheet("HandymanUP", "[" + stages + "]");
    std::string show;
    // The rate of a level is the level plus a half, so a shown number tells which row was read:
    // 3.5 can only be level 3.
    for (int lv = 1; lv <= 30; ++lv)
      show += std::string(show.empty() ? "" : ",") + R"({"lv":)" + std::to_string(lv) + R"(,"value":)" +
              std::to_string(lv + 0.5) + "}";
    WriteSheet("ShowHandymanUI", "[" + show + "]");
    std::string error;
    // The stage names are entries 2 to 5 of page 105, counted from 1: stage 1 is "Hut", stage 2
    // "Lodge", stage 3 "Yard" and stage 4 "Mill". Entry 6 is the description they share.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h", "min", "s", "Upgrade", "", "Advance", "Unlock"],
            "62": ["Craftsman House", "Wood collected", "Level", "Timberjacks", "Timberjacks: "],
            "105": ["Sawmill", "Hut", "Lodge", "Yard", "Mill", "Carries more"]}})",
        error));
    ASSERT_EQ(error, "");
    PlayerDataMgr& mgr = NewGame();
    mgr.data->CurGameGuide = 6;
    Chapter().warehouseSaveList = NetList<Box<WarehouseSave>>::New();
    for (int i = 0; i < 4; ++i) {
      auto w = Box<WarehouseSave>::Make(i);
      w->level = i < 3 ? 1 : 0;  // house 3 not built
      Chapter().warehouseSaveList.Add(std::move(w));
    }
    korvel::test::HearEffectSounds();
  }
  static WarehouseSave& House(int i) { return *PlayerDataMgr::Ins()->GetWarehousSave(i, -1); }
  // Sets exact totals. Both setters add a difference, so the present amount is taken off first:
  // with 300 gold in hand, Have(10000, 0) adds 9700.
  static void Have(int64_t gold, int building) {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.SetGold(BigIntFromInt64(gold) - mgr.GetGold(-1));
    mgr.SetBuildingValue(building - mgr.GetBuildingVlue(-1));
  }
  static BigInt Gold() { return PlayerDataMgr::Ins()->GetGold(-1); }
  static CraftsmanHousePanel& Open(int i) {
    return *FunctionMerge::ShowUI<CraftsmanHousePanel>(std::make_shared<CraftsmanHousePanelData>(i));
  }
  static CraftsmanHouseDetailsPanel& Details(int i) {
    return *FunctionMerge::ShowUI<CraftsmanHouseDetailsPanel>(std::make_shared<CraftsmanHouseDetailsPanelData>(i));
  }
  // Calls the handlers directly whatever state the button shows, so the tests can check that the
  // panel itself refuses a click on a grey or maximum button.
  static void Click(const engine::Ref<ComButton>& b) { b->onClick().Invoke(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    // A GameObject answers for itself and a component through its object. A null reference counts
    // as not shown, and a hidden parent is not noticed.
    if constexpr (std::is_same_v<C, engine::GameObject>) return c && c->activeSelf();
    else return c && c->gameObject()->activeSelf();
  }
  // Some texts are hidden together with their line by switching off the parent, which Shown on the
  // text itself would miss.
  static bool ParentShown(const engine::Ref<engine::Text>& t) { return t->transform()->parent()->gameObject()->activeSelf(); }
};

TEST_F(CraftsmanHouseTest, TheScreenShowsTheLevelTheRatesAndTheNextHire) {
  Have(10000, 0);
  WarehouseSave& w = House(0);
  w.level = 3;
  w.Num = 2;
  FunctionMerge::ShowUI<HomeScreenPanel>();
  CraftsmanHousePanel& p = Open(0);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
  EXPECT_EQ(p.headName_Text->text, "Craftsman House");
  EXPECT_EQ(p.RoomLvName_Text->text, "Hut");
  EXPECT_EQ(p.curCollecEffWood_Text->text, "3.5/min") << "the rate of level 3";
  // Twice the 3.5 of one timberjack.
  EXPECT_EQ(p.CollectWoodEff_Text->text, "7/min") << "two timberjacks";
  EXPECT_EQ(p.unlockNum_Text->text, "Timberjacks: 2");
  EXPECT_EQ(p.CurLv_Text->text, "Lv.3");
  // The bar covers ten levels, so level 3 fills 3/10.
  EXPECT_FLOAT_EQ(p.LvFill_img->fillAmount(), 0.3f);
  EXPECT_EQ(p.AddPower_Text->text, "+2") << "the next stage's load";
  EXPECT_TRUE(ParentShown(p.AddPower_Text));
  EXPECT_EQ(p.UpRoomBtn_Text->text, "Upgrade");
  EXPECT_EQ(p.UpGold_Text->text, "20");
  EXPECT_FALSE(Shown(p.star_obj));
  EXPECT_EQ(p.UpRoom_Nbtn->imgState, ImgState::green);
  // Two are hired, so the next price is the third entry of addWorkerLv, and the 30 below is the
  // third of addWorkerStar.
  EXPECT_EQ(p.UpWaiterGold_Text->text, "800");
  EXPECT_EQ(p.UpWaiterStar_Text->text, "30");
  EXPECT_TRUE(Shown(p.UpWaiterStar_obj)) << "short of the third timberjack's building value";
  EXPECT_EQ(p.UpWaiter_Nbtn->imgState, ImgState::gray);
  ASSERT_EQ(p.WaiterTabList.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.WaiterTabList[i]->curSpriteIndex, i < 2 ? 1 : 0) << i;

  Have(10000, 30);
  // At 60 frames a second, 40 frames are about 0.67 s, enough for one refresh. The panel picks up
  // the new building value without being opened again.
  Frames(40);  // the half-second refresh
  EXPECT_FALSE(Shown(p.UpWaiterStar_obj));
  EXPECT_EQ(p.UpWaiter_Nbtn->imgState, ImgState::green);
  // Opening the house screen hid the home screen, and closing it must bring that back.
  p.closeBg_btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<CraftsmanHousePanel>());
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<HomeScreenPanel>());
}

TEST_F(CraftsmanHouseTest, AnOrdinaryStepPaysUpConstAndPutsTheLevelFlashOnItsTick) {
  Have(10000, 0);
  WarehouseSave& w = House(0);
  w.level = 12;
  // Taken before the click, since the step is checked as an increase over these values.
  const float proficiency = w.Proficiency, capacity = w.Capacity;
  CraftsmanHousePanel& p = Open(0);
  EXPECT_FALSE(Shown(p.upRoomLvEff_AutoHide));
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(w.level, 13);
  // The step costs the upConst from before the click, 20. Only afterwards does upConst grow by the
  // upLvCos of stage 2 (18), which makes the next step cost 38.
  EXPECT_EQ(Gold(), BigIntFromInt64(10000 - 20));
  EXPECT_EQ(w.upConst, BigIntFromInt64(20 + 18));
  EXPECT_FLOAT_EQ(w.Proficiency, proficiency + 1.5f);
  EXPECT_FLOAT_EQ(w.Capacity, capacity) << "no new stage";
  ASSERT_TRUE(Shown(p.upRoomLvEff_AutoHide));
  EXPECT_FLOAT_EQ(p.upRoomLvEff_AutoHide->transform()->localPosition().x, 107.4f);
  EXPECT_EQ(p.CurLv_Text->text, "Lv.13");
  EXPECT_EQ(TimesHeard(MusicEffType::M_UpRoomLv), 1);

  // 10 gold is below the new price of 38, so the level and the gold stay and the error sound is
  // heard.
  Have(10, 0);
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(w.level, 13) << "short of gold";
  EXPECT_EQ(Gold(), BigIntFromInt64(10));
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
}

TEST_F(CraftsmanHouseTest, AnAdvanceTestsTheBuildingValueAndAddsTheNewStagesLoad) {
  WarehouseSave& w = House(0);
  // The next level, 20, begins stage 3, so this step is an advance and not an ordinary one.
  w.level = 19;
  const float capacity = w.Capacity;
  Have(10000, 0);
  CraftsmanHousePanel& p = Open(0);
  EXPECT_EQ(p.UpRoomBtn_Text->text, "Advance");
  // Price and building value come from the row of the stage being left: stage 2 with 1600 and 40.
  // The load added further down is the 3 of stage 3, the one being entered.
  EXPECT_EQ(p.UpGold_Text->text, "1,600");
  ASSERT_TRUE(Shown(p.star_obj));
  EXPECT_EQ(p.roomLvStar_Text->text, "40");
  EXPECT_EQ(p.UpRoom_Nbtn->imgState, ImgState::green) << "gold only: the star line tells the rest";

  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(w.level, 19) << "short of building value";
  EXPECT_EQ(Gold(), BigIntFromInt64(10000));
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 0) << "no tip and no sound for the building value";

  // Now the building value is met and 1000 gold falls short of 1600, so this refusal comes from
  // the gold and has its sound.
  Have(1000, 40);
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(w.level, 19) << "short of gold";
  EXPECT_EQ(Gold(), BigIntFromInt64(1000));
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);

  Have(2000, 40);
  Click(p.UpRoom_Nbtn);
  EXPECT_EQ(w.level, 20);
  // 2000 less the price of 1600.
  EXPECT_EQ(Gold(), BigIntFromInt64(400));
  EXPECT_EQ(PlayerDataMgr::Ins()->GetBuildingVlue(-1), 40) << "tested, not spent";
  EXPECT_FLOAT_EQ(w.Capacity, capacity + 3) << "the new stage's load";
  EXPECT_TRUE(Shown(p.advRoomLvEff_AutoHide));
  EXPECT_EQ(p.RoomLvName_Text->text, "Yard") << "the third stage";
  EXPECT_FALSE(Shown(p.star_obj));
}

TEST_F(CraftsmanHouseTest, AtTheLastLevelTheBarIsFullTheGainHiddenAndAClickRefused) {
  // Gold and building value are plentiful, so only the last level can be the reason for the
  // refusal.
  Have(100000, 1000);
  WarehouseSave& w = House(0);
  w.level = 30;
  CraftsmanHousePanel& p = Open(0);
  EXPECT_FLOAT_EQ(p.LvFill_img->fillAmount(), 1.0f);
  EXPECT_FALSE(ParentShown(p.AddPower_Text));
  EXPECT_EQ(p.UpRoom_Nbtn->imgState, ImgState::maxLv);
  EXPECT_EQ(p.LvIcon_nimg->curSpriteIndex, 2) << "one less at the last level";
  Click(p.UpRoom_Nbtn);  // as the tutorial would
  EXPECT_EQ(w.level, 30);
  EXPECT_EQ(Gold(), BigIntFromInt64(100000));
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);
}

TEST_F(CraftsmanHouseTest, HiringWantsTheBuildingValueAndStopsAtTheListsEnd) {
  WarehouseSave& w = House(0);
  // With two hired, the next one is the third, at 800 gold and the only one that asks for building
  // value (30).
  w.Num = 2;
  Have(10000, 0);
  CraftsmanHousePanel& p = Open(0);
  Click(p.UpWaiter_Nbtn);
  EXPECT_EQ(w.Num, 2) << "short of building value";
  EXPECT_EQ(Gold(), BigIntFromInt64(10000));

  Have(10000, 30);
  Click(p.UpWaiter_Nbtn);
  EXPECT_EQ(w.Num, 3);
  EXPECT_EQ(Gold(), BigIntFromInt64(10000 - 800));
  EXPECT_EQ(PlayerDataMgr::Ins()->GetBuildingVlue(-1), 30);
  EXPECT_EQ(TimesHeard(MusicEffType::M_unlockSoilder), 1);
  ASSERT_TRUE(Shown(p.unlockWorker_AutoHide));
  // The flash is moved onto the tab of the timberjack just hired, index 2 for the third.
  EXPECT_EQ(p.unlockWorker_AutoHide->transform()->position(), p.WaiterTabList[2]->transform()->position());
  EXPECT_EQ(p.WaiterTabList[2]->curSpriteIndex, 1);
  EXPECT_EQ(p.UpWaiter_Nbtn->imgState, ImgState::maxLv) << "as many timberjacks as prices";
  EXPECT_FALSE(Shown(p.UpWaiterStar_obj));
  // There is no fourth price, so a further click must neither hire nor take gold.
  Click(p.UpWaiter_Nbtn);
  EXPECT_EQ(w.Num, 3);
  EXPECT_EQ(Gold(), BigIntFromInt64(10000 - 800));
}

TEST_F(CraftsmanHouseTest, DamagedSaveNumbersLogAndTakeRowZeroOrTheMaximumMark) {
  Have(100000, 1000);
  struct Case {
    // num goes into Num, the count of hired timberjacks, which the panel uses to pick the next
    // price. Values below 0 and past the three prices must not lead outside the list.
    int level, num;
    const char* rate;         // the shown collection rate
    ImgState hire;            // the hire button
    // Text the log has to contain. An empty string means that no message is checked for.
    const char* logged;
  };
  const Case cases[] = {
      {0, 1, "1.5/min", ImgState::green, "ShowHandymanUI"},  // level 0: row -1 of the rates
      {5, -1, "5.5/min", ImgState::green, "樵夫数量超出范围"},  // no timberjacks below 0: the first price
      {5, 7, "5.5/min", ImgState::maxLv, ""},                 // past the prices: the maximum mark
  };
  for (const Case& c : cases) {
    House(0).level = c.level;
    House(0).Num = c.num;
    // Cleared for each case, so a message from an earlier one cannot satisfy the check.
    log_.Clear();
    CraftsmanHousePanel& p = Open(0);
    EXPECT_EQ(p.curCollecEffWood_Text->text, c.rate) << c.level << " " << c.num;
    EXPECT_EQ(p.UpWaiter_Nbtn->imgState, c.hire) << c.level << " " << c.num;
    if (*c.logged) EXPECT_TRUE(log_.Contains(c.logged)) << c.level << " " << c.num;
    if (c.num < 0) EXPECT_EQ(p.UpWaiterGold_Text->text, "50");
    // Hidden again so that the next case opens the panel afresh on its own numbers.
    FunctionMerge::HideUI<CraftsmanHousePanel>();
  }
  // A star list shorter than the price list: no hire past it.
  House(3).level = 5;
  // One hired makes the second price next, at index 1, but this house's star list has only index
  // 0. The panel treats that as the maximum and logs it, and the click below changes nothing.
  House(3).Num = 1;
  log_.Clear();
  CraftsmanHousePanel& p = Open(3);
  EXPECT_EQ(p.UpWaiter_Nbtn->imgState, ImgState::maxLv);
  EXPECT_TRUE(log_.Contains("樵夫建筑值缺少"));
  Click(p.UpWaiter_Nbtn);
  EXPECT_EQ(House(3).Num, 1);
  EXPECT_EQ(Gold(), BigIntFromInt64(100000));
}

TEST_F(CraftsmanHouseTest, TheStageListHasAnItemPerTenLevelsWithItsLoadAndRate) {
  WarehouseSave& w = House(1);
  w.level = 12;
  w.Num = 2;
  CraftsmanHouseDetailsPanel& d = Details(1);
  // The count follows from MaxLv, 30 / 10 = 3. The fourth HandymanUP row, which begins at level 30
  // itself, gets no item.
  ASSERT_EQ(d.craHouseDetailsItems.size(), 3u) << "last level 30: three stages";
  const char* levels[] = {"LV.1", "LV.10", "LV.20"};
  // Loads add up from stage to stage: the house's base of 4, then 4 + 2 = 6, then 6 + 3 = 9.
  const char* loads[] = {"4", "6", "9"};
  // Read from rows 0, 10 and 20 of ShowHandymanUI, which hold 1.5, 11.5 and 21.5.
  const char* rates[] = {"1.5/min", "11.5/min", "21.5/min"};
  for (int k = 0; k < 3; ++k) {
    CraHouseDetailsItem& item = *d.craHouseDetailsItems[k];
    EXPECT_EQ(item.lvText->text, levels[k]) << k;
    EXPECT_EQ(item.prob2prob_text->text, loads[k]) << k;
    EXPECT_EQ(item.prob1prob_text->text, rates[k]) << k;
    // At level 12 the stages from 1 and 10 are reached and the one from 20 is not, so only the
    // last item is locked.
    EXPECT_EQ(item.lock_obj->activeSelf(), k == 2) << k;
    EXPECT_EQ(item.unlocklock_obj->activeSelf(), k < 2) << k;
    EXPECT_EQ(item.lockDecText->text, "Carries more");
  }
  EXPECT_EQ(d.craHouseDetailsItems[1]->name_text->text, "Lodge");
  EXPECT_EQ(d.Title_Text->text, "Sawmill");
  EXPECT_EQ(d.Title1_Text->text, "Wood collected");
  // Load 4, 10 strength per log, strength 10, 5 s a trip: 4 * 60 / 9 = 26.67 a minute each.
  w.Capacity = 4;
  w.Proficiency = 10;
  d.SetText();
  // The 9 s are 4 s of chopping (four logs at 10 / 10 = 1 s each) and the 5 s trip. The rate is
  // rounded to 26.67 before it is doubled for the two timberjacks. Doubling first would give
  // 53.33.
  EXPECT_EQ(d.prob1_Text->text, "53.34/min");
  // Strength is the divisor in the time per log, so 0 needs its own answer.
  w.Proficiency = 0;
  d.SetText();
  EXPECT_EQ(d.prob1_Text->text, "0/min") << "no chopping strength: no wood";
}

TEST_F(CraftsmanHouseTest, TheArrowsStepBetweenBuiltHousesButNeverToTheFirst) {
  CraftsmanHouseDetailsPanel& d = Details(1);
  EXPECT_FALSE(d.left_btn->gameObject()->activeSelf()) << "from house 1";
  EXPECT_TRUE(d.right_btn->gameObject()->activeSelf());
  // The arrow is hidden, but its handler is called all the same and must refuse by itself: the
  // index stays and the error sound is heard.
  d.left_btn->onClick.Invoke();
  EXPECT_EQ(d.mPanelData->Index, 1);
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 1);

  d.right_btn->onClick.Invoke();
  EXPECT_EQ(d.mPanelData->Index, 2);
  // The panel must also move to the other house's save record, or it would go on showing the old
  // one under the new index.
  EXPECT_EQ(d.warehouseSave, &House(2));
  EXPECT_TRUE(d.left_btn->gameObject()->activeSelf()) << "from house 2 on";
  EXPECT_FALSE(d.right_btn->gameObject()->activeSelf()) << "house 3 is not built";
  d.right_btn->onClick.Invoke();
  EXPECT_EQ(d.mPanelData->Index, 2);
  EXPECT_EQ(TimesHeard(MusicEffType::M_Click_Error), 2);

  // House 3 gets built while the panel is open. The steps left, right and right go from 2 to 1,
  // back to 2 and on to 3, which shows that the step looks at the present level of the next house.
  House(3).level = 1;
  d.left_btn->onClick.Invoke();
  d.right_btn->onClick.Invoke();
  d.right_btn->onClick.Invoke();
  EXPECT_EQ(d.mPanelData->Index, 3);
  EXPECT_FALSE(d.right_btn->gameObject()->activeSelf()) << "the last house";
  // Past the last house there is no record to read, so the index must stay at 3.
  d.right_btn->onClick.Invoke();
  EXPECT_EQ(d.mPanelData->Index, 3);
}

TEST_F(CraftsmanHouseTest, TheInfoButtonOpensTheStageListOfTheHouse) {
  CraftsmanHousePanel& p = Open(2);
  p.roomInfo_btn->onClick.Invoke();
  CraftsmanHouseDetailsPanel* d = FunctionMerge::GetShowingUI<CraftsmanHouseDetailsPanel>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->mPanelData->Index, 2);
  // Compares addresses: the list works on the very record in the save, not on a copy.
  EXPECT_EQ(d->warehouseSave, &House(2));
}

}  // namespace
