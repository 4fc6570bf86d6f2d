/*
 * Applies the scramble between JSON text and its stored bytes; the same XOR serves both
 * directions, so a file reads back only under the key it was written with.
 */
#include "game/core/serialize/JsonSerializ.h"

namespace Korvel {

std::string JsonSerializ::EncodeText(std::string text) {
  int key = EncryptHelp::GetKey();
  return key != 0 ? EncryptHelp::SimpleEncypt(text, key) : text;
}

std::optional<nlohmann::json> JsonSerializ::ReadJson(const std::string& filePath, std::string& error) {
  auto bytes = engine::Files::Read(filePath);
  if (!bytes) {
    error = "找不到文件 " + filePath;
    return std::nullopt;
  }
  // Unscramble the raw bytes, then read them as UTF-8 once.
  int key = EncryptHelp::GetKey();
  std::string text = key != 0 ? EncryptHelp::SimpleEncypt(*bytes, key) : std::move(*bytes);
  // Bad JSON throws here and leaves error unset; DeserializeObj catches the exception and logs its
  // text.
  return nlohmann::json::parse(text);
}

}  // namespace Korvel
