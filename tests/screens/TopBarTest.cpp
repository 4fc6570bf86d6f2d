// The top bar: counters set at opening and rolled afterwards, the gem icon
// by the store switch and chapter 1's rooms, the technology point box, the
// gain animations, the revenue popup and the building-value screen it opens,
// and the finger marks.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/TopDataPanel.h"
#include "game/store/BuildingValuePanel.h"
#include "game/store/StorePanel_Vip.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// The fixture opens the top bar over a new game with known balances. Game must come before Bar,
// because opening copies the balances into the counters at once, whereas later calls of the
// setters roll them over several frames. The panel object outlives hiding: tests close it, reopen
// it and go on using the first reference. Shown counts the finger marks that are active under
// their parent.
class TopBarTest : public korvel::test::SaveAccessorTest {
 protected:
  TopBarTest() {
    // Two rooms is the threshold that the gem icon cases below test from both sides.
    WriteSheet("AppConst", R"({"unlockStoreRoomNum": 2})");
    // The MaxLev of 200 is the full building value of chapter 1, shown after the slash on the
    // building-value screen.
    WriteSheet("GameChapter", R"([{"ID": 1, "MaxLev": 200}, {"ID": 2, "MaxLev": 400}])");
    std::string error;
    // The blanks in list 45 keep the three texts at places 10, 11 and 12, where they are looked
    // up.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["h", "min"], "45": ["", "", "", "", "", "", "", "", "", "Building Value", "About", "Done: "]}})",
        error));
  }
  // A new game with the given gold, gems and rooms in chapter 1.
  PlayerDataMgr& Game(int64_t gold, int64_t gems, int rooms) {
    // Every call starts a new save, so a test can call this repeatedly without rooms or balances
    // carrying over.
    PlayerDataMgr& mgr = NewGame();
    ChapterData& c = Chapter();
    // The list is replaced, so the chapter holds exactly the rooms added below; with rooms at 0 it
    // stays empty.
    c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    for (int id = 1; id <= rooms; ++id) {
      auto room = Box<ShopRoomSave>::Make();
      room->id = id;
      c.shopRoomSaveList.Add(std::move(room));
    }
    // SetGold adds to the balance, so it gets the wanted amount less what the new game already
    // holds. The gems are set in the same way.
    mgr.SetGold(BigIntFromInt64(gold) - mgr.GetGold(-1));
    mgr.SetJewel(gems - mgr.GetJewel());
    return mgr;
  }
  // Looks at direct children and their own active flag, so a mark that was switched off but still
  // hangs under the parent is not counted.
  static int Shown(engine::Transform* parent) {
    int n = 0;
    for (engine::Transform* child : parent->children()) n += child->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  TopDataPanel& Bar() {
    TopDataPanel* bar = FunctionMerge::ShowUI<TopDataPanel>();
    EXPECT_TRUE(bar);
    return *bar;
  }
};

TEST_F(TopBarTest, OpensWithTheCountersSetWithoutRollingThenTheSettersRollThem) {
  PlayerDataMgr& mgr = Game(123456, 80, 0);
  TopDataPanel& bar = Bar();
  ASSERT_TRUE(bar._GoldCount_Text && bar._jewelCount_Text && bar._starCount_Text);
  EXPECT_EQ(bar._GoldCount_Text->curNum, 123456);
  // The number was set, not rolled: a roll at opening would show a false starting amount for some
  // frames.
  EXPECT_FALSE(bar._GoldCount_Text->isStartChange);
  EXPECT_EQ(bar.GoldCount_Text->text, GlobalFunction::NumberExtension(BigInt(123456)));
  EXPECT_EQ(bar.Jewel_text->text, "80");
  // Game does not set the building value, so the expected text is taken from the manager.
  EXPECT_EQ(bar.StarCount_Text->text, GlobalFunction::NumberExtension(mgr.GetBuildingVlue(-1)));
  EXPECT_FALSE(bar.Revenue_obj->activeSelf());
  EXPECT_FALSE(bar.techNum_Obj->activeSelf());

  // The argument is added: 123456 + 1000 gives the 124456 expected after the roll.
  mgr.SetGold(1000);
  EXPECT_TRUE(bar._GoldCount_Text->isStartChange) << "a setter rolls the counter";
  Frames(30);
  EXPECT_EQ(bar.GoldCount_Text->text, GlobalFunction::NumberExtension(BigInt(124456)));
  mgr.SetJewel(-30);
  Frames(30);
  EXPECT_EQ(bar.Jewel_text->text, "50");

  FunctionMerge::HideUI<TopDataPanel>();
  // The stored gem count is XORed with jewelKey, so writing 7 ^ key reads back as 7. Going past
  // SetJewel means that no counter hears of the change, and the 7 can reach the bar only through
  // the next opening.
  mgr.data->Jewel = 7 ^ mgr.data->jewelKey;  // changed while the bar was closed
  Bar();
  EXPECT_EQ(bar.Jewel_text->text, "7") << "each opening sets the counters afresh";
  EXPECT_FALSE(bar._jewelCount_Text->isStartChange);
}

