#pragma once
// The chapter map: one item per chapter, fixed in the template, and the
// building value of all chapters at the top.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/MapUIPanelItem.h"

namespace Korvel {

struct GameChapterPanelData : UIDataBase {};

// The achievement block of the map: controls only.
class MapAchievementPanel : public engine::Component {
 public:
  std::string TypeName() const override { return "MapAchievementPanel"; }
  engine::Ref<engine::Text> MapName_text, Achievement_Text, MapName_Text, wisdonText, peporName, achiFilledText,
      achiStateText, DownDescText, rote_text;
  engine::Ref<engine::Image> achiFilled_img;
  std::vector<engine::Ref<engine::Button>> MapIconList;
};

class GameChapterPanel : public UIBase {
 public:
  std::string TypeName() const override { return "GameChapterPanel"; }

  std::shared_ptr<GameChapterPanelData> mPanelData;
  engine::Ref<engine::Transform> content;
  engine::Ref<MapAchievementPanel> mapAchievementPanel;
  std::vector<engine::Ref<MapUIPanelItem>> mapItemList;
  std::vector<GameChapter_PropertyBase> ChapterMap_proper;
  engine::Ref<engine::Text> Title_Text, AllStarDec_Text, AllStar_Text;
  engine::Ref<engine::Button> CloseBtn_Btn;

  static void Fields(GameChapterPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
