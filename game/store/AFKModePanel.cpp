#include "game/store/AFKModePanel.h"

#include "engine/time/Time.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"
#include "game/save/records/RecordClock.h"

namespace Korvel {

namespace {
constexpr float kIdleScale = 0.01f;
}

void AFKModePanel::OnInit() {
  Controls::Say(Click_Text.get(), LanguageMgr::GetTranstion(38, 10));
  if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { LeaveIdleMode(); });
}

void AFKModePanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<AFKModePanelData>(data);
  // The idle time counts as time away from here on; written at once, not at
  // the next timed save. Stamped unguarded: `SetOfflineTime` holds off while
  // this screen shows.
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (ChapterData* c = mgr->curPlayerData()) {
    PlayerDataMgr::StampOfflineTime(*c);
    mgr->SaveData();
  }
  transform()->SetAsLastSibling();
  openTime = TimeHelp::Now();
  GlobalFunction::SetReturnKetEvent(CloseBtn_Btn.get(), returnEventIndex);
}

void AFKModePanel::Update() {
  // Whatever else restores the speed lasts one frame.
  if (isShow() && engine::Time::timeScale() >= 0.1f) engine::Time::setTimeScale(kIdleScale);
}

void AFKModePanel::LeaveIdleMode() {
  engine::Time::setTimeScale(1);
  FunctionMerge::HideUI<AFKModePanel>();
  GlobalFunction::isOpenHangPanel() = false;
  SaveMgr::Ins()->ShowOfflinePanel();
}

void AFKModePanel::OnHide() {
  engine::Time::setTimeScale(1);
  GlobalFunction::isOpenHangPanel() = false;
  GlobalFunction::RemoveReturnKetEvent(CloseBtn_Btn.get(), returnEventIndex);
}

}  // namespace Korvel
