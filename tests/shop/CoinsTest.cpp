// The gold coins of a burst: they land, wait, fly in together, and their
// gold is credited once, when the first of them arrives.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// The fixture throws coins from a fixed point and follows them by game time. A thrown coin adds
// its amount to tips.gold and itself to goldObj only when it lands. A routine that ticks every 2
// s, starting from the first throw, sends the landed coins off once five lie there or 5 s have
// passed since the last fly-in. Their gold is credited on the first arrival, and Popups reads the
// texts shown for it.
class CoinsTest : public korvel::test::SaveAccessorTest {
 protected:
  CoinsTest() {
    NewGame();
    burst_ = engine::GameObject::Create("Monster")->transform();
    burst_->setPosition({12, 0, -7});
  }
  BigInt Gold() { return PlayerDataMgr::Ins()->GetGold(-1); }
  // Game time, to the frame.
  void Until(float t) {
    while (engine::Time::time() < t - 1e-4f) Frames(1);
  }
  // The popups shown so far (the "+amount" texts under the world UI).
  std::vector<std::string> Popups() {
    // Inactive popups under the layer are skipped, so only those on show are returned.
    std::vector<std::string> shown;
    engine::Transform* layer = WordUIMgr::Ins()->transform();
    for (int i = 0; i < layer->childCount(); ++i)
      if (auto* eff = layer->GetChild(i)->gameObject()->GetComponent<EffectPrefab>(); eff && eff->isActiveAndEnabled())
        shown.push_back(eff->money_Text->text);
    return shown;
  }
  engine::Transform* burst_ = nullptr;
};

TEST_F(CoinsTest, LandedCoinsWaitFiveSecondsAndCreditTheirGoldOnceWhenTheFirstArrives) {
  TipsMgr& tips = *TipsMgr::Ins();
  const BigInt before = Gold();
  for (int g : {10, 20, 30}) tips.PlayMonsterMoneyEff(g, burst_);
  EXPECT_EQ(tips.gold, 0) << "in the air";
  Until(1.3f);
  EXPECT_EQ(tips.gold, 60);
  ASSERT_EQ(tips.goldObj.size(), 3u);
  // A copy, because goldObj is emptied when the coins take off and the test still has to check
  // each of them afterwards.
  std::vector<engine::Ref<engine::Rigidbody>> coins = tips.goldObj;
  for (auto& coin : coins) EXPECT_FLOAT_EQ(coin->angularDrag, 10);

  // The tick at 4 s comes before the 5 s are over, so the one at 6 s is the first that can send
  // the coins off.
  Until(5.9f);
  EXPECT_EQ(tips.goldObj.size(), 3u) << "three coins wait for 5 s after the last fly-in";
  Until(6.1f);
  EXPECT_TRUE(tips.goldObj.empty()) << "the tick at 6 s";
  EXPECT_EQ(Gold(), before) << "still gliding";
  Until(6.6f);
  // 10 + 20 + 30, credited as one sum and not once per coin.
  EXPECT_EQ(Gold(), before + 60);
  EXPECT_EQ(tips.gold, 0);
  EXPECT_EQ(Popups(), (std::vector<std::string>{EffectPrefab::MoneyText(60, false)}));
  for (auto& coin : coins) EXPECT_FALSE(coin->gameObject()->activeSelf()) << "back in the pool";
  // A freshly spawned model shows which parent the pool uses, and the returned coins must hang
  // under the same one.
  for (auto& coin : coins) EXPECT_EQ(coin->transform()->parent(), FunctionMerge::Spawn("MonsterMoney_Model")->transform()->parent());

  // The next fly-in credits only the gold landed since.
  tips.PlayMonsterMoneyEff(5, burst_);
  // The last fly-in was at 6 s, so the ticks at 8 and 10 s are too early and the one at 12 s takes
  // the coin.
  Until(12.6f);
  EXPECT_EQ(Gold(), before + 65);
}

