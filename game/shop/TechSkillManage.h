#pragma once
// The active technology bonuses that the whole game reads, and the room
// numbers built on them: sale prices with every revenue bonus, the prices
// the room screens show, combat numbers and forging success rates. The map
// is not saved: the chapter start rebuilds it from the saved skill levels,
// and unlocking or upgrading a skill updates its entry.
#include <cstdint>
#include <map>

#include "game/core/numbers/BigInt.h"
#include "game/tables/sheets/StageUp.h"

namespace Korvel {

struct ShopRoomSave;

enum class TechSkillType : int32_t {
  skill_1 = 1, skill_2, skill_3, skill_4, skill_5, skill_6, skill_7,
  skill_8, skill_9, skill_10, skill_11, skill_12, skill_13,
};

struct TechSkillEff {
  // Per skill type, the effect of the last level applied (one copy per running game).
  static std::map<TechSkillType, float>& skillEffList();
};

class TechSkillManage {
 public:
  TechSkillManage() = delete;
  // Rebuilds the bonus map from the saved skill levels.
  static void InitSkillBonus();
  // The bonus of a type; 0 when the map has none.
  static float GetSkillBonusCount(TechSkillType techType);

  // price times the room's full revenue multiplier (manager or room skill,
  // scene-monster buff, technology, double income, monthly card). Without a
  // record the owned room of that id is used; a room that is not owned
  // leaves the price as it is (logged).
  static BigInt GetShopRoomRevenue_AllBuff(int32_t classRoomID, const BigInt& price,
                                           const ShopRoomSave* shopSave = nullptr);
  static BigInt GetShopRoomRevenue_AllBuff(int32_t classRoomID);
  // price times the multiplier the room screens show: no double income or
  // monthly card, and the room skill counted beside a manager.
  static BigInt GetShopRommRevenue_Price(int32_t roomID, const BigInt& price, const ShopRoomSave* shopSave = nullptr);
  static BigInt GetShopRoomRevenue(int32_t classRoomID);
  static int32_t GetRoomCombat(int32_t classRoomID);
  // Forging success in percent: at most 100, else rounded to two decimals.
  static float GetRoomForgetRote(int32_t classRoomID);
  // The same with another stage row (a preview of the next stage).
  static float GetRoomForgetRote(const StageUp_PropertyBase& roomStage_proper);
  // Only the manager and artifact part; prob receives it unrounded.
  static float GetRoomForgetRote(int32_t classRoomID, float& prob);

  // The multipliers themselves, before the price is taken in thousandths.
  static float FullRevenueMultiplier(int32_t classRoomID, const ShopRoomSave& shopSave);
  static float ScreenRevenueMultiplier(int32_t classRoomID, const ShopRoomSave& shopSave);
};

}  // namespace Korvel
