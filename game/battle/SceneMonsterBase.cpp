#include "game/battle/SceneMonsterBase.h"

#include <memory>

#include "game/battle/BattleSystem.h"
#include "game/battle/HomePageEventPanel_SceneMonster.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"

namespace Korvel {

void SceneMonsterBase::OnInit(const Monster_PropertyBase& _proper, SceneMonster* _monster, engine::Transform* _model) {
  _monster->monster_proper = _proper;
  Monster_proper = _proper;
  sceneMonster = _monster;
  if (engine::Transform* at = _monster->pos.get()) transform()->setPosition(at->position());
  // The size of the current combat point's monsters; with no point in play
  // (or a size of 0) the base keeps its own, so that it stays in sight and tappable.
  const MapCombat* point = BattleSystem::Ins()->battleTab.get();
  const float size = point ? point->CurMonsterRoomProper().mobssize : 0;
  if (size > 0) transform()->setLocalScale(engine::Vector3::one() * size);
  model = _model;
  animator = _model ? _model->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
  if (engine::Animator* a = animator.get()) a->Play("Idle", 0, 0);
}

void SceneMonsterBase::ClickEvent() {
  FunctionMerge::ShowUI<HomePageEventPanel_SceneMonster>(
      std::make_shared<HomePageEventPanel_SceneMonsterData>(sceneMonster));
}

}  // namespace Korvel
