#include "game/battle/WarriorUI_Atk.h"

#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

void WarriorUI_Atk::SetAtkText(AiMove_Base* _ai, int32_t oldnum, int32_t newNum) {
  ai = _ai;
  pos = _ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
  textVariation.ChangeTo(BigInt(oldnum), BigInt(newNum));
}

}  // namespace Korvel
