#pragma once
// The profile and settings screen. Here: it opens and keeps its record, the tab to show; the tabs come with their own work.
#include <cstdint>
#include <string>

#include "game/core/ui/RecordScreen.h"

namespace Korvel {

// The tab the screen opens at.
enum class PlayerInfoAndGameSettingOpenState : int32_t { PlayerInfo = 0, GameSetting = 1 };

struct PlayerProfileAndSettingsPanelData : UIDataBase {
  explicit PlayerProfileAndSettingsPanelData(PlayerInfoAndGameSettingOpenState state) : openState(state) {}
  PlayerInfoAndGameSettingOpenState openState = PlayerInfoAndGameSettingOpenState::PlayerInfo;
};

class PlayerProfileAndSettingsPanel : public RecordScreen<PlayerProfileAndSettingsPanelData> {
 public:
  std::string TypeName() const override { return "PlayerProfileAndSettingsPanel"; }
};

}  // namespace Korvel
