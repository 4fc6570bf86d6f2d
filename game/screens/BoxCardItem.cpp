/*
 * Fills one card from a drawn pair of manager id and new flag: the id finds the table row that
 * gives frame and icon, and the flag picks the marks and, for a new manager, refreshes the manager
 * screens.
 */
#include "game/screens/BoxCardItem.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/screens/RecruitManagerPanel.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

using screenshow::SetShown;

void BoxCardItem::OnInit(const std::pair<int, bool>& drawn) {
  gameObject()->SetActive(true);
  id = drawn.first;
  // Cleared first, so an unknown id does not keep the previous card's row.
  roleProper = nullptr;
  for (const StoreManager_PropertyBase& row : StoreManager_DataGetter::GetArray())
    if (row.HeroID == id) roleProper = &row;
  if (roleProper) {
    // Rarity counts from 1, the sprites from 0.
    if (bg_nimg) bg_nimg->SetSprite(roleProper->Rarity - 1);
    FunctionMerge::RoleIcon92x92(roleIcon_img.get(), "role100x100_" + roleProper->iconIndex);
  }
  SetShown(light_obj, drawn.second);
  SetShown(NewText_obj, drawn.second);
  SetShown(X1_obj, !drawn.second);
  if (drawn.second) RecruitManagerPanel::RefreshManagerScreens(id);
}

}  // namespace Korvel
