/*
 * Turns a score difference and a stage row into the points a challenge moves. Gain and Loss share
 * one factor, diff / FightCoef + 1: a win multiplies by it and a loss divides by it, so with
 * positive table values a stronger opponent pays more and costs less. A zero divisor is logged and
 * counts as no change.
 */
#include "game/battle/arena/ArenaScore.h"

#include <cmath>
#include <cstdint>

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/core/format/DotNetRound.h"
#include "game/core/format/Saturate.h"
#include "game/tables/rules/ArenaRules.h"

namespace Korvel::ArenaScore {

namespace {
constexpr const char* kNotFinite = "竞技场积分计算无效（除数为0），本次变化按0计算";

// diff / FightCoef + 1, or none (logged) when FightCoef is 0.
bool Factor(int64_t diff, const Arena_AiStage_PropertyBase& stage, float& out) {
  if (stage.FightCoef == 0.0f) {
    engine::Log::Error(kNotFinite);
    return false;
  }
  out = static_cast<float>(diff) / stage.FightCoef + 1.0f;
  return true;
}
}  // namespace

const Arena_AiStage_PropertyBase& StageRow(int32_t score) {
  return Arena_AiStage_DataGetter::GetDataByID(TableRules::ArenaStageOfScore(score));
}

void LogNotFinite() { engine::Log::Error(kNotFinite); }

int32_t Gain(int64_t diff, const Arena_AiStage_PropertyBase& stage) {
  float f = 0;
  if (!Factor(diff, stage, f)) return 0;
  // With diff 50, FightCoef 100 and SuccessUp 15 this is 1.5 x 15 = 22.5, which rounds to the even
  // 22.
  return Nearest(f * static_cast<float>(stage.SuccessUp));
}

int32_t Loss(int64_t diff, const Arena_AiStage_PropertyBase& stage) {
  float f = 0;
  if (!Factor(diff, stage, f)) return 0;
  // The factor is 0 when diff equals -FightCoef, for example -100 against 100, and it is the
  // divisor below.
  if (f == 0.0f) {
    engine::Log::Error(kNotFinite);
    return 0;
  }
  return Nearest(1.0f / f * static_cast<float>(stage.FailLoss));
}

float DrawClosed(const FloatArray& range) { return DrawClosed(range, engine::Random::Global()); }

}  // namespace Korvel::ArenaScore
