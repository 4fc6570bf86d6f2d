/*
 * Plays the unlock banner in two timed stages. ShowUnlockTip needs a home screen; it shows the
 * banner and starts LaterHideUI, which waits, hides the content and hands the icon to DoAnimation.
 * When the flight lands, one callback removes the flying copy and the background and reports the
 * finished unlock.
 */
#include "game/battle/BattlePanel_PVP_Unlock.h"

#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "game/battle/FeatureTexts.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel {

namespace {
constexpr float kShowSeconds = 1.75f;
constexpr float kFlySeconds = 0.3f;
constexpr float kLandScale = 0.69f;
}  // namespace

void BattlePanel_PVP_Unlock::OnInit() {
  ShowBG(false);
  ShowAllObjs(false);
}

void BattlePanel_PVP_Unlock::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_UnlockData>(data)) mPanelData = d;
  Controls::Say(Title_Text.get(), LanguageMgr::GetTranstion(1, 34));
}

engine::GameObject* BattlePanel_PVP_Unlock::IconOf(EActiveType kind) const {
  switch (kind) {
    case EActiveType::Arena: return Arena_obj.get();
    case EActiveType::Tower: return Tower_obj.get();
    case EActiveType::Techtree: return Tech_obj.get();
    case EActiveType::Hero: return Hero_obj.get();
  }
  return nullptr;
}

void BattlePanel_PVP_Unlock::ShowUnlockTip(EActiveType eActiveType) {
  homePanel = FunctionMerge::GetUI<HomeScreenPanel>();
  if (!homePanel) return;
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_unlockSystem);
  ShowBG(true);
  ShowAllObjs(true);
  if (engine::GameObject* icon = IconOf(eActiveType)) {
    // Leaves only the matching icon active. A feature whose icon is not set skips this block, so
    // the icons and the name stay as they were.
    for (EActiveType k : {EActiveType::Arena, EActiveType::Tower, EActiveType::Techtree, EActiveType::Hero})
      if (engine::GameObject* other = IconOf(k)) other->SetActive(other == icon);
    Controls::Say(Name_Text.get(), FeatureTexts::Name(eActiveType));
  }
  StartCoroutine(LaterHideUI(eActiveType));
}

engine::Routine BattlePanel_PVP_Unlock::LaterHideUI(EActiveType eActiveType) {
  co_await engine::WaitForSeconds{kShowSeconds};
  ShowAllObjs(false);
  if (engine::GameObject* icon = IconOf(eActiveType)) DoAnimation(eActiveType, icon);
}

void BattlePanel_PVP_Unlock::DoAnimation(EActiveType eActiveType, engine::GameObject* icon) {
  engine::Transform* target = nullptr;
  // Tested again because 1.75 s have passed since ShowUnlockTip checked it.
  if (HomeScreenPanel* home = homePanel.get()) {
    if (eActiveType == EActiveType::Hero) target = home->GetHeroBtnTrans();
    if (eActiveType == EActiveType::Techtree) target = home->GetTechBtnTrans();
    if (eActiveType == EActiveType::Arena) target = home->GetArenaBtnTrans();
  }
  // The tower has no button to land on: its banner just stays hidden.
  if (!target) return;
  // The copy hangs from the panel layer for this uiLevel, not from the banner, whose content
  // LaterHideUI has just hidden.
  engine::GameObject* copy = engine::Instantiate(icon, UIMgr::Ins()->GetPanelParen(uiLevel));
  engine::Transform* t = copy->transform();
  t->setLocalPosition({});
  t->setLocalRotation({});
  t->setLocalScale({1, 1, 1});
  // Comes after the local reset, which would otherwise overwrite it; the flight starts where the
  // banner's icon stands.
  t->setPosition(icon->transform()->position());
  copy->SetActive(true);
  engine::Ref<engine::GameObject> flying = copy;
  engine::DOMove(t, target->position(), kFlySeconds).OnComplete([this, flying, eActiveType] {
    if (flying) engine::Destroy(flying.get());
    ShowBG(false);
    GlobalFunction::Ins()->OnFightUnlockFinished(eActiveType);
  });
  // Runs beside the move for the same 0.3 s, so the copy is down to 0.69 of its size as it lands.
  engine::DOScale(t, kLandScale, kFlySeconds);
}

}  // namespace Korvel
