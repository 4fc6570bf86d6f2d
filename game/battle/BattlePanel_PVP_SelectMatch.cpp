/*
 * Offers opponents to challenge and limits how often they can be drawn again. Rows are made once
 * in OnInit, and FlashItem pairs them by index with the arena's offers. Challenging stores the
 * chosen entry for the arena, closes this panel and opens the battle. The re-draw is governed by
 * matchFlashTime in the save: the button adds the cooldown, SetFlashBtnState locks the button and
 * starts the FlashBtnState routine, and that routine calls SetFlashBtnState again once the time
 * has run out.
 */
#include "game/battle/BattlePanel_PVP_SelectMatch.h"

#include <string>

#include "engine/templates/Template.h"
#include "engine/util/Log.h"
#include "game/battle/ArenaSave.h"
#include "game/battle/BattlePVP_RankRewards_Items.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

using Controls::Say;

void Click() { FunctionMerge::PlayMusicEff(MusicEffType::M_Click); }

}  // namespace

void BattlePVP_Match_Item::Init() {
  // FlashItem calls Init on every refill; the guard keeps the click handler from being registered
  // again each time.
  if (isInit) return;
  isInit = true;
  Say(ChallengeText.get(), LanguageMgr::GetTranstion(1, 20));
  Controls::OnClick(ChallengeBtn, [this] { OnChallengeClick(); });
}

void BattlePVP_Match_Item::FlashItem(Shared<ArenaRobotData> entry) {
  Init();
  // Stored before the null check, so a row given no entry forgets its former opponent and
  // OnChallengeClick refuses it.
  robotData = std::move(entry);
  const ArenaRobotData* robot = robotData.get();
  if (!robot) {
    engine::Log::Error("BUG：找不到对应的机器人等级");
    return;
  }
  if (robot->isPlayer) {
    engine::Log::Error("BUG：找到了玩家自己");
    return;
  }
  const int32_t place = robot->robotLevel;
  // Places 1 to 3 show a medal instead of a number. Place 2 gets sprite 2 and an empty text, place
  // 17 gets sprite 0 and the text 17.
  const bool medal = place >= 1 && place <= 3;
  Say(LevelText.get(), medal ? std::string() : std::to_string(place));
  Say(ScoreText.get(), GlobalFunction::NumberExtension(robot->robotScore));
  Say(fightPowerText.get(), GlobalFunction::NumberExtension(robot->robotPower));
  FunctionMerge::LoadHeroIcon(HeroIcon.get(), 76, robot->iconID);
  Say(NameText.get(), robot->robotName.value_or(""));
  if (ComSprite* s = PlayerLevelBGType_Nimg.get()) s->SetSprite(medal ? place : 0);
}

void BattlePVP_Match_Item::OnChallengeClick() {
  if (!robotData) {
    engine::Log::Error("BUG：找不到对应的机器人等级");
    return;
  }
  Click();
  // The arena reads the chosen opponent when the battle ends, to move the scores.
  GlobalFunction::SetMatchRobotData(robotData);
  if (auto* screen = GetComponentInParent<BattlePanel_PVP_SelectMatch>()) screen->ClosePanel();
  FunctionMerge::ShowUI<BattlePanel_PVP_Battle>(std::make_shared<BattlePanel_PVP_BattleData>(
      BattleType::B_PVP, robotData->robotName.value_or(""), *robotData));
}

void BattlePanel_PVP_SelectMatch::OnInit() {
  Say(Title_Text.get(), LanguageMgr::GetTranstion(44, 14));
  Controls::OnClick(Close_Btn, [this] {
    Click();
    ClosePanel();
  });
  auto* rowTemplate = TakeTemplate<BattlePVP_Match_Item>(MiddleRobotList_Trans.get());
  // Rows are only made while the list is empty, so there are never more than kOffers of them.
  if (rowTemplate && mathItemList.empty())
    for (size_t i = 0; i < kOffers; ++i) {
      engine::GameObject* copy = engine::Instantiate(rowTemplate->gameObject(), MiddleRobotList_Trans.get());
      copy->SetActive(true);
      mathItemList.emplace_back(copy->GetComponent<BattlePVP_Match_Item>());
    }
  // The order matters: the new offers are drawn before FlashItem shows them, and the cooldown is
  // added before SetFlashBtnState reads it, as the button would otherwise stay ready.
  Controls::OnClick(Flash_Btn, [this] {
    Click();
    GlobalFunction::ForceFlashMatchItemList();
    if (ArenaRankData* arena = SavedArena()) arena->matchFlashTime += Const_DataGetter::Data().ArenaChallengeCooldown;
    SetFlashBtnState();
    FlashItem();
  });
  Controls::Show(FlashDebug_btn.get(), false);
}

void BattlePanel_PVP_SelectMatch::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_SelectMatchData>(data)) mPanelData = d;
  if (const ArenaRankData* arena = SavedArena()) Say(TickCount_Text.get(), std::to_string(arena->ChallengeCount));
  FlashItem();
  SetFlashBtnState();
}

void BattlePanel_PVP_SelectMatch::FlashItem() {
  const auto& offers = GlobalFunction::GetMatchItemList();
  // Stops at the shorter of the two lists, so a differing number of offers cannot index past the
  // rows.
  for (size_t i = 0; i < offers.size() && i < mathItemList.size(); ++i)
    if (BattlePVP_Match_Item* row = mathItemList[i].get()) row->FlashItem(offers[i]);
}

void BattlePanel_PVP_SelectMatch::SetFlashBtnState() {
  const ArenaRankData* arena = SavedArena();
  // Without an arena save the button counts as ready, and the routine below ends on the same
  // condition.
  const bool ready = !arena || arena->matchFlashTime <= 0;
  if (ComSprite* look = flashBtnImg.get()) look->SetSprite(ready ? 0 : 1);
  if (engine::Button* b = Flash_Btn.get()) b->interactable = ready;
  if (ready) {
    Say(FlashTime_Text.get(), LanguageMgr::GetTranstion(44, 15));
    if (cooldown_) StopCoroutine(cooldown_);
    cooldown_ = {};
  } else if (!cooldown_.IsRunning()) {
    cooldown_ = StartCoroutine(FlashBtnState());
  }
}

// The check comes before the wait, so the countdown appears at once, while the button may unlock
// up to a second after the time reaches zero.
engine::Routine BattlePanel_PVP_SelectMatch::FlashBtnState() {
  while (true) {
    const ArenaRankData* arena = SavedArena();
    if (!arena || arena->matchFlashTime <= 0) {
      cooldown_ = {};  // this routine ends here: nothing left to stop
      SetFlashBtnState();
      co_return;
    }
    Say(FlashTime_Text.get(), TimeHelp::CoverNumberToTimer(static_cast<float>(arena->matchFlashTime), false));
    co_await engine::WaitForSeconds{1};
  }
}

// Points the guide at the first offer's challenge button, or gives null while there is no first
// row.
engine::Button* BattlePanel_PVP_SelectMatch::GetBtn_Guide() {
  return mathItemList.empty() || !mathItemList[0] ? nullptr : mathItemList[0]->ChallengeBtn.get();
}

}  // namespace Korvel
