#pragma once
// A screen that so far only keeps the record it was opened with: the least
// form of screens whose contents come with their own work. A record of
// another type arrives as none.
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
