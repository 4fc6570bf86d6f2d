#pragma once
// The chest-opening screen that recruits managers. Here: the record it opens
// with (the chest and the number of draws); the draws, cards and summary come
// with the manager recruitment work.
#include <memory>

#include "engine/ui/Button.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct RecruitManagerPanelData : UIDataBase {
  RecruitManagerPanelData(int box, int draws) : boxIndex(box), count(draws), maxCount(draws) {}
  int boxIndex = 1;  // 1 bronze, 2 silver, 3 gold
  int count = 1;
  int maxCount = 1;
};

class RecruitManagerPanel : public UIBase {
 public:
  std::string TypeName() const override { return "RecruitManagerPanel"; }
  std::shared_ptr<RecruitManagerPanelData> mPanelData;
  engine::Ref<engine::Button> close_btn;

 protected:
  void OnInit() override {
    if (close_btn) close_btn->onClick.AddListener([this] { ClosePanel(); });
  }
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    mPanelData = std::dynamic_pointer_cast<RecruitManagerPanelData>(data);
  }
};

}  // namespace Korvel
