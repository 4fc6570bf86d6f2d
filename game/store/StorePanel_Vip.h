#pragma once
// The VIP screen: a daily gem reward with an extra after a video, three gem
// rewards unlocked by counts of watched ads (the ladder starts again once
// the third is taken), and experience packs bought for gems.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/StoreDataSave.h"
#include "game/screens/widgets/ComButton.h"
#include "game/store/StorePanel_Vip_ExpItem.h"
#include "game/store/StorePanel_Vip_GemItem.h"
#include "game/tables/sheets/StoreConfig.h"

namespace Korvel {

struct StorePanel_VipData : UIDataBase {};

class StorePanel_Vip : public UIBase {
 public:
  static constexpr int32_t kAdExtraGems = 50;

  std::string TypeName() const override { return "StorePanel_Vip"; }
  std::shared_ptr<StorePanel_VipData> mPanelData;
  StoreDataSave* storeSave = nullptr;
  StoreConfig_PropertyBase StoreConst_proper;

  engine::Ref<engine::Button> close_btn;
  // Daily reward.
  engine::Ref<engine::Text> dailyName_Text, dailyCount_Text, dailyDesc_Text, gemTitle_Text, expTitle_Text;
  engine::Ref<engine::GameObject> dailyTip_obj, dailyAdIcon_obj;
  engine::Ref<ComButton> daily_btn;
  std::array<engine::Ref<StorePanel_Vip_GemItem>, 3> GemItemArray;
  std::array<engine::Ref<StorePanel_Vip_ExpItem>, 3> ExpItemArray;
  // The store's result overlay; this screen never fills its list.
  engine::Ref<engine::Button> award_btn;
  std::vector<std::pair<int32_t, BigInt>> awardEff;

  void VIPOnShow(bool resfh);
  void SetDayliyGemCount();
  void ResetAllGemItem();
  void FlashGemItems();
  void BuyGoods_fail(const std::string& productId);
  // The daily button: the plain reward, then the extra after a video, then nothing until the date changes.
  void DailyPress();
  // The daily reward was (last) taken on today's day and month.
  bool TakenToday() const;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
