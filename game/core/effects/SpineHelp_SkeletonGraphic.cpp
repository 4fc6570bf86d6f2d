/*
 * Fills a skeleton graphic from an asset bundle and drives its skin and animations. Loading runs
 * only in asset-bundle mode. The other calls fetch the component through OnInit on demand, so
 * callers need no set-up call of their own; without the component they change nothing, and the
 * length query logs and gives 0.
 */
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"

#include "engine/util/Log.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/GameConfig.h"

namespace Korvel {

namespace {
// A missing config counts as not being in bundle mode.
bool BundleMode() {
  const GameConfig* c = GameConfig::GameSetting();
  return c && c->assetLoadMode == AssetLoadMode::AssetBundleMode;
}
}  // namespace

void SpineHelp_SkeletonGraphic::Start() {
  if (m_autoLoadSpine) LoadSpine();
}

void SpineHelp_SkeletonGraphic::OnInit() {
  if (!skeletonGraphic) skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
}

// A reference that is already set is returned as is, with no load.
engine::SkeletonGraphic* SpineHelp_SkeletonGraphic::LoadSpine() {
  if (skeletonGraphic) return skeletonGraphic.get();
  skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
  if (spineAssetBundleName.empty()) {
    engine::Log::Error(gameObject()->name() + "的Spine ab包名为空");
    return nullptr;
  }
  // The bundle name doubles as the asset name: bundle "hero" alone loads
  // "hero_SkeletonData.asset".
  if (spineAssetName.empty()) spineAssetName = spineAssetBundleName;
  if (BundleMode()) LoadSkeletonDataAssetInAssetBundle();
  return skeletonGraphic.get();
}

void SpineHelp_SkeletonGraphic::LoadSkeletonData(const std::string& ABname, const std::string& spineName) {
  LoadSkeletonDataAssetInAssetBundle(ABname, spineName.empty() ? ABname : spineName);
}

void SpineHelp_SkeletonGraphic::LoadSkeletonDataAssetInAssetBundle(const std::string& ABname,
                                                                   const std::string& spineName) {
  if (!BundleMode()) return;
  OnInit();
  if (!skeletonGraphic) return;
  // The data must be in place before Initialize, which is called again for every load.
  skeletonGraphic->skeletonData = AssetMgr::Ins()->LoadAsset<engine::SkeletonData>(ABname, spineName + kDataSuffix);
  skeletonGraphic->Initialize(true);
}

void SpineHelp_SkeletonGraphic::SetSkinName(const std::string& skinName) {
  OnInit();
  if (!skeletonGraphic) return;
  skeletonGraphic->initialSkinName = skinName;
  skeletonGraphic->Initialize(true);
}

void SpineHelp_SkeletonGraphic::PlayAnimation(const std::string& animationName, bool loop) {
  OnInit();
  if (skeletonGraphic) skeletonGraphic->AnimationState().SetAnimation(0, animationName, loop);
}

void SpineHelp_SkeletonGraphic::SetStartAnimation(const std::string& animationName) {
  OnInit();
  // Only stores the name; unlike SetSkinName, it makes no Initialize call.
  if (skeletonGraphic) skeletonGraphic->startingAnimation = animationName;
}

float SpineHelp_SkeletonGraphic::GetAnimationLenth(const std::string& animationName) {
  OnInit();
  // A missing graphic or missing data ends in the same log and 0 as an unknown name, so the result
  // does not tell these cases apart.
  if (skeletonGraphic && skeletonGraphic->skeletonData)
    for (const engine::AnimationClip& a : skeletonGraphic->skeletonData->animations)
      if (a.name == animationName) return a.length;
  engine::Log::Error("找不到对应的动画名：" + animationName);
  return 0;
}

}  // namespace Korvel
