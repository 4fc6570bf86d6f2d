/*
 * Turns weight columns into random picks. The sheet draws filter rows into a weight list, draw r
 * below its total and let WeightedPosition map r to a position. That position counts kept rows,
 * not sheet rows, so it has to be translated back.
 */
#include "game/tables/rules/RewardDraws.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "game/tables/sheets/EvaluateTXT.h"

namespace Korvel::TableRules {
namespace {

int Total(const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w;
  return total;
}

}  // namespace

// With weights 2, 0, 3, r = 1 gives 0 and r = 2 gives 2, as the sum stays at 2 across the zero
// weight. An empty list gives -1 for any r.
int WeightedPosition(std::span<const int> weights, int r) {
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum > r) return static_cast<int>(i);
  }
  return -1;
}

const Lottery_PropertyBase* DrawLotteryPrize(const std::vector<int>& wonIds, engine::Random& random, int* drawn) {
  std::vector<const Lottery_PropertyBase*> rows;
  std::vector<int> weights;
  for (const Lottery_PropertyBase& row : Lottery_DataGetter::GetArray()) {
    if (row.RewardType < 0 || std::find(wonIds.begin(), wonIds.end(), row.ID) != wonIds.end()) continue;
    // Pushed in step with the weight, so a position in weights also indexes rows.
    rows.push_back(&row);
    weights.push_back(row.Weight);
  }
  const int r = random.IntHalfOpen(0, Total(weights));
  // Written before the miss check, so the caller gets r even when the result is null.
  if (drawn) *drawn = r;
  const int at = WeightedPosition(weights, r);
  if (at < 0) {
    engine::Log::Errorf("没有随机到，随机数为：{}", r);
    return nullptr;
  }
  return rows[at];
}

int DrawDivinationGiftId(int chapterId, engine::Random& random) {
  std::vector<int> weights;
  for (const Divination_PropertyBase& row : Divination_DataGetter::GetArray()) {
    if (row.UnlockCh <= chapterId) weights.push_back(row.Weight);
  }
  const int at = WeightedPosition(weights, random.IntHalfOpen(0, Total(weights)));
  if (at < 0) {
    engine::Log::Error("随机奖励错误");
    return -1;
  }
  // Position k stands for gift k + 1 only while the unlocked rows come first in the sheet.
  return std::min(at + 1, Divination_DataGetter::GetArrayLenth());
}

Divination_PropertyBase& DrawDivinationGift(int chapterId, engine::Random& random) {
  return Divination_DataGetter::GetDataByID(DrawDivinationGiftId(chapterId, random));
}

int PickEvaluateAlternative(int runId, engine::Random& random) {
  std::vector<int> weights;
  for (const EvaluateTXT_PropertyBase& row : EvaluateTXT_DataGetter::GetArray()) {
    if (row.ID == runId) weights.push_back(row.Weight);
  }
  const int total = Total(weights);
  // Leaves before drawing, so a run without weight uses up no random number.
  if (total <= 0) return -1;
  return WeightedPosition(weights, random.IntHalfOpen(0, total));
}

}  // namespace Korvel::TableRules
