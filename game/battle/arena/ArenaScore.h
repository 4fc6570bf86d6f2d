#pragma once
// The arena's arithmetic: single precision, rounded to the nearest whole
// number with halves to the even one, and never a non-finite value turned
// into an int.
#include <cmath>
#include <cstdint>

#include "engine/util/Random.h"
#include "game/core/format/DotNetRound.h"
#include "game/core/format/Saturate.h"
#include "game/tables/sheets/Arena_AiStage.h"

namespace Korvel::ArenaScore {

// Logs the non-finite value Nearest turns into 0.
void LogNotFinite();

// The stage row of a score: the row whose ID is the score's stage number.
const Arena_AiStage_PropertyBase& StageRow(int32_t score);
// nearest(x), saturated into int; a non-finite x gives 0, logged. Inline, as
// are Add and the draws: the catch-up after a long absence drifts a thousand
// robots thousands of times.
inline int32_t Nearest(float x) {
  if (!std::isfinite(x)) {
    LogNotFinite();
    return 0;
  }
  return SaturateToInt(static_cast<double>(DotNet::MathfRound(x)));
}
// The points a win gains against an opponent diff points above:
// nearest((diff / FightCoef + 1) x SuccessUp).
int32_t Gain(int64_t diff, const Arena_AiStage_PropertyBase& stage);
// The points a loss costs against an opponent diff points above:
// nearest(1 / (diff / FightCoef + 1) x FailLoss).
int32_t Loss(int64_t diff, const Arena_AiStage_PropertyBase& stage);
// score + change, saturated.
inline int32_t Add(int32_t score, int64_t change) {
  const int64_t sum = int64_t{score} + change;
  // In range the sum is the answer; outside it the saturation clamps and logs.
  if (sum >= INT32_MIN && sum <= INT32_MAX) return static_cast<int32_t>(sum);
  return SaturateToInt(static_cast<double>(sum));
}
// A draw from [range[0], range[1]] of the game's random source (or of rng);
// 0 for a range of fewer than two numbers.
float DrawClosed(const FloatArray& range);
inline float DrawClosed(const FloatArray& range, engine::Random& rng) {
  return range.size() >= 2 ? rng.FloatClosed(range[0], range[1]) : 0.0f;
}

}  // namespace Korvel::ArenaScore
