// The store screen's opening, sections and tabs.
#include "game/store/StorePanel.h"

#include "engine/util/Log.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/core/ui/UIMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/StorePanel_Prizedraw.h"
#include "game/tables/sheets/StoreDiamond.h"
#include "game/tables/sheets/StoreExp.h"
#include "game/tables/sheets/StoreGold.h"

namespace Korvel {

namespace {
void Click() { MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click); }
// Plays the click sound before the handler and skips a button the template left unset. The handler
// is copied into the listener, so whatever it points to must live as long as the button can be
// tapped.
template <class F>
void OnClick(const engine::Ref<engine::Button>& b, F f) {
  if (b) b->onClick.AddListener([f] { Click(); f(); });
}
}  // namespace

void StorePanel::OnInit() {
  // Wired directly because closing has a sound of its own; OnClick would play the click sound as
  // well.
  if (close_btn)
    close_btn->onClick.AddListener([this] {
      MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_CloseUIPanel);
      ClosePanel();
    });
  OnClick(boxTab_btn, [this] { ShowPart(PurchaseOpenState::Box); });
  OnClick(giftTab_btn, [this] { ShowPart(PurchaseOpenState::Gift); });
  OnClick(gemTab_btn, [this] { ShowPart(PurchaseOpenState::Gem); });
  OnClick(expTab_btn, [this] { ShowPart(PurchaseOpenState::exp); });
  for (int i = 0; i < 3; ++i) {
    // Relies on the three gift products being consecutive in StoreType: i = 2 buys the one two
    // places after S_Gift1. The index is captured by value, since the loop is long over when a tap
    // comes.
    OnClick(giftBuy_btn[i], [this, i] { BuyGoods(static_cast<StoreType>(static_cast<int>(StoreType::S_Gift1) + i)); });
    OnClick(gold_btn[i], [this, i] { BuyGoldPack(i); });
    OnClick(exp_btn[i], [this, i] { BuyExpPack(i); });
  }
  // The same arithmetic for the six gem products, ending at S_jewel_1 + 5.
  for (int i = 0; i < 6; ++i)
    OnClick(gem_btn[i], [this, i] { BuyGoods(static_cast<StoreType>(static_cast<int>(StoreType::S_jewel_1) + i)); });
  if (award_btn) award_btn->onClick.AddListener([this] { CloseAward(); });
  OnClick(box1Open_btn, [this] { PrepareOpenBox(1, false); });
  OnClick(box1Ad_btn, [this] { Box1AdPress(); });
  OnClick(box2Open_btn, [this] { PrepareOpenBox(2, false); });
  OnClick(box2Ad_btn, [this] { Box2AdPress(); });
  OnClick(box3One_btn, [this] { PrepareOpenBox(3, false); });
  OnClick(box3Ten_btn, [this] { PrepareOpenBox(3, true); });
  // The info screen takes a box index from 0, while PrepareOpenBox above counts the boxes from 1.
  for (int i = 0; i < 3; ++i)
    OnClick(boxInfo_btn[i], [i] { FunctionMerge::ShowUI<StorePanel_Prizedraw>(std::make_shared<StorePanel_PrizedrawData>(i)); });

  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  StoreConst_proper = StoreConfig_DataGetter::GetDataByIndex(0);

  SetFixedTexts();
  InitGiftList();
  InitPackLists();
}

void StorePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<StorePanelData>(data);
  // The screen outlives a save replaced by a load; its record is the live one.
  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_openUIPanel);
  // The cast gives null both for missing data and for data of another type; either way the screen
  // logs it and goes on with the Box state.
  if (!mPanelData) {
    engine::Log::Error("需要传参,此处默认打开BOX");
    mPanelData = std::make_shared<StorePanelData>(PurchaseOpenState::Box);
  }
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // Hands the waiting amount to SetJewel, then clears it so that the next opening does not hand it
  // over again.
  if (mgr->data && mgr->data->PurchasedJewel > 0) {
    mgr->SetJewel(mgr->data->PurchasedJewel, false);
    mgr->data->PurchasedJewel = 0;
  }
  // OnHide undoes this with the same button and returnEventIndex, so neither may change while the
  // screen is shown.
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
  Controls::Show(award_btn.get(), false);
  // Above the screens it opens over (the home screen, the manager screens).
  if (engine::Transform* front = UIMgr::Ins()->GetPanelParen(UILevel::Front)) transform()->SetParent(front, false);
  if (goodsTips_hide) goodsTips_hide->OnHide();
  BoxOnShow();
  // Each opening starts with these sections and tabs hidden; GiftOnShow, GemOnShow and GoldOnShow
  // are what can show them again.
  Controls::Show(gift_obj.get(), false);
  Controls::Show(gem_obj.get(), false);
  Controls::Show(gold_obj.get(), false);
  Controls::Show(giftTab_btn.get(), false);
  Controls::Show(gemTab_btn.get(), false);
  // The box section has just been brought up to date, so the first timed refresh can wait a full
  // second.
  refresh = 1.0f;
}

void StorePanel::OnHide() {
  // A countdown left from this opening must not run on in the next one.
  beginDownTime = false;
  GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex);
}

