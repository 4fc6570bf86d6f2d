#pragma once
// The home screen. Here: the main-task strip's choice of the slot it shows,
// its claimable or open look and the task's sentence, the pointing hand the
// main tasks put over a place in the town, the technology button's locked
// shade and marker, the boss button's hooks that room combat calls, and
// where the resource-gain effect's icons end. The rest of the screen comes
// with its own work.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/shop/TaskType.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

class TopDataPanel;

class HomeScreenPanel : public UIBase {
 public:
  std::string TypeName() const override { return "HomeScreenPanel"; }

  // Task strip.
  engine::Ref<engine::Text> TaskDec_Text;          // the sentence; its parent is the band
  engine::Ref<engine::GameObject> TaskTips_obj;    // claimable look
  engine::Ref<engine::GameObject> TaskTips2_obj;   // open look
  engine::Ref<engine::GameObject> TaskSuccEff_obj;  // claimable glow
  int32_t curShowTaskIndex = -1;                     // the slot shown, -1 none
  // Pointing hand.
  engine::Ref<engine::GameObject> DivinationTipsSpine_obj;
  engine::Ref<engine::GameObject> DivinationTips_btn;
  bool starShowDivinationTips = false;
  // Technology button.
  engine::Ref<engine::GameObject> TechtreeUpIcon_obj;  // some technology can be raised now
  engine::Ref<engine::GameObject> TechtreeShadow_obj;  // the tree's room is not built yet
  // Boss button: sprite 0 boss ready, 1 a boss box waits.
  engine::Ref<engine::Image> Boss_btn;
  engine::Ref<ComSprite> bossIcon_Nimg;
  engine::Ref<engine::ParticleSystem> bossEff1;  // plays when the button appears
  engine::Ref<engine::ParticleSystem> bossEff2;  // plays when a boss is beaten
  engine::Ref<AutoHide> CombatBegin_autoHide;    // the challenge's countdown hint
  bool bossBtnShown = false;
  // Targets of the resource-gain effect.
  engine::Ref<engine::Button> Card_Btn;       // the heroes button
  engine::Ref<engine::Button> Techtree_btn;   // the technology button
  engine::Ref<engine::Button> JewelShop_Btn;  // the gem store button
  engine::Ref<engine::ParticleSystem> techEff;
  engine::Ref<TopDataPanel> topDataPanel;     // found on first use

  // The main tasks call this when a task becomes complete.
  void ShowTaskTips() { CheckTaskTips(); }
  // A finished slot first; else the earliest open task of the phase.
  void CheckTaskTips();
  // The sentence of the task in slot `index`, its targets in `color`.
  void SetTaskDesc(TaskType taskId, int32_t index, const std::string& color);
  // The hand over the screen point of a place in the town.
  void ShowTipsHand(engine::Transform* wordPos);
  // Shades the technology button while the tree's room is not built, else
  // marks it when the next step of some technology is affordable.
  void CheckTechSkillUp();

  // Shows or hides the boss button; its effect plays when it appears.
  void SetBossBtn(bool active);
  void SetBossComSprite(int index);
  // The beaten boss's effect; the button turns to the box 1 s later.
  void PlayBossIconEff2();
  void ShowBossIcon();
  void AtkBossDowntim_SetActive(bool active);

  // Where a flying icon of resource id ends: the top bar's counter for gold,
  // gems and building value; the heroes, technology or gem store button for
  // the others that have one (then also `icon`, the button to copy); none
  // for the rest, whose effect then ends at once.
  engine::Transform* GetAddResEndPos(int32_t id, engine::Transform** icon = nullptr);
  // The technology button's effect, whatever the id.
  void PlayResEff(int32_t id);
};

}  // namespace Korvel
