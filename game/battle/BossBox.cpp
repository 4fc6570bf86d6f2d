/*
 * Shows one of two reward box models, chosen by the parity of the room index, at the spot where
 * that room's mobs stood. Init comes first, since it stores the index that Model uses to choose
 * the spine OpenBox plays on.
 */
#include "game/battle/BossBox.h"

#include "engine/core/Transform.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

void BossBox::Init(int32_t index) {
  roomIndex = index;
  room = Area_Store_Mgr::Ins()->RoomAt(index);
  const bool odd = index % 2 == 1;
  // Index 3 is odd, so the parent of spine 0 is shown and that of spine 1 hidden; index 4 swaps
  // them.
  for (size_t k = 0; k < box_spine.size(); ++k)
    if (engine::SkeletonAnimation* spine = box_spine[k].get())
      if (engine::Transform* parent = spine->transform()->parent()) parent->gameObject()->SetActive((k == 0) == odd);
  engine::SkeletonAnimation* model = Model();
  if (!model) return;
  model->AnimationState().SetAnimation(0, "Idle", true);
  curBoxModel = model->transform()->parent();
  const auto& points = BattleSystem::Ins()->RoomCombats;
  if (curBoxModel && index >= 0 && index < static_cast<int32_t>(points.size()))
    if (const MapCombat* point = points[static_cast<size_t>(index)].get())
      curBoxModel->setPosition(point->monsterPosPath.mobsPos);
}

void BossBox::OpenBox() {
  if (engine::SkeletonAnimation* model = Model()) model->AnimationState().SetAnimation(0, "open", false);
}

}  // namespace Korvel
