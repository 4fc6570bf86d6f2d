#pragma once
// Base of everything loaded from a bundle or from the packaged resources.
#include <string>

#include "engine/core/Object.h"

namespace engine {

// What a packed file holds, told by its file name (see AssetFile.h).
enum class AssetKind { Text, Template, Texture, Audio, Font, Clips, Skeleton, Manifest };

class Asset : public Object {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // Frees the payload and makes every handle read the asset as gone (a bundle
  // unloaded together with its assets does this).
  void Release() {
    FreePayload();
    MarkDead();
  }

 protected:
  virtual void FreePayload() {}

 private:
  std::string name_;
};

}  // namespace engine
