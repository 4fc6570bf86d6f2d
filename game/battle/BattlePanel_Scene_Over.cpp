/*
 * Shows a boss fight's result with the matching sound and closes itself after two seconds. OnShow
 * picks the reward row from the saved level, then CombatWin or CombatFall fills its half of the
 * panel and hides the other. OnHide restores the chapter's music and uses the row OnShow stored to
 * decide whether another panel follows.
 */
#include "game/battle/BattlePanel_Scene_Over.h"

#include <string>

#include "game/battle/MonsterDefeatedPanel.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/music/MusicMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/BGMusic.h"

namespace Korvel {

namespace {

using Controls::Say;

void Delay(AutoShow* part) {
  if (part) part->OnHide();
}

}  // namespace

void BattlePanel_Scene_Over::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BattlePanel_Scene_OverData>(data)) mPanelData = d;
  // A win has raised the level already: the row is that of the level just beaten.
  const int32_t level = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  // At saved level 10 the row with id 9 matches. Rows without monsters are passed over, and with
  // no match the pointer keeps its earlier value.
  for (const MonsterGroup_PropertyBase& row : MonsterGroup_DataGetter::GetArray())
    if (row.id + 1 == level && row.monsterNum > 0) {
      monsterGroup_proper = &row;
      break;
    }
  // Missing data counts as a loss.
  if (mPanelData && mPanelData->isWin)
    CombatWin();
  else
    CombatFall();
  // The panel is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while captures live in the lambda object, which is gone when this statement ends.
  StartCoroutine([](BattlePanel_Scene_Over* self) -> engine::Routine {
    co_await engine::WaitForSeconds{2};
    self->WaitTimeCloseThisPanel();
  }(this));
}

void BattlePanel_Scene_Over::CombatWin() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_BattleVictory_room);
  Controls::Show(WinPanel_obj.get(), true);
  Controls::Show(FallPanel_obj.get(), false);
  const int32_t level = PlayerDataMgr::Ins()->GetGameSceneLevel(-1);
  // The save already stands at the next level, so 10 is shown as 9.
  Say(levelNum_Text.get(), std::to_string(level - 1));
  if (const MonsterGroup_PropertyBase* row = monsterGroup_proper) {
    Say(Award1Num_text.get(), GlobalFunction::NumberExtension(row->awardJewel));
    // The table's gold is multiplied by the mall revenue, while the gems above are shown as
    // listed.
    Say(Award2Num_text.get(), GlobalFunction::NumberExtension(GlobalFunction::Multiplication(
                                  PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1), row->awardGold)));
  }
  Delay(winAward.get());
  Delay(winText.get());
}

void BattlePanel_Scene_Over::CombatFall() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_BattleFaill_room);
  Controls::Show(WinPanel_obj.get(), false);
  Controls::Show(FallPanel_obj.get(), true);
  Say(levelFallNum_Text.get(), std::to_string(PlayerDataMgr::Ins()->GetGameSceneLevel(-1)));
  Delay(fallAward.get());
  Delay(fallText.get());
}

void BattlePanel_Scene_Over::OnHide() {
  MusicMgr::Ins()->ResumBG();
  const BGMusic_PropertyBase& music = BGMusic_DataGetter::GetDataByID(PlayerDataMgr::Ins()->GetGameChaperId());
  MusicMgr::Ins()->PlayMusicBG(music.SoundFile, music.Volume, true);
  if (monsterGroup_proper && monsterGroup_proper->id == 9) FunctionMerge::ShowUI<MonsterDefeatedPanel>();
}

}  // namespace Korvel
