#pragma once
// The VIP screen (daily gems, gems for counts of watched ads, experience for
// gems). Here: the screen the top bar's gem box opens, with no data, and its
// close button; its rewards come with the store's own work.
#include <memory>

#include "engine/ui/Button.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct StorePanel_VipData : UIDataBase {};

class StorePanel_Vip : public UIBase {
 public:
  std::string TypeName() const override { return "StorePanel_Vip"; }
  std::shared_ptr<StorePanel_VipData> mPanelData;
  engine::Ref<engine::Button> close_btn;

 protected:
  // The close button closes without a sound.
  void OnInit() override {
    if (close_btn) close_btn->onClick.AddListener([this] { ClosePanel(); });
  }
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<StorePanel_VipData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
