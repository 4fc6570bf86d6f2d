/*
 * Passes feedback requests on to the panels that display them and keeps the state of the task
 * guidance. Panels are opened on first need and then kept in references that are tested before
 * every use, since a panel may be gone or fail to open. Guidance has two forms that share the
 * "TaskTips" object: a shimmer material lent to one button image at a time, and the pointer itself
 * placed at a position. HideTaskTipsUi ends both, while HideTaskTipsHand ends only the pointer.
 */
#include "game/shop/TipsMgr.h"

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/UIMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/widgets/ComButton.h"
#include "game/shop/QuestManage.h"
#include "game/store/MakeFullMgr.h"

namespace Korvel {

namespace {
// The layer of the top bar, where the task pointer lies.
engine::Transform* TopBarLayer() {
  // Null while there is no top bar; callers then leave the pointer under its present parent.
  TopDataPanel* bar = FunctionMerge::GetUI<TopDataPanel>();
  return bar ? bar->transform()->parent() : nullptr;
}
}  // namespace

// Asking for the panel also shows it when none is held, so call this only when there is something
// to display. The result can still be null.
GeneralTipsPanel* TipsMgr::tipsPanel() {
  if (!tipsPanel_) tipsPanel_ = FunctionMerge::ShowUI<GeneralTipsPanel>();
  return tipsPanel_.get();
}

HomeScreenPanel* TipsMgr::homrPagePanel() {
  if (!homrPagePanel_) homrPagePanel_ = FunctionMerge::ShowUI<HomeScreenPanel>();
  return homrPagePanel_.get();
}

engine::Camera* TipsMgr::uiCamera() const { return UIMgr::Ins()->GetUICamera(); }

void TipsMgr::OpenTips(TipsType tipsType, const std::string& dec) {
  if (GeneralTipsPanel* panel = tipsPanel()) panel->OpenTips(tipsType, dec);
}

void TipsMgr::ShowUnlockRoomTips(int32_t roomType, const std::string& iconName, const std::string& roomName,
                                 const std::string& tipsText) {
  // The room type is reinterpreted as a TipsType, so its number must be one that the panel
  // understands as such.
  if (GeneralTipsPanel* panel = tipsPanel())
    panel->ShowRoomUI(static_cast<TipsType>(roomType), iconName, roomName, tipsText);
}

void TipsMgr::Taskfinish(int32_t /*taskType*/) {
  // Tested before the panel is asked for, so an early task does not open it: a guide rate of 2
  // stays silent, 3 shows the banner.
  if (PlayerDataMgr::Ins()->GetCurGuideRate() <= 2) return;
  if (GeneralTipsPanel* panel = tipsPanel()) panel->TaskFinish();
}

void TipsMgr::OpenTips_GoldNotEnough(const BigInt& gold) { MakeFullMgr::Ins()->SetMakeFullBtn(gold); }

void TipsMgr::OpenTips_JewelNotEnough() { OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(2, 3)); }

void TipsMgr::OpenTips_StarNotEnough(int32_t star) {
  OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstion(2, 1, {star}));
}

GetResEffPanel* TipsMgr::EffPanel() {
  if (!goldEffPanel_) goldEffPanel_ = FunctionMerge::ShowUI<GetResEffPanel>();
  GetResEffPanel* panel = goldEffPanel_.get();
  // Repeated on every request, not just on creation, because other panels may have been placed
  // after this one since.
  if (panel) panel->transform()->SetAsLastSibling();
  return panel;
}

void TipsMgr::SetResEff(int32_t restId, const BigInt& num) {
  if (GetResEffPanel* panel = EffPanel()) panel->SetEffShow(restId, num);
  // Independent of the panel, so the sound can play even when the effect cannot be shown. With
  // playResSound at 10, a call at 10.4 is silent and one at 10.6 plays.
  if (engine::Time::time() - playResSound > 0.5f) MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_receiveAward);
}

