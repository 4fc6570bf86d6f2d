// The right home-page touch-ad offers: when they show and go, and how a
// taken offer is carried out (customers one by one, the speed-up per second).
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "game/platform/AdsEventMgr_Right.h"
#include "game/store/HomePageEventPanel_RightAds.h"
#include "tests/support/AdEventFixture.h"

using namespace Korvel;

namespace {

// Follows the three right-hand offers by running frames and watching touchAdState in their save
// records. The constructor writes a small AdsBubble sheet, and Start then builds a save with rooms
// and guide progress before it calls Init. From there a test either waits for the manager's own
// periodic checks or calls StartEvent and BeginDisposeIng to jump to a later stage. Records 0, 1
// and 2 belong to the cash, extra-customer and speed-up offers.
class AdsEventMgrRightTest : public korvel::test::AdEventTest {
 protected:
  AdsEventMgrRightTest() {
    // The two ordinary cooldowns differ, 40 without the pass and 20 with it, so the measured wait
    // shows which of them was used.
    Bubbles(R"({"FirstAdsCooldown": 10, "AdsCooldown1": 40, "AdsCooldown2": 20, "Duration": 5, "AdsProb1": 0})");
  }
  // The three rows alike but for their ids; the extra-customer row sends one every 2 s.
  void Bubbles(const std::string& common) {
    std::string rows = "[";
    for (int id = 1; id <= 3; ++id) {
      std::string row = common;
      // Position 1 is just after the opening brace, so the id fields go in front of the shared
      // ones. The inserted text ends in a comma, so common has to be an object with at least one
      // field.
      row.insert(1, "\"ID\": " + std::to_string(id) + ", \"intervals\": 2, \"RweardValue\": [10, 1], ");
      rows += (id > 1 ? "," : "") + row;
    }
    WriteSheet("AdsBubble", rows + "]");
  }
  AdsEventMgr_Right& Start(int rooms = 1) {
    // NewGame comes first because the rooms and the guide value are written into the save it
    // makes. Init comes last, so the manager starts with that state in place.
    NewGame();
    Rooms(rooms);
    PlayerDataMgr::Ins()->data->CurGameGuide = 6;
    AdsEventMgr_Right& right = *AdsEventMgr_Right::Ins();
    right.Init();
    return right;
  }
  // The result of Find is dereferenced without a check, so the type must already have a record in
  // the list.
  static AdsSave_Right& Record(AdsEventType_Right t) { return **PlayerDataMgr::Ins()->GetAllTouchAdSaveList(-1)->Find(t); }
  static AdsSave_Right& Record(int t) { return Record(static_cast<AdsEventType_Right>(t)); }
  // Runs frames for the given game seconds; per type, the first time its
  // state became the one watched for.
  std::array<std::optional<float>, 3> Watch(float seconds, AdState_Right state) {
    std::array<std::optional<float>, 3> at;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 1; f <= frames; ++f) {
      Frames(1);
      for (int t = 0; t < 3; ++t)
        if (!at[t] && Record(t).touchAdState == state) at[t] = f / 60.0f;
    }
    return at;
  }
};

TEST_F(AdsEventMgrRightTest, NothingIsOfferedBelowGuideRateSix) {
  // Builds the world by hand, since Start would set the guide value to 6. The 30 s watched are
  // well past the first cooldown of 10 s, so a missing offer is not just a late one.
  NewGame();
  Rooms(2);
  PlayerDataMgr::Ins()->data->CurGameGuide = 5;
  AdsEventMgr_Right::Ins()->Init();
  const auto started = Watch(30, AdState_Right::Start);
  for (int t = 0; t < 3; ++t) EXPECT_FALSE(started[t]) << t;
}

TEST_F(AdsEventMgrRightTest, EachTypeIsExaminedInTurnAboutEveryNineSecondsAfterItsFirstCooldown) {
  Start();
  // Checks run on the first frame past 3 s, in turn 0, 1, 2: each type every
  // ~9.05 s; the first cooldown of 10 s is passed at the second check of each.
  const auto started = Watch(20, AdState_Right::Start);
  // Checks fall about every 3.02 s. The first round, at roughly 3, 6 and 9 s, is still inside the
  // 10 s cooldown, so the offers start on checks four, five and six: 4 x 3.017 is about 12.07.
  const float expected[] = {12.07f, 15.08f, 18.1f};
  for (int t = 0; t < 3; ++t) {
    ASSERT_TRUE(started[t]) << t;
    EXPECT_NEAR(*started[t], expected[t], 0.05f) << t;
    EXPECT_FALSE(Record(t).frist) << t;
  }
}

TEST_F(AdsEventMgrRightTest, AnOfferExpiresAfterItsDurationAndTheNextWaitsTheCooldownOfThePass) {
  struct Case {
    bool freeAds;
    float cooldown;
  } cases[] = {{false, 40}, {true, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeAds);
    NextWorld();
    AdsEventMgr_Right& right = Start();
    FreeAds(c.freeAds);
    Home();
    // With frist cleared, the wait after expiry is the ordinary cooldown that depends on the pass,
    // and not the first one of 10 s.
    Record(0).frist = false;
    right.StartEvent(AdsEventType_Right::T_Reward);
    ASSERT_TRUE(right.zhengshuiguan);
    EXPECT_TRUE(right.zhengshuiguan->activeSelf());
    EXPECT_TRUE(Home().TouchAd_trans->GetChild(0)->gameObject()->activeSelf()) << "its icon";
    const auto over = Watch(6, AdState_Right::Over);
    ASSERT_TRUE(over[0]);
    EXPECT_NEAR(*over[0], 5, 0.05f) << "Duration";
    EXPECT_FALSE(right.zhengshuiguan->activeSelf());
    EXPECT_FALSE(Home().TouchAd_trans->GetChild(0)->gameObject()->activeSelf());
    // Examined every ~9 s: the first check past the cooldown starts it.
    const auto again = Watch(c.cooldown + 10, AdState_Right::Start);
    ASSERT_TRUE(again[0]);
    EXPECT_GT(*again[0], c.cooldown);
    // One round over the three types takes about 9.05 s, so the offer can come up to that much
    // after its cooldown: for 40 s, anywhere between 40 and 49.2.
    EXPECT_LT(*again[0], c.cooldown + 9.2f);
  }
}

