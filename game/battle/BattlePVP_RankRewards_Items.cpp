/*
 * Fills the reward rows of the arena ranking. A big item stands for one row of the Arena_Rewards
 * table: its Init looks the row up by index, makes one small item per reward slot by copying a
 * template cell, and then shows the rank as a sprite or as text.
 */
#include "game/battle/BattlePVP_RankRewards_Items.h"

#include <string>

#include "engine/templates/Template.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/tables/rules/ArenaRules.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

void BattlePVP_RankRewards_SmallItem::Init(int32_t id, int32_t amount, int32_t cellSize) {
  rewardID = id;
  FunctionMerge::CellType(cellBgType.get(), cellSize, ResMoney_DataGetter::GetDataByID(id).Quality);
  FunctionMerge::LoadCurrentIcon(rewardIcon.get(), id);
  Controls::Say(amountText.get(), std::to_string(amount));
}

// Returns null when the template or parent is missing, or when the copy has no small item
// component; callers must check.
BattlePVP_RankRewards_SmallItem* NewRewardCell(BattlePVP_RankRewards_SmallItem* cellTemplate, engine::Transform* parent,
                                               int32_t rewardID, int32_t amount) {
  if (!cellTemplate || !parent) return nullptr;
  engine::GameObject* copy = engine::Instantiate(cellTemplate->gameObject(), parent);
  copy->SetActive(true);
  auto* cell = copy->GetComponent<BattlePVP_RankRewards_SmallItem>();
  if (cell) cell->Init(rewardID, amount, 100);
  return cell;
}

void BattlePVP_RankRewards_BigItem::Init(int32_t index, bool daily) {
  // Has to come before the reward loop, since InstantiateItem copies template_.
  template_ = TakeTemplate<BattlePVP_RankRewards_SmallItem>(smallItemParent.get());
  const auto& rows = Arena_Rewards_DataGetter::GetArray();
  // An index outside the table leaves the row without cells or rank.
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
  const Arena_Rewards_PropertyBase& row = rows[static_cast<size_t>(index)];
  for (const auto& [id, amount] : TableRules::ArenaRewardSlots(row, daily)) InstantiateItem(id, amount);
  const GlobalFunction& g = *GlobalFunction::Ins();
  if (index < 3) {
    const engine::Color top[] = {g.anenaItemTop_1_OutLineColor, g.anenaItemTop_2_OutLineColor, g.anenaItemTop_3_OutLineColor};
    rankLevelOutLine = top[index];
  }
  const int low = row.Rank.size() >= 1 ? row.Rank[0] : 0;
  const int high = row.Rank.size() >= 2 ? row.Rank[1] : 0;
  // Ranks 4 and 10 give 4-10, 0 and 4 give 4, and 5001 and 9999 give 5001+. A high of exactly 5000
  // still prints as a range.
  const std::string band = low == 0 ? std::to_string(high)
                           : high > 5000 ? std::to_string(low) + "+"
                                         : std::to_string(low) + "-" + std::to_string(high);
  // The first three rows show a sprite in place of the text.
  Controls::Say(rankLevelText.get(), index < 3 ? std::string() : band);
  Controls::Show(levelBGType.get(), index < 3);
  if (index < 3 && levelBGType) levelBGType->SetSprite(index);
}

void BattlePVP_RankRewards_BigItem::InstantiateItem(int32_t rewardID, int32_t amount) {
  if (auto* cell = NewRewardCell(template_.get(), smallItemParent.get(), rewardID, amount)) cells.emplace_back(cell);
}

}  // namespace Korvel
