/*
 * Runs the game-wide services against a small save: first-run set-up, play-time events, the review
 * screen, masked key counts, reactions to a room being unlocked, the idle mode and the battle
 * clock. The base fixture supplies a settings sheet, one language section, an analytics hook and
 * the screens; each test then installs its own save through NewSave. State is spread over that
 * save, the GlobalFunction singleton and the static battle flags. Init therefore matters beyond
 * start-up: calling it again stands for a new run of the game.
 */
#include "game/battle/BattlePanel_PVP_Unlock.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/store/AFKModePanel.h"
#include "game/store/ExternalReviewsPanel.h"
#include "tests/support/ScreenSupport.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class GlobalServicesTest : public korvel::test::SheetTest {
 protected:
  GlobalServicesTest() {
    WriteSheet("AppConst", R"({"NoOperation": 60})");
    std::string section1 = "[";
    // Fills a section with 33 texts. The first 32 are placeholders and the last is the word that
    // default player names begin with.
    for (int i = 1; i <= 33; ++i) section1 += std::string(i > 1 ? "," : "") + (i == 33 ? "\"玩家\"" : "\"x\"");
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(R"({"_languageData": {"1": )" + section1 + "]}}", error));
    // Keeps the event name and drops key and value; the hook writes into this fixture's own list.
    EventAnalyticsMgr::SetStringEventHook(
        [this](const std::string& name, const std::string&, const std::string&) { events_.push_back(name); });
    korvel::test::StartScreens();
  }
  // Sets up a bare save with the new-user flag on and the battle data present. Init is not run on
  // it, so the profile and review records are still missing. The returned reference is good until
  // PlayerDataMgr's data is replaced or reset.
  PlayerData& NewSave() {
    auto save = std::make_unique<PlayerData>();
    save->moduleRequest = Box<ModuleRequest>::Make();
    save->moduleRequest->isNewUser = true;
    save->battleComData = Box<BattleCommonData>::Make(0);
    PlayerDataMgr::Ins()->data = std::move(save);
    return *PlayerDataMgr::Ins()->data;
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(events_.begin(), events_.end(), name)); }
  std::vector<std::string> events_;
};

TEST_F(GlobalServicesTest, InitGivesANewSaveItsProfileAndSendsNewUserOnce) {
  PlayerData& save = NewSave();
  GlobalFunction::Ins()->Init();
  ASSERT_TRUE(save.playerInfoData);
  EXPECT_EQ(save.playerInfoData->playerIconID, 1003);
  const std::string name = save.playerInfoData->playerName.value_or("");
  ASSERT_EQ(name.rfind("玩家", 0), 0u);
  // Skips the prefix by its size in bytes, not in characters, because the word is multi-byte text.
  // What follows has to be a number from 81000000 up to, but not including, 89999999.
  const long number = std::stol(name.substr(std::string("玩家").size()));
  EXPECT_GE(number, 81000000);
  EXPECT_LT(number, 89999999);
  ASSERT_TRUE(save.playerInappReviewData);
  EXPECT_EQ(save.playerInappReviewData->cancleTime, 0);
  EXPECT_EQ(Count("NewUser"), 1);
  EXPECT_FALSE(save.moduleRequest->isNewUser);
  // The first Init cleared isNewUser, so a second one must not send the event again.
  GlobalFunction::Ins()->Init();
  EXPECT_EQ(Count("NewUser"), 1);
}

TEST_F(GlobalServicesTest, PlayTimeEventsForTheFirstSixtyMinutes) {
  PlayerData& save = NewSave();
  // Each call stands for one second of play. 3700 runs past second 3660, where a sixty-first event
  // would appear if the events did not stop after an hour.
  for (int s = 0; s < 3700; ++s) GlobalFunction::Ins()->RendEventOnlineGameTime();
  EXPECT_EQ(save.playGameTime, 3700);
  std::vector<std::string> expected;
  for (int m = 1; m <= 60; ++m) expected.push_back("time_" + std::to_string(m));
  // Compares the whole list, so a repeated, missing or foreign event fails the test too.
  EXPECT_EQ(events_, expected);
  EXPECT_TRUE(log_.Contains("在线时长打点-60"));
  PlayerDataMgr::Ins()->data.reset();
  GlobalFunction::Ins()->RendEventOnlineGameTime();  // no save: skipped
}

