#pragma once
// Loads a screen's 2D skeletal figure from an asset bundle (the skeleton data
// "<name>_SkeletonData.asset") and plays its animations. Outside the
// asset-bundle load mode no data is loaded.
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"

namespace Korvel {

class SpineHelp_SkeletonGraphic : public engine::Component {
 public:
  std::string spineAssetBundleName;
  std::string spineAssetName;
  bool m_autoLoadSpine = false;
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

  engine::SkeletonGraphic* SkeletonGraphic_Loadeder() { return LoadSpine(); }
  // The graphic with the template's skeleton loaded; null ("的Spine ab包名为空"
  // logged after the object's name) without a bundle name.
  engine::SkeletonGraphic* LoadSpine();
  // Finds the graphic on the object, once.
  void OnInit();
  void LoadSkeletonData(const std::string& ABname, const std::string& spineName);
  void LoadSkeletonDataAssetInAssetBundle() { LoadSkeletonDataAssetInAssetBundle(spineAssetBundleName, spineAssetName); }
  void LoadSkeletonDataAssetInAssetBundle(const std::string& ABname, const std::string& spineName);
  void LoadSkeletonDataAssetInEditor() {}
  void SetSkinName(const std::string& skinName);
  void PlayAnimation(const std::string& animationName, bool loop);
  void SetStartAnimation(const std::string& animationName);
  // Seconds; 0 ("找不到对应的动画名：" logged) when the skeleton has no such animation.
  float GetAnimationLenth(const std::string& animationName);

  void Start() override;

  static constexpr const char* kDataSuffix = "_SkeletonData.asset";
};

}  // namespace Korvel
