/*
 * Closes a bundle when its last counted reference goes, or at once by force. Both ways drop the
 * pointer, so a later call returns false and cannot close the bundle twice.
 */
#include "game/core/assets/AssetBundleCache.h"

#include "game/core/format/CompositeFormat.h"
#include "engine/util/Log.h"

namespace Korvel {

bool AssetBundleCache::Unload() {
  if (!bundle_) return false;
  --refenceCount;
  if (refenceCount <= 0) {
    bundle_->Unload(false);
    bundle_.reset();
    return true;
  }
  engine::Log::Error(CompositeFormat("卸载ab包:{0}失败，还有{1}次引用", {bundle_->name(), refenceCount}));
  return false;
}

bool AssetBundleCache::ForceUnload() {
  if (!bundle_) return false;
  refenceCount = 0;
  bundle_->Unload(true);
  bundle_.reset();
  return true;
}

}  // namespace Korvel
