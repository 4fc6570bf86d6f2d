// Pay the difference: the gap's gem price by minutes of revenue, the daily
// video count, the three offers and their refusals, and when the screen is
// offered at all.
#include <gtest/gtest.h>

#include "game/core/global/GlobalFunction.h"
#include "game/shop/TipsMgr.h"
#include "game/store/MakeFullMgr.h"
#include "game/store/PayTheDifferencePanel.h"
#include "tests/store/RewardTestSupport.h"

using namespace Korvel;
using std::chrono::hours;

namespace {

class PayTheDifferenceTest : public korvel::test::RewardTest {
 protected:
  // Three rooms of the first chapter; the first earns 30 x income a minute, the others nothing.
  void Town(long income) {
    NewGame();
    EarningRoom(1, income);
    EarningRoom(2, 0);
    EarningRoom(3, 0);
  }
  // The player is short of `gap` gold for a price; the screen is up past
  // the half second in which its gem offers take no tap.
  PayTheDifferencePanel* ShortOf(const BigInt& gap) {
    SetGold(1000);
    TipsMgr::Ins()->OpenTips_GoldNotEnough(BigInt(1000) + gap);
    Frames(31);
    return FunctionMerge::GetShowingUI<PayTheDifferencePanel>();
  }
  static PayTheDifferencePanel* Panel() { return FunctionMerge::GetShowingUI<PayTheDifferencePanel>(); }
};

TEST_F(PayTheDifferenceTest, TheGapCostsGemsByTheMinutesOfRevenueItStandsFor) {
  Constants(5, 2);  // the shipped row has 10 and 10
  struct Case {
    const char* name;
    long income;  // revenue = 30 x income a minute
    long gap;
    int gems;
  } cases[] = {
      {"a minute", 10, 300, 2},
      {"exactly five minutes", 10, 1500, 2},
      {"5.2 minutes count as 6", 10, 1560, 4},
      {"six minutes", 10, 1800, 4},
      {"ten minutes", 10, 3000, 12},
      {"no revenue: endless minutes add nothing", 0, 5000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Town(c.income);
    PayTheDifferencePanel* p = ShortOf(c.gap);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->makeGold, BigInt(c.gap));
    EXPECT_EQ(p->curJewel, c.gems);
    EXPECT_EQ(p->gem1Num_Text->text, std::to_string(c.gems));
    EXPECT_EQ(p->MakeCount_Text->text, GlobalFunction::NumberExtension(BigInt(c.gap)));
    p->ClosePanel();
  }
  EXPECT_EQ(PayTheDifferencePanel::GapJewelPrice(BigInt(1) << 400, 0, 5, 2), 2) << "a gap past float range, no revenue";
}

TEST_F(PayTheDifferenceTest, TheGemOfferAddsExactlyTheGapAndTooFewGemsKeepTheScreen) {
  korvel::test::HearEffectSounds();
  Town(10);
  SetGems(5);
  PayTheDifferencePanel* p = ShortOf(4321);
  ASSERT_NE(p, nullptr);
  const int price = p->curJewel;  // 10 + 10 x (15 - 10)
  EXPECT_EQ(price, 60);
  EXPECT_EQ(p->Gem1_nbtn->imgState, ImgState::gray);
  p->Gem1_nbtn->onClick().Invoke();
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), 1);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 5);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(1000));
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());

  SetGems(100);
  p->Gem1_nbtn->onClick().Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 100 - price);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(5321)) << "the price, to the coin";
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());

  // The fixed offer: 60 minutes of revenue for 50 gems.
  p = ShortOf(10);
  SetGems(49);
  p->Gem2_nbtn->onClick().Invoke();
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), 2);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());
  SetGems(50);
  EXPECT_EQ(p->gold2_Text->text, GlobalFunction::NumberExtension(BigInt(300 * 60)));
  EXPECT_EQ(p->gem2num_Text->text, "50");
  p->Gem2_nbtn->onClick().Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 0);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(1000 + 300 * 60));
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());
}

