#pragma once
// The double-income offer: while a saved countdown runs the shop's revenue
// carries DoubleIncomeBonus percent. Each extension adds DoubleIncomeDuration
// minutes, an hour at most. The first ever is free; later ones cost a video,
// or for ad-free owners nothing with no time left and FreeAdGemUsage gems
// with time left. Six counted extensions unlock AdGemReward gems.
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/StoreDataSave.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/store/VipMonthlyCard.h"

namespace Korvel {

struct DoubleRewardPanelData : UIDataBase {};

class DoubleRewardPanel : public UIBase {
 public:
  std::string TypeName() const override { return "DoubleRewardPanel"; }
  static void Fields(DoubleRewardPanel& p, engine::FieldIO& io);

  static constexpr int kMaxSeconds = 3600;
  static constexpr int kMarkers = 6;
  // Middle panel heights: without the ad-gem group for ad-free owners.
  float adsFreeHeight = 370;
  float adsHeight = 612;

  std::shared_ptr<DoubleRewardPanelData> mPanelData;
  StoreDataSave* storeSave = nullptr;
  std::array<engine::Ref<engine::GameObject>, kMarkers> tabCount;
  std::array<engine::Ref<engine::ParticleSystem>, 2> doubleTime_Eff;
  bool showui = false;
  bool begin = false;

  engine::Ref<engine::Button> Close_btn, BG_btn, Ad_Nbtn;
  engine::Ref<engine::Text> title_text, RewardDesc_Text, MaxTimeFill_Text, RewardDesc2_Text, Profit_Text,
      playAdGetJewelNum_Text, playAdGetJewelDec_Text, playAdGetJewelDec2_Text, AdBtn_Text, Time_Text;
  engine::Ref<ComSprite> AdIcon_Nimg;
  engine::Ref<engine::Image> TimeFill_img;
  engine::Ref<engine::RectTransform> MidPanel_rect;
  engine::Ref<engine::GameObject> AdGemGroup_obj;
  engine::Ref<VipMonthlyCard> vipMonthlyCard;

  engine::Button* GetButton_Guide1() const { return Ad_Nbtn.get(); }
  void Accept();
  void Extend();
  void RefreshText();
  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
