/*
 * Writes a room's wood stock over its capacity, coloured by whether the stock covers one forging,
 * and may start a guide when it does not.
 */
#include "game/shop/bot/WoodUI.h"

#include "game/core/format/CompositeFormat.h"
#include "game/guide/GuideMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/rooms/Area_Store.h"

namespace Korvel {

void WoodUI::SetCurWoodNum(const Area_Store* room) {
  if (!room) return;
  const int32_t stock = room->volume_wood();
  // A room without stage data has cost 0, so an empty stock of 0 still shows green. Stock equal to
  // the cost is enough.
  const int32_t cost = room->roomStage_proper ? room->roomStage_proper->CurrentMaterialCost : 0;
  const bool enough = stock >= cost;
  if (engine::Text* text = woodNum_Text.get())
    text->text = CompositeFormat(enough ? "<color=#51F126>{0}</color>/{1}" : "<color=#FF2E2E>{0}</color>/{1}",
                                 {stock, room->volume_Max()});
  if (!enough && !PlayerDataMgr::Ins()->CheckGuideRate(GuideStep::upCraftsmanHouse))
    GuideMgr::CheckTriggerGuide(GuideStep::upCraftsmanHouse);
}

}  // namespace Korvel
