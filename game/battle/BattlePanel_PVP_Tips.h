#pragma once
// The short notice that a feature is still locked and what unlocks it; it
// closes itself after 2 s of game time.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

struct BattlePanel_PVP_TipsData : UIDataBase {
  explicit BattlePanel_PVP_TipsData(EActiveType type) : eActiveType(type) {}
  EActiveType eActiveType = EActiveType::Arena;  // the locked feature
};

class BattlePanel_PVP_Tips : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Tips"; }
  std::shared_ptr<BattlePanel_PVP_TipsData> mPanelData;
  engine::Ref<ComSprite> Arena_Nimg;  // the feature's icon: sprite = the feature's value
  engine::Ref<engine::GameObject> Tower_obj;
  engine::Ref<engine::Text> Name_Text;
  engine::Ref<engine::Text> Notice_Text;

  // Closes the notice 2 s of game time after the opening that started it.
  engine::Routine LaterHideUI();

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
