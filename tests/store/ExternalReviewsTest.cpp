// The review prompt through its own controls: its texts, refusing until the
// next start, accepting once for good (the device's review dialog asked once),
// and at most three showings in a save's life whatever the answers.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/global/GlobalFunction.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/platform/LocalDeviceUtils.h"
#include "game/store/ExternalReviewsPanel.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

// Every showing is requested through GlobalFunction and answered with the prompt's own buttons,
// after which the saved review record and the device's request counter are checked. Calling Init
// again plays the part of the next start of the game, while the save lives on.
class ExternalReviewsTest : public korvel::test::StoreTest {
 protected:
  ExternalReviewsTest() {
    Texts({{{60, 1}, "Like it?"}, {{60, 2}, "Tell others"}, {{60, 3}, "Rate"}});
    NewGame();
    GlobalFunction::Ins()->Init();
  }
  static PlayerInappReviewData& Review() { return *PlayerDataMgr::Ins()->data->playerInappReviewData; }
  // Tells whether the prompt is on screen after the request, so a prompt left open would also give
  // true. The tests close it before they ask again.
  static bool Asked() {
    GlobalFunction::Ins()->ShowInAppReview();
    return FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>();
  }
  // Needs a showing prompt, so call it only after Asked() has given true.
  static ExternalReviewsPanel& Prompt() { return *FunctionMerge::GetShowingUI<ExternalReviewsPanel>(); }
  // Counts requests on the local device implementation, and needs that one to be installed.
  static int DeviceReviews() {
    return std::dynamic_pointer_cast<LocalDeviceUtils>(DoravenSDKUtilsMgr::deviceUtils())->reviewRequests;
  }
};

TEST_F(ExternalReviewsTest, RefusingKeepsThePromptAwayUntilTheNextStartAndThreeShowingsAreAll) {
  ASSERT_TRUE(Asked());
  ExternalReviewsPanel& p = Prompt();
  EXPECT_EQ(p.Title_Text->text, "Like it?");
  EXPECT_EQ(p.Desc_Text->text, "Tell others");
  EXPECT_EQ(p.Sure_Text->text, "Rate");
  // The counter already stands at 1 before any button is pressed: it counts showings, not
  // refusals.
  EXPECT_EQ(Review().cancleTime, 1);
  p.Close_Btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  EXPECT_TRUE(Review().isCancle);
  EXPECT_FALSE(Asked()) << "not again in this run";

  for (int showing = 2; showing <= 3; ++showing) {
    GlobalFunction::Ins()->Init();  // the next start
    ASSERT_TRUE(Asked()) << showing;
    EXPECT_EQ(Review().cancleTime, showing);
    Prompt().Close_Btn->onClick.Invoke();
  }
  GlobalFunction::Ins()->Init();
  EXPECT_FALSE(Asked()) << "three showings in the life of a save";
  EXPECT_EQ(DeviceReviews(), 0);
}

TEST_F(ExternalReviewsTest, AcceptingAsksTheDeviceOnceAndThePromptNeverReturns) {
  // A baseline, so that only this acceptance is measured.
  const int before = DeviceReviews();
  ASSERT_TRUE(Asked());
  Prompt().Sure_btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  EXPECT_TRUE(Review().isReviewed);
  EXPECT_EQ(DeviceReviews(), before + 1);
  for (int start = 0; start < 3; ++start) {
    GlobalFunction::Ins()->Init();
    EXPECT_FALSE(Asked());
  }
  // One showing is well below the limit of three, so it is the acceptance that keeps the prompt
  // away here.
  EXPECT_EQ(Review().cancleTime, 1);
  EXPECT_EQ(DeviceReviews(), before + 1);
}

}  // namespace
