#include "game/battle/Scene5v5Mgr.h"

#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/SceneMonsterEvent.h"

namespace Korvel {

void Scene5v5Mgr::OnInit() {
  sceneMonsterSave = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1);
  RefreshPropertyBase();
  if (sceneMonsterSave && sceneMonsterSave->refreshCD <= -1) {
    const auto& rows = SceneMonsterEvent_DataGetter::GetArray();
    if (static_cast<size_t>(sceneMonsterEvent_proper) < rows.size()) {
      const auto& row = rows[static_cast<size_t>(sceneMonsterEvent_proper)];
      sceneMonsterSave->refreshCD = static_cast<float>(row.RefreshCD);
      sceneMonsterSave->curRefreshProb = static_cast<float>(row.InitialRefreshProb);
    }
  }
  monsterPos.clear();
  if (transform()->childCount() > 0) monsterPos.emplace_back(transform()->GetChild(0), false);
  begin = true;
}

void Scene5v5Mgr::RefreshPropertyBase() {
  const int32_t building = PlayerDataMgr::Ins()->GetBuildingVlue(-1);
  const auto& rows = SceneMonsterEvent_DataGetter::GetArray();
  sceneMonsterEvent_proper = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].buildValue <= building) sceneMonsterEvent_proper = static_cast<int32_t>(i);
}

int32_t Scene5v5Mgr::CheckMonsterBuff(SMBuff_State buff) const {
  if (buff != SMBuff_State::Buff_ShopRevenue) return 0;
  const SceneMonsterSave* monsters = PlayerDataMgr::Ins()->GetSceneMonsterSave(-1);
  const sceneMonsterStatBuff* running = monsters ? monsters->sceneMonsterStatBuff.get() : nullptr;
  return running ? static_cast<int32_t>(running->probat) : 0;
}

void Scene5v5Mgr::MonsterDeath(const SceneMonster&) { ++monsterDeaths; }
void Scene5v5Mgr::AddRewrtBuff(const SceneMonsterGroup_PropertyBase&, int32_t multiple) { buffExtensions.push_back(multiple); }

}  // namespace Korvel
