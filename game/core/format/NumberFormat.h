#pragma once
// .NET's numeric format strings on our numbers, in the neutral regional
// setting (group separator ',', decimal point '.'):
//   integers: "" "G" "D<n>" "N<n>" "F<n>" and custom patterns such as "#,##0", "00", "0.00";
//   floats:   "" "G" "R" (shortest round trip), "F<n>", "N<n>" and the custom patterns.
// Rounding to the shown decimals takes halves away from zero. A format a value
// cannot take is logged and the value's default text is used.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/numbers/BigInt.h"

namespace Korvel::NumberFormat {

inline constexpr char kGroupSeparator = ',';
inline constexpr char kDecimalPoint = '.';

std::string FormatInteger(const BigInt& value, std::string_view format = {});
std::string FormatInteger(int64_t value, std::string_view format = {});
std::string FormatDouble(double value, std::string_view format = {});
std::string FormatFloat(float value, std::string_view format = {});

// Digits grouped in threes from the right ("1234567" → "1,234,567").
std::string GroupDigits(std::string_view digits);

}  // namespace Korvel::NumberFormat
