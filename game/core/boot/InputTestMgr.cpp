/*
 * Polls three keys each frame and answers them with direct calls into the game's managers.
 */
#include "game/core/boot/InputTestMgr.h"

#include "engine/platform/Input.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/ExternalReviewsPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

void InputTestMgr::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void InputTestMgr::Update() {
  // Without a settings record IsDebugModel is false, so the keys are dead then too.
  if (!GameConfig::IsDebugModel() || !engine::Input::keyboardAttached()) return;
  using engine::Input::GetKeyDown;
  using engine::KeyCode;
  // The key tests are independent, so keys pressed in the same frame all act.
  if (GetKeyDown(KeyCode::Space)) {
    const AppConst_Property& c = Const_DataGetter::Data();
    GlobalFunction::Ins()->OnShopUnlock(c.TowerFloorsUnlocked);
    GlobalFunction::Ins()->OnShopUnlock(c.ArenaFloorsUnlocked);
  }
  if (GetKeyDown(KeyCode::A)) PlayerDataMgr::Ins()->SetResNum(8, 100, false);
  if (GetKeyDown(KeyCode::B)) FunctionMerge::ShowUI<ExternalReviewsPanel>();
}

}  // namespace Korvel
