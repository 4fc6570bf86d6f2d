#pragma once
// The review request screen: each showing is counted in the saved review
// record; refusing marks it declined for this run, accepting asks the
// platform for its review dialog (without awaiting it) and marks it reviewed.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class ExternalReviewsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "ExternalReviewsPanel"; }

  engine::Ref<engine::Text> Title_Text, Desc_Text, Sure_Text;
  engine::Ref<engine::Button> Close_Btn, Sure_btn;

  void OnClose();
  void OnConfirm();

  static void Fields(ExternalReviewsPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
