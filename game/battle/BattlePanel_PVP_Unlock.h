#pragma once
// The banner played when a feature unlocks. Here: it opens and looks for the
// home screen, without which it shows nothing. The banner's content and the
// icon's flight into the home screen's feature buttons come with the battle
// screens' own work, once the home screen has those buttons.
#include "engine/core/Object.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/HomeScreenPanel.h"

namespace Korvel {

class BattlePanel_PVP_Unlock : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Unlock"; }

  engine::Ref<HomeScreenPanel> homePanel;  // the home screen found at the last banner

  void ShowUnlockTip(EActiveType eActiveType);
};

}  // namespace Korvel
