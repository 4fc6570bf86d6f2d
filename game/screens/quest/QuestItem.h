#pragma once
// One quest row of the quest screen: the quest's icon, description, rewards
// and progress, and its go / claim button. The claim operation is shared
// with the home screen's quest strip.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/Quest.h"

namespace Korvel {

class QuestPanel;
struct TaskDataSave;

class QuestItem : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  std::string TypeName() const override { return "QuestItem"; }

  engine::Ref<ComSprite> iconImg;
  engine::Ref<engine::Text> name_text;
  engine::Ref<engine::GameObject> awardTab1;  // gold
  engine::Ref<engine::Text> awardTab1_num;
  engine::Ref<engine::GameObject> awardTab2;  // gems
  engine::Ref<engine::Text> awardTab2_num;
  engine::Ref<engine::GameObject> awardTab3;  // hero experience
  engine::Ref<engine::Text> awardTab3_num;
  engine::Ref<ComButton> task_Btn;
  engine::Ref<engine::Text> taskBtn_text;
  engine::Ref<engine::Text> rate_text;
  engine::Ref<engine::Animator> taskSuccAnimat;
  engine::Ref<engine::GameObject> itemBG;
  engine::Ref<engine::CanvasGroup> itemBG_Alpha;
  engine::Ref<engine::Image> taskRetaFill_img;
  TaskDataSave* taskSave = nullptr;
  engine::Ref<QuestPanel> taskPanel;
  const Quest_PropertyBase* task_proper = nullptr;
  int32_t index = 0;

  // The go or claim action for slot `index`, whose quest row is taskProper:
  // an open quest sends the player to where it is done, a complete one pays
  // and gives the slot its next quest.
  static void ClickTaskItemBtn(const Quest_PropertyBase& taskProper, int32_t index);
  // Fills the row from slot `index`.
  void OnInit(int32_t index);
  // The end of the row's completion animation: the row goes last, the screen
  // refreshes and the button reacts again.
  void NextTaskText();
  // The row's own button.
  void ClickBtn();

  void Awake() override;
  void OnEnable() override;
  void OnAnimationEvent(const engine::AnimationEvent& e) override;

 private:
  void SetButtonReacts(bool reacts);
  bool wired_ = false;
};

}  // namespace Korvel
