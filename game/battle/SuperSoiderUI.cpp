/*
 * Takes the customer's anchor as the target to follow and places the marker there at once.
 */
#include "game/battle/SuperSoiderUI.h"

#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

void SuperSoiderUI::ShowUI(AiMove_Base* ai) {
  pos = ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
}

}  // namespace Korvel
