#pragma once
// The store offer card placed inside another screen: it advertises one
// product (the ad-free pass, the monthly card or a gift pack), hides itself
// when the product is owned or not unlocked yet, and a tap opens the matching
// store screen and closes its host.
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/store/PassAllAwardItem.h"
#include "game/store/StoreType.h"

namespace Korvel {

class VipMonthlyCard : public engine::Component {
 public:
  VipMonthlyCard() { DisableFrameCalls(); }
  std::string TypeName() const override { return "VipMonthlyCard"; }
  static void Fields(VipMonthlyCard& card, engine::FieldIO& io);

  StoreType storeType = StoreType::S_FreeAds;
  engine::Ref<UIBase> uIBase;  // the host screen, closed after a tap
  std::vector<std::shared_ptr<engine::Sprite>> bgArr;
  engine::Ref<engine::Image> bg_img;
  engine::Ref<engine::Text> VipNameText, OfflineMgrDescText, OfflineBuyDescText, pack1_Text, pack2_Text, pack3_Text;
  engine::Ref<engine::Button> OfflineBuyBtn;
  engine::Ref<engine::GameObject> awardItemGroup_obj;
  std::vector<engine::Ref<PassAllAwardItem>> awardItem;

  // Advertises type (_null keeps the product advertised before).
  void OnInit(StoreType type);
  // Hidden when the product is owned, else shown once chapter 1 has the rooms that unlock it.
  void SetActive();
  void OnBuyTap();

 private:
  void Background(size_t index);
  bool wired_ = false;
};

}  // namespace Korvel
