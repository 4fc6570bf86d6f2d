// The store's chest section: its display, the opening rules, the ad buttons.
#include <climits>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/RecruitManagerPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/store/StorePanel.h"

namespace Korvel {

namespace {
// Draws the bronze, silver and gold chests from the player's keys, gems, ad claims and timers, and
// carries out the press that opens one. A press goes through PrepareOpenBox or an ad handler,
// which settles the cost and calls OpenBox; that shows the recruitment panel and redraws the
// section through BoxOnShow. The times and counters in storeSave link the two sides, so they are
// updated before OpenBox runs. Redrawing can itself reset the claim counters.
int Elapsed(const NetDateTime& since) { return TimeHelp::TimeDuration(TimeHelp::Now(), since.ToTimePoint(), INT_MAX); }
// A key badge: shown with its sprite (and scale, when one is given).
void Badge(const engine::Ref<ComSprite>& badge, int sprite, float scale = 0) {
  if (!badge) return;
  Controls::Show(badge->gameObject(), true);
  badge->SetSprite(sprite);
  if (scale > 0) badge->transform()->setLocalScale({scale, scale, scale});
}
// The second number is the size of the batch on offer: 4 keys read 4/1 and 14 keys read 14/10.
std::string KeyCount(int keys) { return GlobalFunction::NumberExtension(keys) + (keys > 9 ? "/10" : "/1"); }
}  // namespace

bool StorePanel::BronzeCooldownOver() const {
  // The cooldown is configured in hours and compared in seconds, so 24 hours become 86400. The
  // product is taken in 64 bits because a large hour count would overflow int.
  return int64_t{Elapsed(storeSave->openBox1FeeTime)} >= int64_t{StoreConst_proper.BronzeChestFreeCooldown} * 3600;
}

void StorePanel::BoxOnShow() {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (!storeSave) return;
  const bool shown = mgr->CheckGuideRate(GuideStep::unlockShopManager);
  Controls::Show(box_obj.get(), shown);
  Controls::Show(boxTab_btn.get(), shown);
  if (!shown) return;
  GlobalFunction* g = GlobalFunction::Ins();
  const auto& c = StoreConst_proper;
  const bool adFree = mgr->GetFreeOfAds();
  beginDownTime = true;
  // Seconds left on the cooldown: with 24 hours configured and 6 elapsed, 86400 - 21600 = 64800.
  // Once the time is up the value is zero or negative, and the free branch below clears
  // beginDownTime.
  boxDownTime = static_cast<float>(int64_t{c.BronzeChestFreeCooldown} * 3600 - Elapsed(storeSave->openBox1FeeTime));
  Controls::Show(box1AdTip_obj.get(), false);
  Controls::Show(box1Free_obj.get(), false);
  Controls::Show(box1Ad_btn.get(), false);

  const int bronze = g->GetBronzeKeyCount();
  const int adsLeft = c.BronzeAdClaimLimit - storeSave->openBox1Num;
  // The branches are tried in the order free, key, ad, none. The last is reached only when the
  // cooldown runs, no key is held and the ad claims are used up.
  if (BronzeCooldownOver() || (adFree && storeSave->openBox1Num < c.BronzeAdClaimLimit)) {
    beginDownTime = false;
    storeSave->openBox1Num = 0;
    Controls::Show(box1Label_Text.get(), true);
    Controls::Say(box1Label_Text.get(), LanguageMgr::GetTranstion(1, 11));
    Controls::Show(box1Key_sprite.get(), false);
    Controls::Show(box1Down_Text.get(), false);
    Controls::Show(box1AdTip_obj.get(), true);
    Controls::Show(box1Free_obj.get(), true);
    // The counter was just reset: with the pass every claim is left.
    Controls::Say(box1AdTip_Text.get(), adFree ? std::to_string(c.BronzeAdClaimLimit) : "1");
    if (box1Open_look) box1Open_look->SetNormal();
  } else if (bronze >= 1) {
    Controls::Show(box1Down_Text.get(), true);
    Badge(box1Key_sprite, 0, 0.4f);
    Controls::Show(box1Label_Text.get(), true);
    if (box1Open_look) box1Open_look->ShowOtherColorBtn();
    Controls::Say(box1Count_Text.get(), KeyCount(bronze));
    Controls::Say(box1Label_Text.get(), LanguageMgr::GetTranstion(48, bronze > 9 ? 25 : 24));
    const bool ad = !adFree && storeSave->openBox1Num < c.BronzeAdClaimLimit;
    Controls::Show(box1Ad_btn.get(), ad);
    if (ad) Controls::Say(box1AdNum_Text.get(), std::to_string(adsLeft));
  } else if (!adFree && storeSave->openBox1Num < c.BronzeAdClaimLimit) {
    Controls::Show(box1Down_Text.get(), true);
    Badge(box1Key_sprite, 1, 0.8f);
    Controls::Show(box1Label_Text.get(), false);
    Controls::Say(box1Count_Text.get(), LanguageMgr::GetTranstion(48, 37));
    Controls::Show(box1AdTip_obj.get(), true);
    Controls::Say(box1AdTip_Text.get(), std::to_string(adsLeft));
    if (box1Open_look) box1Open_look->SetNormal();
  } else {
    Controls::Show(box1Down_Text.get(), true);
    Badge(box1Key_sprite, 0, 0.4f);
    Controls::Show(box1Label_Text.get(), true);
    Controls::Say(box1Label_Text.get(), LanguageMgr::GetTranstion(48, 24));
    Controls::Say(box1Count_Text.get(), "0/1");
    if (box1Open_look) box1Open_look->SetGray();
  }

  Controls::Show(box2AdTip_obj.get(), false);
  // Silver claims renew once 86400 seconds have passed since the stored time. The new day starts
  // at this redraw, so a player who returns after 30 hours waits another 24 from then. This has to
  // come before the claims are counted below.
  if (Elapsed(storeSave->openBox2FeeTime) > 86399) {
    storeSave->openBox2FeeTime = NetDateTime::FromTimePoint(TimeHelp::Now());
    storeSave->openBox2Num = 0;
  }
  const int silver = g->GetSilverKeyCount();
  if (silver < 1) {
    Badge(box2Key_sprite, 2);
    Controls::Say(box2Count_Text.get(), GlobalFunction::NumberExtension(c.SilverKeyGemCost));
    // Passing false only picks the button's look; PrepareOpenBox passes true when the gems are to
    // be spent.
    if (box2Btn_sprite) box2Btn_sprite->SetSprite(mgr->CheckJewel(c.SilverKeyGemCost, false) ? 1 : 3);
  } else {
    Badge(box2Key_sprite, 0);
    Controls::Say(box2Count_Text.get(), KeyCount(silver));
    Controls::Say(box2Label_Text.get(), LanguageMgr::GetTranstion(48, silver > 9 ? 25 : 24));
    if (box2Btn_sprite) box2Btn_sprite->SetSprite(1);
  }
  const bool silverAd = storeSave->openBox2Num < c.SilverAdClaimLimit;
  Controls::Show(box2Ad_btn.get(), silverAd);
  if (silverAd) {
    Controls::Show(box2AdTip_obj.get(), true);
    Controls::Say(box2AdTip_Text.get(), std::to_string(c.SilverAdClaimLimit - storeSave->openBox2Num));
    Controls::Show(box2AdLabel_Text.get(), adFree);
    Controls::Show(box2AdIcon_obj.get(), !adFree);
  }

  // The key tests for both gold buttons repeat those in PrepareOpenBox. Change them together, or
  // the badge would show another cost than the one charged.
  const int gold = g->GetGoldKeyCount();
  if (gold < 1) {
    Badge(box3OneKey_sprite, 1);
    Controls::Say(box3OneCount_Text.get(), GlobalFunction::NumberExtension(c.GoldKeyGemCost));
    if (box3One_look) box3One_look->CheckJewel(c.GoldKeyGemCost);
  } else {
    Badge(box3OneKey_sprite, 0);
    Controls::Say(box3OneCount_Text.get(), GlobalFunction::NumberExtension(gold) + "/1");
    if (box3One_look) box3One_look->SetNormal();
  }
  if (gold > 10) {
    Badge(box3TenKey_sprite, 0);
    Controls::Say(box3TenCount_Text.get(), GlobalFunction::NumberExtension(gold) + "/10");
    if (box3Ten_look) box3Ten_look->SetNormal();
  } else {
    Badge(box3TenKey_sprite, 1);
    Controls::Say(box3TenCount_Text.get(), GlobalFunction::NumberExtension(c.TenGoldKeyGemCost));
    if (box3Ten_look) box3Ten_look->CheckJewel(c.TenGoldKeyGemCost);
  }
}

// Keys are tried before gems, and the cost is settled before OpenBox, whose redraw reads the new
// balances. The ten flag matters for the gold chest alone, and an index outside 1 to 3 does
// nothing.
void StorePanel::PrepareOpenBox(int boxIndex, bool ten) {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  GlobalFunction* g = GlobalFunction::Ins();
  const auto& c = StoreConst_proper;
  auto keysThenOpen = [&](int resId, int keys) {
    // The same n is charged and opened: 14 keys give ten chests and leave 4 keys, 3 keys give one
    // chest and leave 2.
    const int n = keys > 10 ? 10 : 1;
    mgr->SetResNum(resId, -n, false);
    OpenBox(boxIndex, n);
  };
  auto gemsThenOpen = [&](int gems, int n) {
    if (!mgr->CheckJewel(gems, true)) {
      TipsMgr::Ins()->OpenTips_JewelNotEnough();
      return;
    }
    OpenBox(boxIndex, n);
  };
  if (boxIndex == 1) {
    if (BronzeCooldownOver()) {
      // The time is stored before OpenBox, whose redraw would otherwise still find the cooldown
      // over and draw the chest as free.
      storeSave->openBox1FeeTime = NetDateTime::FromTimePoint(TimeHelp::Now());
      storeSave->openBox1Num = 0;
      OpenBox(1, 1);
    } else if (const int keys = g->GetBronzeKeyCount(); keys >= 1) {
      keysThenOpen(10, keys);
    } else {
      Box1AdPress();
    }
  } else if (boxIndex == 2) {
    if (const int keys = g->GetSilverKeyCount(); keys >= 1)
      keysThenOpen(11, keys);
    else
      gemsThenOpen(c.SilverKeyGemCost, 1);
  } else if (boxIndex == 3 && !ten) {
    if (g->GetGoldKeyCount() >= 1) {
      // Takes one key directly, since keysThenOpen would turn a stock of 14 into a ten-chest
      // opening, which has its own button here.
      mgr->SetResNum(12, -1, false);
      OpenBox(3, 1);
    } else {
      gemsThenOpen(c.GoldKeyGemCost, 1);
    }
  } else if (boxIndex == 3) {
    if (g->GetGoldKeyCount() > 10) {
      mgr->SetResNum(12, -10, false);
      OpenBox(3, 10);
    } else {
      gemsThenOpen(c.TenGoldKeyGemCost, 10);
    }
  }
}

// Neither checks nor charges anything: the caller has settled the cost.
void StorePanel::OpenBox(int boxIndex, int count) {
  FunctionMerge::ShowUI<RecruitManagerPanel>(std::make_shared<RecruitManagerPanelData>(boxIndex, count));
  BoxOnShow();
}

void StorePanel::Box1AdPress() {
  if (storeSave->openBox1Num >= StoreConst_proper.BronzeAdClaimLimit) return;
  auto open = [this] {
    // Counted inside the callback, so a claim is used when the chest opens and not when the ad is
    // requested.
    ++storeSave->openBox1Num;
    OpenBox(1, 1);
  };
  if (PlayerDataMgr::Ins()->GetFreeOfAds())
    open();
  else
    AdsManager::Ins()->RequestAd(open, nullptr, AdPlacement::ad_openBox_Blue);
}

void StorePanel::Box2AdPress() {
  auto open = [this] {
    // Counted before OpenBox so the redraw shows what is left: with a limit of 5, the second claim
    // leaves 3.
    ++storeSave->openBox2Num;
    OpenBox(2, 1);
  };
  if (PlayerDataMgr::Ins()->GetFreeOfAds())
    open();
  else
    AdsManager::Ins()->RequestAd(open, nullptr, AdPlacement::ad_openBox_Purple);
}

}  // namespace Korvel
