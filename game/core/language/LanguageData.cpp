/*
 * Turns the JSON text of one language into a table of sections, checking the shape of each level
 * on the way. The first malformed key, section or text ends the read, and the partly filled table
 * is discarded.
 */
#include "game/core/language/LanguageData.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace Korvel {

std::optional<LanguageData> LanguageData::FromJson(std::string_view text, std::string& error) {
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "JSON格式错误";
    return std::nullopt;
  }
  if (root.is_null()) {
    error = "内容为空";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "根节点不是对象";
    return std::nullopt;
  }
  LanguageData data;
  auto member = root.find("_languageData");
  // A missing or null member is not an error: the result is a valid table with no sections.
  if (member == root.end() || member->is_null()) return data;
  if (!member->is_object()) {
    error = "_languageData 不是对象";
    return std::nullopt;
  }
  for (const auto& [key, texts] : member->items()) {
    int section = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), section);
    // The whole key has to be a number. For "7a" the conversion succeeds but stops at the "a", so
    // the end check rejects it.
    if (ec != std::errc() || end != key.data() + key.size()) {
      error = "多语言段号不是整数：" + key;
      return std::nullopt;
    }
    std::vector<std::string>& list = data._languageData[section];
    // Keys such as "07" and "7" map to the same section; clearing makes the later one replace the
    // earlier instead of adding to it.
    list.clear();
    if (texts.is_null()) continue;
    if (!texts.is_array()) {
      error = "多语言段不是数组：" + key;
      return std::nullopt;
    }
    for (const auto& t : texts) {
      if (t.is_string()) list.push_back(t.get<std::string>());
      else if (t.is_null()) list.emplace_back();
      else {
        error = "多语言文本不是字符串：" + key;
        return std::nullopt;
      }
    }
  }
  return data;
}

}  // namespace Korvel