TEST_F(TopBarTest, TheGemIconShowsTheStoreOnlyWithTheSwitchAndChapterOnesRooms) {
  // Sprite 0 needs both the switch and two rooms. The case with eight rooms shows that more rooms
  // do not make up for the switch.
  struct Case {
    bool store;
    int rooms;
    int sprite;
  } cases[] = {{true, 2, 0}, {true, 1, 1}, {false, 2, 1}, {false, 8, 1}};
  for (const Case& c : cases) {
    Game(0, 0, c.rooms);
    InputTestMgr::Ins()->isHaveStore = c.store;
    // The icon is chosen when the bar opens, so the bar left over from the round before is hidden
    // first.
    FunctionMerge::HideUI<TopDataPanel>();
    TopDataPanel& bar = Bar();
    EXPECT_EQ(bar.jewelIcon_nimg->curSpriteIndex, c.sprite) << c.store << " " << c.rooms;
    EXPECT_EQ(bar.jewelIcon_nimg->sprite(), bar.jewelIcon_nimg->icon_Sprite[static_cast<size_t>(c.sprite)]);
  }
  // The switch sits on a shared instance, so it is turned back on after the last case left it off.
  InputTestMgr::Ins()->isHaveStore = true;
}

TEST_F(TopBarTest, TheTechnologyBoxReplacesTheGoldBoxAndTheGainAnimationsPlayOnlyForTheThreeCounters) {
  PlayerDataMgr& mgr = Game(0, 0, 0);
  mgr.data->techSkillPoint = 12;
  TopDataPanel& bar = Bar();
  bar.ShowTechNum();
  EXPECT_TRUE(bar.techNum_Obj->activeSelf());
  EXPECT_FALSE(bar.GoldBG_btn->gameObject()->activeSelf());
  EXPECT_EQ(bar.techNum_Text->text, "12");
  // The box copies the points when ShowTechNum runs, so a change in the data shows only after
  // another call.
  mgr.data->techSkillPoint = 40;
  bar.ShowTechNum();
  EXPECT_EQ(bar.techNum_Text->text, "40") << "a second opening refreshes the points";
  bar.HideTechNum();
  EXPECT_FALSE(bar.techNum_Obj->activeSelf());
  EXPECT_TRUE(bar.GoldBG_btn->gameObject()->activeSelf()) << "the gold box is back";

  // Neither 5 nor 0 stands for one of the three counters, so no effect object may wake and track 0
  // stays empty on each.
  bar.PlayEff(5);
  bar.PlayEff(0);
  for (auto* eff : {bar.gold_eff.get(), bar.jewel_eff.get(), bar.star_eff.get()}) {
    EXPECT_FALSE(eff->gameObject()->activeSelf());
    EXPECT_FALSE(eff->AnimationState().GetCurrent(0));
  }
  bar.SetStar();
  EXPECT_TRUE(bar.star_eff->gameObject()->activeSelf());
  // Stops the test before the lines below read from an empty track.
  ASSERT_TRUE(bar.star_eff->AnimationState().GetCurrent(0));
  EXPECT_EQ(bar.star_eff->AnimationState().GetCurrent(0)->animationName, "Icon_UI");
  // The gain animation plays once; a looping one would never finish.
  EXPECT_FALSE(bar.star_eff->AnimationState().GetCurrent(0)->loop);

  // The codes 1, 2 and 3 lead to the text of the gold, gem and building value counters. Another
  // code gives null, which a caller has to expect.
  EXPECT_EQ(bar.GetAddResEndPos(1), bar.GoldCount_Text->transform());
  EXPECT_EQ(bar.GetAddResEndPos(2), bar.Jewel_text->transform());
  EXPECT_EQ(bar.GetAddResEndPos(3), bar.StarCount_Text->transform());
  EXPECT_EQ(bar.GetAddResEndPos(4), nullptr);

  bar.SetDataGroup_MiddleRight();
  EXPECT_EQ(bar.dataGroup_Layout->childAlignment, engine::TextAnchor::MiddleRight);
  bar.SetDataGroup_MiddleLeft();
  EXPECT_EQ(bar.dataGroup_Layout->childAlignment, engine::TextAnchor::MiddleLeft);
}

