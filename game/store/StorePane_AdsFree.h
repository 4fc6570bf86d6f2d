#pragma once
// The ad-free pass offer. Opening it closes it again at once, so the offer
// never stays on view; its purchase handler still grants the pass when the
// store answers later.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct StorePane_AdsFreeData : UIDataBase {};

class StorePane_AdsFree : public UIBase {
 public:
  std::string TypeName() const override { return "StorePane_AdsFree"; }
  std::shared_ptr<StorePane_AdsFreeData> mPanelData;

  engine::Ref<engine::Text> name_Text, head_Text, desc_Text, closeLabel_Text, noAds_Text, tapContinue_Text, price_Text,
      awardTitle_Text;
  engine::Ref<engine::Button> price_btn, close_btn, bgClose_btn, award_btn;
  engine::Ref<engine::GameObject> awardFreeAds_obj;

  // Grants the pass for the ad-free product; any other product grants nothing.
  bool BuyGoods_succed(const std::string& productId);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
