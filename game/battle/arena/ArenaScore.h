#pragma once
// The arena's arithmetic: single precision, rounded to the nearest whole
// number with halves to the even one, and never a non-finite value turned
// into an int.
#include <cstdint>

#include "engine/util/Random.h"
#include "game/tables/sheets/Arena_AiStage.h"

namespace Korvel::ArenaScore {

// The stage row of a score: the row whose ID is the score's stage number.
const Arena_AiStage_PropertyBase& StageRow(int32_t score);
// nearest(x), saturated into int; a non-finite x gives 0, logged.
int32_t Nearest(float x);
// The points a win gains against an opponent diff points above:
// nearest((diff / FightCoef + 1) x SuccessUp).
int32_t Gain(int64_t diff, const Arena_AiStage_PropertyBase& stage);
// The points a loss costs against an opponent diff points above:
// nearest(1 / (diff / FightCoef + 1) x FailLoss).
int32_t Loss(int64_t diff, const Arena_AiStage_PropertyBase& stage);
// score + change, saturated.
int32_t Add(int32_t score, int64_t change);
// A draw from [range[0], range[1]] of the game's random source (or of rng);
// 0 for a range of fewer than two numbers.
float DrawClosed(const FloatArray& range);
float DrawClosed(const FloatArray& range, engine::Random& rng);

}  // namespace Korvel::ArenaScore
