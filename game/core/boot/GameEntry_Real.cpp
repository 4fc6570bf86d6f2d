#include "game/core/boot/GameEntry_Real.h"

#include <array>

#include "engine/time/Time.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/BootTrace.h"
#include "game/core/develop/DevelopMgr.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/quality/QualityMgr.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/core/time/DeviceTimeSource.h"
#include "game/core/ui/UIMgrLoader.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/SaveMgr.h"

namespace Korvel {

namespace {
// Each step needs what the steps before it established: the settings record
// (1, 6), the guarded clock and asset loading (8), the loaded game (9 to 11,
// 14), the configuration tables (12) and the screen layers (14). Step 8 loads
// the save and then expires a monthly card that lapsed while the game was
// away, so the arena's catch-up in step 11 and the chapter scene after step
// 14 both read the card in force now.
constexpr std::array<GameEntry_Real::Step, 14> kSteps{{
    {"DevelopMgr::Init", [] { DevelopMgr::Ins()->Init(); }},
    {"EventAnalyticsMgr::Init", [] { EventAnalyticsMgr::Init(); }},
    {"DoravenSDKUtilsMgr::Init", [] { DoravenSDKUtilsMgr::Ins()->Init(); }},
    {"QualityMgr::Init", [] { QualityMgr::Ins()->Init(); }},
    {"DeviceTimeSource::Init", [] { DeviceTimeSource::Ins()->Init(); }},
    {"AssetMgr::Init", [] { AssetMgr::Ins()->Init(); }},
    {"PoolMgr::Init", [] { PoolMgr::Ins()->Init(); }},
    {"PlayerDataMgr::Init", [] { PlayerDataMgr::Ins()->Init(); }},
    {"SaveMgr::Init", [] { SaveMgr::Ins()->Init(); }},
    {"LanguageMgr::Init", [] { LanguageMgr::Init(); }},
    {"GlobalFunction::Init", [] { GlobalFunction::Ins()->Init(); }},
    {"MusicMgr::Init", [] { MusicMgr::Ins()->Init(); }},
    {"UIMgrLoader::Init", [] { UIMgrLoader::Init(); }},
    {"SceneLoadingMgr::StartLoading", [] { SceneLoadingMgr::Ins()->StartLoading(); }},
}};
}  // namespace

void GameEntry_Real::Launch() {
  SetFrameRate();
  InitModules();
}

void GameEntry_Real::SetFrameRate() { engine::Time::setTargetFrameRate(60); }

void GameEntry_Real::InitModules() {
  for (const Step& step : kSteps) {
    BootTrace::StepBegins(step.name);
    step.run();
  }
}

std::span<const GameEntry_Real::Step> GameEntry_Real::Steps() { return kSteps; }

}  // namespace Korvel
