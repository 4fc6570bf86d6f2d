/*
 * Binds the number to a mover, places it over the anchor and starts the roll.
 */
#include "game/battle/WarriorUI_Atk.h"

#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

void WarriorUI_Atk::SetAtkText(AiMove_Base* _ai, int32_t oldnum, int32_t newNum) {
  ai = _ai;
  pos = _ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
  // Looked up or added on the first call and reused afterwards, so repeated calls do not stack
  // components.
  if (!textVariation && text) {
    textVariation = text->GetComponent<ContentVariantEngine>();
    if (!textVariation) textVariation = text->gameObject()->AddComponent<ContentVariantEngine>();
  }
  if (ContentVariantEngine* roll = textVariation.get()) roll->ChangeTo(BigInt(oldnum), BigInt(newNum));
}

}  // namespace Korvel
