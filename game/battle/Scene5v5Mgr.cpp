#include "game/battle/Scene5v5Mgr.h"

#include "game/save/PlayerDataMgr.h"

namespace Korvel {

int32_t Scene5v5Mgr::CheckMonsterBuff(SMBuff_State buff) const {
  if (buff != SMBuff_State::Buff_ShopRevenue) return 0;
  const SceneMonsterSave* monsters = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1);
  const sceneMonsterStatBuff* running = monsters ? monsters->sceneMonsterStatBuff.get() : nullptr;
  return running ? static_cast<int32_t>(running->probat) : 0;
}

}  // namespace Korvel
