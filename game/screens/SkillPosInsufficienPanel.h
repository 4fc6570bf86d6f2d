#pragma once
// Sells the skill books an upgrade lacks, for gems at the constants row's
// price a book; on closing it redraws the skill screens that show.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

struct SkillPosInsufficienPanelData : UIDataBase {
  explicit SkillPosInsufficienPanelData(int num) : num(num) {}
  int num = 0;  // the opener's need; the screen rewrites it to the number missing
};

class SkillPosInsufficienPanel : public UIBase {
 public:
  std::string TypeName() const override { return "SkillPosInsufficienPanel"; }
  static void Fields(SkillPosInsufficienPanel& p, engine::FieldIO& io);

  std::shared_ptr<SkillPosInsufficienPanelData> mPanelData;
  int curGem = 0;
  engine::Ref<engine::Text> Tittle_Text, desc_Text, skillPosNum_Text, jeweNum_Text;
  engine::Ref<engine::Button> closeBG_btn, close_btn;
  engine::Ref<ComButton> Buy_Nbtn;

  void Buy();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
