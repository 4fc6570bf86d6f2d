#pragma once
// A screen that keeps the open record of its current opening: a record of
// another type, or none, leaves none.
#include <memory>

#include "game/core/ui/UIBase.h"

namespace Korvel {

template <class Data>
class RecordScreen : public UIBase {
 public:
  std::shared_ptr<Data> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override { mPanelData = std::dynamic_pointer_cast<Data>(data); }
};

}  // namespace Korvel
