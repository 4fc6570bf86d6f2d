// The town buildings' widgets: the windmill's pile and its collection, the
// statue and lottery markers, and the wish house's countdown.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/util/WallClock.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/RestId.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GetResEffPanel.h"
#include "game/shop/widgets/GoddessUI.h"
#include "game/shop/widgets/LotteryUI.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/shop/widgets/WitchToggle.h"
#include "game/store/DivinationPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;
using std::chrono::seconds;

namespace {

// Drives the town building widgets against an in-memory save and checks what they show and write
// back. Start lays down the sheets and a new game, the test adjusts the save records, Widget loads
// a prefab, and OnInit then reads those records. From there Frames passes scaled time to the
// windmill and the markers, while the wish house measures against the wall clock, which is frozen
// and moved only by Advance. The records must therefore be set before OnInit, or be followed by
// the frames or the ComputeTime call that read them again.
class TownWidgetsTest : public korvel::test::SaveAccessorTest {
 protected:
  TownWidgetsTest() { StandStill(); }
  // The clocks stand still on a whole second (each world has its own clock).
  static void StandStill() { engine::WallClock::UseFixed(std::chrono::time_point_cast<seconds>(engine::WallClock::Now())); }
  // The clock setting is static, so it is handed back to the system clock here; otherwise a frozen
  // time would carry over into whatever runs next.
  ~TownWidgetsTest() override { engine::WallClock::UseSystem(); }

  // A new game on constants naming room 2 for the technology tree and room 3
  // for the wish house, with `rooms` rooms owned.
  PlayerDataMgr& Start(int rooms, int wishCooldown = 3600) {
    WriteSheet("AppConst", R"({"TechnologyTreesUnlocked": 2, "DivinationUnlocked": 3, "WishHouseCooldown": )" +
                               std::to_string(wishCooldown) + "}");
    // Level 1 yields 3 points a minute up to 10, level 2 yields 5 up to 40. The windmill tests
    // take their numbers from these two rows.
    WriteSheet("TechBuilding", R"([{"id":1,"Efficiency":3,"Cap":10},{"id":2,"Efficiency":5,"Cap":40}])");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"StoreName":[1,1]},{"ID":2,"StoreName":[1,2]},{"ID":3,"StoreName":[1,3]}])");
    std::string error;
    // A StoreName pair picks a table and an entry counted from one: [1,3] is the third text of
    // table 1, "Wish room". The nine empty texts in table 10 only put the template in tenth place.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["Smithy", "Armoury", "Wish room"], "10": ["","","","","","","","","","Build the {0} first"]}})",
        error));
    PlayerDataMgr& mgr = NewGame();
    ChapterData& c = Chapter();
    // The list is replaced, not extended, so the ids run exactly from 1 to `rooms`, and a room
    // counts as missing simply by lying above that number.
    c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    for (int i = 1; i <= rooms; ++i) {
      auto room = Box<ShopRoomSave>::Make();
      room->id = i;
      c.shopRoomSaveList.Add(std::move(room));
    }
    korvel::test::HearEffectSounds();
    return mgr;
  }
  template <class T>
  T& Widget(const char* name) {
    engine::GameObject* made = FunctionMerge::LoadGameobj(name);
    EXPECT_NE(made, nullptr) << name;
    return *made->GetComponent<T>();
  }
  // One minute of town time in quarter seconds.
  void Minutes(int n) { Frames(240 * n, 0.25f); }
};