TEST_F(AdsEventMgrRightTest, AnOfferWhoseScreenIsOpenDoesNotExpire) {
  AdsEventMgr_Right& right = Start();
  Record(1).frist = false;
  right.StartEvent(AdsEventType_Right::T_AddCustomer);
  FunctionMerge::ShowUI<HomePageEventPanel_RightAds>(
      std::make_shared<HomePageEventPanel_RightAdsData>(AdsEventType_Right::T_AddCustomer));
  Seconds(8);
  EXPECT_EQ(Record(1).touchAdState, AdState_Right::Start);
  // Eight seconds exceed the 5 s duration, yet the timer still holds exactly 5: it is stopped, not
  // merely kept from ending the offer. The full 5 s then run once the screen is hidden.
  EXPECT_FLOAT_EQ(Record(1).OverDownTime, 5);
  FunctionMerge::HideUI<HomePageEventPanel_RightAds>();
  const auto over = Watch(6, AdState_Right::Over);
  ASSERT_TRUE(over[1]);
  EXPECT_NEAR(*over[1], 5, 0.05f);
}

TEST_F(AdsEventMgrRightTest, ExtraCustomersGoOneIntervalApartAndTheOfferClosesOneIntervalAfterTheLast) {
  struct Case {
    int count;
    std::vector<float> sent;  // game seconds at which each customer went
    // With three customers the first goes after 0.3 s and the others at 2 s intervals, and the
    // close takes one more interval: 4.3 + 2 = 6.3. With none, the first step at 0.3 s closes the
    // offer straight away.
    float closed;
  } cases[] = {{3, {0.3f, 2.3f, 4.3f}, 6.3f}, {0, {}, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    NextWorld();
    AdsEventMgr_Right& right = Start();
    TownCamera();
    right.StartEvent(AdsEventType_Right::T_AddCustomer);
    // Written between StartEvent and BeginDisposeIng, so that the run works off this count.
    Record(1).surplusConsumersCount = c.count;
    right.BeginDisposeIng(AdsEventType_Right::T_AddCustomer);
    EXPECT_EQ(Record(1).touchAdState, AdState_Right::inProgress);
    std::vector<float> sent;
    std::optional<float> closed;
    int left = c.count;
    for (int f = 1; f <= 8 * 60; ++f) {
      Frames(1);
      // Notes one time for each unit the counter has dropped since the last frame. Two customers
      // sent in one frame would give two equal times and fail the spacing check below.
      for (; left > Record(1).surplusConsumersCount; --left) sent.push_back(f / 60.0f);
      if (!closed && Record(1).touchAdState == AdState_Right::Over) closed = f / 60.0f;
    }
    // Has to stop the test on a mismatch, because the loop below indexes c.sent by the position in
    // sent.
    ASSERT_EQ(sent.size(), c.sent.size());
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_NEAR(sent[i], c.sent[i], 0.05f) << i;
    ASSERT_TRUE(closed);
    EXPECT_NEAR(*closed, c.closed, 0.05f);
  }
}

TEST_F(AdsEventMgrRightTest, ASpeedUpOfTenSecondsRunsTenTicksOfGameTimeAndEnds) {
  AdsEventMgr_Right& right = Start();
  HomeScreenPanel& home = Home();
  right.StartEvent(AdsEventType_Right::T_Celebration);
  right.BeginDisposeIng(AdsEventType_Right::T_Celebration);
  EXPECT_FLOAT_EQ(Record(2).upSpeedDownTime, 10);
  EXPECT_TRUE(home.UpSpeed_obj->activeSelf());
  EXPECT_TRUE(PlayerDataMgr::Ins()->CheckAddSpeed());
  // Stopping at 9.5 s puts the reading midway between the ninth and tenth tick, so frame rounding
  // cannot change the count: 10 - 9 = 1.
  Seconds(9.5f);
  EXPECT_FLOAT_EQ(Record(2).upSpeedDownTime, 1) << "nine ticks";
  EXPECT_EQ(Record(2).touchAdState, AdState_Right::inProgress);
  // This carries the clock to 10.5 s, past the tenth tick. Reaching 0 also ends the offer, hides
  // the speed-up object and turns CheckAddSpeed off.
  Seconds(1);
  EXPECT_FLOAT_EQ(Record(2).upSpeedDownTime, 0);
  EXPECT_EQ(Record(2).touchAdState, AdState_Right::Over);
  EXPECT_FALSE(home.UpSpeed_obj->activeSelf());
  EXPECT_FALSE(PlayerDataMgr::Ins()->CheckAddSpeed());
}

TEST_F(AdsEventMgrRightTest, WithoutRoomsTheRoomConditionsAreNeverMet) {
  Start(0);
  // By 20 s each type has had its second check, at about 12, 15 and 18 s. The two refused offers
  // were therefore examined after their first cooldown and turned down for want of rooms.
  const auto started = Watch(20, AdState_Right::Start);
  EXPECT_TRUE(started[0]) << "the cash offer has no condition";
  EXPECT_FALSE(started[1]);
  EXPECT_FALSE(started[2]);
}

}  // namespace
