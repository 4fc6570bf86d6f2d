/*
 * Shows the review request and records its outcome in the player's save. OnShow counts the
 * showing, then either button writes its own flag and hides the screen.
 */
#include "game/store/ExternalReviewsPanel.h"

#include "engine/templates/FieldIO.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
// Looked up afresh on each use and null without a save or a review record. Callers then skip only
// the bookkeeping, and the buttons still work.
PlayerInappReviewData* Review() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->playerInappReviewData.get() : nullptr;
}
}  // namespace

void ExternalReviewsPanel::Fields(ExternalReviewsPanel& p, engine::FieldIO& io) {
  io("Title_Text", p.Title_Text);
  io("Desc_Text", p.Desc_Text);
  io("Sure_Text", p.Sure_Text);
  io("Close_Btn", p.Close_Btn);
  io("Sure_btn", p.Sure_btn);
}

void ExternalReviewsPanel::OnInit() {
  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(60, 1));
  Controls::Say(Desc_Text.get(), LanguageMgr::GetTranstion(60, 2));
  Controls::Say(Sure_Text.get(), LanguageMgr::GetTranstion(60, 3));
  Controls::OnClick(Close_Btn, [this] { OnClose(); });
  Controls::OnClick(Sure_btn, [this] { OnConfirm(); });
}

void ExternalReviewsPanel::OnShow(const std::shared_ptr<UIDataBase>&) {
  // Counted on showing, so cancleTime rises even if the player goes on to accept.
  if (PlayerInappReviewData* review = Review()) review->cancleTime += 1;
  GlobalFunction::SetReturnKetEvent(Close_Btn.get(), returnEventIndex);
}

void ExternalReviewsPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(Close_Btn.get(), returnEventIndex); }

void ExternalReviewsPanel::OnClose() {
  if (PlayerInappReviewData* review = Review()) review->isCancle = true;
  FunctionMerge::HideUI<ExternalReviewsPanel>();
}

void ExternalReviewsPanel::OnConfirm() {
  DoravenSDKUtilsMgr::Ins()->InAppReview();
  // Set straight after the request, so it records that the player agreed, not that a review was
  // written.
  if (PlayerInappReviewData* review = Review()) review->isReviewed = true;
  FunctionMerge::HideUI<ExternalReviewsPanel>();
}

}  // namespace Korvel
