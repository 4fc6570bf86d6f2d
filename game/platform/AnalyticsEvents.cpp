/*
 * Builds the analytics events and passes them on. Each builder only returns a value, made by Plain
 * or Keyed, and nothing goes out until the caller gives it to Send or SendToHook. Names, keys and
 * value forms are fixed here, so a change alters what is reported for every raiser of that event.
 */
#include "game/platform/AnalyticsEvents.h"

#include <array>

#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/EventAnalyticsMgr.h"

namespace Korvel {

namespace {
// Key and value keep the struct's defaults, "EmptyKey" and "EmptyValue".
AnalyticsEvent Plain(std::string name) { return AnalyticsEvent{std::move(name)}; }

AnalyticsEvent Keyed(std::string name, std::string key, std::string value) {
  return AnalyticsEvent{std::move(name), std::move(key), std::move(value)};
}

// By StoreType, in its declaration order.
constexpr std::array<std::string_view, 12> kPurchaseIds = {
    "purchase_adFree",    "purchase_monthCard", "purchase_pass",      "purchase_gift_1",
    "purchase_gift_2",    "purchase_gift_3",    "purchase_diamond_1", "purchase_diamond_2",
    "purchase_diamond_3", "purchase_diamond_4", "purchase_diamond_5", "purchase_diamond_6"};
}  // namespace

AnalyticsEvent AnalyticsEvents::NewUser() { return Plain("NewUser"); }

AnalyticsEvent AnalyticsEvents::OnlineTime(int32_t minutes) { return Plain(CompositeFormat("time_{0}", {minutes})); }

AnalyticsEvent AnalyticsEvents::Retention(int32_t day) { return Plain("Retention_" + std::to_string(day)); }

AnalyticsEvent AnalyticsEvents::RandMoney() { return Plain("RandMoney"); }

AnalyticsEvent AnalyticsEvents::CommonUtilsFail() { return Plain("common_utils_fail"); }

AnalyticsEvent AnalyticsEvents::Task(int32_t chapter, int32_t phase, int32_t taskIndex) {
  return Keyed("event_task", "task_num", CompositeFormat("task_{0}_{1}_{2}", {chapter, phase, taskIndex}));
}

AnalyticsEvent AnalyticsEvents::Room(int32_t chapter, int32_t roomIndex) {
  // Widened before adding 1, so even the largest index cannot overflow. Index 0 in chapter 2 gives
  // "room_2_1".
  return Keyed("event_room", "room_num", CompositeFormat("room_{0}_{1}", {chapter, int64_t{roomIndex} + 1}));
}

AnalyticsEvent AnalyticsEvents::Glory(int32_t chapter, int32_t mark) {
  return Keyed("event_glory", "glory_lv", CompositeFormat("glory_{0}_{1}", {chapter, mark}));
}

AnalyticsEvent AnalyticsEvents::Level(int32_t chapter, int32_t completedLevel) {
  return Keyed("event_level", "level_num", CompositeFormat("level_{0}_{1}", {chapter, completedLevel}));
}

AnalyticsEvent AnalyticsEvents::RoomMonster(int32_t level) {
  return Keyed("event_monster", "monster_lv", CompositeFormat("monster_{0}", {level}));
}

AnalyticsEvent AnalyticsEvents::SceneMonster(int32_t defeatedTotal) {
  // Shares its event name and value form with RoomMonster; only the key, "level_lv" against
  // "monster_lv", tells the two apart.
  return Keyed("event_monster", "level_lv", CompositeFormat("monster_{0}", {defeatedTotal}));
}

AnalyticsEvent AnalyticsEvents::Guide(std::string_view code) {
  return Keyed("event_guide", "guide_num", "guide_" + std::string(code));
}

AnalyticsEvent AnalyticsEvents::GuideOpening() { return Keyed("event_guide", "guide_num", CompositeFormat("guide_1_{0}", {1})); }

// The same text Arena(1000) would give, so the starting score and the later marks form one series.
AnalyticsEvent AnalyticsEvents::ArenaCreated() { return Keyed("event_arena", "arena_num", "arena_1000"); }

AnalyticsEvent AnalyticsEvents::Arena(int32_t mark) {
  return Keyed("event_arena", "arena_num", CompositeFormat("arena_{0}", {mark}));
}

std::string AnalyticsEvents::PurchaseId(int32_t storeType) {
  // The negative test comes before the cast, which would turn such a number into a huge index.
  // Type 3 gives "purchase_gift_1", 11 the last id, and 12 is out of range.
  if (storeType < 0 || static_cast<size_t>(storeType) >= kPurchaseIds.size()) return {};
  return std::string(kPurchaseIds[static_cast<size_t>(storeType)]);
}

AnalyticsEvent AnalyticsEvents::Purchase(int32_t storeType) {
  return Keyed("event_purchase", "purchase_id", PurchaseId(storeType));
}

AnalyticsEvent AnalyticsEvents::ChapterMap(int32_t chapter) {
  return Keyed("other_map", "map_num", CompositeFormat("map_{0}", {chapter}));
}

AnalyticsEvent AnalyticsEvents::BuffRaised(int32_t chapter, int32_t skillId, int32_t level) {
  return Keyed("other_buff", "buff_lv", CompositeFormat("buff_{0}_{1}_{2}", {chapter, skillId, level}));
}

AnalyticsEvent AnalyticsEvents::BuffUnlocked(int32_t chapter, int32_t skillId) {
  // The fixed 1 makes this equal to BuffRaised at level 1, so unlocking and raising a skill read
  // as one series.
  return Keyed("other_buff", "buff_lv", CompositeFormat("buff_{0}_{1}_1", {chapter, skillId}));
}

std::optional<AnalyticsEvent> AnalyticsEvents::HeroStar(int32_t heroId, int32_t newStarLevel) {
  // Star levels are reported in threes: 4 and 5 give no event, 6 gives a value ending in 2. Level
  // 0 also passes the test and ends in 0, so a caller must test the optional, not the level.
  if (newStarLevel % 3 != 0) return std::nullopt;
  return Keyed("other_hero", "hero_star", CompositeFormat("hero_{0}_{1}", {heroId, newStarLevel / 3}));
}

void AnalyticsEvents::Send(const AnalyticsEvent& e) { GlobalFunction::FireBaseSendEvent(e.name, e.key, e.value); }

// Skips GlobalFunction. Among the counters only CountArenaMark sends this way; the others use
// Send.
void AnalyticsEvents::SendToHook(const AnalyticsEvent& e) { EventAnalyticsMgr::SendEvent(e.name, e.key, e.value); }

}  // namespace Korvel
