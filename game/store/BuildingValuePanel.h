#pragma once
// The building-value information screen the top bar opens: the current
// chapter's building value against the chapter's full value.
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

  // The share of the chapter's full value, in whole percent (0 for a chapter
  // without a full value).
  static int32_t Percent(int32_t value, int32_t maxLev);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
