#pragma once
// The offer screen of a tapped scene monster. Here: its opening data, kept
// as it opened; the battle and hunt offers come with the scene monsters' own
// work.
#include <memory>

#include "game/battle/SceneMonster.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct HomePageEventPanel_SceneMonsterData : UIDataBase {
  explicit HomePageEventPanel_SceneMonsterData(SceneMonster* monster) : sceneMonster(monster) {}
  SceneMonster* sceneMonster = nullptr;  // the monster that was tapped
};

class HomePageEventPanel_SceneMonster : public UIBase {
 public:
  std::string TypeName() const override { return "HomePageEventPanel_SceneMonster"; }
  std::shared_ptr<HomePageEventPanel_SceneMonsterData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<HomePageEventPanel_SceneMonsterData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
