#pragma once
// The divination screen of the wish house. Here: the screen itself, opened
// when an augury is possible; the auguries come with the store's own work.
#include "game/core/ui/UIBase.h"

namespace Korvel {

class DivinationPanel : public UIBase {
 public:
  std::string TypeName() const override { return "DivinationPanel"; }
};

}  // namespace Korvel
