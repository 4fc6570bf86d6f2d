#include "game/guide/GameGuidePanel.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/DialogBoxItem.h"
#include "game/guide/GuideShow.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/InitGameGuide.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

using GuideShow::SetShown;

namespace {

void PlayClick() { FunctionMerge::PlayMusicEff(MusicEffType::M_Click); }

}  // namespace

void GameGuidePanel::OnInit() {
  if (!Guide_GameBegin) Guide_GameBegin = InitGameGuide::Ins();
  if (engine::Text* t = GuQing_Text.get()) LanguageMgr::SetTranstion(t, 1, 10);
  if (engine::Button* b = Hand_btn.get()) HandBtn_rect = dynamic_cast<engine::RectTransform*>(b->transform());
}

void GameGuidePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<GameGuidePanelData>(data)) mPanelData = d;
}

void GameGuidePanel::OnHide() {
  GuideMgr::isBeginGuide = false;
  HideThisPanelAllUI();
}

// ---- Parts ----

void GameGuidePanel::HideThisPanelAllUI() {
  SetShown(DialogBG_obj, false);
  SetShown(DialogBox1_obj, false);
  SetShown(HandSpine_obj, false);
  SetShown(HeadTips_obj, false);
  SetShown(GuQing_btn, false);
  SetShown(Bg_btn, false);
}

void GameGuidePanel::SetBgActive(bool active) { SetShown(Bg_btn, active); }

void GameGuidePanel::RemoveAllBgBtnClickEvent() {
  if (engine::Button* b = Bg_btn.get()) b->onClick.RemoveAllListeners();
}

void GameGuidePanel::SetBgBtnClickEvent(Action action) {
  if (engine::Button* b = Bg_btn.get()) b->onClick.AddListener([action = std::move(action)] {
      PlayClick();
      if (action) action();
    });
}

void GameGuidePanel::SetGuideText(const std::string& desc, Action action, int phiz, int roleID) {
  SetBgActive(true);
  SetShown(DialogBG_obj, true);
  descText = desc;
  DialogBoxItem* box = dialogBoxItem1.get();
  if (!box) return;
  box->gameObject()->SetActive(true);
  box->BeginSetTextDec(desc, roleID, phiz, nullptr);
  RemoveAllBgBtnClickEvent();
  engine::Ref<DialogBoxItem> typing = box;
  if (engine::Button* b = Bg_btn.get()) b->onClick.AddListener([typing, action = std::move(action)] {
      PlayClick();
      DialogBoxItem* item = typing.get();
      if (item && item->StopPrintText() && action) action();
    });
}

void GameGuidePanel::SetGuideText(const std::string& desc, int God, int index) { SetGuideText(desc, nullptr, God, index); }

void GameGuidePanel::ShowJuqingObj(Action action, const std::vector<int>& des) {
  SetShown(GuQing_btn, true);
  DialogBoxItem* box = dialogBoxItem1_JuQing.get();
  if (!box) return;
  const std::string text = des.size() >= 2 ? LanguageMgr::GetTranstion(des[0], des[1]) : std::string();
  box->BeginSetTextDec(text, 0, 0, [] {});
  RemoveAllBgBtnClickEvent();
  engine::Ref<DialogBoxItem> typing = box;
  engine::Ref<engine::GameObject> hand = HandSpine_obj;
  if (engine::Button* b = Bg_btn.get()) b->onClick.AddListener([typing, hand, action = std::move(action)] {
      PlayClick();
      DialogBoxItem* item = typing.get();
      if (!item || !item->StopPrintText()) return;
      if (action) action();
      SetShown(hand, false);
    });
}

void GameGuidePanel::HideJuqingObj() { SetShown(GuQing_btn, false); }

bool GameGuidePanel::ShowHand(engine::Transform* target) {
  const bool present = engine::Alive(target);
  if (present) SetBgActive(true);
  SetShown(HandSpine_obj, present);
  return present;
}

void GameGuidePanel::SetHandPos(engine::Transform* target) {
  if (!ShowHand(target)) return;
  if (engine::RectTransform* hand = handParent_Rect.get()) hand->setPosition(target->position());
  SetHandRota();
}

void GameGuidePanel::SetHandPos2(engine::Transform* target) {
  if (!ShowHand(target)) return;
  if (!worldPoint_) worldPoint_ = engine::RectTransform::CreateObject("HandWorldPoint", transform());
  worldPoint_->transform()->setPosition(target->position() + engine::Vector3{0, 1, 0});
  FunctionMerge::SetScreenPos(worldPoint_->transform(), handParent_Rect.get());
  SetHandRota();
}

void GameGuidePanel::SetHandRota() {
  engine::RectTransform* parent = handParent_Rect.get();
  engine::RectTransform* drawn = handSpine.get();
  if (!parent || !drawn) return;
  const engine::Vector2 at = parent->anchoredPosition();
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  drawn->setLocalScale({at.x > w - h / 4 ? -1.0f : 1.0f, at.y < h / 4 ? -1.0f : 1.0f, 1.0f});
}

void GameGuidePanel::SetHandOnClickEvent(Action action) {
  engine::Button* b = Hand_btn.get();
  if (!b) return;
  b->onClick.RemoveAllListeners();
  if (action) b->onClick.AddListener([action = std::move(action)] {
      PlayClick();
      action();
    });
}

void GameGuidePanel::SetTipsText(const std::string& text) {
  SetShown(HeadTips_obj, true);
  if (engine::Text* t = HeadTips_Text.get()) t->text = text;
}

void GameGuidePanel::SetTipsActive(bool active, bool /*isBuild*/) { SetShown(HeadTips_obj, active); }

// ---- Hand-over ----

void GameGuidePanel::GuidStart() {
  if (GuideMgr::isBeginTrgGuide) {
    BeginGuide = true;
    return;
  }
  GuideMgr::isBeginGuide = true;
  HideThisPanelAllUI();
  SetBgActive(true);
  if (!Guide_GameBegin) Guide_GameBegin = InitGameGuide::Ins();
  Guide_GameBegin->StartGuid(static_cast<GuideStep>(PlayerDataMgr::Ins()->GetCurGuideRate()));
}

void GameGuidePanel::BeginTriggerGuide(GuideStep step, Action /*action*/) {
  GuideMgr::curTriggerGuide = step;
  GuideMgr::isBeginTrgGuide = true;
  const auto s = static_cast<int32_t>(step);
  if (s < static_cast<int32_t>(GuideStep::BuildSecondRoom) || s > static_cast<int32_t>(GuideStep::BattleBoss)) return;
  if (!Guide_GameBegin) Guide_GameBegin = InitGameGuide::Ins();
  Guide_GameBegin->StartGuid(step);
}

void GameGuidePanel::CheckGuide() {
  auto& queue = GuideMgr::triggerGuideQue();
  std::erase_if(queue, [](const GuideQueue& q) { return q.guideStep == GuideMgr::curTriggerGuide; });
  GuideMgr::isBeginTrgGuide = false;
  if (queue.empty() || !GuideMgr::CheckTriggerGuide()) {
    FunctionMerge::HideUI<GameGuidePanel>();
    return;
  }
  engine::Time::setTimeScale(1);
  if (BeginGuide) {
    BeginGuide = false;
    GuidStart();
  }
}

}  // namespace Korvel
