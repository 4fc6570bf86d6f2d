#pragma once
// The hero battle screen. Here: the kind of the battle it shows, which the
// units read when a fight ends, and its two scene-monster results, counted;
// its controls and flow come with the battle screen's own work.
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/BattleEnums.h"
#include "game/battle/SceneMonster.h"
#include "game/save/records/ArenaRobotData.h"
#include "game/tables/sheets/Arena_HeroBattle.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_BattleData : UIDataBase {
  // The kind of the hero battle being shown, set when the data is made.
  static BattleType& battleType();

  std::vector<int32_t> pvpEnemyIDList;  // arena enemy hero ids; 0 or less = empty place
  int32_t enemyFightPower = 0;          // the opponent's power
  int32_t pvpIndex = 0;                 // never set
  std::string enemyName;
  ArenaRobotData robotData;  // the chosen ladder entry
  std::vector<Arena_HeroBattle_PropertyBase> pvpEnemyIDList_ArenaProper;  // one row per enemy id
  SceneMonster sceneMonster;
  SceneMonsterGroup_PropertyBase monsterGroup_proper;

  explicit BattlePanel_PVP_BattleData(BattleType type, std::string name = {});
  BattlePanel_PVP_BattleData(BattleType type, std::string name, ArenaRobotData robot);
  explicit BattlePanel_PVP_BattleData(const SceneMonster& monster);

  // Sets the kind in force and, for an arena battle, the enemy team's rows.
  void Init(BattleType type, std::string name);
  // The power rows of the arena enemy heroes, from pvpEnemyIDList and
  // enemyFightPower: the share of each hero is divided in turn by every
  // hero's rarity coefficient.
  void BuildArenaEnemyRows();
};

class BattlePanel_PVP_Battle : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Battle"; }

  int32_t victories_5v5 = 0;
  int32_t defeats_5v5 = 0;
  void BattleVictory_5v5() { ++victories_5v5; }
  void BattleFaill_5v5() { ++defeats_5v5; }
};

}  // namespace Korvel
