/*
 * Runs the queue of newly gained cards held by SceneChapterCol, showing the front entry and moving
 * on after each award tap. ShowRole either fills in the card or hides it and sets checkShowUI,
 * which makes Update call ShowRole again later. ClickAward removes the front entry, flies the
 * effect object to the home screen's card button and then calls ShowRole for the next one. The
 * panel closes itself when ShowRole finds the queue empty.
 */
#include "game/screens/UnlockSoldierPanel.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/UIMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/shop/SceneChapterCol.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

void UnlockSoldierPanel::Fields(UnlockSoldierPanel& p, engine::FieldIO& io) {
  io("award_btn", p.award_btn);
  io("bg_btn", p.bg_btn);
  io("award_Text", p.award_Text);
  io("title_Text", p.title_Text);
  io("name_Text", p.name_Text);
  io("desc_Text", p.desc_Text);
  io("content_obj", p.content_obj);
  io("middle_obj", p.middle_obj);
  io("effect_obj", p.effect_obj);
  io("text_anim", p.text_anim);
  io("roleSpine", p.roleSpine);
}

void UnlockSoldierPanel::OnInit() {
  SetShown(effect_obj, false);
  SetText(award_Text, LanguageMgr::GetTranstion(1, 14));
  SetText(title_Text, LanguageMgr::GetTranstion(13, 30));
  if (award_btn) award_btn->onClick.AddListener([this] { ClickAward(); });
  // A tap on the background goes through the award button's own event, so both share the checks in
  // ClickAward.
  if (bg_btn)
    bg_btn->onClick.AddListener([this] {
      if (award_btn) award_btn->onClick.Invoke();
    });
  if (roleSpine) roleSpine->OnInit();
}

void UnlockSoldierPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  RecordScreen::OnShow(data);
  checkShowUI = false;
  GlobalFunction::SetReturnKetEvent(award_btn.get(), returnEventIndex);
  ShowRole();
}

void UnlockSoldierPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(award_btn.get(), returnEventIndex); }

void UnlockSoldierPanel::ShowRole() {
  // Only over the town and the home screen: another open screen keeps the card waiting.
  const int others = UIMgr::Ins()->GetShowUICount_NotUp();
  const bool showing = FunctionMerge::CheckUIIsShow<UnlockSoldierPanel>();
  // The count has to be one while this panel is itself showing and zero while it is not; anything
  // else means another screen is open.
  if (!((others == 1 && showing) || (others == 0 && !showing))) {
    SetShown(content_obj, false);
    checkShowUI = true;
    return;
  }
  SetShown(content_obj, true);
  SetShown(middle_obj, true);  // before its animation plays
  if (text_anim) text_anim->Play("uishow");
  // ClickAward measures its delay from here, so each card starts its own wait.
  _time = engine::Time::time();
  FunctionMerge::PlayMusicEff(MusicEffType::M_unlockSoilder);
  if (auto* home = FunctionMerge::GetUI<HomeScreenPanel>(); home && home->Card_Btn)
    home->Card_Btn->gameObject()->SetActive(true);
  if (award_Text) GlobalFunction::Ins()->DoTextFade(award_Text.get());
  checkShowUI = false;
  const std::vector<int32_t>& queue = SceneChapterCol::unlockCardId();
  if (queue.empty()) {
    ClosePanel();
    return;
  }
  // Only the front entry is read here; it stays queued until the award tap, so a postponed card is
  // not lost.
  const TacticalDossier_PropertyBase& row = TacticalDossier_DataGetter::GetDataByID(queue.front());
  SetText(desc_Text, LanguageMgr::GetTranstion(row.HeroDesc));
  SetText(name_Text, LanguageMgr::GetTranstion(row.HeroName));
  if (roleSpine) roleSpine->LoadSkeletonData(row.SpineName, row.SpineName);
}

void UnlockSoldierPanel::Update() {
  if (!checkShowUI) return;
  const float now = engine::Time::time();
  // An empty queue stops the retries from here, since ShowRole would only close the panel.
  if (now - curtime > kRetry && !SceneChapterCol::unlockCardId().empty()) {
    curtime = now;
    ShowRole();
  }
}

void UnlockSoldierPanel::ClickAward() {
  // Taps are dropped during the flight and for the first 1.5 s of a card: one shown at 10.0 s
  // ignores a tap at 11.0 s and takes one at 12.0 s.
  if (animator || engine::Time::time() - _time < kAwardDelay) return;
  std::vector<int32_t>& queue = SceneChapterCol::unlockCardId();
  if (!queue.empty()) queue.erase(queue.begin());
  animator = true;
  SetShown(middle_obj, false);
  // With nothing to fly, the next card comes up at once, and the flag must be cleared first or
  // later taps would be ignored.
  if (!effect_obj) {
    animator = false;
    ShowRole();
    return;
  }
  effect_obj->SetActive(true);
  effect_obj->transform()->setLocalPosition({0, 0, 0});
  // Read after the reset to the local origin, so without a card button the effect jumps on the
  // spot.
  engine::Vector3 target = effect_obj->transform()->position();
  if (auto* home = FunctionMerge::GetUI<HomeScreenPanel>())
    if (engine::Transform* button = home->GetCardBtn()) target = button->position();
  // One hop of 1.5 s; the next card waits for its end because only this callback clears the flag
  // and calls ShowRole.
  engine::DOJump(effect_obj->transform(), target, 3, 1, 1.5f).OnComplete([this] {
    SetShown(effect_obj, false);
    animator = false;
    ShowRole();
  });
}

}  // namespace Korvel
