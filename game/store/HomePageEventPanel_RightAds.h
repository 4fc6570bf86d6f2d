#pragma once
// The offer screen of one right-side touch-ad event: the cash reward, the
// extra customers or the celebration speed-up. It computes the cash and the
// customer count once per offer (kept in the offer's record), asks for a
// rewarded video on accepting (the chapter's first cash offer is free), then
// pays the cash or hands the offer to AdsEventMgr_Right. While it is open the
// offer's time stands still.
#include <cstdint>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/SavedEnums.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/AdsBubble.h"

namespace Korvel {

struct AdsSave_Right;

struct HomePageEventPanel_RightAdsData : UIDataBase {
  explicit HomePageEventPanel_RightAdsData(AdsEventType_Right type) : touchType(static_cast<int32_t>(type)) {}
  int32_t touchType = 0;  // an AdsEventType_Right value
};

class HomePageEventPanel_RightAds : public UIBase {
 public:
  std::string TypeName() const override { return "HomePageEventPanel_RightAds"; }
  std::shared_ptr<HomePageEventPanel_RightAdsData> mPanelData;
  AdsBubble_PropertyBase* touchAd_prop = nullptr;
  AdsSave_Right* curAdSave = nullptr;

  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::Button> BgCloseBtn;
  engine::Ref<engine::Button> closeBG_btn;
  engine::Ref<engine::Button> Ad_btn;
  engine::Ref<engine::GameObject> AdIcon_obj;
  engine::Ref<engine::Text> Btn_Text;
  engine::Ref<engine::Text> earnings_text;
  engine::Ref<engine::GameObject> freeAds_obj;
  engine::Ref<engine::Text> freeAdsName_Text;
  engine::Ref<engine::Text> freeAds_Text;
  engine::Ref<engine::Text> freeAdsBtn_Text;
  engine::Ref<ComSprite> Icon_nimg;
  engine::Ref<ComSprite> RewardBg_nimg;
  engine::Ref<engine::Text> Name_Text;
  engine::Ref<engine::Text> Dec_Text;
  engine::Ref<engine::Text> Profit_Text;
  engine::Ref<engine::GameObject> DecBg_obj;

  static void Fields(HomePageEventPanel_RightAds& p, engine::FieldIO& io);

  // The ad's success, or the free first cash offer: pays or hands on the
  // offer, then closes. Nothing once the offer has left Start.
  void Accept();
  // The cash paid and shown: the offer's amount with the technology bonus.
  BigInt CashWithBonus() const;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  AdsEventType_Right Type() const;
  void FillTexts();
  void Close();
};

}  // namespace Korvel
