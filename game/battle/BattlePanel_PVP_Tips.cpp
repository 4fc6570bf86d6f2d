/*
 * Fills the notice from the feature it is given, falling back to the tower when no data has
 * arrived, and starts the timer that closes it.
 */
#include "game/battle/BattlePanel_PVP_Tips.h"

#include "engine/util/Log.h"
#include "game/battle/FeatureTexts.h"
#include "game/core/ui/Controls.h"

namespace Korvel {

void BattlePanel_PVP_Tips::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // A null or wrongly typed argument leaves mPanelData alone, so data from an earlier showing
  // stays in use.
  if (auto d = std::dynamic_pointer_cast<BattlePanel_PVP_TipsData>(data)) mPanelData = d;
  if (!mPanelData) {
    engine::Log::Info("需要传参数");
    mPanelData = std::make_shared<BattlePanel_PVP_TipsData>(EActiveType::Tower);
  }
  const EActiveType kind = mPanelData->eActiveType;
  if (Arena_Nimg) Arena_Nimg->SetSprite(static_cast<int>(kind));
  Controls::Say(Name_Text.get(), FeatureTexts::Name(kind));
  Controls::Say(Notice_Text.get(), FeatureTexts::LockedNotice(kind));
  StartCoroutine(LaterHideUI());
}

engine::Routine BattlePanel_PVP_Tips::LaterHideUI() {
  co_await engine::WaitForSeconds{2};
  ClosePanel();
}

}  // namespace Korvel
