#include "game/core/numbers/BigInt.h"

#include <cmath>

namespace Korvel {

BigInt BigIntFromInt64(int64_t v) {
  // mpz's long is 64-bit on this platform, but keep it exact everywhere.
  BigInt out;
  const bool negative = v < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  mpz_import(out.get_mpz_t(), 1, 1, sizeof(magnitude), 0, 0, &magnitude);
  if (negative) out = -out;
  return out;
}

double BigIntToDouble(const BigInt& v) {
  const int sign = sgn(v);
  if (sign == 0) return 0.0;
  BigInt magnitude = abs(v);
  const size_t bits = mpz_sizeinbase(magnitude.get_mpz_t(), 2);
  if (bits <= 53) return sign * mpz_get_d(magnitude.get_mpz_t());
  if (bits > 1025) return sign * HUGE_VAL;
  // Keep 54 bits (53 and a rounding bit) plus a sticky bit for what falls off.
  const size_t shift = bits - 54;
  const bool sticky = mpz_scan1(magnitude.get_mpz_t(), 0) < shift;
  BigInt top = magnitude >> shift;
  uint64_t kept = mpz_get_ui(top.get_mpz_t());
  uint64_t mantissa = kept >> 1;
  const bool roundBit = kept & 1;
  if (roundBit && (sticky || (mantissa & 1))) ++mantissa;
  return sign * std::ldexp(static_cast<double>(mantissa), static_cast<int>(shift + 1));
}

bool TryParseBigInt(std::string_view text, BigInt& v) {
  size_t i = 0;
  if (!text.empty() && text[0] == '-') i = 1;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  if (text.size() - i <= 18) {  // fits 64 bits: no text copy for GMP
    int64_t x = 0;
    for (size_t k = i; k < text.size(); ++k) x = x * 10 + (text[k] - '0');
    if (i == 1) x = -x;
    if constexpr (sizeof(long) >= sizeof(int64_t)) {
      mpz_set_si(v.get_mpz_t(), static_cast<long>(x));
    } else {
      v = BigIntFromInt64(x);
    }
    return true;
  }
  v.set_str(std::string(text), 10);
  return true;
}

std::string BigIntToString(const BigInt& v) { return v.get_str(10); }

}  // namespace Korvel
