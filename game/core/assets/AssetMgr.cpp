#include "game/core/assets/AssetMgr.h"

#include "game/core/boot/GameConfig.h"

namespace Korvel {

void AssetMgr::Init() {
  // Assets always come from bundles, whatever the stored settings say.
  if (GameConfig* config = GameConfig::GameSetting()) config->assetLoadMode = AssetLoadMode::AssetBundleMode;
  engine::DontDestroyOnLoad(gameObject());
  if (!unloadTimer_)
    unloadTimer_ = engine::Timer::Every(300, [this] { UnloadResousce(); }, engine::TimeKind::Scaled, this, 300);
}

void AssetMgr::UnloadResousce() {}

}  // namespace Korvel
