#pragma once
// The top resource bar with its rolling counters of gold, gems and building
// value. Its buttons, click marks and effects come with the screens' own work.
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ContentVariantEngine.h"

namespace Korvel {

class TopDataPanel : public UIBase {
 public:
  std::string TypeName() const override { return "TopDataPanel"; }

  ContentVariantEngine _GoldCount_Text;
  ContentVariantEngine _jewelCount_Text;
  ContentVariantEngine _starCount_Text;
};

}  // namespace Korvel
