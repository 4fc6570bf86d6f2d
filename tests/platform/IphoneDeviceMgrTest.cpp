// The iPhone model classifier and the hooks kept ready for the iOS build.
#include <gtest/gtest.h>

#include "engine/platform/SystemInfo.h"
#include "game/platform/IosHooks.h"
#include "game/platform/IphoneDeviceMgr.h"
#include "game/platform/RewardInterCheck.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class IphoneDeviceMgrTest : public korvel::test::EngineTest {};

TEST_F(IphoneDeviceMgrTest, ModelTextGivesPadModelAndTallScreen) {
  using M = IphoneDeviceModel;
  struct Case {
    const char* text;
    bool pad;
    M model;
    bool extraHigh;
  };
  // Pads are recognised regardless of case and leading blanks, but phone models need the exact
  // spelling: "iphone14,7" is UnKnow while "iPhone14,7" is iPhone_14. An unknown phone counts as
  // tall, an unknown pad does not. "ip" and the empty text cover input shorter than any prefix.
  const Case cases[] = {
      {"iPad13,1", true, M::UnKnow, false},     {"  IPAD8,1 ", true, M::UnKnow, false},
      {"iPhone14,7", false, M::iPhone_14, true}, {"iPhone10,3", false, M::iPhone_X, false},
      {"iPhone10,6", false, M::iPhone_X, false}, {"iPhone99,1", false, M::UnKnow, true},
      {"iPhone17,2", false, M::iPhone_16_PP0_MAX, true}, {"iPhone14,3", false, M::iPhone_13_PP0_MAX, false},
      {"iPhone8,4", false, M::iPhone_SE_1, false}, {"iphone14,7", false, M::UnKnow, true},
      {"ip", false, M::UnKnow, true},           {"", false, M::UnKnow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::SystemInfo::setDeviceModel(c.text);
    log_.Clear();
    // Init writes static fields, so each row also checks that the values of the previous one are
    // replaced, such as isPad returning to false after a pad.
    IphoneDeviceMgr::Init();
    EXPECT_EQ(IphoneDeviceMgr::isPad, c.pad);
    EXPECT_EQ(IphoneDeviceMgr::dev, c.model);
    // The text is logged as it came, blanks included.
    EXPECT_EQ(log_.Count(std::string("设备型号：") + c.text), 1);
    EXPECT_EQ(IphoneDeviceMgr::IsIphoneExtraHigt(), c.extraHigh);
    int padLines = 0;
    // Compares the whole message, since the model line for "iPad13,1" contains "Pad" as well.
    for (const auto& e : log_.entries()) padLines += e.message == "Pad";
    EXPECT_EQ(padLines, c.pad ? 1 : 0);
  }
}

TEST_F(IphoneDeviceMgrTest, TheDesktopHasNoModelText) { EXPECT_EQ(engine::SystemInfo::deviceModel(), ""); }

TEST_F(IphoneDeviceMgrTest, TheInterstitialCheckIsOnlyAPlaceholder) {
  RewardInterCheck* check = RewardInterCheck::Ins();
  EXPECT_EQ(check->playRewardInterTime, 420);
  check->Init();
  check->CheckRewardInter();
  // Init and CheckRewardInter together leave a single placeholder line.
  EXPECT_EQ(log_.Count("待处理"), 1);
  check->curTime = 99;
  check->ResetRewardInterTime();
  EXPECT_EQ(check->curTime, 0);
  EXPECT_NE(GameAds::Ins(), nullptr);
  EXPECT_NE(NotificationIOS::Ins(), nullptr);
}

}  // namespace
