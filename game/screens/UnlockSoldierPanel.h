#pragma once
// Announces each newly gained soldier card, oldest first, once no other screen
// is open (retried every half second), and flies it to the home screen's card
// button on the award tap.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/RecordScreen.h"

namespace Korvel {

class SpineHelp_SkeletonGraphic;

struct UnlockSoldierPanelData : UIDataBase {};

class UnlockSoldierPanel : public RecordScreen<UnlockSoldierPanelData> {
 public:
  std::string TypeName() const override { return "UnlockSoldierPanel"; }
  static void Fields(UnlockSoldierPanel& p, engine::FieldIO& io);

  engine::Ref<engine::Button> award_btn, bg_btn;
  engine::Ref<engine::Text> award_Text, title_Text, name_Text, desc_Text;
  engine::Ref<engine::GameObject> content_obj;  // everything, hidden while other screens are open
  engine::Ref<engine::GameObject> middle_obj;   // the card itself
  engine::Ref<engine::GameObject> effect_obj;   // what flies to the card button
  engine::Ref<engine::Animator> text_anim;      // plays "uishow"
  engine::Ref<SpineHelp_SkeletonGraphic> roleSpine;

  float _time = 0;     // when the current card appeared
  float curtime = 0;   // the last retry
  bool checkShowUI = false;
  bool animator = false;  // the fly-away runs

  static constexpr float kRetry = 0.5f;
  static constexpr float kAwardDelay = 1.5f;

  void ShowRole();
  void ClickAward();
  void UnlockArena() {}
  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
