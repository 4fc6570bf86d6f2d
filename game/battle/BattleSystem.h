#pragma once
// The room combat director: the nine combat points on its children, the
// current point from the saved scene level, the kill progress, the boss
// challenge, the boss boxes and the teleport of a completed scene.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AiMove_Base;
class Ai_Enemy;
class BossBox;
class BossProgre_UI;
class HomeScreenPanel;
class MapCombat;

class BattleSystem : public Singleton<BattleSystem> {
 public:
  static constexpr int32_t maxGameLevel = 9;

  BattleSystem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BattleSystem"; }

  engine::Ref<engine::Transform> modelParent;  // where the point's monster object stands
  std::array<engine::Ref<MapCombat>, maxGameLevel> RoomCombats{};
  engine::Ref<MapCombat> battleTab;  // the current point
  engine::Ref<BossProgre_UI> monsterProgress;
  bool stopAtk = false;  // while set no side deals damage; nothing sets it
  bool beginAtkBoss = false;
  std::vector<engine::Ref<BossBox>> bossBox;  // standing on the map, in order of placing
  engine::Ref<engine::GameObject> overEff;     // the teleport of a completed scene

  HomeScreenPanel* homeScreenPanel();

  void OnInit();
  void SetCurBattlePos();
  BossBox* SetBossBox(int32_t roomIndex);
  // A claimed box leaves the map.
  void ReceiveAward(BossBox* box);
  void ChallengeBoss();
  // Counts a killed mob.
  void MonsterDeath(Ai_Enemy* monster);
  void BattleOver(bool win);
  void SceneBossOver();
  // Walks a warrior into the teleport, where it leaves the town.
  void TransferAiToNextScene(AiMove_Base* ai);
  void SetExpEff(int32_t exp, engine::Transform* pos);

 private:
  engine::Ref<HomeScreenPanel> _homeScreenPanel;
};

}  // namespace Korvel
