/*
 * A panel that shows a title, a description and three rule texts, which OnInit fills from the
 * language table, and that closes from its own button.
 */
#pragma once
// The arena's rules, opened by the arena main screen's info button.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVPRulesData : UIDataBase {};

class BattlePanel_PVPRules : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVPRules"; }

  engine::Ref<engine::GameObject> scrRectObj;
  engine::Ref<engine::GameObject> contentSizeFitter;
  std::shared_ptr<BattlePanel_PVPRulesData> mPanelData;
  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Text> RuleDesc_Text;
  engine::Ref<engine::Text> Rule1_Text;
  engine::Ref<engine::Text> Rule2_Text;
  engine::Ref<engine::Text> Rule3_Text;

 protected:
  void OnInit() override;
  // A null record, or one of another type, fails the cast and leaves the earlier mPanelData in
  // place.
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    if (auto d = std::dynamic_pointer_cast<BattlePanel_PVPRulesData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
