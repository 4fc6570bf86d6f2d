#pragma once
// The tutorial overlay, above every screen the guide points into: a
// full-screen background button that blocks the screens below and catches
// taps, the dialogue box, the story box, the tip line and the pointing hand.
// It decides nothing about the script; the sub-step engine drives it. It also
// hands over between first-run and triggered steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/guide/GuideStep.h"

namespace Korvel {

class DialogBoxItem;
class InitGameGuide;

struct GameGuidePanelData : UIDataBase {};

class GameGuidePanel : public UIBase {
 public:
  using Action = std::function<void()>;
  std::string TypeName() const override { return "GameGuidePanel"; }

  engine::Ref<engine::Button> Bg_btn;
  engine::Ref<engine::GameObject> DialogBG_obj;
  engine::Ref<DialogBoxItem> dialogBoxItem1;
  engine::Ref<engine::GameObject> DialogBox1_obj;
  engine::Ref<engine::GameObject> HandSpine_obj;
  engine::Ref<engine::Button> Hand_btn;
  engine::Ref<engine::RectTransform> HandBtn_rect;
  engine::Ref<engine::RectTransform> handSpine;        // the drawn hand, mirrored
  engine::Ref<engine::RectTransform> handParent_Rect;  // placed on the target
  engine::Ref<engine::GameObject> HeadTips_obj;
  engine::Ref<engine::Text> HeadTips_Text;
  engine::Ref<engine::Button> GuQing_btn;
  engine::Ref<engine::Text> GuQing_Text;
  engine::Ref<DialogBoxItem> dialogBoxItem1_JuQing;

  engine::Ref<InitGameGuide> Guide_GameBegin;
  std::string descText;
  bool BeginGuide = false;  // a first-run start was asked for while a triggered step ran
  std::shared_ptr<GameGuidePanelData> mPanelData;

  // ---- Parts of the overlay ----
  void HideThisPanelAllUI();
  void SetBgActive(bool active);
  void RemoveAllBgBtnClickEvent();
  void SetBgBtnClickEvent(Action action);
  // One dialogue line: a tap while it types completes it, the next runs the action.
  void SetGuideText(const std::string& desc, Action action, int phiz, int roleID);
  void SetGuideText(const std::string& desc, int God, int index);
  // The story box with the localised pair (des[0], des[1]).
  void ShowJuqingObj(Action action, const std::vector<int>& des);
  void HideJuqingObj();
  // The hand on a screen control, or (SetHandPos2) over a town object raised
  // by one unit; no target hides it.
  void SetHandPos(engine::Transform* target);
  void SetHandPos2(engine::Transform* target);
  // Mirrors the hand away from the right and bottom edges.
  void SetHandRota();
  // The hand's one tap listener (none removes it).
  void SetHandOnClickEvent(Action action);
  void SetTipsText(const std::string& text);
  void SetTipsActive(bool active, bool isBuild = false);

  // ---- Hand-over between steps ----
  // Begins the first-run step the guide rate names, unless a triggered step runs.
  void GuidStart();
  void BeginTriggerGuide(GuideStep step, Action action);
  // After a triggered step: the next queued one, or the overlay closes.
  void CheckGuide();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  // Shows the hand (and the background) for a present target, else hides it.
  bool ShowHand(engine::Transform* target);
  engine::Ref<engine::GameObject> worldPoint_;  // stands where a town target's hand points
};

}  // namespace Korvel
