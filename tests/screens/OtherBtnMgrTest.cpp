// The scene's bonus gold buttons from the packed template: taps count down
// only within the minute after a bonus (and the first 30 s), a tap exactly
// 60 s after still counts, and the first tap after a minute whose count went
// below 0 pays the revenue share once, with its event.
#include <gtest/gtest.h>

#include "engine/util/Random.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/screens/OtherBtnMgr_VT.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

class OtherBtnMgrTest : public korvel::test::TownTest {
 protected:
  OtherBtnMgrTest() {
    EventAnalyticsMgr::SetStringEventHook([this](const std::string& n, const std::string&, const std::string&) {
      if (n == "RandMoney") ++bonuses_;
    });
  }
  ~OtherBtnMgrTest() override { EventAnalyticsMgr::SetStringEventHook(nullptr); }

  // A game whose one room sells, and the scene's buttons.
  OtherBtnMgr_VT& Buttons() {
    PlayerDataMgr& mgr = NewGame(1, 2);
    ShopRoomSave& room = *mgr.GetShopRoom_ID(1, -1);
    room.forgeLv = 1;
    room.curforgeTime = 3;
    room.waiterNum = 1;
    room.waiterCd[0] = 2;
    engine::GameObject* made = AssetMgr::Ins()->assetLoader->LoadGameobj("OtherBtn");
    EXPECT_NE(made, nullptr);
    auto* buttons = made ? made->GetComponent<OtherBtnMgr_VT>() : nullptr;
    EXPECT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->buttonArr.size(), 3u);
    return *buttons;
  }
  void Tap(OtherBtnMgr_VT& b, size_t i = 0) { b.buttonArr[i]->onClick.Invoke(); }
  int bonuses_ = 0;
};

TEST_F(OtherBtnMgrTest, TapsCountDownWithinTheMinuteAndTheFirstTapAfterItPays) {
  OtherBtnMgr_VT& b = Buttons();
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  EXPECT_GE(b.randClickNum, 30);
  EXPECT_LT(b.randClickNum, 100);
  EXPECT_FLOAT_EQ(b.getGoldTime, -30);
  const int count = b.randClickNum;
  const BigInt gold = mgr.GetGold();
  for (size_t i = 0; i < 100; ++i) Tap(b, i % 3);
  EXPECT_EQ(b.randClickNum, count - 100) << "every listed button counts";
  EXPECT_EQ(mgr.GetGold(), gold);
  EXPECT_EQ(bonuses_, 0);

  // Past the first 30 s: the count went below 0, so the next tap pays.
  Frames(31 * 60);
  const BigInt revenue = mgr.GetShoppingMallRevenue(-1);
  ASSERT_GT(revenue, BigInt(0));
  engine::Random same = engine::Random::Global();
  const int nextCount = same.IntHalfOpen(30, 100);
  const float factor = same.FloatClosed(0.1f, 0.5f);
  const BigInt before = mgr.GetGold();
  Tap(b, 1);
  EXPECT_EQ(mgr.GetGold(), before + GlobalFunction::Multiplication(revenue, factor));
  EXPECT_EQ(bonuses_, 1);
  EXPECT_EQ(b.randClickNum, nextCount);
  EXPECT_FLOAT_EQ(b.getGoldTime, engine::Time::time());

  // A tap exactly 60 s after the bonus still counts down.
  b.getGoldTime = engine::Time::time() - 60;
  Tap(b);
  EXPECT_EQ(b.randClickNum, nextCount - 1);
  EXPECT_EQ(bonuses_, 1);
}

TEST_F(OtherBtnMgrTest, SlowTapsNeverCountAndRarelyPay) {
  OtherBtnMgr_VT& b = Buttons();
  Frames(31 * 60);
  int count = b.randClickNum;
  int paid = 0;
  for (int i = 0; i < 200; ++i) {
    b.getGoldTime = engine::Time::time() - 61;  // each tap a minute after the last bonus
    const int before = bonuses_;
    Tap(b);
    paid += bonuses_ - before;
    if (bonuses_ == before)
      EXPECT_EQ(b.randClickNum, count) << "no count without a bonus";
    else
      count = b.randClickNum;
  }
  EXPECT_LE(paid, 3) << "a 0.1% chance per tap";
}

}  // namespace
