// Rewarded ads: the local stand-in that never has a video, a scripted network
// that does, the one-second guard, the watched-ad milestones and the
// touch-ad counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsManager.h"
#include "game/platform/LocalAdNetwork.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/ScriptedAdNetwork.h"

using namespace Korvel;
using korvel::test::ScriptedAdNetwork;

namespace {

constexpr char kNoVideo[] = "No video";

class AdsManagerTest : public korvel::test::SaveAccessorTest {
 protected:
  AdsManagerTest() {
    std::string error;
    // The text here must equal kNoVideo, because NoVideoTips counts tips by exact match.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(R"({"_languageData":{"2":["","","","","","","","","No video"]}})", error));
    NewGame();
  }
  AdsManager& Ads() { return *AdsManager::Ins(); }
  ScriptedAdNetwork& Scripted() {
    auto net = std::make_unique<ScriptedAdNetwork>();
    // The reference is taken before the move, after which net is null. The manager then owns the
    // network, so the reference is valid only until the manager replaces or drops it.
    ScriptedAdNetwork& held = *net;
    Ads().UseNetwork(std::move(net));
    return held;
  }
  // Game time on, past both the request guard and the tips' spacing.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 4) + 1, 0.25f); }
  int NoVideoTips() const {
    const auto tips = korvel::test::FloatingTips();
    return static_cast<int>(std::count(tips.begin(), tips.end(), kNoVideo));
  }
  std::vector<int32_t> Watched() const { return PlayerDataMgr::Ins()->data->watchADCountArray.items(); }
  std::vector<int32_t> Played() const { return PlayerDataMgr::Ins()->data->playAdsNum.items(); }
};

TEST_F(AdsManagerTest, WithNoNetworkEveryPlacementEndsWithTheNoVideoTip) {
  ASSERT_NE(dynamic_cast<LocalAdNetwork*>(Ads().network()), nullptr) << "the game's own network is the stand-in";
  int rewards = 0, failures = 0;
  for (int p = 0; p < kAdPlacementCount; ++p) {
    // Longer than the request guard needs, since a tip following too closely on the last would not
    // show and the count below would fall short.
    Wait(1.6f);
    const int tipsBefore = NoVideoTips();
    Ads().RequestAd([&] { ++rewards; }, [&] { ++failures; }, static_cast<AdPlacement>(p));
    EXPECT_EQ(NoVideoTips(), tipsBefore + 1) << "placement " << p << ": the tip shows before the request returns";
    // The log is not cleared between placements, so the count grows by one with each: p + 1 after
    // placement p.
    EXPECT_EQ(log_.Count("广告未加载成功"), p + 1) << p;
    EXPECT_EQ(Ads().placement, static_cast<AdPlacement>(p));
  }
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 0) << "the failure callback is kept, never run";
  EXPECT_EQ(Watched(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(AdsManagerTest, RequestsWithinOneSecondOfTheLastAreDroppedSilently) {
  Frames(2, 0.25f);
  // Guards the premise: only 0.5 s may have passed. Had the fixture used up a full second, the
  // request would be accepted and the checks below would mean nothing.
  ASSERT_LT(engine::Time::time(), 1.0f);
  Ads().RequestAd([] {}, nullptr, AdPlacement::ad_lottery);
  EXPECT_FALSE(log_.Contains("广告未加载成功")) << "the first second of the game: lastRequestTime starts at 0";
  // A dropped request leaves no trace: the placement and lastRequestTime keep their starting
  // values.
  EXPECT_EQ(Ads().placement, AdPlacement::ad_AddSpeedCustomerFlow);
  EXPECT_EQ(Ads().lastRequestTime, 0.0f);

  Wait(1.6f);
  Ads().RequestAd([] {}, nullptr, AdPlacement::ad_offline);
  // Three frames make 0.75 s since the accepted request, still inside the guard, so the lottery
  // request must neither log nor replace ad_offline.
  Frames(3, 0.25f);
  Ads().RequestAd([] {}, nullptr, AdPlacement::ad_lottery);
  EXPECT_EQ(log_.Count("广告未加载成功"), 1);
  EXPECT_EQ(NoVideoTips(), 1);
  EXPECT_EQ(Ads().placement, AdPlacement::ad_offline);
  Frames(1, 0.25f);  // a full second since the accepted one
  Wait(0.6f);        // and the tips' own spacing
  Ads().RequestAd([] {}, nullptr, AdPlacement::ad_lottery);
  EXPECT_EQ(log_.Count("广告未加载成功"), 2);
  EXPECT_EQ(Ads().placement, AdPlacement::ad_lottery);
}

TEST_F(AdsManagerTest, WatchedAdsRewardAndFillTheThreeMilestones) {
  ScriptedAdNetwork& net = Scripted();
  // The network answers before RequestAd returns, so each call to watch is complete, reward and
  // counters included, when it comes back.
  net.atOnce = EADShowResult::Success;
  int rewards = 0, failures = 0;
  const auto watch = [&] {
    Wait(1.1f);
    Ads().RequestAd([&] { ++rewards; }, [&] { ++failures; }, AdPlacement::ad_doubleProfit);
  };
  for (int i = 0; i < 5; ++i) watch();
  EXPECT_EQ(Watched(), (std::vector<int32_t>{5, 5, 5}));
  for (int i = 0; i < 5; ++i) watch();
  EXPECT_EQ(Watched(), (std::vector<int32_t>{5, 10, 10}));
  // Six more make 16 views, one past the largest cap of 15. The last view still pays its reward
  // although no milestone has room left.
  for (int i = 0; i < 6; ++i) watch();
  EXPECT_EQ(Watched(), (std::vector<int32_t>{5, 10, 15})) << "full milestones stay full";
  EXPECT_EQ(rewards, 16);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(log_.Count("播放广告完成"), 16);
  EXPECT_EQ(net.asked.size(), 16u);
  EXPECT_EQ(NoVideoTips(), 0);
}

TEST_F(AdsManagerTest, FailedShowsTipAndASuccessWithoutACallbackCountsNothing) {
  ScriptedAdNetwork& net = Scripted();
  int failures = 0;
  for (EADShowResult result : {EADShowResult::HasNoLoad, EADShowResult::Fail}) {
    net.atOnce = result;
    Wait(1.6f);
    // FAIL returns from the enclosing function without a value, so it can stand here only because
    // the lambda returns void.
    Ads().RequestAd([] { FAIL() << "no reward without a video"; }, [&] { ++failures; }, AdPlacement::ad_MakeFull);
  }
  EXPECT_EQ(log_.Count("广告未加载成功"), 2);
  EXPECT_EQ(NoVideoTips(), 2);
  EXPECT_EQ(failures, 0);

  net.atOnce = EADShowResult::Success;
  Wait(1.1f);
  // With no reward callback a successful video logs an error and leaves the milestones alone, so
  // counting depends on a reward being there to give.
  Ads().RequestAd(nullptr, nullptr, AdPlacement::ad_MakeFull);
  EXPECT_TRUE(log_.Contains("广告事件获取失败"));
  EXPECT_EQ(Watched(), (std::vector<int32_t>{0, 0, 0}));
  // Calls the result handler directly, because it is given a value outside the results used above.
  Ads().OnShowResult(static_cast<EADShowResult>(7));
  EXPECT_EQ(log_.Count("广告未加载成功"), 2) << "an unknown result does nothing";
}

TEST_F(AdsManagerTest, ALateAnswerAppliesToTheLatestAcceptedRequest) {
  ScriptedAdNetwork& net = Scripted();
  std::vector<std::string> granted;
  Wait(1.1f);
  Ads().RequestAd([&] { granted.push_back("offline"); }, nullptr, AdPlacement::ad_offline);
  Wait(1.1f);
  Ads().RequestAd([&] { granted.push_back("spin"); }, nullptr, AdPlacement::ad_lottery);
  ASSERT_EQ(net.Waiting(), 2u);
  EXPECT_TRUE(granted.empty()) << "nothing before the video closes";
  Wait(5);
  // Answers the first request, made for the offline reward, yet the second one's callback runs,
  // since accepting that request replaced the stored callbacks. Each milestone rises by one for
  // the single answer.
  net.Answer(0, EADShowResult::Success);
  EXPECT_EQ(granted, std::vector<std::string>{"spin"});
  EXPECT_EQ(Ads().placement, AdPlacement::ad_lottery);
  EXPECT_EQ(Watched(), (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(AdsManagerTest, PlayAdHandsItsArgumentsOn) {
  ScriptedAdNetwork& net = Scripted();
  net.atOnce = EADShowResult::Success;
  int rewards = 0, failures = 0;
  Wait(1.1f);
  FunctionMerge::PlayAd([&] { ++rewards; }, [&] { ++failures; }, AdPlacement::ad_BossBox);
  EXPECT_EQ(net.asked, std::vector<AdPlacement>{AdPlacement::ad_BossBox});
  EXPECT_EQ(Ads().placement, AdPlacement::ad_BossBox);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Watched(), (std::vector<int32_t>{1, 1, 1}));
  ASSERT_TRUE(Ads().onFail) << "the failure callback is kept as given";
  // Run by hand, as none of the results tested here triggers it. The count reaching 1 proves that
  // PlayAd passed on the caller's own function.
  Ads().onFail();
  EXPECT_EQ(failures, 1);
}

TEST_F(AdsManagerTest, PlayedAdCountsSkipAdFreeOwners) {
  Ads().CountPlayedAd0();
  Ads().CountPlayedAd0();
  Ads().CountPlayedAd1();
  EXPECT_EQ(Played(), (std::vector<int32_t>{2, 1, 0, 0}));
  // From here on the counters have to stand still. The earlier 2 and 1 stay, so owning the pass
  // stops the counting without clearing it.
  PlayerDataMgr::Ins()->GetStoreDataSave()->freeAds = true;
  Ads().CountPlayedAd0();
  Ads().CountPlayedAd1();
  EXPECT_EQ(Played(), (std::vector<int32_t>{2, 1, 0, 0}));
}

}  // namespace
