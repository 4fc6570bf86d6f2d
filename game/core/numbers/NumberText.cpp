/*
 * Shortens numbers for display by dividing them down to a unit and appending its suffix. Both
 * ComputeIndex forms share Scaled, so equal amounts read the same whichever integer type carries
 * them.
 */
#include "game/core/numbers/NumberText.h"

#include "game/core/format/CompositeFormat.h"
#include "game/core/format/NumberFormat.h"

namespace Korvel::NumberText {

namespace {
std::string Scaled(double d, const UnitTable& units) {
  size_t i = 0;
  // Stops at the last suffix, however large d still is. 1,234,567 takes two divisions and reads
  // "1.23M"; 12,345 takes one and reads "12K", since decimals are shown only below 10.
  while (d >= 1000 && i < units.size() - 1) {
    d /= 1000;
    ++i;
  }
  std::string text = NumberFormat::FormatDouble(d, d < 10 ? "F2" : "F0");
  text += units[i];
  return text;
}
}  // namespace

std::string ComputeIndex(const BigInt& amount, const UnitTable& units) {
  // Negative amounts of any size also take this branch and are never shortened.
  if (amount < 10000) return NumberFormat::FormatInteger(amount, "#,##0");
  return Scaled(BigIntToDouble(amount), units);
}

std::string ComputeIndex(int64_t amount, const UnitTable& units) {
  if (amount < 10000) return NumberFormat::FormatInteger(amount, "#,##0");
  // Exactly what the big-integer form does: the nearest double of the amount.
  return Scaled(static_cast<double>(amount), units);
}

std::string NumberExtension2(int32_t num) {
  if (num <= 999999) return NumberFormat::FormatInteger(static_cast<int64_t>(num), "#,##0");
  return std::to_string(num);
}

std::string CoverByteToUnit(int64_t byteLength) {
  if (byteLength < 1024) return CompositeFormat("{0} Bytes", {byteLength});
  static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
  // Capping unit at 5 keeps the largest shift at 60, within int64_t. 5,242,880 reaches unit 1 and
  // reads "5.00 MB".
  int unit = 0;
  while (unit < 5 && byteLength >= (int64_t{1} << (10 * (unit + 2)))) ++unit;
  const float value = static_cast<float>(byteLength) / static_cast<float>(int64_t{1} << (10 * (unit + 1)));
  return CompositeFormat(std::string("{0:F2} ") + kUnits[unit], {value});
}

}  // namespace Korvel::NumberText