void TipsMgr::SetResEff2(int32_t restId, engine::Transform* startPos, bool wordPos) {
  GetResEffPanel* panel = EffPanel();
  if (panel) {
    // A start node that is missing or gone gives the origin. With wordPos set, this value is
    // replaced below.
    engine::Vector3 start = engine::Alive(startPos) ? startPos->position() : engine::Vector3{};
    if (wordPos) {
      // The touch point, 10 units in front of the UI camera.
      const engine::Vector2 touch = engine::Input::mousePosition();
      engine::Camera* camera = uiCamera();
      // Without a UI camera the raw touch coordinates are used unconverted.
      start = camera ? camera->ScreenToWorldPoint({touch.x, touch.y, 10}) : engine::Vector3{touch.x, touch.y, 10};
    }
    panel->PlayEffAnima2(restId, start);
  }
  if (engine::Time::time() - playResSound > 0.5f) MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_receiveAward);
}

void TipsMgr::SetTaskTipsUiPos(engine::Image* image) {
  // The pointer object is needed here mainly as the carrier of the shimmer material, which is why
  // it is made even though it ends up hidden.
  if (!taskTipsUI) {
    engine::GameObject* made = FunctionMerge::LoadGameobj("TaskTips");
    if (made) taskTipsUI = made->transform();
  }
  engine::Transform* pointer = taskTipsUI.get();
  if (pointer) {
    if (engine::Transform* layer = TopBarLayer()) pointer->SetParent(layer, false);
    pointer->setLocalScale(engine::Vector3::one());
    pointer->gameObject()->SetActive(false);
    // Read once from the first child's image. The shared pointer keeps the material alive after
    // the pointer object is gone, so a new one does not have to supply it again.
    if (!CustomUI_Mat && pointer->childCount() > 0)
      if (auto* shimmer = pointer->GetChild(0)->gameObject()->GetComponent<engine::Image>())
        CustomUI_Mat = shimmer->material;
  }
  if (!CustomUI_Mat) {
    Custom_img = nullptr;
    engine::Log::Error("未找到流光Shader");
    return;
  }
  CustomUI_Mat->SetFloat("duration", 0.7f);
  // A null image is a valid request: nothing new shimmers, and the step below still restores the
  // previous one.
  if (engine::Alive(image)) image->material = CustomUI_Mat;
  // The image that shimmered before gets its own look back (unless it is the
  // one asked for again).
  if (engine::Image* before = Custom_img.get(); before && before != image) before->material = nullptr;
  // Updated last, because the restore above needs the old value.
  Custom_img = image;
}

void TipsMgr::SetTaskTipsUiPos(engine::Button* button) {
  // A target graphic that is not an Image casts to null, which only stops the current shimmer.
  SetTaskTipsUiPos(engine::Alive(button) ? dynamic_cast<engine::Image*>(button->targetGraphic.get()) : nullptr);
}

void TipsMgr::SetTaskTipsUiPos(ComButton* button) {
  SetTaskTipsUiPos(engine::Alive(button) ? button->image() : nullptr);
}

void TipsMgr::SetTaskTipsUiPos(engine::Transform* tipsPos) {
  if (!taskTipsUI) {
    engine::GameObject* made = FunctionMerge::LoadGameobj("TaskTips");
    if (!made) return;
    taskTipsUI = made->transform();
    if (engine::Transform* layer = TopBarLayer()) taskTipsUI->SetParent(layer, false);
    taskTipsUI->setLocalScale(engine::Vector3::one());
  } else {
    // The image overload and HideTaskTipsHand switch the pointer off, so a reused one has to be
    // switched on again.
    taskTipsUI->gameObject()->SetActive(true);
    taskTipsUI->SetAsFirstSibling();
  }
  // Without a live target the pointer stays visible at its present place.
  if (engine::Alive(tipsPos)) taskTipsUI->setPosition(tipsPos->position());
}

void TipsMgr::HideTaskTipsUi() {
  // Only the loan ends: the image drops the material, while CustomUI_Mat is kept for the next
  // button.
  if (engine::Image* image = Custom_img.get()) image->material = nullptr;
  Custom_img = nullptr;
  HideTaskTipsHand();
  QuestManage::taskTipsType = TaskType::None;
}

void TipsMgr::HideTaskTipsHand() {
  // Hidden, not destroyed, so the next request reuses it. The shimmer and the task type are left
  // alone.
  if (taskTipsUI) taskTipsUI->gameObject()->SetActive(false);
}

}  // namespace Korvel
