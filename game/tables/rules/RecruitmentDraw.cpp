/*
 * Draws a manager in two steps: a rarity by the box's weights, then one entry of a pool of that
 * rarity. Managers whose room is owned form the preferred pool, with wider pools behind it. The
 * preview chance is worked out from the sheets alone, without a draw.
 */
#include "game/tables/rules/RecruitmentDraw.h"

#include <vector>

#include "engine/util/Log.h"
#include "game/core/numbers/Rounding.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel::TableRules {

int DrawRecruitmentRarity(const StoreManagerRecruitment_PropertyBase& box, engine::Random& random) {
  const size_t pairs = std::min(box.ColorCode.size(), box.ColorProb.size());
  int total = 0;
  for (size_t i = 0; i < pairs; ++i) total += box.ColorProb[i];
  const int r = random.IntHalfOpen(0, total);
  int sum = 0;
  for (size_t i = 0; i < pairs; ++i) {
    sum += box.ColorProb[i];
    // The running sum must exceed r, so weights 70, 25 and 5 give the first code for r 0 to 69,
    // the second for 70 to 94 and the third for 95 to 99. An entry of weight 0 is never picked.
    if (sum > r) return box.ColorCode[i];
  }
  return 0;
}

int DrawRecruitedManager(const StoreManagerRecruitment_PropertyBase& box, int chapterId,
                         const std::function<bool(int roomId)>& ownsRoom, engine::Random& random) {
  const int rarity = DrawRecruitmentRarity(box, random);
  std::vector<int> owned, all, column;
  for (const StoreManager_PropertyBase& m : StoreManager_DataGetter::GetArray()) {
    const int room = chapterId == 1 ? m.ShopID1 : m.ShopID2;
    if (room <= 0) continue;
    // Collected before the rarity test, so this list can still serve when no manager has the drawn
    // rarity.
    column.push_back(m.HeroID);
    if (m.Rarity != rarity) continue;
    all.push_back(m.HeroID);
    if (ownsRoom && ownsRoom(room)) owned.push_back(m.HeroID);
  }
  const std::vector<int>* pool = owned.empty() ? &all : &owned;
  if (pool->empty()) {
    // A box without weights or a class without managers here still recruits:
    // any manager of the chapter's column.
    engine::Log::Errorf("招募：第{}章没有稀有度{}的店长", chapterId, rarity);
    pool = &column;
  }
  if (pool->empty()) return 0;
  return (*pool)[random.IntHalfOpen(0, static_cast<int>(pool->size()))];
}

float RecruitmentPreviewChance(const StoreManagerRecruitment_PropertyBase& box, int rarity) {
  if (rarity < 1 || rarity > static_cast<int>(box.ColorProb.size())) return 0.0f;
  int count = 0;
  for (const StoreManager_PropertyBase& m : StoreManager_DataGetter::GetArray()) count += m.Rarity == rarity;
  if (count == 0) return 0.0f;
  // Rarity 1 reads the first weight. The cast comes before the division to keep the fraction:
  // weight 70 shared by 4 managers is 17.5, not 17.
  return Rounding::ConvertTwoDecimal(static_cast<float>(box.ColorProb[rarity - 1]) / count, 2);
}

}  // namespace Korvel::TableRules
