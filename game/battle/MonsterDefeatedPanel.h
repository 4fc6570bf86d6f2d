#pragma once
// The notice that the last boss of the town is beaten: fixed texts and a close.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct MonsterDefeatedPanelData : UIDataBase {};

class MonsterDefeatedPanel : public UIBase {
 public:
  std::string TypeName() const override { return "MonsterDefeatedPanel"; }

  engine::Ref<engine::Button> closeBG_btn;
  engine::Ref<engine::Text> dec_Text;
  engine::Ref<engine::Text> Head_text;
  engine::Ref<engine::Button> confirm_btn;
  engine::Ref<engine::Text> confirm_Text;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
