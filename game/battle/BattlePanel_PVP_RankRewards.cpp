/*
 * Lists the rewards of every band in two prebuilt lists and switches between them by tab. OnInit
 * creates all rows once; choosing a tab only changes what is visible. ShowDailyReward is the
 * shared state: the captions, the lists, the player's own reward cells and the countdown are all
 * derived from it. The own cells are destroyed and made again on each opening and each tab change,
 * because both the place and the tab decide their content.
 */
#include "game/battle/BattlePanel_PVP_RankRewards.h"

#include <string>

#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/battle/ArenaSave.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/tables/rules/ArenaRules.h"

namespace Korvel {

namespace {

using Controls::Say;

}  // namespace

void BattlePanel_PVP_RankRewards::OnInit() {
  Say(Title_Text.get(), LanguageMgr::GetTranstion(44, 12));
  Say(GetReward_Text.get(), LanguageMgr::GetTranstion(44, 13));
  Say(DayilRewardDesc_Text.get(), LanguageMgr::GetTranstion(44, 3));
  Say(SeasonRewardDesc_Text.get(), LanguageMgr::GetTranstion(44, 5));
  Controls::OnClick(Close_Btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    ClosePanel();
  });
  ShowDailyReward = true;
  btnHideColor = engine::Color::FromBytes(0x16, 0x46, 0x91);  // #164691
  // The Hide buttons are the ones visible on a tab that is not selected, so pressing one selects
  // its own tab.
  Controls::OnClick(DayilHide_btn, [this] { SelectTab(true); });
  Controls::OnClick(SeasonHide_btn, [this] { SelectTab(false); });
  InitDailyItem();
}

void BattlePanel_PVP_RankRewards::SelectTab(bool daily) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  // Set before the two refreshes, which both read it; the other order would redraw the tab being
  // left.
  ShowDailyReward = daily;
  FlashBtnState();
  SwitchRewardList();
}

void BattlePanel_PVP_RankRewards::InitDailyItem() {
  auto* dailyTemplate = TakeTemplate<BattlePVP_RankRewards_BigItem>(DailyMiddleRobotList_Trans.get());
  // The season list is laid out like the daily one and takes its rows from the same template.
  if (SeasonMiddleRobotList_Trans && SeasonMiddleRobotList_Trans->childCount() > 0)
    SeasonMiddleRobotList_Trans->GetChild(0)->gameObject()->SetActive(false);
  // Without the daily template neither list gets rows, as the season rows are copied from it too.
  if (!dailyTemplate) return;
  const size_t rows = Arena_Rewards_DataGetter::GetArray().size();
  // Each table row yields one daily and one season row with the same index, so 8 bands would make
  // 16 rows. If one list is missing, the other is still filled.
  for (size_t i = 0; i < rows; ++i)
    for (bool daily : {true, false}) {
      engine::Transform* list = daily ? DailyMiddleRobotList_Trans.get() : SeasonMiddleRobotList_Trans.get();
      if (!list) continue;
      engine::GameObject* copy = engine::Instantiate(dailyTemplate->gameObject(), list);
      copy->SetActive(true);
      auto* row = copy->GetComponent<BattlePVP_RankRewards_BigItem>();
      row->Init(static_cast<int32_t>(i), daily);
      (daily ? dailyRows : seasonRows).emplace_back(row);
    }
}

void BattlePanel_PVP_RankRewards::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_RankRewardsData>(data)) mPanelData = d;
  // Needed on every opening even though the tab has not changed: it also rebuilds the own reward
  // cells, and the player's place may have moved since.
  FlashBtnState();
  // As the designers wrote it: the letter N and the digit zero.
  Say(RankLevel_Text.get(), "N0." + std::to_string(PlayerLadderPlace()));
  StartCoroutine(FlashTime());
}

void BattlePanel_PVP_RankRewards::FlashBtnState() {
  const bool daily = ShowDailyReward;
  Say(TodayRewardDesc_Text.get(), LanguageMgr::GetTranstion(44, daily ? 3 : 5));
  // Exactly one button of each pair shows. On the daily tab these are DayilShow and SeasonHide,
  // with the daily caption white and the season caption in btnHideColor.
  Controls::Show(DayilShow_btn.get(), daily);
  Controls::Show(SeasonHide_btn.get(), daily);
  Controls::Show(DayilHide_btn.get(), !daily);
  Controls::Show(SeasonShow_btn.get(), !daily);
  if (engine::Text* t = DayilRewardDesc_Text.get()) t->color = daily ? engine::Color{1, 1, 1, 1} : btnHideColor;
  if (engine::Text* t = SeasonRewardDesc_Text.get()) t->color = daily ? btnHideColor : engine::Color{1, 1, 1, 1};
  btnTextOitlint = {daily, !daily};
  // The scroll view has to follow the visible list, or dragging would move the hidden one.
  if (engine::ScrollRect* s = scrollRect.get())
    s->content = daily ? DailyMiddleRobotList_Trans : SeasonMiddleRobotList_Trans;
  Controls::Show(DailyMiddleRobotList_Trans.get(), daily);
  Controls::Show(SeasonMiddleRobotList_Trans.get(), !daily);
  FlashPlayerRewardItem();
}

void BattlePanel_PVP_RankRewards::SwitchRewardList() {
  Controls::Show(DailyMiddleRobotList_Trans.get(), ShowDailyReward);
  Controls::Show(SeasonMiddleRobotList_Trans.get(), !ShowDailyReward);
  Say(TodayRewardDesc_Text.get(), LanguageMgr::GetTranstion(44, ShowDailyReward ? 3 : 5));
}

void BattlePanel_PVP_RankRewards::FlashPlayerRewardItem() {
  // Runs before the band lookup, so when no band is found the rewards of the former place do not
  // stay on screen.
  DestoryPlayerRewardItem();
  const Arena_Rewards_PropertyBase* band = TableRules::ArenaRewardRow(PlayerLadderPlace());
  if (!band) {
    engine::Log::Error("BUG");
    return;
  }
  if (!ownTemplate_) ownTemplate_ = TakeTemplate<BattlePVP_RankRewards_SmallItem>(TodayLayout_trans.get());
  // The same band gives different slots for daily and season, which is why a tab change comes
  // through here as well.
  for (const auto& [id, amount] : TableRules::ArenaRewardSlots(*band, ShowDailyReward)) InstantiateItem(id, amount);
}

void BattlePanel_PVP_RankRewards::InstantiateItem(int32_t rewardID, int32_t amount) {
  if (auto* cell = NewRewardCell(ownTemplate_.get(), TodayLayout_trans.get(), rewardID, amount))
    playerRewardItemList.emplace_back(cell);
}

void BattlePanel_PVP_RankRewards::DestoryPlayerRewardItem() {
  for (auto& cell : playerRewardItemList)
    if (cell) engine::Destroy(cell->gameObject());
  // The references are dropped together with the objects, so the next rebuild starts from an empty
  // list and destroys nothing twice.
  playerRewardItemList.clear();
}

// SelectTab does not touch the countdown text. This loop reads the selected tab on every pass, and
// the short wait lets the text follow a tab change within about a tenth of a second.
engine::Routine BattlePanel_PVP_RankRewards::FlashTime() {
  while (true) {
    if (const ArenaRankData* arena = SavedArena())
      Say(RewardTime_Text.get(), ShowDailyReward
                                     ? TimeHelp::CoverNumberToTimer(static_cast<float>(arena->DailyRewardTime), true)
                                     : TimeHelp::CoverNumberToDayTimer(arena->CompetitionSeasonTime));
    co_await engine::WaitForSeconds{0.1f};
  }
}

}  // namespace Korvel
