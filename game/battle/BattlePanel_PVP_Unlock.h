#pragma once
// The banner played when a feature unlocks: the feature's icon and name, then
// the icon flies into the feature's button on the home screen and the
// feature's tutorial starts. Without a home screen it shows nothing.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/HomeScreenPanel.h"

namespace Korvel {

struct BattlePanel_PVP_UnlockData : UIDataBase {};

class BattlePanel_PVP_Unlock : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Unlock"; }

  engine::Ref<HomeScreenPanel> homePanel;  // the home screen found at the last banner
  std::shared_ptr<BattlePanel_PVP_UnlockData> mPanelData;
  engine::Ref<engine::GameObject> BG_obj;       // the dimmed background
  engine::Ref<engine::GameObject> AllObjs_obj;  // the banner's content
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::GameObject> Tech_obj;
  engine::Ref<engine::GameObject> Arena_obj;
  engine::Ref<engine::GameObject> Tower_obj;
  engine::Ref<engine::GameObject> Hero_obj;
  engine::Ref<engine::Text> Name_Text;

  void ShowUnlockTip(EActiveType eActiveType);
  void ShowBG(bool show) { if (BG_obj) BG_obj->SetActive(show); }
  void ShowAllObjs(bool show) { if (AllObjs_obj) AllObjs_obj->SetActive(show); }
  // 1.75 s of game time after a banner: its content goes and the icon flies.
  engine::Routine LaterHideUI(EActiveType eActiveType);
  // Flies a copy of the feature's icon into its home-screen button, then
  // ends the banner and starts the feature's tutorial.
  void DoAnimation(EActiveType eActiveType, engine::GameObject* icon);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  engine::GameObject* IconOf(EActiveType kind) const;
};

}  // namespace Korvel