TEST_F(GlobalServicesTest, ReviewScreenStopsAfterThreeShowings) {
  PlayerData& save = NewSave();
  GlobalFunction* g = GlobalFunction::Ins();
  g->Init();
  // The count goes up when the screen is shown: the next call brings it from 2 to 3, and the one
  // after that is refused.
  save.playerInappReviewData->cancleTime = 2;  // two showings in earlier runs
  g->ShowInAppReview();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  EXPECT_EQ(save.playerInappReviewData->cancleTime, 3);
  FunctionMerge::HideUI<ExternalReviewsPanel>();
  g->ShowInAppReview();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  EXPECT_TRUE(log_.Contains("显示好评失败，玩家已经决绝超过3次，不再显示评价"));

  // Back to 0, so the refusal that follows can only come from closing the screen in this run and
  // not from the limit of three.
  save.playerInappReviewData->cancleTime = 0;
  g->ShowInAppReview();
  FunctionMerge::GetUI<ExternalReviewsPanel>()->OnClose();
  g->ShowInAppReview();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  EXPECT_TRUE(log_.Contains("显示好评失败，玩家本次登录已拒绝，本次登录不再显示评价"));
  // Init forgets that the screen was closed but not what the save holds, so the screen may appear
  // again.
  g->Init();  // a new run of the game
  g->ShowInAppReview();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  // Confirming ends the showings for a third reason, with its own message, even though the limit
  // has not been reached.
  FunctionMerge::GetUI<ExternalReviewsPanel>()->OnConfirm();
  g->ShowInAppReview();
  EXPECT_TRUE(log_.Contains("显示好评失败，玩家已经评价过！"));
}

TEST_F(GlobalServicesTest, KeyChangesFloorAtZeroUnderANewMask) {
  PlayerData& save = NewSave();
  GlobalFunction* g = GlobalFunction::Ins();
  // The argument is a change and not a total: 3, then 0, leaves 3, and -5 stops at 0 instead of
  // going to -2.
  g->SetGoldKeyCount(3);
  EXPECT_EQ(g->GetGoldKeyCount(), 3);
  const int mask = save.goldKeyHash;
  g->SetGoldKeyCount(0);
  // Even a change of 0 picks a new mask, so the stored number differs while the count read back
  // stays the same.
  EXPECT_NE(save.goldKeyHash, mask);
  EXPECT_EQ(g->GetGoldKeyCount(), 3);
  g->SetGoldKeyCount(-5);
  EXPECT_EQ(g->GetGoldKeyCount(), 0);
  g->SetBronzeKeyCount(7);
  g->SetSilverKeyCount(2);
  EXPECT_EQ(g->GetBronzeKeyCount(), 7);
  EXPECT_EQ(g->GetSilverKeyCount(), 2);
  // The save holds the count XORed with its mask; applying the mask again gives 7.
  EXPECT_EQ(save.bronzeKeyCount ^ save.bronzeKeyHash, 7);
}

// Rewrites the settings sheet after the base fixture has written its own, so NoOperation has to be
// repeated here. Room 99 for the arena is not among the rooms tried below.
class ShopUnlockTest : public GlobalServicesTest {
 protected:
  ShopUnlockTest() {
    WriteSheet("AppConst",
               R"({"NoOperation": 60, "TechnologyTreesUnlocked": 5, "HeroUnlockedRooms": 3, "InAppShopID": [5, 7],
                   "ArenaFloorsUnlocked": 99})");
  }
};

