/*
 * Shows the outcome of an arena battle and pays the gold for a win. Opening runs OnShow,
 * PlayAnimation and SetScore in turn, so the payment happens on showing and not on confirming. The
 * player's ladder entry is read as already holding the new score and place. Confirming only closes
 * the result and passes on to the ladder screen.
 */
#include "game/battle/BattlePanel_PVP_Success.h"

#include <string>

#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ArenaRobotData.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

using Controls::Say;

void Sprite(ComSprite* s, int index) {
  if (s) s->SetSprite(index);
}

}  // namespace

void BattlePanel_PVP_Success::OnInit() {
  Say(Confirm_Text.get(), LanguageMgr::GetTranstion(1, 8));
  Say(upRoleLv_Text.get(), LanguageMgr::GetTranstion(34, 7));
  Say(advRole_Text.get(), LanguageMgr::GetTranstion(34, 8));
  Say(randling_Text.get(), LanguageMgr::GetTranstion(44, 16));
  Say(awardNum_Text.get(), std::to_string(Const_DataGetter::Data().BattleVictoryGoldReward));
  Controls::OnClick(Confirm_Btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    ClosePanel();
    // The ladder screen is still showing under the result: its row counts to the new place.
    FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
    // The tween does nothing unless the ladder screen has been given its result record; the show
    // call above passes none and relies on an earlier one.
    if (auto* main = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>()) main->FlashPlayerItemByTween();
  });
}

void BattlePanel_PVP_Success::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_SuccessData>(data)) mPanelData = d;
  PlayAnimation();
}

void BattlePanel_PVP_Success::PlayAnimation() {
  // With no record the losing animation plays, and SetScore then returns without touching the
  // texts or the gold.
  const bool win = mPanelData && mPanelData->success;
  if (engine::SkeletonGraphic* s = spine.get(); s && s->valid())
    FunctionMerge::PlayAnimation(s, win ? "Win_Idle" : "Fall_Idle", true, "");
  SetScore();
}

void BattlePanel_PVP_Success::SetScore() {
  if (!mPanelData) return;
  const bool win = mPanelData->success;
  for (ComSprite* s : {randingBg_nimg.get(), Line_Nimg.get(), MidIBG_Nimg.get()}) Sprite(s, win ? 0 : 1);
  // A smaller place number is better, so a negative change is a climb and takes sprite 0; an
  // unchanged place shares sprite 1 with a drop.
  Sprite(up_nimg.get(), mPanelData->playerAddRanding >= 0 ? 1 : 0);
  Controls::Show(winReward_obj.get(), win);
  Controls::Show(FaliiDes_obj.get(), !win);
  // Each pass through here with a win pays again, so SetScore must not be reused as a plain
  // redraw.
  if (win) PlayerDataMgr::Ins()->SetGold(BigInt(Const_DataGetter::Data().BattleVictoryGoldReward), true, -1);
  // The sign comes from the outcome, so the score change has to be a magnitude: 12 on a loss reads
  // -12.
  Say(ScoreUp_Text.get(), (win ? "+" : "-") + std::to_string(mPanelData->playerAddScore));
  if (const ArenaRobotData* player = GlobalFunction::PlayerArenaData()) {
    Say(CurScore_Text.get(), std::to_string(player->robotScore));
    // The old place is worked back from the new one: place 7 with a change of -3 gives 7 + 3 = 10.
    Say(oldRandlingCount_Text.get(), std::to_string(player->robotLevel - mPanelData->playerAddRanding));
    Say(newRandlingCount_Text.get(), std::to_string(player->robotLevel));
  }
}

}  // namespace Korvel
