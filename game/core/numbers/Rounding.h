#pragma once
// Rounding of the game's single-precision values.
#include <cstdint>

namespace Korvel::Rounding {

// value rounded to keepNum decimals in single precision, halves to even:
// Round(value × 10^keepNum) / 10^keepNum.
float CorrectFloat(float value, int keepNum);
// The smallest integer not below value (saturating).
int32_t CeilToInt(float value);
// t as a decimal of 7 significant digits, rounded to keepNum decimals
// (halves to even), back in single precision. Decides saved numbers.
float ConvertTwoDecimal(float t, int keepNum);
float ConvertOneDecimal(float t);
// t as a decimal of 15 significant digits, rounded to 2 decimals.
float ConvertTwoDecimal(double t);

}  // namespace Korvel::Rounding
