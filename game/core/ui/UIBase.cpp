/*
 * Gives screens their shared life cycle. Init builds a paused show and a paused hide sequence
 * once, and Show and Hide then restart one and pause the other around the derived class's hooks.
 * Screens without animation skip the sequences and are switched on and off directly. Closing from
 * inside a screen goes through the screen manager, and LateUpdate drives the optional periodic
 * refresh.
 */
#include "game/core/ui/UIBase.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel {

// The quoted strings are the names templates use, so renaming one cuts off the templates that set
// it.
void UIBase::TemplateFields(UIBase& s, engine::FieldIO& io) {
  io.Enum("showMode", s.showMode,
          {{"DoNothing", UIShowMode::DoNothing}, {"HideAll", UIShowMode::HideAll},
           {"HideAllExceptTop", UIShowMode::HideAllExceptTop}});
  io.Enum("uiLevel", s.uiLevel,
          {{"WorldToScreen", UILevel::WorldToScreen}, {"Bottom", UILevel::Bottom}, {"View", UILevel::View},
           {"Dialog", UILevel::Dialog}, {"Front", UILevel::Front}, {"Guide", UILevel::Guide}, {"Tips", UILevel::Tips}});
  io.Enum("animType", s.animType,
          {{"DoNothing", UIAnimType::DoNothing}, {"DoScale", UIAnimType::DoScale}, {"DoHoriz", UIAnimType::DoHoriz},
           {"DoVertl", UIAnimType::DoVertl}, {"DoFade", UIAnimType::DoFade}});
  io("openHeadPanelWhenOpen", s.openHeadPanelWhenOpen);
  io("closeHeadPanelWhenClose", s.closeHeadPanelWhenClose);
  io("animPlayTime", s.animPlayTime);
  io("AlwaysDisplayed", s.AlwaysDisplayed);
  io("refresh", s.refresh);
  io("refresh_Time", s.refresh_Time);
}

void UIBase::Init() {
  InitUIAnimation();
  OnInit();
}

void UIBase::InitUIAnimation() {
  if (!Animated()) return;
  const engine::Object* owner = gameObject();
  showSeq = engine::DOTween::Sequence();
  hideSeq = engine::DOTween::Sequence();
  for (engine::Sequence* seq : {&showSeq, &hideSeq}) {
    // Without auto-kill off, a sequence would be discarded after its first run and later Show or
    // Hide calls could not restart it.
    seq->SetTarget(owner).SetAutoKill(false).SetEase(engine::Ease::OutExpo);
    seq->Pause();
  }
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = true;
  group->blocksRaycasts = true;
  group->ignoreParentGroups = false;
  animCanvasGroup = group;

  const float T = animPlayTime;
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  switch (animType) {
    case UIAnimType::DoScale:
      showSeq.Append(engine::DOScale(transform(), engine::Vector3::one(), T)).Join(engine::DOFade(group, 1, T));
      hideSeq.Append(engine::DOScale(transform(), engine::Vector3::zero(), T)).Join(engine::DOFade(group, 0, T));
      break;
    case UIAnimType::DoHoriz:
      if (rect) {
        // The screen parks its own width plus 2 units to the left: a width of 1080 gives -1082.
        // Showing slides it to 0 and hiding returns it to the same spot.
        const float away = -(rect->rect().width + 2);
        rect->setAnchoredPosition3D({away, 0, 0});
        showSeq.Append(engine::DOAnchorPosX(rect, 0, T));
        hideSeq.Append(engine::DOAnchorPosX(rect, away, T));
      }
      break;
    case UIAnimType::DoVertl:
      if (rect) {
        const float away = rect->rect().height + 2;
        rect->setAnchoredPosition3D({0, away, 0});
        showSeq.Append(engine::DOAnchorPosY(rect, 0, T));
        hideSeq.Append(engine::DOAnchorPosY(rect, away, T));
      }
      break;
    case UIAnimType::DoFade:
      showSeq.Append(engine::DOFade(group, 1, T));
      hideSeq.Append(engine::DOFade(group, 0, T));
      break;
    case UIAnimType::DoNothing:
      break;
  }
  // The callback holds a checked reference, so a hide that completes after the object is destroyed
  // does nothing.
  engine::Ref<engine::GameObject> self(gameObject());
  hideSeq.OnComplete([self] {
    if (engine::GameObject* g = self.get()) g->SetActive(false);
  });
}

void UIBase::Show(std::shared_ptr<UIDataBase> data) {
  if (Animated()) {
    // Scale and alpha are put back to their hidden values before the restart, so the show
    // animation begins from nothing even if an earlier hide was cut short.
    if (animType == UIAnimType::DoScale) transform()->setLocalScale(engine::Vector3::zero());
    if ((animType == UIAnimType::DoScale || animType == UIAnimType::DoFade) && animCanvasGroup)
      animCanvasGroup->alpha = 0;
    // A hide still running would deactivate the reopened screen on completion, so it is paused
    // first.
    hideSeq.Pause();
    showSeq.Restart();
  }
  _isShow = true;
  gameObject()->SetActive(true);
  OnShow(data);
}

void UIBase::Hide(std::function<void()> action) {
  if (Animated()) {
    showSeq.Pause();
    hideSeq.Restart();
  }
  _isShow = false;
  OnHide();
  // Runs as soon as the hide begins; it does not wait for the animation to end.
  if (action) action();
  // An animated screen must stay active while its hide plays; the completion callback of hideSeq
  // deactivates it.
  if (!Animated()) gameObject()->SetActive(false);
  if (closeHeadPanelWhenClose) UIMgr::Ins()->HideUI("TopDataPanel", nullptr);
}

void UIBase::PreLoad() {
  gameObject()->SetActive(false);
  OnPreLoad();
}

// Passes the object's name as the screen key, so the name has to match the key the manager knows
// it by.
void UIBase::ClosePanel(std::function<void()> action) { UIMgr::Ins()->HideUI(gameObject()->name(), std::move(action)); }

void UIBase::LateUpdate() {
  if (!refresh) return;
  refresh_DownTime += engine::Time::deltaTime();
  if (refresh_Time <= refresh_DownTime) {
    // Resets to 0 and drops the overshoot: with a refresh_Time of 1 and frames of 0.3, refreshes
    // come every 1.2. A refresh_Time of 0 refreshes on every call.
    refresh_DownTime = 0;
    RefreshPanelData();
  }
}

}  // namespace Korvel