TEST_F(TownWidgetsTest, TheWindmillPileGrowsByItsRateUpToItsCapAndIsCollectedOnce) {
  PlayerDataMgr& mgr = Start(2);
  TechSkillSave& tech = *mgr.GetTechSkillSave();
  tech.techPointlv = 1;
  tech.cur_gatherTechPoint = 9;
  WindmillUI& mill = Widget<WindmillUI>("WindmillUI");
  mill.OnInit();
  ASSERT_TRUE(mill.tipeUI);
  EXPECT_TRUE(mill.tipeUI->activeSelf());
  EXPECT_EQ(mill.num_text->text, "9");

  // 239 frames of 0.25 s make 59.75 s, just short of the minute. A quarter is exact in binary, so
  // the next frame lands on 60 s without rounding error.
  Frames(239, 0.25f);
  EXPECT_EQ(tech.cur_gatherTechPoint, 9) << "a minute not yet full";
  Frames(1, 0.25f);
  EXPECT_EQ(tech.cur_gatherTechPoint, 10) << "9 + 3 capped at 10";
  // A full pile stays full: two further minutes would add 6, but the cap of the level 1 row holds
  // it at 10.
  Minutes(2);
  EXPECT_EQ(tech.cur_gatherTechPoint, 10);
  EXPECT_EQ(mill.num_text->text, "10");

  // The balance is read before collecting, so the check holds whatever number of points a new game
  // starts with.
  const int points = mgr.GetTechSkillPoint();
  mill.ReceiveTechSkillPoint();
  EXPECT_EQ(mgr.GetTechSkillPoint(), points + 10);
  EXPECT_EQ(tech.cur_gatherTechPoint, 0);
  EXPECT_FALSE(mill.tipeUI->activeSelf());
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_receiveTechPoint), 1);
  EXPECT_EQ(korvel::test::ResBursts(), (std::vector<korvel::test::ResBurst>{{static_cast<int>(RestId::Res5), "10"}}))
      << "the points' gain effect";
  // With the pile at 0 the collection must change nothing: a second click neither repeats the 10
  // points nor plays the sound again.
  mill.ReceiveTechSkillPoint();
  EXPECT_EQ(mgr.GetTechSkillPoint(), points + 10) << "nothing to collect";
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_receiveTechPoint), 1) << "and no sound";

  // A windmill level without its row falls back to row 0.
  tech.techPointlv = 2;
  // Earlier frames ended exactly on a minute, so this one is whole too. The pile restarts from 0
  // after the collection, and the row with ID 2 adds 5.
  Minutes(1);
  EXPECT_EQ(tech.cur_gatherTechPoint, 5) << "level 2 yields 5 a minute";
}

TEST_F(TownWidgetsTest, TheWindmillStaysHiddenWithoutItsRoomOrWithoutTheTree) {
  // The constants ask for room 2, and only room 1 is owned. The level is set to 1 all the same, so
  // the missing room is the sole reason for the hiding.
  PlayerDataMgr& mgr = Start(1);
  TechSkillSave& tech = *mgr.GetTechSkillSave();
  tech.techPointlv = 1;
  WindmillUI& mill = Widget<WindmillUI>("WindmillUI");
  mill.OnInit();
  EXPECT_FALSE(mill.gameObject()->activeSelf());
  Minutes(2);
  EXPECT_EQ(tech.cur_gatherTechPoint, 0) << "a hidden windmill never produces";

  // A second new game in the same test. The save record and the widget are both fetched again,
  // because the earlier ones belong to the first game and to a windmill already hidden.
  Start(2);
  TechSkillSave& unbuilt = *PlayerDataMgr::Ins()->GetTechSkillSave();
  unbuilt.techPointlv = 0;
  WindmillUI& shown = Widget<WindmillUI>("WindmillUI");
  shown.OnInit();
  EXPECT_TRUE(shown.gameObject()->activeSelf());
  // Level 0 hides only the marker; the building itself stays visible because its room is owned.
  EXPECT_FALSE(shown.tipeUI->activeSelf());
  Minutes(1);
  EXPECT_EQ(unbuilt.cur_gatherTechPoint, 0) << "no tree built yet";
}

