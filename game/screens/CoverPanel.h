#pragma once
// A full-screen cover that blocks taps for the short moment between a return
// to the game and the offline-earnings screen.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

struct CoverPanelData : UIDataBase {
  explicit CoverPanelData(float _HideTime) : downTime(_HideTime) {}
  float downTime = 0;  // kept; nothing reads it
};

class CoverPanel : public UIBase {
 public:
  std::string TypeName() const override { return "CoverPanel"; }
  std::shared_ptr<CoverPanelData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<CoverPanelData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
