/*
 * Writes one error line per failed lookup and returns normally, so the calling lookup can go on to
 * answer its fallback row.
 */
#include "game/tables/family/LookupMiss.h"

#include "engine/util/Log.h"

namespace Korvel::tables {

void LogMissingId(std::string_view table, int id) { engine::Log::Errorf("表格：{} 中找不到ID： {}", table, id); }

void LogMissingRunRow(std::string_view table, int id, int lev) {
  engine::Log::Errorf("表格：{} 中找不到ID： {}_lev:{}", table, id, lev);
}

void LogIndexOutOfRange(std::string_view table, int index) {
  engine::Log::Errorf("表格：{} 中下标越界： {}", table, index);
}

}  // namespace Korvel::tables
