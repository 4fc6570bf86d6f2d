/*
 * Puts an emoticon over an agent. The index is checked before anything is placed, so a refused one
 * leaves position and picture as they were.
 */
#include "game/shop/bubbles/WarriorUI_Emj.h"

#include "engine/util/Log.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

bool WarriorUI_Emj::ShowWarrior_Emj(AiMove_Base* ai, int index) {
  if (index < 0 || index >= static_cast<int>(Emoticons_arr.size())) {
    engine::Log::Errorf("表情下标越界：{0}，共{1}个", index, Emoticons_arr.size());
    return false;
  }
  ShowWarrior_Emj(ai);
  if (engine::Image* image = icon.get()) {
    image->sprite = Emoticons_arr[static_cast<size_t>(index)];
    // Pictures may differ in size, and the image would otherwise keep the previous one's
    // dimensions.
    image->SetNativeSize();
  }
  return true;
}

void WarriorUI_Emj::ShowWarrior_Emj(AiMove_Base* ai) {
  pos = ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
}

}  // namespace Korvel
