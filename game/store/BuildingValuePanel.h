#pragma once
// The building-value information screen the top bar opens: the current
// chapter's building value against the chapter's full value. In the debug
// game model its two test buttons hide a gold grant behind a tap sequence
// (first count on test1, second on test2, third on test1); the counts are
// template settings. In the release model the buttons do nothing.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BuildingValuePanelData : UIDataBase {};

class BuildingValuePanel : public UIBase {
 public:
  std::string TypeName() const override { return "BuildingValuePanel"; }

  std::shared_ptr<BuildingValuePanelData> mPanelData;
  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::Button> closeBG_btn;
  engine::Ref<engine::Text> Name_text;
  engine::Ref<engine::Text> curNum_Text;
  engine::Ref<engine::Text> Desc1_Text;
  engine::Ref<engine::Text> Desc2_Text;
  engine::Ref<engine::Button> test1_btn;
  engine::Ref<engine::Button> test2_btn;
  int32_t test1 = 0;
  int32_t test2 = 0;
  int32_t testCount1 = 5;
  int32_t testCount2 = 3;
  int32_t testCount3 = 7;
  static constexpr int64_t kTestGold = 1'000'000'000;

  void Test1Tap();
  void Test2Tap();

  // The share of the chapter's full value, in whole percent (0 for a chapter
  // without a full value).
  static int32_t Percent(int32_t value, int32_t maxLev);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
