/*
 * Gives the game one shared, read-only record of tuning values. The column list defines the
 * fields, KORVEL_SHEET_RECORD makes the record type from it, and Const_DataGetter::Data() loads
 * and hands out the single instance. Rules such as SceneMonsterPower call Data() at the point of
 * use. Do the same rather than keeping the reference: one obtained before a successful load refers
 * to the fallback record, which stays at zero even after the real constants arrive.
 */
#pragma once
// "AppConst": the game's tuning constants, one JSON object read into
// AppConst_Property, reached through Const_DataGetter::Data().
#include <memory>

#include "game/tables/family/DeclareSheet.h"

// Adding a constant means adding a COL entry with its type and name; every line but the last must
// end in a backslash. Types differ between similar names: ShopIncomeMultiplier is a float but
// OfflineGemMultiplier an int, so integer arithmetic on the latter drops fractions. An IntArray or
// FloatArray entry fixes no length, so check the size before indexing. A number can read as 0
// while the sheet is not loaded, so guard divisions. With monsterCombatTower_5v5 at 0, for
// instance, SceneMonsterPower's factor stays at DifficultyCoeffi for any building value.
#define KORVEL_COLUMNS_AppConst(COL, COL_NO_GETTER_LIST) \
  COL(int, ChallengeBattleDuration)                      \
  COL(int, ChallengeAttempts)                            \
  COL(int, ChallengeMaxResets)                           \
  COL(int, ChallengeMaxGemResets)                        \
  COL(int, ChallengeCooldown)                            \
  COL(int, ChallengeEntryFee)                            \
  COL(int, ChallengeVipBonusOfflineTime)                 \
  COL(int, TowerFloorsUnlocked)                          \
  COL(int, ArenaFloorsUnlocked)                          \
  COL(int, ArenaUnlockHeroCount)                         \
  COL(int, ArenaAttempts)                                \
  COL(int, ArenaBotResets)                               \
  COL(int, ArenaBotRefreshTime)                          \
  COL(int, ArenaChallengeCooldown)                       \
  COL(int, ArenaVipBonusChallenges)                      \
  COL(int, ArenaSeasonEnd)                               \
  COL(float, QueuePopTime)                               \
  COL(int, TechnologyTreesUnlocked)                      \
  COL(int, OfflineDuration)                              \
  COL(FloatArray, OfflineRewards)                        \
  COL(float, OfflineRewardsBonus)                        \
  COL(int, AFKDuration)                                  \
  COL(int, NameChangeFee)                                \
  COL(int, IdleState)                                    \
  COL(float, UnitWalkSpeed)                              \
  COL(float, UnitRunSpeed)                               \
  COL(int, OfflineGemBonus)                              \
  COL(int, OfflineGemMultiplier)                         \
  COL(float, ShopIncomeMultiplier)                       \
  COL(float, ShopIncomeMultiplier2)                      \
  COL(float, ForgeIncomeMultiplier)                      \
  COL(float, OfflineShopIncome)                          \
  COL(float, OfflinePlayAdMultiplier)                    \
  COL(float, FreeAdIncomeMultiplier)                     \
  COL(IntArray, AdCustomerCount)                         \
  COL(float, ShopAdBonusDuration)                        \
  COL(float, ForgeAdBonusDuration)                       \
  COL(float, WaiterAdBonusSpeed)                         \
  COL(FloatArray, HeroRarityCoefficient)                 \
  COL(int, DailyLottoPlays)                              \
  COL(IntArray, SpecialEventCooldown)                    \
  COL(int, SpecialEventDuration)                         \
  COL(int, WishHouseCooldown)                            \
  COL(int, DoubleIncomeBonus)                            \
  COL(int, AdGemReward)                                  \
  COL(int, FreeAdGemUsage)                               \
  COL(int, VipAdBonusIncome)                             \
  COL(int, DoubleIncomeDuration)                         \
  COL(int, TowerAdBonusSpeed)                            \
  COL(IntArray, InAppShopID)                             \
  COL(int, InAppTowerFloor)                              \
  COL(int, LottoUnlockedRooms)                           \
  COL(int, HeroUnlockedRooms)                            \
  COL(int, AutoFillRoomID)                               \
  COL(int, AutoFillMaxCount)                             \
  COL(int, AutoFillGoldRate)                             \
  COL(IntArray, AutoFillCooldown)                        \
  COL(int, NoOperation)                                  \
  COL(IntArray, Wall_Evolution)                          \
  COL(float, monsterCombatTower_5v5)                     \
  COL(float, deliveryTime)                               \
  COL(IntArray, StatueEffectActivated)                   \
  COL(IntArray, StatueEffectActivatedMAX)                \
  COL(int, BattleVictoryGoldReward)                      \
  COL(int, InitialWood)                                  \
  COL(int, GatePassUnlocked)                             \
  COL(int, LotterUnlocked)                               \
  COL(int, DivinationUnlocked)                           \
  COL(int, ReShopping)                                   \
  COL(IntArray, lotteyCostJewel)                         \
  COL(int, shoppingWaitTimeout)                          \
  COL(IntArray, monsterAttackRatioTriggerBubble)         \
  COL(int, unlockStoreRoomNum)                           \
  COL(int, unlockVIPRoomNum)                             \
  COL(int, Reward5v5)                                    \
  COL(int, QuickHunt5v5)                                 \
  COL(int, RefreshTime5v5)                               \
  COL(int, InitheroExp)                                  \
  COL(IntArray, GoldGapAD)                               \
  COL(int, GoldGapBaseTime)                              \
  COL(int, GoldGapAndIPM)                                \
  COL(IntArray, GoldGapBUY)                              \
  COL(int, SKillBookToGem)

namespace Korvel {

// Uses the record macro, not KORVEL_SHEET_FAMILY, because this sheet is a single object and not a
// list of rows to look up by id or index. The getter is therefore written by hand below. Data()
// passes this type to the loader as the template argument, so the two names must change together.
KORVEL_SHEET_RECORD(AppConst_Property, KORVEL_COLUMNS_AppConst)

class Const_DataGetter {
 public:
  // Sets up nothing, as the class has no members of its own: the loaded record lives in the
  // Runtime's slot. Data() is static, so callers need no instance, and creating one does not
  // trigger a load.
  Const_DataGetter() {}
  // The constants row, read from the sheet "AppConst" on first use and then
  // kept. While the loader gives nothing, nothing is kept and each use reads
  // again, answering a record of zeros meanwhile.
  static const AppConst_Property& Data();
};

}  // namespace Korvel
