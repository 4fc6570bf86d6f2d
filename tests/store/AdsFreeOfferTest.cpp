// The ad-free offer: it closes itself on opening, and its purchase handler
// grants the pass through the gateway (saved before the service consumes
// it), hides the home screen's ad-free button and opens the chests' videos.
#include <gtest/gtest.h>

#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/store/StorePane_AdsFree.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

class AdsFreeOfferTest : public korvel::test::StoreTest {};

TEST_F(AdsFreeOfferTest, OpeningLeavesNoScreenShownAndChangesNothing) {
  NewGame();
  const int shown = UIMgr::Ins()->GetShowUICount();
  EXPECT_EQ(FunctionMerge::ShowUI<StorePane_AdsFree>(std::make_shared<StorePane_AdsFreeData>()), nullptr);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<StorePane_AdsFree>());
  EXPECT_EQ(UIMgr::Ins()->GetShowUICount(), shown);
  EXPECT_FALSE(Save().freeAds);
  EXPECT_TRUE(events_.empty());
}

TEST_F(AdsFreeOfferTest, APurchaseGrantsAndSavesThePassHidesTheHomeButtonAndSkipsTheChestVideos) {
  StorePanel& store = OpenStore();
  auto* home = FunctionMerge::ShowUI<HomeScreenPanel>();
  ASSERT_NE(home, nullptr);
  home->FreeOfAd_Btn->gameObject()->SetActive(true);
  FunctionMerge::ShowUI<StorePane_AdsFree>();
  auto* offer = UIMgr::Ins()->GetUIByAllUIDic<StorePane_AdsFree>();
  ASSERT_NE(offer, nullptr);

  offer->price_btn->onClick.Invoke();
  StoreIAPSDkMgr::Ins()->service()->Tick(1.0f);
  EXPECT_EQ(Purchases("purchase_adFree"), 1);
  EXPECT_TRUE(Save().freeAds);
  EXPECT_FALSE(home->FreeOfAd_Btn->gameObject()->activeSelf());
  EXPECT_EQ(offer->awardTitle_Text->text, LanguageMgr::GetTranstion(48, 1));
  EXPECT_TRUE(local_->Unconsumed().empty());
  bool read = false;
  auto saved = BinarySerializ::DeserializeObj<PlayerData>(PlayerDataPath::PlayerDataSavePath(), read);
  ASSERT_TRUE(read && saved);
  EXPECT_TRUE(saved->storeDataSave->freeAds) << "on disk before the service consumed it";

  // Another product reported to this handler grants nothing.
  Save().freeAds = false;
  EXPECT_FALSE(offer->BuyGoods_succed("sku_3"));
  EXPECT_FALSE(offer->BuyGoods_succed(""));
  EXPECT_FALSE(Save().freeAds);
  Save().freeAds = true;

  // The chests' video buttons (placements 6 and 7) let the owner past.
  auto& ads = Ads(EADShowResult::Success);
  Frames(8, 0.25f);
  store.Box1AdPress();
  store.Box2AdPress();
  EXPECT_TRUE(ads.asked.empty());
  EXPECT_EQ(Save().openBox1Num, 1);
  EXPECT_EQ(Save().openBox2Num, 1);
}

}  // namespace
