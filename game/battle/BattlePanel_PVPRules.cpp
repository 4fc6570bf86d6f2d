#include "game/battle/BattlePanel_PVPRules.h"

#include "engine/ui/RectTransform.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"

namespace Korvel {

void BattlePanel_PVPRules::OnInit() {
  if (Close_btn)
    Close_btn->onClick.AddListener([this] {
      MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click);
      ClosePanel();
    });
  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(44, 8));
  Controls::Say(RuleDesc_Text.get(), LanguageMgr::GetTranstion(44, 7));
  const std::pair<engine::Text*, int> rules[] = {{Rule1_Text.get(), 9}, {Rule2_Text.get(), 10}, {Rule3_Text.get(), 11}};
  for (auto [text, index] : rules) {
    if (!text) continue;
    text->text = LanguageMgr::GetTranstion(44, index);
    // Each rule takes the height of its localised text, so the list lays out at once.
    engine::RectTransform* r = text->rectTransform();
    r->setSizeDelta({r->sizeDelta().x, text->preferredHeight()});
  }
}

}  // namespace Korvel
