// The analytics hook and the event catalogue: what each builder makes, and
// who hears an event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/global/GlobalFunction.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

using AnalyticsEventsTest = korvel::test::EngineTest;

// Checks how events are made and then how they are delivered. The builders in AnalyticsEvents only
// return a name, key and value, so they can be compared without any listener. Delivery runs
// through EventAnalyticsMgr, whose string event serves a list of listeners plus one replaceable
// hook, while numeric values have an event of their own. FireBaseSendEvent, Send and SendToHook
// all end at the same string subscribers.
TEST_F(AnalyticsEventsTest, EachBuilderFixesNameKeyAndValue) {
  using E = AnalyticsEvents;
  // A few rows show rules that are easy to miss. Room adds one to its second argument, so Room(1,
  // 2) gives room_1_3. BuffUnlocked always ends in level 1. OnlineTime and Retention put their
  // number in the name and leave the key and value as placeholders.
  struct Case {
    AnalyticsEvent built, expected;
  } cases[] = {
      {E::Task(1, 2, 3), {"event_task", "task_num", "task_1_2_3"}},
      {E::Room(1, 2), {"event_room", "room_num", "room_1_3"}},
      {E::Level(1, 4), {"event_level", "level_num", "level_1_4"}},
      {E::Glory(2, 30), {"event_glory", "glory_lv", "glory_2_30"}},
      {E::BuffUnlocked(1, 1004), {"other_buff", "buff_lv", "buff_1_1004_1"}},
      {E::BuffRaised(1, 1004, 7), {"other_buff", "buff_lv", "buff_1_1004_7"}},
      {E::RoomMonster(3), {"event_monster", "monster_lv", "monster_3"}},
      {E::SceneMonster(12), {"event_monster", "level_lv", "monster_12"}},
      {E::Guide("1_2_6"), {"event_guide", "guide_num", "guide_1_2_6"}},
      {E::GuideOpening(), {"event_guide", "guide_num", "guide_1_1"}},
      {E::ArenaCreated(), {"event_arena", "arena_num", "arena_1000"}},
      {E::Arena(1010), {"event_arena", "arena_num", "arena_1010"}},
      {E::ChapterMap(2), {"other_map", "map_num", "map_2"}},
      {E::NewUser(), {"NewUser", "EmptyKey", "EmptyValue"}},
      {E::OnlineTime(60), {"time_60", "EmptyKey", "EmptyValue"}},
      {E::Retention(14), {"Retention_14", "EmptyKey", "EmptyValue"}},
      {E::RandMoney(), {"RandMoney", "EmptyKey", "EmptyValue"}},
      {E::CommonUtilsFail(), {"common_utils_fail", "EmptyKey", "EmptyValue"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected) << c.expected.name << " " << c.expected.value;

  // The last part of the value is not the star itself: star 3 reports 1 and star 6 reports 2. Star
  // 4 gives no event at all, which is why the builder returns an optional.
  EXPECT_EQ(E::HeroStar(5, 3), (AnalyticsEvent{"other_hero", "hero_star", "hero_5_1"})) << "star 2 to 3";
  EXPECT_EQ(E::HeroStar(5, 6), (AnalyticsEvent{"other_hero", "hero_star", "hero_5_2"}));
  EXPECT_EQ(E::HeroStar(5, 4), std::nullopt) << "star 3 to 4";

  // The order matters: a position in this list is the purchase type, so type 3 must give
  // purchase_gift_1 and type 6 purchase_diamond_1.
  const std::vector<std::string> ids = {
      "purchase_adFree",    "purchase_monthCard", "purchase_pass",      "purchase_gift_1",
      "purchase_gift_2",    "purchase_gift_3",    "purchase_diamond_1", "purchase_diamond_2",
      "purchase_diamond_3", "purchase_diamond_4", "purchase_diamond_5", "purchase_diamond_6"};
  for (int type = 0; type < 12; ++type)
    EXPECT_EQ(E::Purchase(type), (AnalyticsEvent{"event_purchase", "purchase_id", ids[type]})) << type;
  // Types outside 0 to 11 have no purchase id, but the builder still returns an event and does not
  // fail.
  for (int type : {12, 13, 100, -1}) EXPECT_EQ(E::Purchase(type).value, "") << type;
}

TEST_F(AnalyticsEventsTest, EverySubscriberHearsEachEventAndNoneMeansNothing) {
  // Nobody listening: nothing to see, nothing to fail.
  GlobalFunction::FireBaseSendEvent("NewUser");
  // Sending with no listener attached must be harmless for the numeric event as well as for the
  // string one.
  EventAnalyticsMgr::SendEvent("x", "k", 1.5);

  std::vector<std::string> sink, recorder, numbers;
  // The returned id is the only handle on this listener here; the test needs it at the end to
  // remove this one subscriber.
  const int id = EventAnalyticsMgr::stringEvent().AddListener(
      [&](const std::string& n, const std::string& k, const std::string& v) { sink.push_back(n + "|" + k + "|" + v); });
  // The hook works beside the listeners added with AddListener, not in place of them, so sink and
  // recorder both hear the same four string events.
  EventAnalyticsMgr::SetStringEventHook(
      [&](const std::string& n, const std::string&, const std::string&) { recorder.push_back(n); });
  EventAnalyticsMgr::doubleEvent().AddListener(
      [&](const std::string& n, const std::string& k, double v) { numbers.push_back(n + "|" + k + "|" + std::to_string(v)); });

  GlobalFunction::FireBaseSendEvent("NewUser");
  GlobalFunction::FireBaseSendEvent("event_room", "room_num", "room_1_3");
  AnalyticsEvents::Send(AnalyticsEvents::Level(1, 4));
  AnalyticsEvents::SendToHook(AnalyticsEvents::ArenaCreated());
  EventAnalyticsMgr::SendEvent("score", "points", 2.5);
  // The one-argument send fills in EmptyKey and EmptyValue, the same placeholders the builders
  // use.
  EXPECT_EQ(sink, (std::vector<std::string>{"NewUser|EmptyKey|EmptyValue", "event_room|room_num|room_1_3",
                                            "event_level|level_num|level_1_4", "event_arena|arena_num|arena_1000"}));
  EXPECT_EQ(recorder, (std::vector<std::string>{"NewUser", "event_room", "event_level", "event_arena"}));
  // std::to_string prints a double with six decimals, so 2.5 becomes 2.500000.
  EXPECT_EQ(numbers, (std::vector<std::string>{"score|points|2.500000"})) << "numbers go to their own callback";

  // A second hook replaces the first; detaching it leaves the other subscriber.
  std::vector<std::string> second;
  EventAnalyticsMgr::SetStringEventHook(
      [&](const std::string& n, const std::string&, const std::string&) { second.push_back(n); });
  GlobalFunction::FireBaseSendEvent("RandMoney");
  EventAnalyticsMgr::SetStringEventHook(nullptr);
  GlobalFunction::FireBaseSendEvent("common_utils_fail");
  // The recorder stays at the four events it heard before it was replaced. The second hook hears
  // only RandMoney, since it is detached before the next send.
  EXPECT_EQ(recorder.size(), 4u);
  EXPECT_EQ(second, std::vector<std::string>{"RandMoney"});
  // Four events from the first part plus RandMoney and common_utils_fail make six: changing or
  // clearing the hook does not disturb this listener.
  EXPECT_EQ(sink.size(), 6u);
  EventAnalyticsMgr::stringEvent().RemoveListener(id);
  GlobalFunction::FireBaseSendEvent("NewUser");
  // The count stays at six after one more send, so RemoveListener did detach the sink.
  EXPECT_EQ(sink.size(), 6u);
}

}  // namespace
