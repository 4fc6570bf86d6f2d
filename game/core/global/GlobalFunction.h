#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/numbers/FixedPoint.h"
#include "game/core/numbers/NumberText.h"
#include "game/core/singleton/Singleton.h"
#include "game/core/time/TimeHelp.h"
#include "game/save/net/Shared.h"

namespace engine {
class Button;
class Text;
}

namespace Korvel {

struct ArenaRobotData;

class AutoSetFont;
struct PlayerData;

// Features whose unlock shows a banner.
enum class EActiveType : int32_t { Arena = 0, Tower = 1, Techtree = 2, Hero = 3 };

// Game-wide services: save and play-time timers, idle mode, back key, review
// record, unlock reactions, key counters, names; the amount text and the
// fixed-point helpers of the whole game.
class GlobalFunction : public Singleton<GlobalFunction>, public NumberText::AmountTextForms {
 public:
  // Shared state (one copy per running game).
  static std::vector<engine::Ref<engine::Button>>& AndroidReturnKeyEvent();
  static bool& isOpenHangPanel();
  static std::vector<engine::Ref<AutoSetFont>>& AllText();
  static float& clickTime();
  static bool& damageTextLeft();
  static std::optional<std::map<std::pair<int, int>, DateTime>>& bubbleDialogueCD();
  static std::optional<std::map<std::pair<int, int>, DateTime>>& bubbleEmoDCD();
  static constexpr engine::Color color_green{0.3643f, 0.6037f, 0.1110f, 1};
  static constexpr engine::Color color_red{0.7490f, 0.2509f, 0.2196f, 1};
  static constexpr engine::Color color_white{1, 1, 1, 1};

  PlayerData* playerData = nullptr;
  float HangUpTime = 0;
  engine::Color TowerRankListPlayerCorlor_1, TowerRankListPlayerCorlor_2, TowerRankListRobotCorlor_1,
      TowerRankListRobotCorlor_2, anenaItemPlayerNameColor, anenaItemRobotNameColor, anenaItemTop_1_OutLineColor,
      anenaItemTop_2_OutLineColor, anenaItemTop_3_OutLineColor, anenaItemTop_Normal_OutLineColor;
  std::vector<int> RangeFrontProptyList, RangeBackProptyList;
  float homePanelCheckTime = 3.0f;
  float robotUpdateSeconds = 2.0f;
  float oneSecondTimer = 0;  // game time toward the next arena second
  float statusBarHeight = -1;  // in canvas units, once computed
  bool hasNotch = false;       // the safe area is smaller than the screen

  void Init();
  void SaveGameData();
  void SaveBackUpData();
  // Adds a second of play; sends "time_{m}" at each of the first 60 minutes.
  void RendEventOnlineGameTime();
  // The arena's second, the idle watch and the back key, once per frame.
  void Update() override;

  // The home screen's red-point check: nothing while no home screen exists.
  // The marker routine started by Init runs it at once and then every
  // homePanelCheckTime seconds of game time; homePanelChecks counts the
  // checks that reached a home screen.
  static void CheckHomePanelRedPoint();
  static inline int homePanelChecks = 0;
  // Whether the arena button shows its dot: the arena is unlocked and a daily
  // or season reward waits.
  static bool CheckActivePanel_ArenaRedPoint();
  // The total power changed: the home screen's power text, while it shows.
  static void OnTotalPowerChange();
  // A hero's power changed: the arena lineup's heroes move the player's
  // ladder power, any other the home screen's total.
  static void HeroPowerUpdate(int32_t heroID);

  // The status bar's height in canvas units, computed once (and hasNotch with it).
  float GetStatusBarHeight();

  // Back-key stack: the close buttons of open screens, last on top.
  static void SetReturnKetEvent(engine::Button* button, int& returnEventIndex);
  static void RemoveReturnKetEvent(engine::Button* button, int& returnEventIndex);
  static void SetReturnKetEvent(engine::Button* button);
  static void RemoveReturnKetEvent(engine::Button* button);

  static void FireBaseSendEvent(const std::string& name);
  static void FireBaseSendEvent(const std::string& name, const std::string& key, const std::string& value);

  void ShowInAppReview();
  // Reactions to a room unlock: the arena's check, the technology tree's and
  // the heroes' banners (the tree's building starts), and the rooms listed
  // for it ask for a review.
  void OnShopUnlock(int shopID);
  // Opens the feature-unlock banner unless it is showing, and has it announce the feature.
  void ShowUnlockTip(EActiveType eActiveType);
  // The banner's fly-in has landed: the feature's tutorial step is queued
  // (the technology tree first starts its points).
  void OnFightUnlockFinished(EActiveType eActiveType);

