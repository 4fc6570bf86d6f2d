/*
 * Builds the ladder list in two stages and keeps it current from the arena save. OnInit fills the
 * first ten rows, and a routine started by OnShow adds the others one a frame, so opening does not
 * create all fifty at once. Rows are stored in ladder order, and a full refresh uses a row's index
 * as its ladder index. Until the routine sets initFinish, closing and full refreshes are ignored.
 * The player's own row lies outside that list and has two refreshes, of which the presence of a
 * result record in mPanelData allows just one.
 */
#include "game/battle/BattlePanel_PVP_Main.h"

#include <string>

#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/battle/ArenaSave.h"
#include "game/battle/BattlePanel_PVPRules.h"
#include "game/battle/BattlePanel_PVP_DailyRewards.h"
#include "game/battle/BattlePanel_PVP_RankRewards.h"
#include "game/battle/BattlePanel_PVP_SelectMatch.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

using Controls::Say;

void Click() { FunctionMerge::PlayMusicEff(MusicEffType::M_Click); }

// The player's entry, or the log the screen gives when the ladder lacks it.
const ArenaRobotData* PlayerEntry() {
  const ArenaRobotData* me = GlobalFunction::PlayerArenaData();
  if (!me) engine::Log::Error("BUG，机器人列表里找不到玩家数据");
  return me;
}

}  // namespace

// Null when the list had no child to serve as template, or the copy lacks the row component; both
// callers check for it.
BattlePvp_Main_Item* BattlePanel_PVP_Main::NewRow() {
  if (!template_ || !MiddleRobotList_Trans) return nullptr;
  engine::GameObject* copy = engine::Instantiate(template_->gameObject(), MiddleRobotList_Trans.get());
  copy->SetActive(true);
  return copy->GetComponent<BattlePvp_Main_Item>();
}

void BattlePanel_PVP_Main::OnInit() {
  if (engine::Transform* list = MiddleRobotList_Trans.get(); list && list->childCount() > 0) {
    template_ = list->GetChild(0)->gameObject()->GetComponent<BattlePvp_Main_Item>();
    // The first child serves as the pattern for the copies and is hidden so that it does not show
    // as an extra row. Copies of an inactive object start inactive, which is why NewRow switches
    // each one on.
    list->GetChild(0)->gameObject()->SetActive(false);
  }
  InitMainItem();
  // No record can have arrived before the first OnShow, so this fills the own row at once.
  FlashPlayerItem();
  Say(ArenaName_Text.get(), LanguageMgr::GetTranstion(44, 1));
  Say(ChallengeName_Text.get(), LanguageMgr::GetTranstion(1, 20));
  Controls::OnClick(Info_btn, [] {
    Click();
    FunctionMerge::ShowUI<BattlePanel_PVPRules>();
  });
  Controls::OnClick(Close_Btn, [this] {
    // The list is still being built, one row a frame.
    if (!initFinish) return;
    Click();
    ClosePanel();
  });
  Controls::OnClick(Challenge_Btn, [] {
    const ArenaRankData* arena = SavedArena();
    // A missing arena save is treated like having no challenges left: error sound and tip, no
    // opponent screen.
    if (arena && arena->ChallengeCount > 0) {
      Click();
      FunctionMerge::ShowUI<BattlePanel_PVP_SelectMatch>();
    } else {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
      TipsMgr::Ins()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(2, 5));
    }
  });
  Controls::OnClick(RewardPriview_Btn, [] {
    Click();
    FunctionMerge::ShowUI<BattlePanel_PVP_RankRewards>();
  });
  dailyDescStr = LanguageMgr::GetTranstion(44, 2) + "：";
  Controls::Show(AddTickCountDebug_btn.get(), false);
  Controls::Show(FlashtDebug_btn.get(), false);
}

void BattlePanel_PVP_Main::InitMainItem() {
  const ArenaRankData* arena = SavedArena();
  for (int i = 0; i < kFirstRows; ++i) {
    // Indices 0 to 2 use the three placed rows and 3 to 9 are copies, so ten first rows need seven
    // copies.
    BattlePvp_Main_Item* row = i < 3 ? topItems[static_cast<size_t>(i)].get() : NewRow();
    if (!row) continue;
    row->FlashItem(LadderEntry(arena, static_cast<size_t>(i)), false, i);
    row->gameObject()->SetActive(true);
    robotItemList.emplace_back(row);
  }
}

