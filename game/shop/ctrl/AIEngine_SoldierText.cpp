// The soldier card's attribute texts. Nothing in the shop shows them; they
// format one attribute the way the card would.
#include "game/core/extensions/MathExtension.h"
#include "game/core/format/NumberFormat.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/shop/ctrl/AIEngine.h"

namespace Korvel {

namespace {

std::string Whole(float v) { return GlobalFunction::NumberExtension(SaturateToInt64(v)); }
std::string TwoDecimals(float v) { return NumberFormat::FormatFloat(MathExtension::ConvertTwoDecimal(static_cast<double>(v))); }

// Id 1 a whole number; 2 and 3 small values with decimals, else whole; 4 to 9
// percentages. `small` is the caller's own test for "below 1".
std::string AttributeText(int32_t id, float v, bool small) {
  if (id == 1) return Whole(v);
  if (id == 2 || id == 3) return small ? TwoDecimals(v) : Whole(v);
  if (id >= 4 && id <= 9) return TwoDecimals(v) + "%";
  return {};
}

}  // namespace

std::string AIEngine::SetSoldierInfo_First(int32_t curCombatNum, float CombatToAtkID, float CombatToAtkProp) {
  return SetSoldierInfo_First(static_cast<float>(curCombatNum), CombatToAtkID, CombatToAtkProp);
}

std::string AIEngine::SetSoldierInfo_First(float curCombatNum, float CombatToAtkID, float CombatToAtkProp) {
  const float v = curCombatNum * CombatToAtkProp;
  return AttributeText(SaturateToInt(CombatToAtkID), v, v < 1);
}

std::string AIEngine::SetSoldierInfo_First(const std::vector<float>& Info, int32_t CombatToAtkID) {
  if (CombatToAtkID < 1 || static_cast<size_t>(CombatToAtkID) > Info.size()) return {};
  const float v = Info[static_cast<size_t>(CombatToAtkID - 1)];
  return AttributeText(CombatToAtkID, v, SaturateToInt(v) <= 0);
}

int32_t AIEngine::GetSoldierInfo_First(int32_t curCombatNum, const std::vector<float>& CombatToAtk) {
  if (CombatToAtk.size() < 2) return 0;
  const int32_t id = SaturateToInt(CombatToAtk[0]);
  if (id < 1 || id > 9) return 0;
  return SaturateToInt(CombatToAtk[1] * static_cast<float>(curCombatNum));
}

std::string AIEngine::GetSoldierInfo_unit(int32_t CombatToAtkID) {
  return CombatToAtkID >= 4 && CombatToAtkID <= 9 ? "%" : "";
}

}  // namespace Korvel