TEST_F(TownWidgetsTest, TheStatueAndLotteryMarkersFollowTheirRecordsEverySecond) {
  PlayerDataMgr& mgr = Start(1);
  CustomerFlowSave& flow = *mgr.GetCustomerFlowSave(-1);
  LotterySave& lottery = *mgr.GetLotteryDataSave();
  // Any running speed-up id hides the statue's marker, here 2; -1 below stands for none running.
  // The lottery's marker depends on whether LotteryCount is above zero.
  flow.curAddSpeedId = 2;
  lottery.LotteryCount = 0;
  GoddessUI& statue = Widget<GoddessUI>("GoddessUI");
  LotteryUI& spin = Widget<LotteryUI>("LotteryUI");
  statue.OnInit();
  spin.OnInit();
  EXPECT_FALSE(statue.tipeUI->activeSelf()) << "a speed-up runs";
  EXPECT_FALSE(spin.tipeUI->activeSelf()) << "no plays left";

  flow.curAddSpeedId = -1;
  lottery.LotteryCount = 1;
  // Three quarter-second frames make 0.75 s, so the changed records are not yet noticed; the
  // fourth completes the second.
  Frames(3, 0.25f);
  EXPECT_FALSE(statue.tipeUI->activeSelf()) << "looked at again only after a full second";
  Frames(1, 0.25f);
  EXPECT_TRUE(statue.tipeUI->activeSelf());
  EXPECT_TRUE(spin.tipeUI->activeSelf());
}

// One wish house case with its expected display. The time left is the cooldown minus the distance
// to the augury in either direction: 3600 with 100 or -100 leaves 3500 s, "58:20". The fill is the
// part still left, not the part elapsed. Sixty whole minutes still print as minutes, so 3659 s
// reads "60:59", while 3700 s reads "01:01:40".
struct Countdown {
  int cooldown;
  int augurySecondsAgo;  // negative: the device clock was set back before it
  const char* text;
  float fill;
};

TEST_F(TownWidgetsTest, TheWishHouseCountsDownItsCooldown) {
  for (Countdown c : {Countdown{3600, 100, "58:20", 3500.0f / 3600}, Countdown{3600, -100, "58:20", 3500.0f / 3600},
                      Countdown{7200, 3500, "01:01:40", 3700.0f / 7200}, Countdown{7200, 3541, "60:59", 3659.0f / 7200}}) {
    SCOPED_TRACE(c.text);
    FreshWorld();
    // FreshWorld brings a new clock, so it has to be frozen again before Start and the augury time
    // below use it.
    StandStill();
    korvel::test::StartScreens();
    PlayerDataMgr& mgr = Start(3, c.cooldown);
    // Set after Start, whose new game provides the chapter, and before OnInit, which begins the
    // countdown. Both ends come from the same frozen clock, so the difference is exact.
    Chapter().AugurTime = NetDateTime::FromTimePoint(TimeHelp::Now() - seconds(c.augurySecondsAgo));
    WitchToggle& house = Widget<WitchToggle>("WitchDownTime");
    house.OnInit();
    ASSERT_TRUE(house.model_Obj);
    Frames(1);
    EXPECT_EQ(house.downTime_text->text, c.text);
    EXPECT_FLOAT_EQ(house.downTimeFill_img->fillAmount(), c.fill);
    EXPECT_FALSE(house.model_Obj->activeSelf());
    EXPECT_TRUE(house.downTime_Obj->activeSelf());
    // A click during the cooldown answers with the error sound and opens no panel.
    house.OpenWishHouseUI();
    EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), 1);
    EXPECT_EQ(FunctionMerge::GetShowingUI<DivinationPanel>(), nullptr);
    (void)mgr;
  }
}

