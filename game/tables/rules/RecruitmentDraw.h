#pragma once
// The recruitment draw of a box of "StoreManagerRecruitment" over the managers
// of "StoreManager", and the chances its preview shows.
#include <functional>

#include "engine/util/Random.h"
#include "game/tables/sheets/StoreManagerRecruitment.h"

namespace Korvel::TableRules {

// The rarity class the box gives: ColorCode[i] weighted by ColorProb[i]; r is
// drawn from [0, total) and the first pair whose running sum exceeds r wins.
// 0 when the weights add up to nothing.
int DrawRecruitmentRarity(const StoreManagerRecruitment_PropertyBase& box, engine::Random& random = engine::Random::Global());

// A manager id for the box in chapter chapterId: the class drawn, then one of
// that class's managers with a room in the chapter (ShopID1 in chapter 1,
// ShopID2 elsewhere), those whose room the player owns preferred, chosen
// uniformly. When the class has no manager there (or the box no weights), any
// manager of the chapter's column, logged; 0 only for an empty column.
int DrawRecruitedManager(const StoreManagerRecruitment_PropertyBase& box, int chapterId,
                         const std::function<bool(int roomId)>& ownsRoom, engine::Random& random = engine::Random::Global());

// The preview's chance of one manager of the rarity: element rarity - 1 of
// ColorProb over the number of managers of that rarity, to two decimals; 0
// when the box has no such element or no manager has the rarity.
float RecruitmentPreviewChance(const StoreManagerRecruitment_PropertyBase& box, int rarity);

}  // namespace Korvel::TableRules
