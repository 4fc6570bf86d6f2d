#pragma once
// The wandering scene monsters of a chapter: the spawn timer and its chance,
// each monster's numbers and rewards, its removal once beaten, and the
// revenue buff won from it with its countdown.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "game/battle/SceneMonster.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class SMBuff_State : int32_t { Buff_ShopRevenue = 0 };

class HomeScreenPanel;

class Scene5v5Mgr : public Singleton<Scene5v5Mgr> {
 public:
  std::string TypeName() const override { return "Scene5v5Mgr"; }

  // Held by pointer: bases and open screens point at them.
  std::vector<std::unique_ptr<SceneMonster>> sceneMonsters;
  SceneMonsterSave* sceneMonsterSave = nullptr;  // the chapter's save as the last call found it
  int32_t sceneMonsterEvent_proper = 0;          // index of the SceneMonsterEvent row in force
  std::vector<std::pair<engine::Ref<engine::Transform>, bool>> monsterPos;  // spawn point, occupied
  bool begin = false;
  engine::Ref<HomeScreenPanel> homeScreenPanel;

  // Start for the loaded chapter scene.
  void OnInit();
  // The spawn timer.
  void Update() override;
  void OnDestroy() override;
  // Rolls for and shows one monster, the saved one given or a new one.
  bool CreateNewMonster(SceneMonster_Data* _data = nullptr);
  // The last event row whose building value the chapter has reached (row 0 if none).
  void RefreshPropertyBase();
  const SceneMonsterEvent_PropertyBase& EventRow() const;

  // A beaten monster leaves the map and the save and grants its buff once;
  // its caller pays the rewards.
  void MonsterDeath(const SceneMonster& beaten);
  // Starts the group's buff for `mul` times its seconds, or lengthens the running one.
  void AddRewrtBuff(const SceneMonsterGroup_PropertyBase& _sceneMonsterGroup_Proper, int32_t mul);
  // The percent bonus in force for a buff kind; 0 when none runs.
  int32_t CheckMonsterBuff(SMBuff_State buff) const;
  // One second off the buff each second of game time, shown on the home screen.
  engine::Routine ICheckMonsterBuff();

 private:
  SceneMonsterSave* Save();
  void Despawn(SceneMonster& monster);
  void ClearMonsters();
  engine::RoutineHandle countdown_;
  // The record of the last monster beaten, kept readable for the result screen
  // that pays its rewards after it has left the save.
  Box<SceneMonster_Data> lastBeaten_;
};

}  // namespace Korvel
