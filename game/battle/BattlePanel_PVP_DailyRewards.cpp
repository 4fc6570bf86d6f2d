/*
 * Fills a small reward list when the panel opens and pays from that same list when the player
 * confirms. OnShow settles daily or season, clears the old cells and lets InitItem write ids and
 * amounts into two lists that share an index. Confirm reads those lists, not the ladder, so a
 * place that moves while the panel is open does not change the payout. The flags in the arena save
 * decide whether the panel opens again for the other reward.
 */
#include "game/battle/BattlePanel_PVP_DailyRewards.h"

#include <string>

#include "engine/util/Log.h"
#include "game/battle/ArenaSave.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/tables/rules/ArenaRules.h"

namespace Korvel {

namespace {

using Controls::Say;

}  // namespace

void BattlePanel_PVP_DailyRewards::OnInit() {
  Say(GetReward_Text.get(), LanguageMgr::GetTranstion(1, 25));
  Say(Confirm_Text.get(), LanguageMgr::GetTranstion(1, 47));
  Controls::OnClick(Confirm_btn, [this] { Confirm(); });
}

void BattlePanel_PVP_DailyRewards::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_DailyRewardsData>(data)) mPanelData = d;
  // A show without a record of this type repeats the kind of the last record, and counts as daily
  // when there has been none.
  isDaily = !mPanelData || mPanelData->isDaily;
  DestoryItem();
  Say(RankLevel_Text.get(), "NO." + std::to_string(PlayerLadderPlace()));
  Say(Title_Text.get(), LanguageMgr::GetTranstion(44, isDaily ? 3 : 5));
  Say(TodayRewardDesc_Text.get(), LanguageMgr::GetTranstion(44, isDaily ? 4 : 6));
  InitItem();
}

void BattlePanel_PVP_DailyRewards::InitItem() {
  excleData = TableRules::ArenaRewardRow(PlayerLadderPlace());
  // Emptied before the band check, so a place without a band leaves no rewards of an earlier
  // opening behind.
  rewardIDList.clear();
  rewardAmountList.clear();
  if (!excleData) {
    engine::Log::Error("BUG");
    return;
  }
  if (!template_) template_ = TakeTemplate<BattlePVP_RankRewards_SmallItem>(LayoutParent_Trans.get());
  for (const auto& [id, amount] : TableRules::ArenaRewardSlots(*excleData, isDaily)) {
    rewardIDList.push_back(id);
    rewardAmountList.push_back(amount);
  }
  for (size_t i = 0; i < rewardIDList.size(); ++i) {
    if (rewardIDList[i] > 100) engine::Log::Warning("竞技场奖励是否需要奖励装备");
    InstantiateItem(rewardIDList[i], rewardAmountList[i]);
  }
}

void BattlePanel_PVP_DailyRewards::InstantiateItem(int32_t rewardID, int32_t amount) {
  if (auto* cell = NewRewardCell(template_.get(), LayoutParent_Trans.get(), rewardID, amount)) smallItemList.emplace_back(cell);
}

void BattlePanel_PVP_DailyRewards::DestoryItem() {
  for (auto& cell : smallItemList)
    if (cell) engine::Destroy(cell->gameObject());
  smallItemList.clear();
}

void BattlePanel_PVP_DailyRewards::Confirm() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  ClosePanel();
  // Paid before the other reward is offered, since that opening goes through OnShow and InitItem,
  // which refill these lists.
  if (excleData)
    for (size_t i = 0; i < rewardIDList.size(); ++i) PlayerDataMgr::Ins()->SetResNum(rewardIDList[i], rewardAmountList[i], true);
  ArenaRankData* arena = SavedArena();
  if (!arena) return;
  if (isDaily) {
    // Cleared before the season offer. With both rewards waiting, the daily claim opens the season
    // one, whose own confirm then finds this flag false and ends the chain.
    arena->CanGetDailyReward = false;
    if (arena->CanGetSeasonReward)
      FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(false));
    if (!arena->isFirstTakeDailyReward) {
      arena->isFirstTakeDailyReward = true;
      GlobalFunction::Ins()->ShowInAppReview();
    }
  } else {
    arena->CanGetSeasonReward = false;
    if (arena->CanGetDailyReward)
      FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(true));
  }
}

}  // namespace Korvel
