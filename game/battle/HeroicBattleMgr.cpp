#include "game/battle/HeroicBattleMgr.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

namespace {
struct BattleFlags {
  bool beginSceneBattle = false;
  bool openBattlePanel = false;
  bool autoPlaySkill = false;
};
BattleFlags& Flags() { return engine::Runtime::Get().Extension<BattleFlags>(); }

int SavedSpeedStep() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && save->battleComData ? save->battleComData->speedx2 : 1;
}
}  // namespace

bool& HeroicBattleMgr::BeginSceneBattle() { return Flags().beginSceneBattle; }
bool& HeroicBattleMgr::openBattlePanel() { return Flags().openBattlePanel; }
bool& HeroicBattleMgr::autoPlaySkill() { return Flags().autoPlaySkill; }

float HeroicBattleMgr::deltaTime() {
  const float dt = engine::Time::deltaTime();
  if (!BeginSceneBattle()) return dt;
  const int step = SavedSpeedStep();
  return step >= 2 ? dt / static_cast<float>(step) : dt;
}

}  // namespace Korvel
