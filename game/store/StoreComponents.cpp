// The store's screens with the controls their templates set.
#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"
#include "game/screens/RecruitManagerPanel.h"
#include "game/store/AFKModePanel.h"
#include "game/store/DivinationPanel.h"
#include "game/store/ExternalReviewsPanel.h"
#include "game/store/GiftItem.h"
#include "game/store/HomePageEventPanel_LeftAds.h"
#include "game/store/HomePageEventPanel_RightAds.h"
#include "game/store/LotteryItem.h"
#include "game/store/LuckySpinPanel.h"
#include "game/store/OfflineRewardsPanel.h"
#include "game/store/PurchaseLoading_Panel.h"
#include "game/store/StorePane_AdsFree.h"
#include "game/store/StorePanel_Vip.h"
#include "game/store/StorePanel.h"
#include "game/store/StorePanel_Prizedraw.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

// Ties each store screen and item type to a function that passes its fields to FieldIO under fixed
// names. The strings are the contract with the templates: a member can be renamed freely, but a
// changed string no longer matches the template that uses it. Some field lists stand here as
// lambdas; the types registered with their own Fields function keep the list in their class.
void RegisterStore() {
  RegisterScreen<StorePanel>([](StorePanel& p, FieldIO& io) {
    // A plain flag among the control references. GoldOnShow reads it, and false hides the gold
    // section and its tab.
    io("isEnableCoinPurchase", p.isEnableCoinPurchase);
    io("content_rect", p.content_rect);
    io("box_obj", p.box_obj);
    io("gift_obj", p.gift_obj);
    io("gift_rect", p.gift_rect);
    io("gem_obj", p.gem_obj);
    io("gold_obj", p.gold_obj);
    io("exp_obj", p.exp_obj);
    io("close_btn", p.close_btn);
    io("boxTab_btn", p.boxTab_btn);
    io("giftTab_btn", p.giftTab_btn);
    io("gemTab_btn", p.gemTab_btn);
    io("goldTab_btn", p.goldTab_btn);
    io("expTab_btn", p.expTab_btn);
    io("award_btn", p.award_btn);
    io("awardTitle_Text", p.awardTitle_Text);
    io("awardTap_Text", p.awardTap_Text);
    io("monthCard_Text", p.monthCard_Text);
    io("freeAds_obj", p.freeAds_obj);
    io("goodsRow_obj", p.goodsRow_obj);
    io("box1Open_btn", p.box1Open_btn);
    io("box1Ad_btn", p.box1Ad_btn);
    io("box2Open_btn", p.box2Open_btn);
    io("box2Ad_btn", p.box2Ad_btn);
    io("box3One_btn", p.box3One_btn);
    io("box3Ten_btn", p.box3Ten_btn);
    io("box1Count_Text", p.box1Count_Text);
    io("box1Label_Text", p.box1Label_Text);
    io("box1Down_Text", p.box1Down_Text);
    io("box2Count_Text", p.box2Count_Text);
    io("box3OneCount_Text", p.box3OneCount_Text);
    io("box3TenCount_Text", p.box3TenCount_Text);
    io("box1Free_obj", p.box1Free_obj);
    io("boxTitle_Text", p.boxTitle_Text);
    io("box1Name_Text", p.box1Name_Text);
    io("box1Desc_Text", p.box1Desc_Text);
    io("box2Name_Text", p.box2Name_Text);
    io("box2Desc_Text", p.box2Desc_Text);
    io("box3Name_Text", p.box3Name_Text);
    io("box2Open_Text", p.box2Open_Text);
    io("box3One_Text", p.box3One_Text);
    io("box3Ten_Text", p.box3Ten_Text);
    io("box2Label_Text", p.box2Label_Text);
    io("box1Key_sprite", p.box1Key_sprite);
    io("box2Key_sprite", p.box2Key_sprite);
    io("box3OneKey_sprite", p.box3OneKey_sprite);
    io("box3TenKey_sprite", p.box3TenKey_sprite);
    io("box2Btn_sprite", p.box2Btn_sprite);
    io("box1Open_look", p.box1Open_look);
    io("box3One_look", p.box3One_look);
    io("box3Ten_look", p.box3Ten_look);
    io("box1AdTip_obj", p.box1AdTip_obj);
    io("box1AdTip_Text", p.box1AdTip_Text);
    io("box1AdNum_Text", p.box1AdNum_Text);
    io("box2AdTip_obj", p.box2AdTip_obj);
    io("box2AdTip_Text", p.box2AdTip_Text);
    io("box2AdIcon_obj", p.box2AdIcon_obj);
    io("box2AdLabel_Text", p.box2AdLabel_Text);
    io("giftTitle_Text", p.giftTitle_Text);
    io("gemTitle_Text", p.gemTitle_Text);
    io("goldTitle_Text", p.goldTitle_Text);
    io("expTitle_Text", p.expTitle_Text);
    io("freeAdsNote_Text", p.freeAdsNote_Text);
    io("goodsTips_hide", p.goodsTips_hide);
    io("goodsTipsName_Text", p.goodsTipsName_Text);
    io("goodsTipsDesc_Text", p.goodsTipsDesc_Text);
    io("goodsTipsNum_Text", p.goodsTipsNum_Text);
    // Names count from 1 and arrays from 0: i = 0 ties "giftName1_Text" to giftName_Text[0]. The
    // bound is a literal, so it must change together with the array sizes.
    for (size_t i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      io("box3Desc" + n + "_Text", p.box3Desc_Text[i]);
      io("giftName" + n + "_Text", p.giftName_Text[i]);
      io("giftValue" + n + "_Text", p.giftValue_Text[i]);
      // The pack number stands inside the name here, as in "gold2_time_Text", and not before the
      // last ending only; the templates have to follow the same pattern.
      io("gold" + n + "_time_Text", p.goldTime_Text[i]);
      io("gold" + n + "_price_Text", p.goldPrice_Text[i]);
      io("gold" + n + "_look", p.gold_look[i]);
      io("exp" + n + "_amount_Text", p.expAmount_Text[i]);
      io("exp" + n + "_bonus_Text", p.expBonus_Text[i]);
      io("exp" + n + "_price_Text", p.expPrice_Text[i]);
      io("exp" + n + "_badge", p.expBadge_sprite[i]);
      // Two price labels a pack, pack number first: giftPrice_Text[2][1] is "giftPrice3_2_Text".
      for (size_t j = 0; j < 2; ++j) io("giftPrice" + n + "_" + std::to_string(j + 1) + "_Text", p.giftPrice_Text[i][j]);
      // Three cells a pack, each with a frame, a button, an icon and an amount. With i = 1 and j =
      // 2 the prefix is "gift2_cell3", so its icon is "gift2_cell3_icon" in giftIcon_img[1][2].
      for (size_t j = 0; j < 3; ++j) {
        const std::string cell = "gift" + n + "_cell" + std::to_string(j + 1);
        io(cell + "_frame", p.giftFrame_img[i][j]);
        io(cell + "_btn", p.giftCell_btn[i][j]);
        io(cell + "_icon", p.giftIcon_img[i][j]);
        io(cell + "_Text", p.giftAmount_Text[i][j]);
      }
    }
    for (size_t i = 0; i < 6; ++i) {
      const std::string n = std::to_string(i + 1);
      io("gem" + n + "_amount_Text", p.gemAmount_Text[i]);
      io("gem" + n + "_price_Text", p.gemPrice_Text[i]);
    }
    // The position in this list is the number of a PurchaseOpenState, which ShowPart uses as its
    // index into MidialogRectLenthList. The gift anchor stands at 1 and 2, so both of those states
    // scroll to the same place. A new state needs its anchor at the matching position, and the
    // capital and small letters of the names are to be kept as they are.
    static const char* const kAnchors[] = {"anchor_Box", "anchor_Gift", "anchor_Gift", "anchor_Gem", "anchor_gold",
                                           "anchor_exp"};
    for (size_t i = 0; i < 6; ++i) io(kAnchors[i], p.MidialogRectLenthList[i]);
    for (size_t i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      io("box" + n + "Info_btn", p.boxInfo_btn[i]);
      io("giftPack" + n + "_obj", p.giftPack_obj[i]);
      // StorePanel::OnInit makes giftBuy_btn[i] buy S_Gift1 + i, so the number in the template
      // name decides the product: "giftBuy3_btn" buys the one two places after S_Gift1.
      io("giftBuy" + n + "_btn", p.giftBuy_btn[i]);
      // The same index reaches BuyGoldPack and picks the StoreGold row that GoldOnShow writes into
      // the amount label, so the button, label and look of one number must sit on the same pack in
      // the template.
      io("gold" + n + "_btn", p.gold_btn[i]);
      io("gold" + n + "_amount_Text", p.goldAmount_Text[i]);
      io("exp" + n + "_btn", p.exp_btn[i]);
    }
    for (size_t i = 0; i < 6; ++i) {
      const std::string n = std::to_string(i + 1);
      // The index also picks the product, S_jewel_1 + i, and the first-purchase flag behind the
      // bonus mark: "gem4_btn" buys S_jewel_1 + 3, and "gem4_bonus" follows firstBuyGem[3].
      io("gem" + n + "_btn", p.gem_btn[i]);
      io("gem" + n + "_bonus", p.gemBonus_obj[i]);
      io("gem" + n + "_bonus_Text", p.gemBonus_Text[i]);
    }
    for (size_t k = 0; k < 4; ++k) {
      const std::string n = std::to_string(k + 1);
      io("goods_cell" + n + "_frame", p.goodsFrame_sprite[k]);
      io("goods_cell" + n + "_icon", p.goodsIcon_img[k]);
      // The bare name is the cell object itself; the names with an ending are its parts. Only the
      // ending keeps "goods_cell1" apart from "goods_cell1_icon".
      io("goods_cell" + n, p.goodsCell_obj[k]);
      io("goods_cell" + n + "_Text", p.goodsAmount_Text[k]);
    }
  });
  RegisterScreen<StorePanel_Vip>([](StorePanel_Vip& p, FieldIO& io) {
    io("close_btn", p.close_btn);
    io("award_btn", p.award_btn);
    io("dailyName_Text", p.dailyName_Text);
    io("dailyCount_Text", p.dailyCount_Text);
    io("dailyDesc_Text", p.dailyDesc_Text);
    io("gemTitle_Text", p.gemTitle_Text);
    io("expTitle_Text", p.expTitle_Text);
    io("dailyTip_obj", p.dailyTip_obj);
    io("dailyAdIcon_obj", p.dailyAdIcon_obj);
    io("daily_btn", p.daily_btn);
    for (size_t i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      // The panel holds references to whole items here. The labels and buttons inside an item are
      // tied by the item's own registration below, so a control added to an item belongs there and
      // not in this list.
      io("gemItem" + n, p.GemItemArray[i]);
      io("expItem" + n, p.ExpItemArray[i]);
    }
  });
  // Items are not screens: they go straight into the component registry under an explicit type
  // string, while RegisterScreen is given the type alone. The string has to stay equal to the name
  // the templates use for the item.
  engine::ComponentRegistry::Register<StorePanel_Vip_GemItem>(
      "StorePanel_Vip_GemItem", [](StorePanel_Vip_GemItem& g, FieldIO& io) {
        io("amount_Text", g.amount_Text);
        io("progress_obj", g.progress_obj);
        io("progress_Text", g.progress_Text);
        io("claim_obj", g.claim_obj);
        io("claim_btn", g.claim_btn);
        io("claimLabel_Text", g.claimLabel_Text);
      });
  // A separate list from the gem item's, since this item has a price and a buy button where the
  // other has progress and a claim button.
  engine::ComponentRegistry::Register<StorePanel_Vip_ExpItem>(
      "StorePanel_Vip_ExpItem", [](StorePanel_Vip_ExpItem& e, FieldIO& io) {
        io("amount_Text", e.amount_Text);
        io("extra_Text", e.extra_Text);
        io("price_Text", e.price_Text);
        io("buy_btn", e.buy_btn);
      });
  RegisterScreen<StorePane_AdsFree>([](StorePane_AdsFree& p, FieldIO& io) {
    io("name_Text", p.name_Text);
    io("head_Text", p.head_Text);
    io("desc_Text", p.desc_Text);
    io("closeLabel_Text", p.closeLabel_Text);
    io("noAds_Text", p.noAds_Text);
    io("tapContinue_Text", p.tapContinue_Text);
    io("price_Text", p.price_Text);
    // OnInit tests this button and the three closing ones before it adds a listener, so a template
    // that leaves one out does not stop the others from being wired.
    io("price_btn", p.price_btn);
    io("close_btn", p.close_btn);
    io("bgClose_btn", p.bgClose_btn);
    io("award_btn", p.award_btn);
    io("awardTitle_Text", p.awardTitle_Text);
    io("awardFreeAds_obj", p.awardFreeAds_obj);
  });
  // The endings vary among _Btn, _btn and _Nbtn, and among _Text, _text and _textM. Each string
  // repeats its member's name exactly, so copy a name from here into a template instead of forming
  // it by pattern.
  RegisterScreen<OfflineRewardsPanel>([](OfflineRewardsPanel& p, FieldIO& io) {
    io("Continue_btn", p.Continue_btn);
    io("CloseBtn_Btn", p.CloseBtn_Btn);
    io("Ad_Btn", p.Ad_Btn);
    io("Jewel_Nbtn", p.Jewel_Nbtn);
    io("Buy_Nbtn", p.Buy_Nbtn);
    io("NotBuyBG_obj", p.NotBuyBG_obj);
    io("AdIcon_obj", p.AdIcon_obj);
    io("TimeFill_img", p.TimeFill_img);
    io("Title_Text", p.Title_Text);
    io("ContinueBtn_Text", p.ContinueBtn_Text);
    io("JewelBtn_Text", p.JewelBtn_Text);
    io("AdBtn_Text", p.AdBtn_Text);
    io("VIPAward1Dec_Text", p.VIPAward1Dec_Text);
    io("VIPAward2Dec_Text", p.VIPAward2Dec_Text);
    io("BuyBtn_Text", p.BuyBtn_Text);
    io("VIPAward1_Text", p.VIPAward1_Text);
    io("VIPAward2_Text", p.VIPAward2_Text);
    io("JewelCount_text", p.JewelCount_text);
    io("bonusx2Dec_text", p.bonusx2Dec_text);
    io("Name_Text", p.Name_Text);
    io("Desc_Text", p.Desc_Text);
    io("Revenue_Text", p.Revenue_Text);
    io("x2Text_textM", p.x2Text_textM);
    io("curOfflineTime_Text", p.curOfflineTime_Text);
    io("MaxTime_Text", p.MaxTime_Text);
    io("Tips_Text", p.Tips_Text);
  });
  RegisterScreen<AFKModePanel>([](AFKModePanel& p, FieldIO& io) {
    io("CloseBtn_Btn", p.CloseBtn_Btn);
    io("Click_Text", p.Click_Text);
    io("Desc1_Text", p.Desc1_Text);
  });
  RegisterScreen<PurchaseLoading_Panel>([](PurchaseLoading_Panel& p, FieldIO& io) {
    io("title_Text", p.title_Text);
    // The button the panel hides on each show and reveals after its countdown. Without one in the
    // template, OnInit adds no listener.
    io("close_btn", p.close_btn);
  });
  // From here on each type brings its own Fields function. A control added to one of these types
  // is tied there, and this function changes only when a type is added or removed.
  RegisterScreen<StorePanel_Prizedraw>(&StorePanel_Prizedraw::Fields);
  engine::ComponentRegistry::Register<BoxProbabilityItem>("BoxProbabilityItem", &BoxProbabilityItem::Fields);
  // This panel's class lives with the general screens, but it is registered here with the store's.
  RegisterScreen<RecruitManagerPanel>(&RecruitManagerPanel::Fields);
  RegisterScreen<HomePageEventPanel_LeftAds>(&HomePageEventPanel_LeftAds::Fields);
  RegisterScreen<HomePageEventPanel_RightAds>(&HomePageEventPanel_RightAds::Fields);
  RegisterScreen<LuckySpinPanel>(&LuckySpinPanel::Fields);
  engine::ComponentRegistry::Register<LotteryItem>("LotteryItem", &LotteryItem::Fields);
  RegisterScreen<DivinationPanel>(&DivinationPanel::Fields);
  engine::ComponentRegistry::Register<GiftItem>("GiftItem", &GiftItem::Fields);
  RegisterScreen<ExternalReviewsPanel>(&ExternalReviewsPanel::Fields);
}

}  // namespace Korvel::GameComponents