TEST_F(TownWidgetsTest, TheWishHouseIsReadyAfterItsCooldownAndAgainAfterAnAugury) {
  PlayerDataMgr& mgr = Start(3);
  Chapter().AugurTime = NetDateTime::FromTimePoint(TimeHelp::Now() - seconds(3599));
  WitchToggle& house = Widget<WitchToggle>("WitchDownTime");
  house.OnInit();
  Frames(1);
  EXPECT_EQ(house.downTime_text->text, "00:01");
  // Time passes on the wall clock here, not through frame time; the single frame after it only
  // lets the widget look. The last second is gone, and -1 marks the ready state.
  engine::WallClock::Advance(seconds(1));
  Frames(1);
  EXPECT_EQ(house.downTime, -1);
  EXPECT_FALSE(house.isBeginDownTime);
  EXPECT_TRUE(house.model_Obj->activeSelf());
  EXPECT_EQ(house.downTime_text->text, "");
  // A prize to draw, or the screen closes as it opens.
  WriteSheet("Divination", R"([{"ID": 1, "AwardMIN": [2.0, 20.0], "Weight": 1, "UnlockCh": 1}])");
  house.OpenWishHouseUI();
  EXPECT_NE(FunctionMerge::GetShowingUI<DivinationPanel>(), nullptr);

  // This records an augury as of now: the whole 3600 s are left again. The widget learns of it
  // through ComputeTime, which swaps the model for the countdown.
  mgr.SetLastAugurTime(-1);
  house.ComputeTime();
  EXPECT_EQ(house.downTime, 3600);
  EXPECT_FALSE(house.model_Obj->activeSelf());
  EXPECT_TRUE(house.isBeginDownTime);
}

// The countdown text is formatted only when its whole seconds change: it
// still follows every second, and a countdown begun again after the text was
// cleared shows its time even when that time is the one shown before.
TEST_F(TownWidgetsTest, TheWishHouseTextFollowsEachSecondAndShowsAgainAfterBeingCleared) {
  Start(3);
  Chapter().AugurTime = NetDateTime::FromTimePoint(TimeHelp::Now() - seconds(3595));
  WitchToggle& house = Widget<WitchToggle>("WitchDownTime");
  house.OnInit();
  Frames(1);
  EXPECT_EQ(house.downTime_text->text, "00:05");
  Frames(10);
  EXPECT_EQ(house.downTime_text->text, "00:05") << "the clock stands still";
  engine::WallClock::Advance(seconds(1));
  Frames(1);
  EXPECT_EQ(house.downTime_text->text, "00:04");

  Chapter().AugurTime = NetDateTime::FromTimePoint(TimeHelp::Now() - seconds(86400));
  house.ComputeTime();
  EXPECT_EQ(house.downTime_text->text, "") << "ready: the text is cleared";
  // 3600 - 3596 leaves 4 s, the very value shown before the clearing. If clearing did not also
  // forget the last formatted second, the text would count as unchanged and stay empty.
  Chapter().AugurTime = NetDateTime::FromTimePoint(TimeHelp::Now() - seconds(3596));
  house.ComputeTime();
  Frames(1);
  EXPECT_EQ(house.downTime_text->text, "00:04");
}

TEST_F(TownWidgetsTest, ALockedWishHouseWaitsForItsRoomAndTellsWhichRoomToBuild) {
  Start(2);
  WitchToggle& house = Widget<WitchToggle>("WitchDownTime");
  house.OnInit();
  EXPECT_TRUE(house.isBeginDownTime) << "it keeps looking for the room";
  EXPECT_FALSE(house.model_Obj->activeSelf());
  EXPECT_FALSE(house.downTime_Obj->activeSelf());
  Frames(120);
  // The tip fills {0} with the name of the room that the constants require, room 3, not with that
  // of a room already owned.
  house.OpenWishHouseUI();
  GeneralTipsPanel& tips = *FunctionMerge::GetUI<GeneralTipsPanel>();
  ASSERT_EQ(tips.tipsParent_trans->childCount(), 1);
  EXPECT_EQ(tips.tipsParent_trans->GetChild(0)->gameObject()->GetComponent<ComTipsTrans>()->comTips_Text->text,
            "Build the Wish room first");

  // Room 3 built: the countdown begins (the last augury is long ago: ready).
  Chapter().AugurTime = NetDateTime::FromTimePoint(TimeHelp::Now() - seconds(86400));
  // The room goes into the live save without another OnInit. One frame is enough, because the
  // locked house checks for its room as it updates.
  auto room = Box<ShopRoomSave>::Make();
  room->id = 3;
  Chapter().shopRoomSaveList.Add(std::move(room));
  Frames(1);
  EXPECT_TRUE(house.model_Obj->activeSelf());
  EXPECT_EQ(house.downTime, -1);
}

}  // namespace
