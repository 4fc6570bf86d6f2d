/*
 * Supplies the step scripts with lookups, simulated presses, tips and the moves between sub-steps.
 * The lookups give null when a manager or an entry is absent, so scripts can ask at any time. A
 * routine typically resets the overlay, then passes Lines or a glide a continuation made by Again,
 * which enters the same routine once more.
 */
#include "game/guide/GuideScript.h"

#include "engine/util/Log.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/InitGameGuide.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/WaitOpen.h"

namespace Korvel::GuideScript {

Area_Store* RoomAt(int index) { return Area_Store_Mgr::HasInstance() ? Area_Store_Mgr::Ins()->RoomAt(index) : nullptr; }

WaitOpen* RoomSign(int index) {
  Area_Store* room = RoomAt(index);
  return room ? room->waitOpen.get() : nullptr;
}

SceneEffertAnchor* Anchors() { return EffectSystemMgr::HasInstance() ? EffectSystemMgr::Ins()->ModelEffPos() : nullptr; }

engine::Transform* RoomView(int index) {
  SceneEffertAnchor* anchors = Anchors();
  if (!anchors || index < 0 || index >= static_cast<int>(anchors->LookShopRoomPos.size())) return nullptr;
  return anchors->LookShopRoomPos[static_cast<size_t>(index)].get();
}

void Press(engine::Button* button) {
  // A control that takes no taps is left alone, so a script cannot press what the player could
  // not.
  if (button && button->IsInteractable()) button->onClick.Invoke();
}

void Press(engine::GameObject* control) { Press(control ? control->GetComponent<engine::Button>() : nullptr); }

void Tip(GameGuidePanel* panel, int index) {
  if (panel) panel->SetTipsText(LanguageMgr::GetTranstion(58, index));
}

void GlideOrGoOn(engine::Transform* target, const char* what, const std::function<void(engine::Transform*)>& glide,
                 const std::function<void()>& then) {
  // A missing touch camera counts like a missing target: glide is not called, and then runs at
  // once.
  if (target && CameraExcursion::Ins()->mobileTouchCamera) {
    glide(target);
    return;
  }
  engine::Log::Errorf("引导镜头目标不存在: {}", what);
  if (then) then();
}

GameGuidePanel* ResetOverlay(InitGameGuide& guide) {
  GameGuidePanel* panel = guide.GuidePanel();
  if (!panel) return nullptr;
  // Listeners go before the parts are hidden; the background is switched on last, because the
  // hiding would otherwise come after it.
  panel->RemoveAllBgBtnClickEvent();
  panel->HideThisPanelAllUI();
  panel->SetBgActive(true);
  return panel;
}

std::function<void()> Again(InitGameGuide& guide, void (InitGameGuide::*routine)()) {
  // Held as a Ref, so a continuation that outlives the guide object does nothing.
  engine::Ref<InitGameGuide> self = &guide;
  return [self, routine] {
    if (InitGameGuide* g = self.get()) (g->*routine)();
  };
}

void Lines(InitGameGuide& guide, int lines, std::function<void()> next) {
  // This also clears earlier analytics ids, so lines started here send none.
  guide.guideProcess->OnInit();
  guide.guideProcess->AddDialogBoxGuide(lines);
  // Counted before the dialogue starts, so the routine finds the new number when next enters it
  // again.
  ++guide.GuideCount;
  guide.SetDialogBoxText(guide.guideProcess.get(), std::move(next));
}

}  // namespace Korvel::GuideScript
