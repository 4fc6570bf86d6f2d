#pragma once
// The weighted draws of the lucky spin ("Lottery"), the wish house
// ("Divination") and the review bubbles ("EvaluateTXT").
#include <span>
#include <vector>

#include "engine/util/Random.h"
#include "game/tables/sheets/Divination.h"
#include "game/tables/sheets/Lottery.h"

namespace Korvel::TableRules {

// The position of the first weight whose running sum exceeds r, or -1: with r
// drawn from [0, total) a weight of 0 is never the answer.
int WeightedPosition(std::span<const int> weights, int r);

// A prize of the spin among the rows that may be drawn (RewardType not
// negative, ID not in wonIds): r from [0, total weight), the first row whose
// running sum exceeds r, so a row of weight 0 is never drawn. Null, with
// "没有随机到，随机数为：" and r logged, when no weight is left to draw. The
// number drawn goes to *drawn when given (the spin logs it with the prize).
const Lottery_PropertyBase* DrawLotteryPrize(const std::vector<int>& wonIds, engine::Random& random = engine::Random::Global(),
                                             int* drawn = nullptr);

// The gift number of a divination draw over the rows unlocked in the chapter
// (UnlockCh at most chapterId): the kept weights' running sums, r from
// [0, last sum), gift k + 1 for the first sum above r; -1 (logged
// "随机奖励错误") when the kept weights add up to nothing; lowered to the
// row count.
int DrawDivinationGiftId(int chapterId, engine::Random& random = engine::Random::Global());
// The drawn gift's row, looked up by its number (a -1 misses: row 0 and the lookup's log).
Divination_PropertyBase& DrawDivinationGift(int chapterId, engine::Random& random = engine::Random::Global());

// The alternative of review run runId ("EvaluateTXT" rows whose ID is runId,
// wherever they stand): its position among them, drawn by weight from
// [0, total); -1 when the run has no rows or no weight.
int PickEvaluateAlternative(int runId, engine::Random& random = engine::Random::Global());

}  // namespace Korvel::TableRules
