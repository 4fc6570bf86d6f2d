#pragma once
// The room screen. Here: its opening data, kept as it opened, and its
// level-up button, the place where the building-value effect of a room
// advance starts; the pages come with the screens' own work.
#include <memory>

#include "engine/core/Transform.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct StoreRoomPanelData : UIDataBase {
  StoreRoomPanelData(int index, bool room) : room_index(index), room(room) {}
  int room_index = 0;  // position in the chapter's room list; the id is this + 1
  bool room = true;    // true: the room page; false: the forge page
};

class StoreRoomPanel : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel"; }
  engine::Ref<engine::Transform> UpRoom_Nbtn;
  std::shared_ptr<StoreRoomPanelData> mPanelData;

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<StoreRoomPanelData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
