#pragma once
// The speech bubble over a customer ("Ai_bubble1"), whose background grows
// with the text's lines.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

class AiMove_Base;

class WarriorUI_Dialog : public WorldUIFollower {
 public:
  std::string TypeName() const override { return "WarriorUI_Dialog"; }

  engine::Ref<engine::Text> text;
  engine::Ref<engine::RectTransform> bgRect;

  void ShowWarriorDialog(AiMove_Base* ai, const std::string& _text);
  // Background height for a number of text lines.
  static float HeightForLines(int lines);
};

}  // namespace Korvel
