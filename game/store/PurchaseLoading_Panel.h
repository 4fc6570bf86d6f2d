#pragma once
// The waiting screen the store gateway shows while a purchase runs: its
// cancel button appears only after 25 s, and hiding the panel stops the wait,
// so a panel hidden sooner never shows it.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct PurchaseLoading_PanelData : UIDataBase {};

class PurchaseLoading_Panel : public UIBase {
 public:
  std::string TypeName() const override { return "PurchaseLoading_Panel"; }
  std::shared_ptr<PurchaseLoading_PanelData> mPanelData;
  engine::Ref<engine::Text> title_Text;
  engine::Ref<engine::Button> close_btn;
  engine::Ref<engine::Text> close_Text;
  float closeTimer = 25;

  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override { waiting_ = false; }

 private:
  bool waiting_ = false;  // the LaterShowCloseBtn routine runs
};

}  // namespace Korvel
