#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/core/numbers/BigInt.h"
#include "game/core/numbers/FixedPoint.h"
#include "game/core/numbers/NumberText.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

// Game-wide services: save and play-time timers, idle mode, back key, review record.
class GlobalFunction : public Singleton<GlobalFunction>, public NumberText::AmountTextForms {
 public:
  void Init() {}

  static std::string NumberExtension2(int32_t num) { return NumberText::NumberExtension2(num); }

  // Fractional factors on big integers, scale 1000.
  static BigInt Multiplication(const BigInt& multip1, float multip2) { return FixedPoint::Multiplication(multip1, multip2); }
  static BigInt AddOperation(const BigInt& ad1, float ad2) { return FixedPoint::AddOperation(ad1, ad2); }
  static BigInt DivisionMethod(const BigInt& divisor, float dividend) { return FixedPoint::DivisionMethod(divisor, dividend); }
  static float DivisionMethod(const BigInt& divisor, const BigInt& dividend) {
    return FixedPoint::DivisionMethod(divisor, dividend);
  }
  static float DivisionMethod_getFloat(const BigInt& divisor, float dividend) {
    return FixedPoint::DivisionMethod_getFloat(divisor, dividend);
  }
  static BigInt Range_BigInt(const BigInt& min, const BigInt& max) { return FixedPoint::Range_BigInt(min, max); }

  // Names: a random int from [10,000, 100,000,000); a robot name from two
  // random rows of the robot-name table; a new player's default name, the
  // text (1, 33) followed by a number from [81,000,000, 89,999,999).
  static int GetRandomNum();
  static std::string GetRandomName();
  static std::string GetPlayerName();
};

}  // namespace Korvel
