#pragma once
// The active technology bonuses that the whole game reads, and the room
// numbers built on them: sale prices with every revenue bonus, the prices
// the room screens show, combat numbers and forging success rates. The map
// is not saved: the chapter start rebuilds it from the saved skill levels,
// and unlocking or upgrading a skill updates its entry.
#include <array>
#include <cstdint>
#include <map>

#include "engine/core/Runtime.h"
#include "game/core/numbers/BigInt.h"
#include "game/tables/sheets/StageUp.h"

namespace Korvel {

struct ShopRoomSave;

enum class TechSkillType : int32_t {
  skill_1 = 1, skill_2, skill_3, skill_4, skill_5, skill_6, skill_7,
  skill_8, skill_9, skill_10, skill_11, skill_12, skill_13,
};

// Per skill type, the effect of the last level applied. Asked by every mover
// every frame, so the table's own types sit in an array; a type from outside
// that range (a table row may name any number) goes to a map.
class SkillBonusList {
 public:
  // The entry of a type, made (0) when missing.
  float& operator[](TechSkillType type) {
    ++changes_;
    const uint32_t i = static_cast<uint32_t>(type);
    if (i >= kDirect) return far_[type];
    present_[i] = true;
    return direct_[i];
  }
  // The bonus of a type; 0 when there is no entry.
  float Get(TechSkillType type) const {
    const uint32_t i = static_cast<uint32_t>(type);
    return i < kDirect ? direct_[i] : Far(type);
  }
  size_t count(TechSkillType type) const {
    const uint32_t i = static_cast<uint32_t>(type);
    return i < kDirect ? (present_[i] ? 1u : 0u) : far_.count(type);
  }
  size_t erase(TechSkillType type) {
    ++changes_;
    const uint32_t i = static_cast<uint32_t>(type);
    if (i >= kDirect) return far_.erase(type);
    const bool had = present_[i];
    present_[i] = false;
    direct_[i] = 0.0f;
    return had ? 1u : 0u;
  }
  void clear() {
    ++changes_;
    direct_.fill(0.0f);
    present_.fill(false);
    far_.clear();
  }
  // Moves at every access that may write: a reader that keeps a bonus can
  // tell when to ask again.
  uint64_t changes() const { return changes_; }

 private:
  static constexpr uint32_t kDirect = 16;
  float Far(TechSkillType type) const {
    auto it = far_.find(type);
    return it == far_.end() ? 0.0f : it->second;
  }
  std::array<float, kDirect> direct_{};
  std::array<bool, kDirect> present_{};
  std::map<TechSkillType, float> far_;
  uint64_t changes_ = 0;
};

struct TechSkillEff {
  // One copy per running game.
  static SkillBonusList& skillEffList() { return engine::Runtime::Get().Extension<SkillBonusList>(); }
};

class TechSkillManage {
 public:
  TechSkillManage() = delete;
  // Rebuilds the bonus map from the saved skill levels.
  static void InitSkillBonus();
  // The bonus of a type; 0 when the map has none.
  static float GetSkillBonusCount(TechSkillType techType) { return TechSkillEff::skillEffList().Get(techType); }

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