// The screen opens under the finger of a player tapping the button the gold
// was short for: its gem offers take no tap for half a second, each early tap
// starts the half second again, and the back key closes it alone.
TEST_F(PayTheDifferenceTest, TheGemOffersWaitHalfASecondAfterEachEarlyTapAndTheBackKeyClosesOnlyTheScreen) {
  Town(10);
  SetGems(500);
  SetGold(1000);
  // The close button of the screen underneath.
  engine::Button* under = engine::GameObject::Create("under")->AddComponent<engine::Button>();
  GlobalFunction::SetReturnKetEvent(under);
  TipsMgr::Ins()->OpenTips_GoldNotEnough(BigInt(5000));
  PayTheDifferencePanel* p = Panel();
  ASSERT_NE(p, nullptr);
  for (int tap = 0; tap < 10; ++tap) {  // a tap every 0.2 s for two seconds
    p->Gem1_nbtn->onClick().Invoke();
    p->Gem2_nbtn->onClick().Invoke();
    Frames(12);
  }
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 500) << "nothing bought while the taps went on";
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(1000));
  ASSERT_TRUE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());
  Frames(31);
  p->Gem1_nbtn->onClick().Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), 500 - p->curJewel) << "a tap after a quiet half second buys";
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());

  TipsMgr::Ins()->OpenTips_GoldNotEnough(BigInt(5000));
  auto& keys = GlobalFunction::AndroidReturnKeyEvent();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back().get(), Panel()->close_btn.get()) << "the screen is on top of the back-key stack";
  keys.back()->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back().get(), under) << "only its own button left the stack";
}

TEST_F(PayTheDifferenceTest, TheVideoOfferCountsFiveADayAndComesBackOnAnotherCalendarDayOnly) {
  korvel::test::HearEffectSounds();
  Town(10);
  auto& ads = Ads(EADShowResult::Success);
  PlayerData& save = *PlayerDataMgr::Ins()->data;
  for (int watched = 0; watched < 5; ++watched) {
    Frames(8, 0.25f);  // past the ad manager's one-second gap
    PayTheDifferencePanel* p = ShortOf(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Ads1Num_Text->text, std::to_string(5 - watched) + "/5");
    p->Ads1_nbtn->onClick().Invoke();
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(1000 + 3000)) << "ten minutes of revenue";
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());
  }
  EXPECT_EQ(ads.asked.size(), 5u);
  EXPECT_EQ(ads.asked[0], AdPlacement::ad_MakeFull);
  PayTheDifferencePanel* p = ShortOf(100);
  EXPECT_EQ(p->Ads1Num_Text->text, "0/5");
  EXPECT_EQ(p->Ads1_nbtn->imgState, ImgState::gray);
  p->Ads1_nbtn->onClick().Invoke();
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), 1);
  EXPECT_EQ(ads.asked.size(), 5u);
  p->ClosePanel();

  // The same day and month a year later is not another day; the next day is.
  save.makeFullTime = save.makeFullTime.AddDays(-365);
  if (!TimeHelp::IsSameDayAndMonth(save.makeFullTime.ToTimePoint())) save.makeFullTime = save.makeFullTime.AddDays(-1);
  ASSERT_TRUE(TimeHelp::IsSameDayAndMonth(save.makeFullTime.ToTimePoint()));
  EXPECT_EQ(ShortOf(100)->Ads1Num_Text->text, "0/5");
  Panel()->ClosePanel();
  save.makeFullTime = NetDateTime::FromTimePoint(TimeHelp::Now()).AddDays(-1);
  EXPECT_EQ(ShortOf(100)->Ads1Num_Text->text, "5/5");
}

TEST_F(PayTheDifferenceTest, AnAdFreeOwnerTakesTheVideoGoldAtOnceWithTheOfferHidden) {
  Town(10);
  auto& ads = Ads(EADShowResult::Success);
  Save().freeAds = true;
  PayTheDifferencePanel* p = ShortOf(100);
  EXPECT_FALSE(p->Ads1_obj->activeSelf());
  p->Ads1_nbtn->onClick().Invoke();
  EXPECT_TRUE(ads.asked.empty());
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), BigInt(4000));
  EXPECT_EQ(PlayerDataMgr::Ins()->data->makeFullCount, 4);
}

TEST_F(PayTheDifferenceTest, AFirstChapterTownBelowTheRoomCountIsOfferedNothing) {
  NewGame();
  EarningRoom(1, 10);
  EarningRoom(2, 0);
  TipsMgr::Ins()->OpenTips_GoldNotEnough(BigInt(1) << 70);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>());
  PlayerDataMgr::Ins()->data->AddChapter(2);
  TipsMgr::Ins()->OpenTips_GoldNotEnough(BigInt(1) << 70);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<PayTheDifferencePanel>()) << "a second chapter lifts the floor";
}

}  // namespace
