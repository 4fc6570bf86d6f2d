#pragma once
// The shape a packed text must have to load whole, checked before the game
// starts: a sheet is a JSON array of row objects (a single-record sheet one
// object) with at least the rows it shipped with, every row carrying exactly
// its record's columns (a misspelled column reads 0 in every row without a
// word from the loader); a template is a JSON object.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::tables {

struct ColumnSpec;

struct ShapeFault {
  int row = 0;  // 1-based; 0 for the text as a whole
  std::string rule;
};

// Every fault of a sheet's text, in row order.
std::vector<ShapeFault> SheetShapeFaults(std::string_view text, std::span<const ColumnSpec> columns, bool singleRecord,
                                         size_t leastRows);
bool IsJsonObject(std::string_view text);

}  // namespace Korvel::tables