TEST_F(CoinsTest, AFifthLandedCoinMakesThemFlyAtTheNextTick) {
  TipsMgr& tips = *TipsMgr::Ins();
  // Sets the time of the last fly-in to 0, so the first tick at 6.5 s is already past the 5 s.
  tips.despdownTime = 0;
  Until(4.5f);
  for (int i = 0; i < 4; ++i) tips.PlayMonsterMoneyEff(1, burst_);  // the routine ticks at 6.5, 8.5, ...
  Until(6.6f);
  EXPECT_TRUE(tips.goldObj.empty()) << "5 s after the start: four fly";
  tips.PlayMonsterMoneyEff(1, burst_);
  // With the coin above this makes five on the ground by 8.4 s.
  for (int i = 0; i < 4; ++i) tips.PlayMonsterMoneyEff(1, burst_);
  Until(8.4f);
  EXPECT_EQ(tips.goldObj.size(), 5u);
  // Only 2 s have passed since the fly-in at 6.5 s, so the number of coins alone starts this one.
  Until(8.6f);
  EXPECT_TRUE(tips.goldObj.empty()) << "five landed: no need to wait 5 s";
}

TEST_F(CoinsTest, MovingOnCreditsTheHeldGoldAtOnceAndLeavesCoinsInTheAir) {
  TipsMgr& tips = *TipsMgr::Ins();
  const BigInt before = Gold();
  for (int g : {50, 70}) tips.PlayMonsterMoneyEff(g, burst_);
  Until(1.3f);
  // Thrown just before moving on, so its 9 is not yet part of the 120 held.
  tips.PlayMonsterMoneyEff(9, burst_);  // still in the air
  ASSERT_EQ(tips.gold, 120);
  tips.ChangeNextRoom();
  EXPECT_EQ(Gold(), before + 120);
  EXPECT_EQ(tips.gold, 0);
  EXPECT_TRUE(tips.goldObj.empty());
  Until(2.6f);
  EXPECT_EQ(tips.gold, 9) << "a coin in the air counts when it lands";
  // The ticks at 4 and 6 s are 2.7 and 4.7 s after the stamp, too early; the one at 8 s flies the
  // coin and brings the total to 120 + 9.
  Until(8.6f);  // the tick at 8, 5 s after moving on stamped the last fly-in at 1.3
  EXPECT_EQ(Gold(), before + 129);
  EXPECT_EQ(Popups().size(), 1u) << "moving on shows no popup";
}

TEST_F(CoinsTest, AThrowLeavesAtFortyFiveDegreesWithAtMostTheStrongestImpulse) {
  TipsMgr& tips = *TipsMgr::Ins();
  auto* coin = engine::GameObject::Create("Coin")->AddComponent<engine::Rigidbody>();
  // Direction and strength are random, so the limits are checked over fifty throws.
  for (int i = 0; i < 50; ++i) {
    // The coin starts as if reused: kinematic and with an old velocity. The throw must clear both,
    // or the leftover speed would bend the angle measured below.
    coin->isKinematic = true;
    coin->velocity = {9, 9, 9};
    tips.ApplyRandomDirectionForce(coin, burst_);
    EXPECT_FALSE(coin->isKinematic);
    EXPECT_EQ(coin->transform()->position(), burst_->position());
    const engine::Vector3 v = coin->velocity;
    const float horizontal = std::sqrt(v.x * v.x + v.z * v.z);
    // Equal vertical and horizontal speeds mean 45 degrees, whichever way the coin goes.
    EXPECT_NEAR(v.y, horizontal, 1e-3f) << "45 degrees up";
    EXPECT_GE(v.magnitude(), 40 - 1e-3f);
    EXPECT_LE(v.magnitude(), 50 + 1e-3f);
  }
}

TEST_F(CoinsTest, AFlightWithoutAControlEndsAtOnce) {
  engine::GameObject* icon = FunctionMerge::Spawn("MonsterMoney");
  ASSERT_NE(icon, nullptr);
  // No frame runs before the check, so a flight without a control has to put its icon away within
  // the call itself.
  TipsMgr::Ins()->StartFlyAnimation(icon->transform(), nullptr);
  EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