TEST_F(ShopUnlockTest, EachRoomGetsItsOwnReactions) {
  // The flags follow from the sheet: 5 is the tree's room and also in InAppShopID, 3 is the hero
  // room, 7 is in InAppShopID alone and 9 matches nothing. The banner belongs to the tree's room
  // as well as the hero room.
  struct Case {
    int shopID;
    bool techTree, banner, review;
  } cases[] = {
      {5, true, true, true},  // the tree's room is also a review room
      {3, false, true, false},
      {7, false, false, true},
      {9, false, false, false},
  };
  PlayerData& save = NewSave();
  GlobalFunction* g = GlobalFunction::Ins();
  // NewSave leaves out playerInappReviewData, which the loop writes to, so Init has to create it
  // first.
  g->Init();
  save.techSkillSave = Box<TechSkillSave>::Make();
  const auto now = engine::WallClock::Clock::from_time_t(1'700'000'000);
  // With the clock fixed, the stamp can be compared exactly. Starting an hour earlier tells a new
  // stamp from an untouched one.
  engine::WallClock::UseFixed(now);
  const NetDateTime earlier = NetDateTime::FromTimePoint(now - std::chrono::hours(1));
  HomeScreenPanel& home = *FunctionMerge::ShowUI<HomeScreenPanel>();
  for (const Case& c : cases) {
    // Every room starts from the same state. Without the reset of the review count, room 7 would
    // find the showing from room 5 and end at 2 instead of 1.
    home.TechtreeShadow_obj->SetActive(false);
    save.techSkillSave->techPointlv = 0;
    save.techSkillSave->reveneTime = earlier;
    save.playerInappReviewData->cancleTime = 0;
    g->OnShopUnlock(c.shopID);
    EXPECT_EQ(save.techSkillSave->techPointlv, c.techTree ? 1 : 0) << "room " << c.shopID;
    EXPECT_EQ(save.techSkillSave->reveneTime, c.techTree ? NetDateTime::FromTimePoint(now) : earlier)
        << "room " << c.shopID;
    EXPECT_EQ(home.TechtreeShadow_obj->activeSelf(), c.techTree) << "room " << c.shopID << ": the button rechecked";
    EXPECT_EQ(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Unlock>(), c.banner) << "room " << c.shopID;
    EXPECT_EQ(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>(), c.review) << "room " << c.shopID;
    EXPECT_EQ(save.playerInappReviewData->cancleTime, c.review ? 1 : 0) << "room " << c.shopID;
    // Closed again, or the next room would seem to have opened them itself.
    FunctionMerge::HideUI<BattlePanel_PVP_Unlock>();
    FunctionMerge::HideUI<ExternalReviewsPanel>();
  }
}

class IdleModeTest : public GlobalServicesTest {
 protected:
  // The tutorial step is set before Init and the first frame, so the idle timer never sees another
  // value.
  void Start(int guideStep) {
    PlayerData& save = NewSave();
    save.CurGameGuide = guideStep;
    GlobalFunction::Ins()->Init();
    Frames(1);
  }
};

TEST_F(IdleModeTest, StartsOnceAfterTheWait) {
  Start(6);
  // 3630 frames are 60.5 s, just over the 60 s in NoOperation.
  Frames(60 * 60 + 30);  // a little over 60 s of game time
  EXPECT_TRUE(GlobalFunction::isOpenHangPanel());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  Frames(60 * 200);  // the idle timer does not run while idle
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  // ShowUI serves here to get at the panel, which is already open. Leaving hides it, clears the
  // flag and brings the time scale from 0.01 back to 1.
  FunctionMerge::ShowUI<AFKModePanel>()->LeaveIdleMode();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  EXPECT_FALSE(GlobalFunction::isOpenHangPanel());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(IdleModeTest, AnInputInTheDecidingFramePreventsIt) {
  Start(6);
  GlobalFunction* g = GlobalFunction::Ins();
  // Bring the timer to just short of the threshold, then press in the frame that would reach it.
  g->HangUpTime = 60.0f - 1.0f / 120;
  engine::Input::PressKey(engine::KeyCode::A);
  Frames(1);
  EXPECT_FALSE(GlobalFunction::isOpenHangPanel());
  EXPECT_LT(g->HangUpTime, 1.0f);
}

TEST_F(IdleModeTest, DuringTheFirstRunTutorialOnlyTheTimerResets) {
  Start(3);
  // 130 s is more than twice the wait, so the limit is passed repeatedly without idle mode
  // opening. Step 6 in the tests above is past this stage.
  Frames(60 * 130);
  EXPECT_FALSE(GlobalFunction::isOpenHangPanel());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<AFKModePanel>());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GlobalServicesTest, HeroBattleClock) {
  PlayerData& save = NewSave();
  Frames(1);
  // Outside a fight the clock is the plain frame time.
  EXPECT_FLOAT_EQ(HeroicBattleMgr::deltaTime(), engine::Time::deltaTime());
  // A fight at step 2 runs the engine at 1.5: a 3 s town timer takes 4 s of real time.
  save.battleComData->speedx2 = 2;
  // The call returns a reference to the flag itself, so assigning to it starts the fight for the
  // clock.
  HeroicBattleMgr::BeginSceneBattle() = true;
  engine::Time::setTimeScale(HeroicBattleMgr::timeScale[1]);
  float town = 0;
  int frames = 0;
  // The clock divides the frame time by the speed step: 0.05 s at scale 1.5 is 0.075, halved to
  // 0.0375, so 3 s take 80 frames. The cap of 1000 ends the loop should the clock stand still.
  while (town < 3.0f && frames < 1000) {
    Frames(1, 0.05f);
    town += HeroicBattleMgr::deltaTime();
    ++frames;
  }
  // Allows one frame more or less, since adding up floats may reach 3 a frame late.
  EXPECT_NEAR(frames * 0.05f, 4.0f, 0.051f);
  // Step 3 at 2.0: the clock is the frame time / 3; step 1: the frame time.
  save.battleComData->speedx2 = 3;
  engine::Time::setTimeScale(2.0f);
  Frames(1, 0.05f);
  EXPECT_FLOAT_EQ(HeroicBattleMgr::deltaTime(), engine::Time::deltaTime() / 3);
  save.battleComData->speedx2 = 1;
  EXPECT_FLOAT_EQ(HeroicBattleMgr::deltaTime(), engine::Time::deltaTime());
  HeroicBattleMgr::BeginSceneBattle() = false;
  // Step 3 without a fight must not divide, so the flag decides and not the saved speed alone.
  save.battleComData->speedx2 = 3;
  EXPECT_FLOAT_EQ(HeroicBattleMgr::deltaTime(), engine::Time::deltaTime());
}

}  // namespace
