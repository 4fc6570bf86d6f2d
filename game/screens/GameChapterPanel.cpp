/*
 * Fills the chapter map each time it is shown and closes it again. The fixed captions and the
 * close listener are set once in OnInit, while OnShow restarts the map items and rereads the total
 * building value, so progress made since the last visit appears. The return-key binding lasts from
 * OnShow to OnHide.
 */
#include "game/screens/GameChapterPanel.h"

#include "engine/templates/FieldIO.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

void GameChapterPanel::Fields(GameChapterPanel& p, engine::FieldIO& io) {
  io("content", p.content);
  io("mapAchievementPanel", p.mapAchievementPanel);
  io("mapItemList", p.mapItemList);
  io("Title_Text", p.Title_Text);
  io("AllStarDec_Text", p.AllStarDec_Text);
  io("AllStar_Text", p.AllStar_Text);
  io("CloseBtn_Btn", p.CloseBtn_Btn);
}

void GameChapterPanel::OnInit() {
  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(45, 2));
  Controls::Say(AllStarDec_Text.get(), LanguageMgr::GetTranstion(45, 1));
  ChapterMap_proper = GameChapter_DataGetter::GetArray();
  if (CloseBtn_Btn)
    CloseBtn_Btn->onClick.AddListener([] {
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
      FunctionMerge::HideUI<GameChapterPanel>();
    });
}

void GameChapterPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<GameChapterPanelData>(data);
  // An item's position in the list is the index it is started with, so the template's order
  // matters; an empty slot is skipped without shifting those after it.
  for (size_t i = 0; i < mapItemList.size(); ++i)
    if (mapItemList[i]) mapItemList[i]->OnStart(static_cast<int>(i));
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  Controls::Say(AllStar_Text.get(), GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetAllBuildingValue()));
  GlobalFunction::SetReturnKetEvent(CloseBtn_Btn.get(), returnEventIndex);
}

void GameChapterPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(CloseBtn_Btn.get(), returnEventIndex); }

}  // namespace Korvel
