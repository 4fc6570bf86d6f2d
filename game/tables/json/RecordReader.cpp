#include "game/tables/json/RecordReader.h"

namespace Korvel::tables {

std::vector<ColumnSpec> SortColumns(std::span<const ColumnSpec> specs) {
  std::vector<ColumnSpec> sorted(specs.begin(), specs.end());
  std::sort(sorted.begin(), sorted.end(), [](const ColumnSpec& a, const ColumnSpec& b) { return a.name < b.name; });
  return sorted;
}

void ReadRecord(const nlohmann::json& object, void* record, const std::vector<ColumnSpec>& sortedColumns,
                std::string_view sheet, int row) {
  // nlohmann's object keeps its members ordered by key with the same byte
  // order as std::string_view, so keys and columns are walked side by side.
  auto column = sortedColumns.begin();
  const auto end = sortedColumns.end();
  for (auto it = object.begin(); it != object.end() && column != end; ++it) {
    const std::string_view key = it.key();
    while (column != end && column->name < key) ++column;
    if (column != end && column->name == key) {
      column->read(record, it.value(), CellSite{sheet, row, column->name});
      ++column;
    }
  }
}

}  // namespace Korvel::tables
