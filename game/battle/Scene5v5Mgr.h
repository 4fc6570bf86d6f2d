#pragma once
// The wandering scene monsters of a chapter. Here: the start for the loaded
// chapter scene (the save, the event row in force, the first roll's countdown
// and the spawn point) and the bonus in force of the buff won from them, which
// the shop's revenue reads; the monsters, their spawn timer and the buff's
// countdown come with the scene-monster work.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "game/battle/SceneMonster.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class SMBuff_State : int32_t { Buff_ShopRevenue = 0 };

struct SceneMonsterSave;

class Scene5v5Mgr : public Singleton<Scene5v5Mgr> {
 public:
  Scene5v5Mgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Scene5v5Mgr"; }

  SceneMonsterSave* sceneMonsterSave = nullptr;
  int32_t sceneMonsterEvent_proper = 0;  // index of the SceneMonsterEvent row in force
  std::vector<std::pair<engine::Ref<engine::Transform>, bool>> monsterPos;  // spawn point, occupied
  bool begin = false;

  // Start for the loaded chapter scene.
  void OnInit();
  // The last event row whose building value the chapter has reached (row 0 if none).
  void RefreshPropertyBase();

  // A scene monster beaten in its hero battle, and the buff extended by a
  // doubled claim. The monster's removal, the spawn timer and the buff's
  // running come with the scene monsters' own work; here each call is kept.
  void MonsterDeath(const SceneMonster& sceneMonster);
  void AddRewrtBuff(const SceneMonsterGroup_PropertyBase& group, int32_t multiple);
  int32_t monsterDeaths = 0;
  std::vector<int32_t> buffExtensions;  // the multiple of each extension

  // The percent bonus in force for a buff kind; 0 when none runs.
  int32_t CheckMonsterBuff(SMBuff_State buff) const;
};

}  // namespace Korvel
