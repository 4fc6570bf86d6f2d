/*
 * Fills the defeat notice with its translated texts once in OnInit, while OnShow only plays the
 * opening sound.
 */
#include "game/battle/MonsterDefeatedPanel.h"

#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"

namespace Korvel {

void MonsterDefeatedPanel::OnInit() {
  if (Head_text) Head_text->text = LanguageMgr::GetTranstion(61, 1);
  if (dec_Text) dec_Text->text = LanguageMgr::GetTranstion(61, 2);
  if (confirm_Text) confirm_Text->text = LanguageMgr::GetTranstion(1, 8);
  // Both buttons get the same listener, and a layout that lacks one of them is simply skipped.
  for (engine::Button* b : {closeBG_btn.get(), confirm_btn.get()})
    if (b)
      b->onClick.AddListener([this] {
        MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_CloseUIPanel);
        ClosePanel();
      });
}

void MonsterDefeatedPanel::OnShow(const std::shared_ptr<UIDataBase>&) {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_openUIPanel);
}

}  // namespace Korvel
