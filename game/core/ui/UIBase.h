#pragma once
// The base of every screen. The screen manager makes a screen once from its
// template and then only shows and hides it; the screen's own class fills in
// the hooks. Opening and closing may animate (on the engine's tweens); a
// timed refresh can call RefreshPanelData while the screen is active.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/FieldIO.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/UIDataBase.h"
#include "game/core/ui/UIEnums.h"

namespace Korvel {

class UIMgr;

class UIBase : public engine::Component {
 public:
  // Position in the back-key stack, set when the screen registers its close
  // button; the back-key helpers set -1 when it leaves the stack.
  int returnEventIndex = 0;
  UIShowMode showMode = UIShowMode::DoNothing;
  UILevel uiLevel = UILevel::View;
  UIAnimType animType = UIAnimType::DoNothing;
  bool openHeadPanelWhenOpen = false;  // kept with the screen; nothing reads it
  bool closeHeadPanelWhenClose = false;  // closing also closes the top bar
  engine::Ref<engine::CanvasGroup> animCanvasGroup;
  engine::Sequence showSeq;
  engine::Sequence hideSeq;
  float animPlayTime = 0.5f;
  // Part of the permanent display: not counted by UIMgr::GetShowUICount_NotUp.
  bool AlwaysDisplayed = false;
  bool refresh = false;
  float refresh_Time = 0.5f;
  float refresh_DownTime = 0;

  // Builds the animations, then OnInit; the manager calls it once, at the first opening.
  void Init();
  void Show(std::shared_ptr<UIDataBase> data);
  // The action runs at once, after OnHide, not at the end of the closing animation.
  void Hide(std::function<void()> action = nullptr);
  // Made ahead of use: inactive, then OnPreLoad.
  void PreLoad();
  // Asks the manager to close this screen (its close buttons do this).
  void ClosePanel(std::function<void()> action = nullptr);
  bool isShow() const { return _isShow; }

  // The timed refresh, after the frame's regular updates.
  void LateUpdate() override;

  // The settings a screen's template may give (every screen type shares them).
  static void TemplateFields(UIBase& screen, engine::FieldIO& io);

 protected:
  virtual void OnInit() {}
  virtual void OnShow(const std::shared_ptr<UIDataBase>& /*uiDataBase*/) {}
  virtual void OnHide() {}
  virtual void OnPreLoad() {}
  virtual void RefreshPanelData() {}

 private:
  void InitUIAnimation();
  bool Animated() const { return animType != UIAnimType::DoNothing; }
  bool _isShow = false;
};

}  // namespace Korvel
