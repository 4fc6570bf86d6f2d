#pragma once
// The store screen: one scrolling column of chests, gift packs, gem packs,
// gold packs and experience packs, the section tabs, the item-tips bubble and
// the result overlay that shows what was just granted. Gift and gem packs
// are bought through the store gateway; gold and experience packs for gems;
// chests open the recruitment screen.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/StoreDataSave.h"
#include "game/store/StoreType.h"
#include "game/tables/sheets/StoreConfig.h"

namespace Korvel {

struct StorePanelData : UIDataBase {
  StorePanelData() = default;
  explicit StorePanelData(PurchaseOpenState state) : openState(state) {}
  PurchaseOpenState openState = PurchaseOpenState::Box;
};

class StorePanel : public UIBase {
 public:
  std::string TypeName() const override { return "StorePanel"; }

  std::shared_ptr<StorePanelData> mPanelData;
  StoreDataSave* storeSave = nullptr;
  StoreConfig_PropertyBase StoreConst_proper;
  bool isEnableCoinPurchase = false;  // from the template
  bool isEnableExpPurchase = true;
  bool beginDownTime = false;
  float boxDownTime = 0;
  float refresh = 1.0f;
  int giftCount = 0;
  float giftHeight = 0;  // the gift section's height after its last refresh
  StoreType curButGoods = StoreType::_null;
  // What the overlay flies to the top bar when it closes; gold keeps its big amount.
  std::vector<std::pair<int32_t, BigInt>> awardEff;

  // Column and sections (indexed by PurchaseOpenState for the anchors).
  engine::Ref<engine::RectTransform> content_rect;
  std::array<engine::Ref<engine::RectTransform>, 6> MidialogRectLenthList;
  engine::Ref<engine::GameObject> box_obj, gift_obj, gem_obj, gold_obj, exp_obj;
  engine::Ref<engine::RectTransform> gift_rect;
  engine::Ref<engine::Button> close_btn, boxTab_btn, giftTab_btn, gemTab_btn, goldTab_btn, expTab_btn;
  std::array<engine::Ref<engine::GameObject>, 3> giftPack_obj;
  std::array<engine::Ref<engine::Button>, 3> giftBuy_btn;
  std::array<engine::Ref<engine::Button>, 6> gem_btn;
  std::array<engine::Ref<engine::GameObject>, 6> gemBonus_obj;
  std::array<engine::Ref<engine::Text>, 6> gemBonus_Text;
  std::array<engine::Ref<engine::Button>, 3> gold_btn;
  std::array<engine::Ref<engine::Text>, 3> goldAmount_Text;
  std::array<engine::Ref<engine::Button>, 3> exp_btn;
  // Result overlay.
  engine::Ref<engine::Button> award_btn;
  engine::Ref<engine::Text> awardTitle_Text, awardTap_Text, monthCard_Text;
  engine::Ref<engine::GameObject> freeAds_obj, goodsRow_obj;
  std::array<engine::Ref<engine::GameObject>, 4> goodsCell_obj;
  std::array<engine::Ref<engine::Text>, 4> goodsAmount_Text;
  // Chests.
  engine::Ref<engine::Button> box1Open_btn, box1Ad_btn, box2Open_btn, box2Ad_btn, box3One_btn, box3Ten_btn;
  std::array<engine::Ref<engine::Button>, 3> boxInfo_btn;
  engine::Ref<engine::Text> box1Count_Text, box1Label_Text, box1Down_Text, box2Count_Text, box3OneCount_Text,
      box3TenCount_Text;
  engine::Ref<engine::GameObject> box1Free_obj;

  void ShowPart(PurchaseOpenState state);
  void WaitShowPartPos() { ShowPart(mPanelData ? mPanelData->openState : PurchaseOpenState::Box); }
  void GiftOnShow();
  void GemOnShow();
  void GoldOnShow();
  void ExpOnShow();

  // Amount text of a pack entry: weapons their level, gold of a pack other
  // than 1 the shop revenue multiple, everything else its amount.
  static std::string GetCurrentMoneyText(int id, int num, int giftId);

  // The purchase exchange with the gateway and the grant table.
  void BuyGoods(StoreType type);
  bool BuyGoods_succed(const std::string& productId);
  void BuyGoods_fail(const std::string& productId);
  void GetGoods(StoreType type);
  // A gold (0..2) or experience (0..2) pack for gems; too few gems show the tip and take nothing.
  void BuyGoldPack(int pack);
  void BuyExpPack(int pack);
  void CloseAward();

  // Chests (boxIndex 1 bronze, 2 silver, 3 gold).
  void BoxOnShow();
  void PrepareOpenBox(int boxIndex, bool ten);
  void OpenBox(int boxIndex, int count);
  void OpenWatchAdsPanel(int /*boxIndex*/) {}
  void Box1AdPress();
  void Box2AdPress();
  // Index 0: the bronze chest's open button.
  engine::Button* GetBtn_Guide(int index) const { return index == 0 ? box1Open_btn.get() : nullptr; }

  // Grants, once each, the purchases the service completed but never saw consumed.
  static void GrantUnconsumedPurchases();

  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  bool BronzeCooldownOver() const;
  void GrantGift(int pack);
  void ShowCellOnly(int32_t id, const BigInt& amount);
  void AddPendingGems(int64_t gems);
  void RefreshSections();
};

}  // namespace Korvel
