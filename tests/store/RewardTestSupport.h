#pragma once
// The store's reward screens on a new game: constants for double income and
// pay-the-difference, a small pass table, rooms that earn a known revenue,
// a clock that moves only when the test says so, and the sounds heard.
#include <chrono>
#include <string>

#include "engine/util/WallClock.h"
#include "game/save/records/ShopRoomSave.h"
#include "tests/store/StoreTestSupport.h"
#include "tests/support/EffectSounds.h"

namespace korvel::test {

class RewardTest : public StoreTest {
 protected:
  RewardTest() {
    engine::WallClock::UseFixed(std::chrono::floor<std::chrono::seconds>(engine::WallClock::Clock::now()));
    Constants(10, 10);
    WriteSheet("Passport", R"([
      {"PassLv": 1, "NeedVal": 10, "OrdRewardID": 1, "OrdRewardNum": 3, "PremRewardID": 2, "PremRewardNum": 50},
      {"PassLv": 2, "NeedVal": 20, "OrdRewardID": 2, "OrdRewardNum": 5, "PremRewardID": 1, "PremRewardNum": 10},
      {"PassLv": 3, "NeedVal": 30, "OrdRewardID": 4, "OrdRewardNum": 100, "PremRewardID": 2, "PremRewardNum": 70},
      {"PassLv": 4, "NeedVal": 40, "OrdRewardID": 2, "OrdRewardNum": 9, "PremRewardID": 4, "PremRewardNum": 300}])");
    WriteSheet("GameChapter", R"([{"ID": 1, "MaxLev": 400}, {"ID": 2, "MaxLev": 800}])");
  }
  ~RewardTest() override { engine::WallClock::UseSystem(); }

  // The constants row: double income (100 %, 30-minute steps, 20 gems) and
  // pay-the-difference with the given base minutes and gems per minute.
  void Constants(int baseTime, int perMinute) {
    WriteSheet("AppConst", R"({"ShopIncomeMultiplier": 1, "DoubleIncomeBonus": 100, "DoubleIncomeDuration": 30,
      "AdGemReward": 20, "FreeAdGemUsage": 20, "GoldGapAD": [10, 5], "GoldGapBUY": [60, 50], "AutoFillRoomID": 3,
      "unlockVIPRoomNum": 3, "unlockStoreRoomNum": 2, "GoldGapBaseTime": )" +
                                std::to_string(baseTime) + R"(, "GoldGapAndIPM": )" + std::to_string(perMinute) + "}");
  }
  // A room of the current chapter earning 30 x income gold a minute (one clerk
  // and one forger, a sale every two seconds).
  Korvel::ShopRoomSave& EarningRoom(int id, long income) {
    Korvel::ChapterData& c = Chapter();
    if (c.shopRoomSaveList.IsNull()) c.shopRoomSaveList = Korvel::NetList<Korvel::Box<Korvel::ShopRoomSave>>::New();
    auto room = Korvel::Box<Korvel::ShopRoomSave>::Make();
    room->id = id;
    room->roomLevel = 1;
    room->skillLv = Korvel::NetArray<int32_t>(4);
    room->curIncome = income;
    room->waiterNum = 1;
    room->waiterCd = Korvel::NetArray<float>(1);
    room->waiterCd[0] = 1;
    room->forgeLv = 1;
    room->curforgeTime = 1;
    Korvel::ShopRoomSave& made = *room;
    c.shopRoomSaveList.Add(std::move(room));
    return made;
  }
  void SetGems(int64_t gems) {
    Korvel::PlayerDataMgr& mgr = *Korvel::PlayerDataMgr::Ins();
    mgr.SetJewel(gems - mgr.GetJewel(), false);
  }
  void SetGold(const Korvel::BigInt& gold) {
    Korvel::PlayerDataMgr& mgr = *Korvel::PlayerDataMgr::Ins();
    mgr.SetGold(gold - mgr.GetGold(-1), false, -1);
  }
  static void Advance(std::chrono::seconds s) { engine::WallClock::Advance(s); }
  // Local midnight of today plus the given seconds, as the clock's time.
  static void ClockAtToday(std::chrono::seconds sinceMidnight) {
    const auto midnight = Korvel::TimeHelp::LocalMidnight(Korvel::TimeHelp::Now());
    engine::WallClock::UseFixed(midnight + sinceMidnight);
  }
};

}  // namespace korvel::test
