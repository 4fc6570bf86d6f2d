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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/StoreDataSave.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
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
  // Chest looks: key badges (sprite by keys, ad or gems), the open buttons'
  // normal, highlighted or grey look, the ad-count tips and the silver ad
  // button's ad icon or, with the ad-free pass, its text.
  engine::Ref<ComSprite> box1Key_sprite, box2Key_sprite, box2Btn_sprite, box3OneKey_sprite, box3TenKey_sprite;
  engine::Ref<ComButton> box1Open_look, box3One_look, box3Ten_look;
  engine::Ref<engine::GameObject> box1AdTip_obj, box2AdTip_obj, box2AdIcon_obj;
  engine::Ref<engine::Text> box1AdTip_Text, box1AdNum_Text, box2AdTip_Text, box2AdLabel_Text, box2Label_Text;
  // Texts set once at creation.
  engine::Ref<engine::Text> boxTitle_Text, box1Name_Text, box1Desc_Text, box2Name_Text, box2Desc_Text, box2Open_Text,
      box3Name_Text, box3One_Text, box3Ten_Text, giftTitle_Text, gemTitle_Text, goldTitle_Text, expTitle_Text,
      freeAdsNote_Text;
  std::array<engine::Ref<engine::Text>, 3> box3Desc_Text, giftName_Text, giftValue_Text;
  // Gift pack cells (pack, cell) and prices, gem, gold and experience pack texts.
  std::array<std::array<engine::Ref<engine::Image>, 3>, 3> giftFrame_img, giftIcon_img;
  std::array<std::array<engine::Ref<engine::Text>, 3>, 3> giftAmount_Text;
  std::array<std::array<engine::Ref<engine::Button>, 3>, 3> giftCell_btn;
  std::array<std::array<engine::Ref<engine::Text>, 2>, 3> giftPrice_Text;
  std::array<engine::Ref<engine::Text>, 6> gemAmount_Text, gemPrice_Text;
  std::array<engine::Ref<engine::Text>, 3> goldTime_Text, goldPrice_Text, expAmount_Text, expBonus_Text, expPrice_Text;
  std::array<engine::Ref<ComButton>, 3> gold_look;
  std::array<engine::Ref<ComSprite>, 3> expBadge_sprite;
  // The overlay's cell frames and icons.
  std::array<engine::Ref<ComSprite>, 4> goodsFrame_sprite;
  std::array<engine::Ref<engine::Image>, 4> goodsIcon_img;
  // The item-tips bubble.
  engine::Ref<AutoHide> goodsTips_hide;
  engine::Ref<engine::Text> goodsTipsName_Text, goodsTipsDesc_Text, goodsTipsNum_Text;

  void ShowPart(PurchaseOpenState state);
  void WaitShowPartPos() { ShowPart(mPanelData ? mPanelData->openState : PurchaseOpenState::Box); }
  void GiftOnShow();
  void GemOnShow();
  void GoldOnShow();
  void ExpOnShow();

  // Amount text of a pack entry: weapons their level, gold of a pack other
  // than 1 the shop revenue multiple, everything else its amount.
  static std::string GetCurrentMoneyText(int id, int num, int giftId);
  // The sprite group of an entry's icon ("RewardIcon" or "weaponIcon"), the
  // icon's name in probIcon (empty for a weapon level the sheet lacks).
  static std::string GetCurrentMoneyIcon(int id, int weaponLv, std::string& probIcon);
  // An entry's quality frame: resources by their quality, weapons by level.
  static void SetWeaponBgIcon(ComSprite* frame, int id, int weaponLv);
  static void SetWeaponBgIcon(engine::Image* frame, int id, int weaponLv);
  // The item-tips bubble over a cell: name in its quality colour, description, amount.
  void ShowuiGoodsTipsUI(engine::Transform* parent, int id, int num);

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
  void ShowCellOnly(int32_t id, const BigInt& amount, const std::string& icon);
  void AddPendingGems(int64_t gems);
  void RefreshSections();
  // Creation: the fixed texts and the gift, gem, gold and experience lists.
  void SetFixedTexts();
  void InitGiftList();
  void InitPackLists();
  void ShowCellIcon(size_t cell, int id, int weaponLv);
};

}  // namespace Korvel