void BattlePanel_PVP_Main::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // Once set, the record stays for the life of the panel: a later show without one does not bring
  // the immediate own-row refresh back.
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_MainData>(data)) mPanelData = d;
  if (const ArenaRankData* arena = SavedArena()) {
    // At most one reward panel opens here. When both rewards wait, the daily one goes first and
    // its confirm offers the season one.
    if (arena->CanGetDailyReward)
      FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(true));
    else if (arena->CanGetSeasonReward)
      FunctionMerge::ShowUI<BattlePanel_PVP_DailyRewards>(std::make_shared<BattlePanel_PVP_DailyRewardsData>(false));
  }
  FunctionMerge::HideUI<TopDataPanel>();
  StartCoroutine(OneSecondRoutine());
  // Does nothing on the first opening, where initFinish is still false and OnInit has just filled
  // the rows; on later openings it brings the finished list up to date.
  FlashAllItem();
  FlashTickCount();
  // The count of existing rows is where building resumes: 10 on a normal first opening. With all
  // 50 present the loop is skipped and only initFinish is set again.
  StartCoroutine(LaterInitLeftRobotList(robotItemList.size()));
}

void BattlePanel_PVP_Main::OnHide() { FunctionMerge::ShowUI<TopDataPanel>(); }

engine::Routine BattlePanel_PVP_Main::OneSecondRoutine() {
  while (true) {
    // Without a save the texts keep their last value and the loop goes on, so a save that appears
    // later is picked up at the next tick.
    if (const ArenaRankData* arena = SavedArena()) {
      Say(CountDown_Text.get(), TimeHelp::CoverNumberToDayTimer(arena->CompetitionSeasonTime));
      Say(DailyCountDownTime_Text.get(), dailyDescStr + "<color=#FFFFFF><size=30>" +
                                             TimeHelp::CoverNumberToTimer(static_cast<float>(arena->DailyRewardTime), true) +
                                             "</size></color>");
    }
    co_await engine::WaitForSeconds{1};
  }
}

engine::Routine BattlePanel_PVP_Main::LaterInitLeftRobotList(size_t firstCount) {
  for (size_t i = firstCount; i < kListRows; ++i) {
    BattlePvp_Main_Item* row = NewRow();
    // Leaving the loop still reaches initFinish below; returning here instead would keep the close
    // button dead.
    if (!row) break;
    robotItemList.emplace_back(row);
    // The save is fetched again for each row because frames pass between rows and the ladder may
    // move meanwhile.
    row->FlashItem(LadderEntry(SavedArena(), i), false, static_cast<int32_t>(i));
    co_await engine::WaitForEndOfFrame{};
  }
  initFinish = true;
}

void BattlePanel_PVP_Main::FlashAllItem() {
  if (!initFinish) return;
  const ArenaRankData* arena = SavedArena();
  for (size_t i = 0; i < robotItemList.size(); ++i)
    if (BattlePvp_Main_Item* row = robotItemList[i].get()) row->FlashItem(LadderEntry(arena, i), false, static_cast<int32_t>(i));
  FlashPlayerItem();
}

void BattlePanel_PVP_Main::FlashPlayerItem() {
  const ArenaRobotData* me = PlayerEntry();
  // The mirror of the check in FlashPlayerItemByTween: with a record present this leaves the row
  // alone, so the old numbers stay until the tween counts from them.
  if (!me || mPanelData) return;
  if (BattlePvp_Main_Item* row = playerItem.get()) row->FlashItem(me, true, -1);
}

void BattlePanel_PVP_Main::FlashPlayerItemByTween() {
  const ArenaRobotData* me = PlayerEntry();
  if (!me || !mPanelData) return;
  if (BattlePvp_Main_Item* row = playerItem.get()) row->FlashItem(me, true, true);
}

void BattlePanel_PVP_Main::FlashTickCount() {
  const ArenaRankData* arena = SavedArena();
  if (!arena) return;
  const auto& rules = Const_DataGetter::Data();
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  const bool card = save && save->storeDataSave && save->storeDataSave->monthlyCard;
  // The allowance is only the number after the slash; the challenges left come from the save. If
  // the table gave 5 attempts and a bonus of 3, a card holder with 2 left would read 2/8, and with
  // none left the 0 would be red.
  const int32_t allowance = rules.ArenaAttempts + (card ? rules.ArenaVipBonusChallenges : 0);
  const int32_t count = arena->ChallengeCount;
  Say(ArenaChallengeCount_Text.get(), std::to_string(count));
  Say(ChallengeCount_Text.get(), (count <= 0 ? "<color=red>" + std::to_string(count) + "</color>" : std::to_string(count)) +
                                     "/" + std::to_string(allowance));
}

}  // namespace Korvel
