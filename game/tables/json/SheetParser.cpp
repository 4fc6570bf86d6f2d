/*
 * Holds the non-template steps of the careful reader: nlohmann's exception on a text that is not
 * JSON becomes a log line and an empty optional, which ParseCarefully passes on as a null pointer.
 */
#include "game/tables/json/SheetParser.h"

#include "engine/util/Log.h"

namespace Korvel::tables {

std::optional<nlohmann::json> ParseSheetJson(std::string_view text, std::string_view sheet) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Errorf("表格：{} 解析失败：{}", sheet, e.what());
    return std::nullopt;
  }
}

void LogSheetShape(std::string_view sheet, const char* wanted, const nlohmann::json& doc) {
  engine::Log::Errorf("表格：{} 内容应为 JSON {}，实为 {}", sheet, wanted, doc.type_name());
}

void LogRowShape(std::string_view sheet, int row, const nlohmann::json& entry) {
  engine::Log::Errorf("表格：{} 行下标 {} 不是 JSON 对象（实为 {}），该行各列保持零值", sheet, row, entry.type_name());
}

}  // namespace Korvel::tables
