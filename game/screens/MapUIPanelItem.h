#pragma once
// One chapter of the chapter map: its name and description, whether it is
// unlocked, the current one or locked behind a building-value threshold, and
// the travel button.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComButton.h"
#include "game/tables/sheets/GameChapter.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class MapUIPanelItem : public engine::Component {
 public:
  std::string TypeName() const override { return "MapUIPanelItem"; }

  engine::Ref<engine::Image> mapIcon_img, starFill_img;
  engine::Ref<engine::Text> name_Text, name2_Text, starNum_Text, greenBtn_text, curHere_text, desc_text;
  engine::Ref<ComButton> green_Btn;
  engine::Ref<engine::GameObject> Arrow_obj, grayBG_obj;
  GameChapter_PropertyBase chapterMap;
  int curChapter = 0;
  float curTime = 0;  // not read

  void Awake() override;
  void OnStart(int index);
  void setBtn();
  // Travels to the item's chapter when it is unlocked and not the current
  // one, or locked with the total building value at its threshold, and the
  // chapter has a scene; otherwise nothing.
  void ChangeScene();
  static int ComputeOfflineTime(int /*chapter*/) { return 0; }
  // Whether a chapter scene of that number ships.
  static bool HasScene(int chapter);

  static void Fields(MapUIPanelItem& m, engine::FieldIO& io);

 private:
  void UnlockedLook();
  void LockedLook();
};

}  // namespace Korvel
