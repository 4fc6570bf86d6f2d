#pragma once
// The game's arbitrary-precision signed integer (gold, prices, incomes, rewards).
#include <cstdint>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace Korvel {

using BigInt = mpz_class;

BigInt BigIntFromInt64(int64_t v);
// Nearest double (ties to even); infinite beyond the double range.
double BigIntToDouble(const BigInt& v);
// Decimal digits with an optional leading minus; false (and v untouched) on anything else.
bool TryParseBigInt(std::string_view text, BigInt& v);
std::string BigIntToString(const BigInt& v);

}  // namespace Korvel
