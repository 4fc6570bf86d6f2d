#pragma once
// A screen with no content of its own, shipped for trying the screen manager
// (templates, layers, animations) on a running game: it counts its hooks and
// keeps the data it was last opened with.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

class TestPanel : public UIBase {
 public:
  int initCount = 0;
  int showCount = 0;
  int hideCount = 0;
  int preLoadCount = 0;
  int refreshCount = 0;
  std::shared_ptr<UIDataBase> lastData;

 protected:
  void OnInit() override { ++initCount; }
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    ++showCount;
    lastData = data;
  }
  void OnHide() override { ++hideCount; }
  void OnPreLoad() override { ++preLoadCount; }
  void RefreshPanelData() override { ++refreshCount; }
};

}  // namespace Korvel
