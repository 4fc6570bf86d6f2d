/*
 * Fills one reward entry from a resource id and a number. RewardAmount and ShowResource are
 * static, so PassAwardItem applies the same amount, frame and icon rules to its rows.
 */
#include "game/store/PassAllAwardItem.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/resgain/CurrencyDescription.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

void PassAllAwardItem::Fields(PassAllAwardItem& item, engine::FieldIO& io) {
  io("bg_nimg", item.bg_nimg);
  io("icon_img", item.icon_img);
  io("num_text", item.num_text);
  io("click_btn", item.click_btn);
}

BigInt PassAllAwardItem::RewardAmount(int32_t id, int32_t num) {
  if (id == 1) return PlayerDataMgr::Ins()->GetShoppingMallRevenue_Min(static_cast<float>(num));
  return BigInt(num);
}

void PassAllAwardItem::ShowResource(ComSprite* frame, engine::Image* icon, int32_t id) {
  const ResMoney_PropertyBase& row = ResMoney_DataGetter::GetDataByID(id);
  // Qualities count from 1 and frame sprites from 0, so quality 3 takes sprite 2.
  if (frame) frame->SetSprite(row.Quality - 1);
  FunctionMerge::RewardIcon(icon, row.MaxIcon);
}

void PassAllAwardItem::OnInit(int32_t resId, int32_t num) {
  id = resId;
  ShowResource(bg_nimg.get(), icon_img.get(), id);
  Controls::Say(num_text.get(), GlobalFunction::NumberExtension(RewardAmount(id, num)));
  // An entry may be filled again; a second listener would open two tooltips per tap. The one
  // listener reads id when tapped, so it follows the latest fill.
  if (wired_) return;
  wired_ = true;
  Controls::OnClick(click_btn, [this] {
    FunctionMerge::Spawn("Description_Currency", transform(), [this](engine::GameObject* tip) {
      if (auto* d = tip->GetComponent<CurrencyDescription>()) d->Init(id);
    });
  });
}

}  // namespace Korvel
