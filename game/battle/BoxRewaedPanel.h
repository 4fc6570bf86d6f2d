#pragma once
// The reward screen of a room boss's box. Here: its opening data, kept as it
// opened; the rewards and the claim come with the battle screens' own work.
#include <memory>

#include "engine/core/Object.h"
#include "game/battle/BossBox.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BoxRewaedPanelData : UIDataBase {
  explicit BoxRewaedPanelData(BossBox* b) : box(b) {}
  engine::Ref<BossBox> box;  // the tapped box
};

class BoxRewaedPanel : public UIBase {
 public:
  std::string TypeName() const override { return "BoxRewaedPanel"; }
  std::shared_ptr<BoxRewaedPanelData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<BoxRewaedPanelData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
