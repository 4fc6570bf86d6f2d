/*
 * Accepts either a JSON description or font file bytes, telling them apart by the first byte.
 * Bytes not taken for JSON are stored unparsed with the default metrics.
 */
#include "engine/assets/Font.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<Font> Font::Decode(std::string name, std::string bytes, std::string* error) {
  Metrics m;
  bool looksJson = !bytes.empty() && (bytes.front() == '{' || bytes.front() == ' ' || bytes.front() == '\n');
  if (looksJson) {
    auto j = nlohmann::json::parse(bytes, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      if (error) *error = "font '" + name + "': the description is not a JSON object";
      return nullptr;
    }
    // A missing key keeps its default, while a value of the wrong type throws. {"wideAdvance":
    // 0.9} leaves the narrow advance at 0.5 and the line height at 1.15.
    try {
      m.narrowAdvance = j.value("narrowAdvance", m.narrowAdvance);
      m.wideAdvance = j.value("wideAdvance", m.wideAdvance);
      m.lineHeight = j.value("lineHeight", m.lineHeight);
    } catch (const nlohmann::json::exception&) {
      if (error) *error = "font '" + name + "': advances and line height must be numbers";
      return nullptr;
    }
    if (m.narrowAdvance <= 0 || m.wideAdvance <= 0 || m.lineHeight <= 0) {
      if (error) *error = "font '" + name + "': advances and line height must be above 0";
      return nullptr;
    }
  }
  return std::make_shared<Font>(std::move(name), m, std::move(bytes));
}

}  // namespace engine
