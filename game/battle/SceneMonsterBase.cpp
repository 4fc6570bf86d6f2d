#include "game/battle/SceneMonsterBase.h"

#include <memory>

#include "game/battle/HomePageEventPanel_SceneMonster.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void SceneMonsterBase::ClickEvent() {
  FunctionMerge::ShowUI<HomePageEventPanel_SceneMonster>(
      std::make_shared<HomePageEventPanel_SceneMonsterData>(sceneMonster));
}

}  // namespace Korvel
