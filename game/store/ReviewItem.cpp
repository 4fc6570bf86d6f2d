// A customer review entry.
#include "game/store/ReviewItem.h"

#include "engine/templates/FieldIO.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/AppraiseSave.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

namespace {
constexpr int kWeakestRoomReview = 20;
// The search below takes only levels under this one, so a room at level 1000 or above is not
// picked.
constexpr int kNoLevel = 1000;
}  // namespace

void ReviewItem::Fields(ReviewItem& r, engine::FieldIO& io) {
  io("decText", r.decText);
  io("roomNameText", r.roomNameText);
  io("icon_img", r.icon_img);
  io("appraise_Nbtn", r.appraise_Nbtn);
}

int ReviewItem::NamedRoom(const AppraiseSave& review) {
  if (review.roomId > 0) return review.roomId;
  if (review.id != kWeakestRoomReview) return 0;
  int room = 0, lowest = kNoLevel;
  // The strict comparison keeps the first of equally low rooms: levels 7, 3, 3 give the second
  // room. Null entries are skipped, and without a room list the result stays 0.
  if (auto* rooms = PlayerDataMgr::Ins()->GetAllShopRoomData(-1))
    for (const auto& r : *rooms)
      if (r && r->roomLevel < lowest) {
        lowest = r->roomLevel;
        room = r->id;
      }
  return room;
}

void ReviewItem::OnInit(const AppraiseSave& review) {
  // Keeps a pointer to the table's row, so the row must outlive this entry.
  appraise2_Proper = &EvaluateTXT_DataGetter::GetDataBySameID(review.desId, review.index);
  Controls::Say(decText.get(), LanguageMgr::GetTranstion(appraise2_Proper->des));
  const int room = NamedRoom(review);
  // Room 0 hides the label and skips the table lookup below, which needs a real room id.
  Controls::Show(roomNameText.get(), room > 0);
  if (room > 0)
    Controls::Say(roomNameText.get(),
                  "[" + LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(room).StoreName) + "]");
  FunctionMerge::SoldierIcon(icon_img.get(), appraise2_Proper->icon);
  if (appraise_Nbtn) {
    if (review.goodReview) appraise_Nbtn->SetNormal();
    else appraise_Nbtn->SetGray();
  }
}

}  // namespace Korvel
