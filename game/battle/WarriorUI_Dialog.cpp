/*
 * Puts the bubble over the customer, sets its text and fits the background's height to it.
 */
#include "game/battle/WarriorUI_Dialog.h"

#include "game/core/extensions/GameObjectExtension.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

// Beyond the listed heights each line adds 20: six lines give 20 * 6 + 60 = 180.
float WarriorUI_Dialog::HeightForLines(int lines) {
  switch (lines) {
    case 1: return 75;
    case 2: return 90;
    case 3: return 110;
    case 4: return 140;
    case 5: return 160;
    default: return 20.0f * static_cast<float>(lines) + 60;
  }
}

void WarriorUI_Dialog::ShowWarriorDialog(AiMove_Base* ai, const std::string& _text) {
  pos = ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
  engine::Text* label = text.get();
  if (!label) return;
  // Set before the height, which depends on this text's line count.
  label->text = _text;
  if (engine::RectTransform* bg = bgRect.get()) GameObjectExtension::SetSizeHeight(bg, HeightForLines(label->lineCount()));
}

}  // namespace Korvel