TEST_F(TopBarTest, TheBoxesOpenTheRevenuePopupTheBuildingValueScreenAndTheVipScreen) {
  PlayerDataMgr& mgr = Game(0, 0, 0);
  // Written before the bar opens; 50 of 200 gives the 25% read further down.
  Chapter().BuildingValue = 50;
  TopDataPanel& bar = Bar();
  Frames(1);  // the row lays its boxes out
  ASSERT_TRUE(engine::EventSystem::Click(bar.GoldBG_btn->gameObject()));
  EXPECT_TRUE(bar.Revenue_obj->activeSelf());
  EXPECT_EQ(bar.Revenue2_Text->text, GlobalFunction::NumberExtension(mgr.GetShoppingMallRevenue(-1)) + "/min");

  ASSERT_TRUE(engine::EventSystem::Click(bar.StarBg_btn->gameObject()));
  auto* value = FunctionMerge::GetShowingUI<BuildingValuePanel>();
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Name_text->text, "Building Value");
  EXPECT_EQ(value->curNum_Text->text, "<color=#FFDF30>50</color>/200");
  EXPECT_EQ(value->Desc2_Text->text, "Done: <color=#57E82B>25%</color>");
  ASSERT_TRUE(engine::EventSystem::Click(value->Close_btn->gameObject()));
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BuildingValuePanel>());

  ASSERT_TRUE(engine::EventSystem::Click(bar.jewel_btn->gameObject()));
  auto* vip = FunctionMerge::GetShowingUI<StorePanel_Vip>();
  ASSERT_TRUE(vip);
  ASSERT_TRUE(engine::EventSystem::Click(vip->close_btn->gameObject()));
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StorePanel_Vip>());

  // A full value of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(BuildingValuePanel::Percent(50, 0), 0) << "a chapter without its full value";
  // 199 of 200 is 99.5 and is cut to 99, so 100% appears only when the value is complete.
  EXPECT_EQ(BuildingValuePanel::Percent(199, 200), 99);
}

TEST_F(TopBarTest, FingerMarksOnlyWhileTheBarShowsAndAReleaseWithoutATrailDoesNothing) {
  Game(0, 0, 0);
  TopDataPanel& bar = Bar();
  engine::Transform* marks = bar.UI_click_trans.get();
  bar.ClickUI({100, 100});
  bar.ClickUI({200, 100});
  EXPECT_EQ(Shown(marks), 2);
  Frames(40);
  EXPECT_EQ(Shown(marks), 0) << "tap marks return themselves";

  FunctionMerge::HideUI<TopDataPanel>();
  Frames(30);
  // The reference is still valid while the bar is hidden, so the calls are legal but must leave no
  // mark.
  bar.DragUI({100, 100});
  bar.ClickUI({100, 100});
  EXPECT_EQ(Shown(marks), 0) << "a hidden bar spawns nothing";
  Bar();
  // No drag came before, so the release must cope with an empty dragEff.
  bar.DragUI_over();
  EXPECT_FALSE(bar.dragEff);
  // The first call spawns the trail and keeps it in dragEff; the second finds it there and moves
  // it, so a single mark shows.
  bar.DragUI({100, 100});
  bar.DragUI({150, 120});
  EXPECT_EQ(Shown(marks), 1) << "one trail moved along";
  bar.DragUI_over();
  EXPECT_EQ(Shown(marks), 0);
  // The reference is emptied with the release, so a later drag does not pick up a trail that was
  // given back.
  EXPECT_FALSE(bar.dragEff);
}

}  // namespace
