#pragma once
// Amounts as the player reads them: grouped digits below 10,000, else the
// amount divided by 1000 per unit with a suffix from "K" to "v".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/numbers/BigInt.h"

namespace Korvel::NumberText {

using UnitTable = std::array<std::string_view, 22>;
// Index = the number of divisions by 1000; the suffixes are case-sensitive.
inline constexpr UnitTable kNumStrUnit = {"",  "K",  "M",  "B",  "T",  "q",  "Q",  "s",  "S",  "o", "N",
                                          "d", "U",  "D",  "Td", "qd", "Qd", "sd", "Sd", "od", "Nd", "v"};

std::string ComputeIndex(const BigInt& amount, const UnitTable& units = kNumStrUnit);
std::string ComputeIndex(int64_t amount, const UnitTable& units = kNumStrUnit);
// Grouped digits up to 999,999, plain digits above.
std::string NumberExtension2(int32_t num);
// A byte count in powers of 1024 ("1023 Bytes", "1.50 KB").
std::string CoverByteToUnit(int64_t byteLength);

// The amount-text operations that GlobalFunction and FunctionMerge both carry
// (identical text, each with its own copy of the suffix table).
struct AmountTextForms {
  static constexpr UnitTable NumStrUnit = kNumStrUnit;
  static std::string NumberExtension(const BigInt& _num) { return ComputeIndex(_num); }
  static std::string NumberExtension(int64_t _num) { return NumberText::ComputeIndex(_num, NumStrUnit); }
  static std::string NumberExtension(int32_t _num) { return NumberText::ComputeIndex(int64_t{_num}, NumStrUnit); }
  static std::string ComputeIndex(const BigInt& amount) { return NumberText::ComputeIndex(amount, NumStrUnit); }
};

}  // namespace Korvel::NumberText
