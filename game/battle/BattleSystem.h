#pragma once
// The room combat director: the nine combat points on its children, the
// current point from the saved scene level, and the teleport of a completed
// scene. Here: what the routes of the customers need; kills, the boss
// challenge and the boxes come with room combat.
#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AiMove_Base;
class MapCombat;
class Ai_Enemy;

class BattleSystem : public Singleton<BattleSystem> {
 public:
  static constexpr int32_t maxGameLevel = 9;

  BattleSystem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BattleSystem"; }

  std::array<engine::Ref<MapCombat>, maxGameLevel> RoomCombats{};
  engine::Ref<MapCombat> battleTab;  // the current point
  bool stopAtk = false;
  bool beginAtkBoss = false;
  engine::Ref<engine::GameObject> overEff;  // the teleport of a completed scene

  void OnInit();
  void SetCurBattlePos();
  void SceneBossOver();
  // Counts a killed mob towards the current point's boss.
  void MonsterDeath(Ai_Enemy* monster);
  // Walks a warrior into the teleport, where it leaves the town.
  void TransferAiToNextScene(AiMove_Base* ai);
};

}  // namespace Korvel
