#pragma once
// A font: a packed TrueType/OpenType file or a small JSON description. Text
// layout needs only advances: narrow (ASCII) and wide (every other) characters,
// as fractions of the font size, and the line height.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

struct FontMetrics {
  float narrowAdvance = 0.5f;  // of the font size, for ASCII characters
  float wideAdvance = 1.0f;    // for the others (CJK and the like)
  float lineHeight = 1.15f;
};

class Font : public Asset {
 public:
  using Metrics = FontMetrics;
  explicit Font(std::string name, Metrics metrics = {}, std::string bytes = {})
      : Asset(std::move(name)), metrics_(metrics), bytes_(std::move(bytes)) {}
  const Metrics& metrics() const { return metrics_; }
  const std::string& bytes() const { return bytes_; }

  static bool Accepts(AssetKind k) { return k == AssetKind::Font; }
  // A JSON description may set "narrowAdvance", "wideAdvance" and "lineHeight".
  static std::shared_ptr<Font> Decode(std::string name, std::string bytes, std::string* error);

 protected:
  void FreePayload() override { std::string().swap(bytes_); }

 private:
  Metrics metrics_;
  std::string bytes_;
};

}  // namespace engine
