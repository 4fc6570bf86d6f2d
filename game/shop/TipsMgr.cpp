#include "game/shop/TipsMgr.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/music/MusicMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GetResEffPanel.h"

namespace Korvel {

GetResEffPanel* TipsMgr::EffPanel() {
  if (!goldEffPanel_) goldEffPanel_ = FunctionMerge::ShowUI<GetResEffPanel>();
  GetResEffPanel* panel = goldEffPanel_.get();
  if (panel) panel->transform()->SetAsLastSibling();
  if (engine::Time::time() - playResSound > 0.5f) MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_receiveAward);
  return panel;
}

GeneralTipsPanel* TipsMgr::TipsPanel() {
  if (!tipsPanel_) tipsPanel_ = FunctionMerge::ShowUI<GeneralTipsPanel>();
  return tipsPanel_.get();
}

void TipsMgr::SetResEff(int32_t restId, const BigInt& num) {
  if (GetResEffPanel* panel = EffPanel()) panel->SetEffShow(restId, num);
}

void TipsMgr::SetResEff2(int32_t restId, engine::Transform* startPos, bool wordPos) {
  GetResEffPanel* panel = EffPanel();
  if (!panel) return;
  engine::Vector3 start = startPos ? startPos->position() : engine::Vector3{};
  if (wordPos) {
    // The touch point, 10 units in front of the camera.
    const engine::Vector2 touch = engine::Input::mousePosition();
    engine::Camera* camera = engine::Camera::main();
    start = camera ? camera->ScreenToWorldPoint({touch.x, touch.y, 10}) : engine::Vector3{touch.x, touch.y, 10};
  }
  panel->PlayEffAnima2(restId, start);
}

void TipsMgr::Taskfinish(int32_t /*taskType*/) {
  if (PlayerDataMgr::Ins()->GetCurGuideRate() <= 2) return;
  if (GeneralTipsPanel* panel = TipsPanel()) panel->TaskFinish();
}

}  // namespace Korvel
