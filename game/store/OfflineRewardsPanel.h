#pragma once
// The offline-earnings screen: the minutes away (capped at two hours, ten
// with the monthly card, plus the technology bonus) turned into gold by a
// table of per-minute rates that fall off with time; paid plainly, multiplied
// after a video, or multiplied for owners of the ad-free pass. Paying stamps
// the chapter's offline time, so one absence is paid once.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

struct OfflineRewardsPanelData : UIDataBase {};

class OfflineRewardsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "OfflineRewardsPanel"; }

  int32_t offlineTime = 0;  // whole minutes away
  float revenueMuil = 1;    // payment multiplier, 1 at each opening
  BigInt goldRevenue;       // to pay, before the multiplier

  engine::Ref<engine::Button> Continue_btn, CloseBtn_Btn, Ad_Btn, Jewel_Nbtn;
  engine::Ref<ComButton> Buy_Nbtn;
  engine::Ref<engine::GameObject> NotBuyBG_obj, AdIcon_obj;
  engine::Ref<engine::Image> TimeFill_img;
  engine::Ref<engine::Text> Title_Text, ContinueBtn_Text, JewelBtn_Text, AdBtn_Text, VIPAward1Dec_Text,
      VIPAward2Dec_Text, BuyBtn_Text, VIPAward1_Text, VIPAward2_Text, JewelCount_text, bonusx2Dec_text, Name_Text,
      Desc_Text, Revenue_Text, x2Text_textM, curOfflineTime_Text, MaxTime_Text, Tips_Text;

  // Recomputes the time away and the earnings while open.
  void AgainShow() { Refresh(); }
  // The earnings of minutes away at revenue R per minute: capped at
  // bonusMinutes + 120 (+ 600 with the card), the first hour at
  // OfflineRewardsBonus and the later segments at OfflineRewards, x
  // OfflineShopIncome with the card, at least R.
  static BigInt OfflineEarnings(int32_t minutes, const BigInt& revenue, bool monthlyCard, float bonusMinutes);
  // "2h5min", or "45min" below an hour.
  static std::string MinutesText(int32_t minutes);
  // Pays goldRevenue x revenueMuil, closes and stamps the offline time.
  void Pay();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void Refresh();
  void FillTexts(float bonusMinutes);
  std::shared_ptr<OfflineRewardsPanelData> mPanelData;
};

}  // namespace Korvel