  // A hero lineup changed: during an arena battle the player's ladder power follows.
  static void HeroLineupUpdate();
  static void HeroLineupUpdate_Pvp();
  static void HeroLineupUpdate_RoomBoss() {}
  // While the arena runs, the player's ladder power follows the arena lineup
  // and the showing ladder screen rewrites the player's row.
  static void OnArenaPowerChange();
  // Takes arena challenges, with no lower bound: the fight button checks first.
  static void ReduceArenaTick(int tickCount);

  // Key counters (resources 10, 11, 12), stored masked: count XOR mask.
  int GetBronzeKeyCount() const;
  int GetSilverKeyCount() const;
  int GetGoldKeyCount() const;
  // Adds a signed change (floored at 0) under a new mask.
  void SetBronzeKeyCount(int count, bool playEff = false);
  void SetSilverKeyCount(int count, bool playEff = false);
  void SetGoldKeyCount(int count, bool playEff = false);

  // The arena challenge's end, after the hero battle's result: both scores
  // move, the ladder re-ranks and the ladder and result screens open.
  static void OnArenaChanllengeSuccess();
  static void OnArenaChanllengeFail();
  // The player's own entry of the saved ladder, found on first use and kept
  // while the same save is loaded; none without a ladder or an entry.
  static ArenaRobotData* PlayerArenaData();
  // The arena's offers (entries of the ladder), drawn when there are none,
  // and a new draw.
  static const std::vector<Shared<ArenaRobotData>>& GetMatchItemList();
  static void ForceFlashMatchItemList();
  // The opponent the player chose to challenge.
  static const Shared<ArenaRobotData>& GetMatchRobotData();
  static void SetMatchRobotData(Shared<ArenaRobotData> robotData);
  // The chosen opponent's team (none when the table cannot supply it) and power.
  static std::vector<int32_t> GetPvPEnemyIDList();
  static int32_t GetSelectEnemyFightPower();
  // A manager's level or star level rose: while the arena runs, the player's
  // ladder entry takes the new arena team power.
  static void HeroLevelUp();

  // While the arena is active the player's ladder entry takes the saved name.
  static void OnPlayerNameChange();
  // While the arena is active the player's ladder entry takes the icon; then
  // the home screen, if it shows, shows the saved head icon.
  static void OnPlayerIconChange(int32_t iconID);

  static BigInt Multiplication(const BigInt& multip1, float multip2) { return FixedPoint::Multiplication(multip1, multip2); }
  static BigInt AddOperation(const BigInt& ad1, float ad2) { return FixedPoint::AddOperation(ad1, ad2); }
  static BigInt DivisionMethod(const BigInt& divisor, float dividend) { return FixedPoint::DivisionMethod(divisor, dividend); }
  static float DivisionMethod(const BigInt& divisor, const BigInt& dividend) {
    return FixedPoint::DivisionMethod(divisor, dividend);
  }
  static float DivisionMethod_getFloat(const BigInt& divisor, float dividend) {
    return FixedPoint::DivisionMethod_getFloat(divisor, dividend);
  }
  static BigInt Range_BigInt(const BigInt& min, const BigInt& max) { return FixedPoint::Range_BigInt(min, max); }
  static std::string NumberExtension2(int32_t num) { return NumberText::NumberExtension2(num); }

  // Camera targets on the town's ground plane: the camera keeps its height and
  // the target comes under the screen centre (or, for the second form, under
  // the point three quarters up the screen, above an open panel).
  engine::Vector3 CalcScreenCenterPosOnPanel();
  engine::Vector3 GetCameraMovePos(engine::Vector3 targetPos);
  engine::Vector3 GetCameraMovePos(engine::GameObject* targetPos);
  engine::Vector3 GetCameraMovePos2(engine::GameObject* targetPos);
  engine::Vector3 camMovePos;
  // Blinks the text (fade out, wait, fade in, wait, 0.6 s each) while its object is active.
  void DoTextFade(engine::Text* fadeText);

  // The top bar's rolling counters (nothing while the bar is not made): from
  // their shown value, or from starNum, to endNum.
  void GoldTextRefresh(const BigInt& endNum);
  void GoldTextRefresh(const BigInt& starNum, const BigInt& endNum);
  void JewelTextRefresh(int64_t endNum);
  void JewelTextRefresh(int64_t starNum, int64_t endNum);
  void StarTextRefresh(int32_t endNum);
  void StarTextRefresh(int32_t starNum, int32_t endNum);

  static int GetRandomNum();
  static std::string GetRandomName();
  static std::string GetPlayerName();

 private:
  int GetKey(int PlayerData::*count, int PlayerData::*hash) const;
  void SetKey(int PlayerData::*count, int PlayerData::*hash, int change, int resId, bool playEff);
  engine::TimerId saveTimer_, backUpTimer_, onlineTimer_, homePanelTimer_, arenaDayTimer_;
};

}  // namespace Korvel
