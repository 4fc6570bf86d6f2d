#pragma once
// A rolling number: it counts from one value to another. Here it holds where
// it rolls from and to; the counting animation and its text come with the
// widgets' own work.
#include "game/core/numbers/BigInt.h"

namespace Korvel {

class ContentVariantEngine {
 public:
  BigInt startValue;
  BigInt shownValue;  // the value it rolls to
  int rolls = 0;

  void ChangeTo(const BigInt& endNum) { ChangeTo(shownValue, endNum); }
  void ChangeTo(const BigInt& starNum, const BigInt& endNum) {
    startValue = starNum;
    shownValue = endNum;
    ++rolls;
  }
};

}  // namespace Korvel
