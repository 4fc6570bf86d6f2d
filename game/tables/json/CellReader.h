#pragma once
// Reads one JSON cell of a sheet into a row field of the column's type.
// Integers are widened to floats; a big integer is a JSON string of decimal
// digits with an optional leading minus. A cell of another JSON type is logged
// with its sheet, row and column and leaves the field at its zero value; a
// null cell counts as left out.
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/tables/family/ColumnTypes.h"

namespace Korvel::tables {

// Where a cell stands, for the log. row is -1 for a single-record sheet.
struct CellSite {
  std::string_view sheet;
  int row = -1;
  std::string_view column;
};

void ReadCell(const nlohmann::json& cell, int32_t& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, float& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, std::string& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, IntArray& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, FloatArray& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, LongArray& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, BigInt& field, const CellSite& site);
void ReadCell(const nlohmann::json& cell, BigIntArray& field, const CellSite& site);

}  // namespace Korvel::tables
