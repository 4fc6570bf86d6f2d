#pragma once
// The review request screen: each showing is counted in the saved review
// record; closing marks it declined for this run, confirming asks the
// platform for its review dialog. The least the review gate needs.
#include "game/core/ui/UIBase.h"

namespace Korvel {

class ExternalReviewsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "ExternalReviewsPanel"; }
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnClose();
  void OnConfirm();
};

}  // namespace Korvel
