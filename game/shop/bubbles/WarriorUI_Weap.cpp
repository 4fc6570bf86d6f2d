/*
 * Places the weapon sign over an agent and switches between its two parts, both through Show.
 */
#include "game/shop/bubbles/WarriorUI_Weap.h"

#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

void WarriorUI_Weap::Show(AiMove_Base* ai, bool wanted) {
  pos = ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
  // The two parts get opposite states on each call, so a reused sign cannot keep the part from its
  // last use.
  if (engine::GameObject* part = Weap_obj.get()) part->SetActive(wanted);
  if (engine::GameObject* part = notWeap_obj.get()) part->SetActive(!wanted);
}

void WarriorUI_Weap::ShowEmj_NotWeaps(AiMove_Base* ai) { Show(ai, false); }

void WarriorUI_Weap::ShowEmj_Weaps(AiMove_Base* ai, std::shared_ptr<engine::Sprite> picture) {
  Show(ai, true);
  if (engine::Image* image = icon.get()) image->sprite = std::move(picture);
}

}  // namespace Korvel
