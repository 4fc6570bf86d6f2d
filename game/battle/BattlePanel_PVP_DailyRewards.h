#pragma once
// The claim of a waiting arena reward, daily or season: the rewards of the
// player's place at opening, paid on confirmation; the other reward, when it
// waits too, is offered next.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattlePVP_RankRewards_Items.h"
#include "game/core/ui/UIBase.h"
#include "game/tables/sheets/Arena_Rewards.h"

namespace Korvel {

struct BattlePanel_PVP_DailyRewardsData : UIDataBase {
  explicit BattlePanel_PVP_DailyRewardsData(bool daily) : isDaily(daily) {}
  bool isDaily = true;
};

class BattlePanel_PVP_DailyRewards : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_DailyRewards"; }

  std::vector<engine::Ref<BattlePVP_RankRewards_SmallItem>> smallItemList;
  bool isDaily = true;
  const Arena_Rewards_PropertyBase* excleData = nullptr;  // the band found at this opening
  std::vector<int32_t> rewardIDList;
  std::vector<int32_t> rewardAmountList;
  std::shared_ptr<BattlePanel_PVP_DailyRewardsData> mPanelData;

  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Text> RankLevel_Text;
  engine::Ref<engine::Text> TodayRewardDesc_Text;
  engine::Ref<engine::Text> GetReward_Text;
  engine::Ref<engine::Transform> LayoutParent_Trans;
  engine::Ref<engine::Button> Confirm_btn;
  engine::Ref<engine::Text> Confirm_Text;

  void InitItem();
  void InstantiateItem(int32_t rewardID, int32_t amount);
  void DestoryItem();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  void Confirm();
  engine::Ref<BattlePVP_RankRewards_SmallItem> template_;
};

}  // namespace Korvel
