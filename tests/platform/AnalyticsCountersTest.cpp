// The counted analytics events on a new save: what each counter sends, when,
// and how often.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/global/GlobalFunction.h"
#include "game/core/time/TimeHelp.h"
#include "game/platform/AnalyticsCounters.h"
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/GameSceneLevel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Checks the counters that turn progress in the save into analytics events, using the events and
// log lines the fixture collects. Each counter keeps a mark in its record, such as playGameTime,
// eventRend_Star or FireBaseSendID, and sends only when that mark passes a step. The tests
// therefore set the mark, feed in values and compare both the events and the mark left behind.
// Clearing events_ between parts leaves the marks as they are.
class AnalyticsCountersTest : public korvel::test::SaveAccessorTest {
 protected:
  AnalyticsCountersTest() { WriteSheet("AppConst", R"({"NoOperation": 100000})"); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& e : events_) names.push_back(e.name);
    return names;
  }
};

TEST_F(AnalyticsCountersTest, ANewSaveSendsNewUserOnceThenOneEventPerMinuteUpToSixty) {
  PlayerDataMgr& mgr = NewGame();
  GlobalFunction::Ins()->Init();
  // 500 frames of 0.25 s make 125 s, which passes the marks at 60 and 120 with 5 s to spare.
  Frames(4 * 125, 0.25f);  // the once-a-second play timer, for two minutes and a bit
  EXPECT_EQ(Names(), (std::vector<std::string>{"NewUser", "time_1", "time_2"}));
  for (const Event& e : events_) EXPECT_EQ(e.key + e.value, "EmptyKeyEmptyValue") << e.name;
  EXPECT_GE(mgr.data->playGameTime, 120);
  EXPECT_TRUE(log_.Contains("在线时长打点-2"));

  // The save already carries the new-user mark, so another Init must not add a second NewUser.
  GlobalFunction::Ins()->Init();  // a second start of the same save
  EXPECT_EQ(Names().size(), 3u);

  events_.clear();
  mgr.data->playGameTime = 3590;
  // From 3590 the 200 seconds pass 3600, which is minute 60, and then 3660, 3720 and 3780. Only
  // the first may send.
  for (int s = 0; s < 200; ++s) AnalyticsCounters::CountPlaySecond(*mgr.data);
  EXPECT_EQ(Names(), std::vector<std::string>{"time_60"}) << "no minute event past the sixtieth";
  EXPECT_EQ(mgr.data->playGameTime, 3790) << "the counter goes on";
  // One more increment would overflow a signed int, which is undefined behaviour, so the counter
  // has to hold at this value.
  mgr.data->playGameTime = INT32_MAX;
  AnalyticsCounters::CountPlaySecond(*mgr.data);
  EXPECT_EQ(mgr.data->playGameTime, INT32_MAX) << "and stops at the top of int";
}

TEST_F(AnalyticsCountersTest, BuildingValueSendsOneEventPerTenPassedInRisingOrder) {
  PlayerDataMgr& mgr = NewGame();
  Chapter().BuildingValue = 5;
  // The argument is an amount to add, not a new total: 5 + 32 = 37. That passes 10, 20 and 30 in
  // one call, and eventRend_Star then holds 3, the number of tens already reported.
  mgr.SetBuildingValue(32);
  EXPECT_EQ(events_, (std::vector<Event>{{"event_glory", "glory_lv", "glory_1_10"},
                                         {"event_glory", "glory_lv", "glory_1_20"},
                                         {"event_glory", "glory_lv", "glory_1_30"}}));
  EXPECT_EQ(Chapter().eventRend_Star, 3);
  EXPECT_EQ(log_.Count("建设值打点-"), 3);
  mgr.SetBuildingValue(0);
  mgr.SetBuildingValue(-4);
  mgr.SetBuildingValue(2);  // 39: no new ten
  EXPECT_EQ(events_.size(), 3u);
}

