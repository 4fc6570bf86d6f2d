#pragma once
// The arena block: the player's place on the saved ladder, the five offered
// opponents, the chosen opponent's team, the scoring of a finished
// challenge, the robots' drift, the once-a-second clock, the new arena day,
// challenge tickets, the player's ladder power and the unlock. The game
// reaches it through GlobalFunction's arena operations; the saved game and
// the clock call it here.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/save/records/ArenaRankData.h"

namespace Korvel {

struct BattlePanel_PVP_SuccessData;

class ArenaLadder {
 public:
  ArenaLadder() = delete;

  // The saved arena record while the arena is unlocked; none before.
  static ArenaRankData* Active();

  // ---- The ladder and the offers ----
  // The player's own ladder entry, found once and kept; none without one.
  static ArenaRobotData* PlayerArenaData();
  // A save was loaded or made: kept entries belong to the old one.
  static void ForgetEntries();
  // The stage number of a score; -1 means the player's score.
  static int GetPlayerArenaStage(int playerScore = -1);
  // The offered opponents (entries of the ladder), drawn first when there are none.
  static const std::vector<Shared<ArenaRobotData>>& GetMatchItemList();
  // Throws the offers away and draws new ones.
  static void ForceFlashMatchItemList();
  // The steps of the draw around the player's place.
  static void HandTopLevel(int level);
  static void FindMatchLevel(int playerRankLevel);
  static void SetOneMatchRobotLevel(int index, int playerRankLevel);
  // Adds one robot from the band of places; false when none could be added.
  static bool AddRandomMatchRobotLevelByRange(int minLevel, int maxLevel);
  static void SortMatchRobotList();

  // ---- The chosen opponent ----
  static const Shared<ArenaRobotData>& GetMatchRobotData();
  static void SetMatchRobotData(Shared<ArenaRobotData> robotData);
  // Its team's hero ids, made on the first challenge and kept; none when the
  // table cannot supply enough heroes.
  static std::vector<int32_t> GetPvPEnemyIDList();
  // The Arena_HeroBattle row index for its power.
  static int GetPVP_Index();
  static int32_t GetSelectEnemyFightPower();

  // ---- A finished challenge ----
  static void OnArenaChanllengeSuccess();
  static void OnArenaChanllengeFail();
  // Re-ranks, refreshes the showing ladder screen, opens it and the result over it.
  static void OnChallengeFinish(const std::shared_ptr<BattlePanel_PVP_SuccessData>& succPanelData);

  // ---- Drift ----
  // One drift of every robot's score and power around the player's.
  static void Arena_UpdateRobot();
  // times drifts in a row, each as Arena_UpdateRobot makes it: the catch-up
  // after an absence drifts the ladder thousands of times.
  static void Arena_UpdateRobots(int64_t times);
  // Re-ranks after a drift; the offers follow their ladder entries.
  static void UpdatePlayerArenaLevel();

  // ---- Clock, day, tickets, power, unlock ----
  // One second of the arena: the reward countdowns, the refresh cooldown and the drift period.
  static void OneSecondTimer();
  // A new arena day refills the challenges and restarts the day's drift count.
  static void CheckArenaSameDate();
  // Adds tickCount challenges; a negative amount is logged and added all the same.
  static void AddArenaTick(int32_t tickCount);
  // Takes challenges, with no lower bound: the fight button checks first.
  static void ReduceArenaTick(int32_t tickCount);
  // The player's ladder power follows the arena lineup.
  static void OnArenaPowerChange();
  // Switches the arena on once its conditions hold, until its tutorial step is queued or done.
  static void CheckArenaUnlock();
  static void OnArenaRankSystemActive();
  // The arena is unlocked and a daily or season reward waits.
  static bool CheckActivePanel_ArenaRedPoint();
};

}  // namespace Korvel
