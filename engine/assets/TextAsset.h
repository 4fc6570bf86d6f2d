#pragma once
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// The bytes of a packed file, read as text or as bytes. Any packed file loads
// as a text asset (a template's JSON, a sheet, raw bytes).
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
  const std::string& text() const { return bytes_; }
  const std::string& bytes() const { return bytes_; }

  static bool Accepts(AssetKind) { return true; }
  static std::shared_ptr<TextAsset> Decode(std::string name, std::string bytes, std::string* error);

 protected:
  void FreePayload() override { std::string().swap(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace engine
