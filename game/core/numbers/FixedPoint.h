#pragma once
// Fractional factors applied to big integers through a fixed-point scale of
// 1000, truncating toward zero. A scaled factor beyond the 32-bit range
// saturates (and logs) instead of wrapping.
#include "game/core/numbers/BigInt.h"

namespace Korvel::FixedPoint {

// (multip1 × truncate(multip2 × 1000)) / 1000.
BigInt Multiplication(const BigInt& multip1, float multip2);
// (ad1 × 1000 + truncate(ad2 × 1000)) / 1000.
BigInt AddOperation(const BigInt& ad1, float ad2);
// (divisor × 1000) / truncate(dividend × 1000); "除0" and 0 when that is 0.
BigInt DivisionMethod(const BigInt& divisor, float dividend);
// divisor / dividend in single precision, both scaled down by one power of ten
// until the numerator is at most 100,000.
float DivisionMethod(const BigInt& divisor, const BigInt& dividend);
// The same with the dividend first truncated to an integer.
float DivisionMethod_getFloat(const BigInt& divisor, float dividend);
// A random big integer between min and max, in up to 9 random steps.
BigInt Range_BigInt(BigInt min, const BigInt& max);

// The same idea at a scale of 10,000 with a 64-bit scaled factor.
BigInt Multiply(const BigInt& self, float number);
BigInt Multiply(const BigInt& self, double number);
BigInt Divid(const BigInt& self, float number);
BigInt Divid(const BigInt& self, double number);

}  // namespace Korvel::FixedPoint
