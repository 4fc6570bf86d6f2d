#pragma once
// The room-boss result: for two seconds the beaten level and its box's
// rewards, or the level that was fought; it pays nothing.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/tables/sheets/MonsterGroup.h"

namespace Korvel {

struct BattlePanel_Scene_OverData : UIDataBase {
  explicit BattlePanel_Scene_OverData(bool win) : isWin(win) {}
  bool isWin = false;
};

class BattlePanel_Scene_Over : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_Scene_Over"; }

  const MonsterGroup_PropertyBase* monsterGroup_proper = nullptr;  // the row shown
  // Parts of the result that fade in a moment after it opens.
  engine::Ref<AutoShow> winAward;
  engine::Ref<AutoShow> winText;
  engine::Ref<AutoShow> fallAward;
  engine::Ref<AutoShow> fallText;
  std::shared_ptr<BattlePanel_Scene_OverData> mPanelData;
  engine::Ref<engine::GameObject> WinPanel_obj;
  engine::Ref<engine::Text> Award1Num_text;  // gems
  engine::Ref<engine::Text> Award2Num_text;  // gold
  engine::Ref<engine::Text> levelNum_Text;
  engine::Ref<engine::GameObject> FallPanel_obj;
  engine::Ref<engine::Text> levelFallNum_Text;

  void CombatWin();
  void CombatFall();
  void WaitTimeCloseThisPanel() { ClosePanel(); }

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
