#pragma once
// A rolling combat number over a mover, on the world-space UI layer.
#include <cstdint>

#include "engine/ui/Text.h"
#include "game/screens/widgets/ContentVariantEngine.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

class AiMove_Base;

class WarriorUI_Atk : public WorldUIFollower {
 public:
  std::string TypeName() const override { return "WarriorUI_Atk"; }

  engine::Ref<AiMove_Base> ai;
  engine::Ref<engine::Text> text;
  engine::Ref<ContentVariantEngine> textVariation;  // on the text's object

  // Follows the mover's overhead anchor and rolls from oldnum to newNum.
  void SetAtkText(AiMove_Base* _ai, int32_t oldnum, int32_t newNum);
};

}  // namespace Korvel
