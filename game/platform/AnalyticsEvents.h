#pragma once
// The game's analytics events, all in one place: one builder per event fixes
// its name, its key and the form of its value. Raisers build the event here
// and send it; the counted events (play minutes, return days, building-value
// tens, room-monster levels, arena marks, chapter entries, guide codes) go
// through AnalyticsCounters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel {

// One event: a name with one key and one text value.
struct AnalyticsEvent {
  std::string name;
  std::string key = "EmptyKey";
  std::string value = "EmptyValue";
  bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsEvents {
 public:
  AnalyticsEvents() = delete;

  static constexpr std::string_view kEmptyKey = "EmptyKey";
  static constexpr std::string_view kEmptyValue = "EmptyValue";

  // A new save's first start.
  static AnalyticsEvent NewUser();
  // "time_{0}": a whole minute of the save's play time.
  static AnalyticsEvent OnlineTime(int32_t minutes);
  // "Retention_" and the return day.
  static AnalyticsEvent Retention(int32_t day);
  // A decorative button paid its random gold bonus.
  static AnalyticsEvent RandMoney();
  // The device utility bridge could not be made.
  static AnalyticsEvent CommonUtilsFail();
  // A quest's reward claimed: chapter, the task save's phase, the quest's taskIndex.
  static AnalyticsEvent Task(int32_t chapter, int32_t phase, int32_t taskIndex);
  // A room unlocked: chapter and the room's index (sent as index + 1).
  static AnalyticsEvent Room(int32_t chapter, int32_t roomIndex);
  // A ten of building value passed: chapter and that multiple of 10.
  static AnalyticsEvent Glory(int32_t chapter, int32_t mark);
  // A scene level completed after a boss victory: chapter and the level before the increase.
  static AnalyticsEvent Level(int32_t chapter, int32_t completedLevel);
  // The reported room-monster level advanced.
  static AnalyticsEvent RoomMonster(int32_t level);
  // A scene monster defeated: the save's running total, already increased.
  static AnalyticsEvent SceneMonster(int32_t defeatedTotal);
  // A tutorial code ("1_2_3" gives "guide_1_2_3").
  static AnalyticsEvent Guide(std::string_view code);
  // The opening story's code, "guide_1_{0}" with 1.
  static AnalyticsEvent GuideOpening();
  // The arena record made: the player starts at 1000 points.
  static AnalyticsEvent ArenaCreated();
  // The reported arena mark after a win.
  static AnalyticsEvent Arena(int32_t mark);
  // A completed purchase, by the product's store type.
  static AnalyticsEvent Purchase(int32_t storeType);
  // The purchase id of a store type: "purchase_adFree" ... "purchase_diamond_6"
  // for 0 to 11, "" for any other number.
  static std::string PurchaseId(int32_t storeType);
  // A chapter entered for the first time from the chapter map.
  static AnalyticsEvent ChapterMap(int32_t chapter);
  // A technology skill raised: chapter, skill id, its new level.
  static AnalyticsEvent BuffRaised(int32_t chapter, int32_t skillId, int32_t level);
  // A technology skill unlocked (level 1).
  static AnalyticsEvent BuffUnlocked(int32_t chapter, int32_t skillId);
  // A hero's new star level: an event only at a multiple of 3.
  static std::optional<AnalyticsEvent> HeroStar(int32_t heroId, int32_t newStarLevel);

  // Through GlobalFunction::FireBaseSendEvent, as features raise their events.
  static void Send(const AnalyticsEvent& e);
  // Straight to the hook, as the arena raises its events.
  static void SendToHook(const AnalyticsEvent& e);
};

}  // namespace Korvel