void StorePanel::Update() {
  if (!isShow()) return;
  if (storeSave) {
    refresh -= engine::Time::deltaTime();
    if (refresh < 0) {
      // Set to a full second instead of added to the remainder, so one long frame causes a single
      // refresh and not a burst to catch up.
      refresh = 1.0f;
      BoxOnShow();
    }
  }
  if (beginDownTime) {
    boxDownTime -= engine::Time::deltaTime();
    // The time is held at 0 for the label: -0.02 s left is written as 0, and the same frame then
    // calls BoxOnShow below.
    Controls::Say(box1Down_Text.get(),
                  LanguageMgr::GetTranstion(48, 26, {TimeHelp::CoverNumberToTimer(boxDownTime < 0 ? 0 : boxDownTime,
                                                                                   true)}));
    if (boxDownTime < 0) BoxOnShow();
  }
}

// Scrolls by moving the content opposite to the section's anchor: an anchor at y = -800 puts the
// content at y = 800. The state is used directly as an index, so its number must lie within the
// anchor list.
void StorePanel::ShowPart(PurchaseOpenState state) {
  const auto& anchor = MidialogRectLenthList[static_cast<size_t>(state)];
  if (!content_rect || !anchor) return;
  auto pos = content_rect->anchoredPosition();
  pos.y = -anchor->anchoredPosition().y;
  content_rect->setAnchoredPosition(pos);
}

// Reads storeSave without a test, so the record must be set before this is called.
void StorePanel::GiftOnShow() {
  const auto& packs = storeSave->giftPack;
  // A missing array, or one too short for the index, counts as not bought.
  auto bought = [&](int i) { return !packs.IsNull() && i < packs.Length() && packs[static_cast<size_t>(i)]; };
  if (bought(0) && bought(1) && bought(2)) {
    Controls::Show(gift_obj.get(), false);
    Controls::Show(giftTab_btn.get(), false);
    return;
  }
  Controls::Show(gift_obj.get(), true);
  Controls::Show(giftTab_btn.get(), true);
  giftCount = 0;
  // Counts four entries although three packs are drawn. With only entry 0 bought, three are left
  // and the height is 1060. The return above means at least one of the first three is unbought, so
  // the count is 1 to 4 and stays inside kHeights.
  for (int i = 0; i < 4; ++i)
    if (!bought(i)) ++giftCount;
  static constexpr float kHeights[] = {0, 430, 770, 1060, 1440};
  giftHeight = kHeights[giftCount];
  if (gift_rect) gift_rect->setSizeDelta({gift_rect->sizeDelta().x, giftHeight});
  for (int i = 0; i < 3; ++i) Controls::Show(giftPack_obj[i].get(), !bought(i));
}

void StorePanel::GemOnShow() {
  Controls::Show(gem_obj.get(), true);
  Controls::Show(gemTab_btn.get(), true);
  const auto& first = storeSave->firstBuyGem;
  // The bonus mark stays until that pack's first-purchase flag is set; a missing or short array
  // leaves it shown.
  for (int i = 0; i < 6; ++i) Controls::Show(gemBonus_obj[i].get(), !(!first.IsNull() && i < first.Length() && first[static_cast<size_t>(i)]));
}

void StorePanel::GoldOnShow() {
  if (!isEnableCoinPurchase) {
    Controls::Show(gold_obj.get(), false);
    Controls::Show(goldTab_btn.get(), false);
    return;
  }
  Controls::Show(gold_obj.get(), true);
  Controls::Show(goldTab_btn.get(), true);
  const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  // Stops at the shorter of the three slots and the table, so a short table leaves the remaining
  // labels as they were.
  for (int i = 0; i < 3 && i < StoreGold_DataGetter::GetArrayLenth(); ++i) {
    const auto& row = StoreGold_DataGetter::GetDataByIndex(i);
    // The amount grows with the town: at a revenue of 200, a row with GetGold 30 shows 6000.
    Controls::Say(goldAmount_Text[i].get(), GlobalFunction::NumberExtension(revenue * BigInt(row.GetGold)));
    if (gold_look[i]) gold_look[i]->CheckJewel(row.PriceDiamond);
  }
}

void StorePanel::ExpOnShow() {
  Controls::Show(exp_obj.get(), isEnableExpPurchase);
  Controls::Show(expTab_btn.get(), isEnableExpPurchase);
  if (!isEnableExpPurchase) return;
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // The badge takes sprite 0 when CheckJewel accepts the row's price and sprite 1 when it does
  // not.
  for (int i = 0; i < 3 && i < StoreExp_DataGetter::GetArrayLenth(); ++i)
    if (expBadge_sprite[i])
      expBadge_sprite[i]->SetSprite(mgr->CheckJewel(StoreExp_DataGetter::GetDataByIndex(i).PriceDiamond, false) ? 0 : 1);
}

// Ids from 1000 up give plain digits. Id 1 is a multiple of the revenue unless giftId is 1: at a
// revenue of 50, num 60 becomes 3000 with giftId 0 but stays 60 with giftId 1. Other ids format
// num itself.
std::string StorePanel::GetCurrentMoneyText(int id, int num, int giftId) {
  if (id >= 1000) return std::to_string(num);
  if (id != 1 || giftId == 1) return GlobalFunction::NumberExtension(num);
  return GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1) * BigInt(num));
}

}  // namespace Korvel
