#include "game/store/ExternalReviewsPanel.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
PlayerInappReviewData* Review() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save ? save->playerInappReviewData.get() : nullptr;
}
}  // namespace

void ExternalReviewsPanel::OnShow(const std::shared_ptr<UIDataBase>&) {
  if (PlayerInappReviewData* review = Review()) review->cancleTime += 1;
}

void ExternalReviewsPanel::OnClose() {
  if (PlayerInappReviewData* review = Review()) review->isCancle = true;
  FunctionMerge::HideUI<ExternalReviewsPanel>();
}

void ExternalReviewsPanel::OnConfirm() {
  if (PlayerInappReviewData* review = Review()) review->isReviewed = true;
  FunctionMerge::HideUI<ExternalReviewsPanel>();
}

}  // namespace Korvel