TEST_F(AnalyticsCountersTest, ReturnDaysTwoToSevenAndFourteenAreSent) {
  PlayerDataMgr& mgr = NewGame();
  // Pinned to 15:00 local time, so the outcome does not depend on the hour at which the test runs.
  const DateTime now = TimeHelp::LocalMidnight(TimeHelp::Now()) + std::chrono::hours(15);
  const NetDateTime dayStart = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(now) + std::chrono::seconds(1));
  const auto days = [](int n) { return std::chrono::hours(24 * n); };
  for (int d = 1; d <= 30; ++d) {
    events_.clear();
    // d = 1: a second start on the same day.
    mgr.data->playGameDay = d == 1 ? dayStart : NetDateTime::FromTimePoint(now - days(d - 1));
    AnalyticsCounters::CountReturnDay(*mgr.data, now);
    const bool reported = (d >= 2 && d <= 7) || d == 14;
    std::vector<Event> expected;
    if (reported) expected.push_back({"Retention_" + std::to_string(d), "EmptyKey", "EmptyValue"});
    EXPECT_EQ(events_, expected) << "return day " << d;
    // The stored day moves to today even when no event is due, so the next start is measured from
    // the latest visit.
    EXPECT_EQ(mgr.data->playGameDay, dayStart) << "today at 00:00:01";
  }
  EXPECT_TRUE(log_.Contains("存留打点-14"));

  events_.clear();
  // One minute short of 48 hours holds only one whole day, which makes this return day 2 and not
  // 3.
  mgr.data->playGameDay = NetDateTime::FromTimePoint(now - days(2) + std::chrono::minutes(1));
  AnalyticsCounters::CountReturnDay(*mgr.data, now);
  EXPECT_EQ(events_, (std::vector<Event>{{"Retention_2", "EmptyKey", "EmptyValue"}})) << "whole days, truncated";
}

TEST_F(AnalyticsCountersTest, ArenaMarksAndMonsterLevelsRiseOneStepPerOccasion) {
  ArenaRankData arena;
  arena.playerLastSendScore = 1000;
  // From 1000, a score of 1025 moves the mark to 1010 and 1026 moves it to 1020. 1029 is less than
  // ten above that, so nothing is sent, and 1500 moves it to 1030.
  for (int score : {1025, 1026, 1029, 1500}) AnalyticsCounters::CountArenaMark(arena, score);
  EXPECT_EQ(events_, (std::vector<Event>{{"event_arena", "arena_num", "arena_1010"},
                                         {"event_arena", "arena_num", "arena_1020"},
                                         {"event_arena", "arena_num", "arena_1030"}}))
      << "1029 is 9 above 1020; 1500 moves the mark by one step only";
  EXPECT_EQ(arena.playerLastSendScore, 1030);

  events_.clear();
  GameSceneLevel level;
  // Each call lifts FireBaseSendID by at most one, up to the monster level: the first three calls
  // send 1, 2 and 3. The fourth finds the mark already at 3, and the lower level 2 does not bring
  // it down.
  for (int monster : {3, 3, 3, 3, 2}) AnalyticsCounters::CountRoomMonsterLevel(level, monster);
  EXPECT_EQ(Names(), (std::vector<std::string>{"event_monster", "event_monster", "event_monster"}));
  EXPECT_EQ(events_.back(), (Event{"event_monster", "monster_lv", "monster_3"}));
  EXPECT_EQ(level.FireBaseSendID, 3);
}

TEST_F(AnalyticsCountersTest, ChapterEntriesAndGuideCodesWriteTheirLogLines) {
  AnalyticsCounters::SendChapterEntry(2);
  AnalyticsCounters::SendGuideOpening();
  AnalyticsCounters::SendGuideCode("1_2_3");
  EXPECT_EQ(events_, (std::vector<Event>{{"other_map", "map_num", "map_2"},
                                         {"event_guide", "guide_num", "guide_1_1"},
                                         {"event_guide", "guide_num", "guide_1_2_3"}}));
  EXPECT_TRUE(log_.Contains("解锁章节打点-2"));
  // The opening step is logged with a hyphen, 1-1, while its event value uses an underscore,
  // guide_1_1. Guide codes keep their underscores in both.
  EXPECT_TRUE(log_.Contains("新手引导打点-1-1"));
  EXPECT_TRUE(log_.Contains("新手引导打点-1_2_3"));
}

TEST_F(AnalyticsCountersTest, WithoutASubscriberTheCountersStillAdvance) {
  // Detaches the fixture's recorder before the save is made, so events_ must stay empty while the
  // marks still move.
  EventAnalyticsMgr::SetStringEventHook(nullptr);
  PlayerDataMgr& mgr = NewGame();
  GameSceneLevel level;
  AnalyticsCounters::CountRoomMonsterLevel(level, 5);
  mgr.SetBuildingValue(25);
  // A single call rises one step only, even though the monster level is 5.
  EXPECT_EQ(level.FireBaseSendID, 1);
  EXPECT_EQ(Chapter().eventRend_Star, 2) << "reported once, even to nobody";
  EXPECT_TRUE(events_.empty());
}

}  // namespace
