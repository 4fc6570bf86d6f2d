#pragma once
// The arena reward preview: a daily and a season tab, each listing every
// place band with its rewards, the rewards of the player's place and the
// countdown to the next payout.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/BattlePVP_RankRewards_Items.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_RankRewardsData : UIDataBase {};

class BattlePanel_PVP_RankRewards : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_RankRewards"; }

  engine::Ref<engine::ScrollRect> scrollRect;
  bool ShowDailyReward = true;  // the selected tab; kept across openings
  engine::Color btnHideColor{1, 1, 1, 1};  // the unselected tab's caption
  std::array<bool, 2> btnTextOitlint{true, false};  // caption outlines on: daily, season
  std::vector<engine::Ref<BattlePVP_RankRewards_SmallItem>> playerRewardItemList;
  std::shared_ptr<BattlePanel_PVP_RankRewardsData> mPanelData;
  std::vector<engine::Ref<BattlePVP_RankRewards_BigItem>> dailyRows, seasonRows;

  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Button> Close_Btn;
  engine::Ref<engine::Text> RankLevel_Text;
  engine::Ref<engine::Text> TodayRewardDesc_Text;
  engine::Ref<engine::RectTransform> DailyMiddleRobotList_Trans;
  engine::Ref<engine::RectTransform> SeasonMiddleRobotList_Trans;
  engine::Ref<engine::Button> DayilShow_btn;
  engine::Ref<engine::Button> DayilHide_btn;
  engine::Ref<engine::Text> DayilRewardDesc_Text;
  engine::Ref<engine::Button> SeasonShow_btn;
  engine::Ref<engine::Button> SeasonHide_btn;
  engine::Ref<engine::Text> SeasonRewardDesc_Text;
  engine::Ref<engine::Text> GetReward_Text;
  engine::Ref<engine::Transform> TodayLayout_trans;
  engine::Ref<engine::Text> RewardTime_Text;

  void InitDailyItem();
  void FlashBtnState();
  void SwitchRewardList();
  void FlashPlayerRewardItem();
  void InstantiateItem(int32_t rewardID, int32_t amount);
  void DestoryPlayerRewardItem();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  engine::Routine FlashTime();
  void SelectTab(bool daily);
  engine::Ref<BattlePVP_RankRewards_SmallItem> ownTemplate_;
};

}  // namespace Korvel
