/*
 * Converts parsed JSON cells into row fields, through overloads picked by the field's type. Each
 * overload passes a converter and a type name for the log to ReadScalar or ReadArray. A converter
 * answers an empty optional for a value it refuses; the shared reader then logs the cell and
 * leaves the field unwritten. Nothing is returned, so only the log tells a refused cell from a
 * null one. FastSheet.cpp converts by the same rules, so a change here belongs there too.
 */
#include "game/tables/json/CellReader.h"

#include <limits>
#include <optional>

#include "engine/util/Log.h"

namespace Korvel::tables {
namespace {

using json = nlohmann::json;

const char* Describe(const json& cell) {
  switch (cell.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "integer";
    case json::value_t::number_float: return "float";
    case json::value_t::string: return "string";
    case json::value_t::array: return "array";
    case json::value_t::object: return "object";
    default: return "other";
  }
}

void LogWrongType(const CellSite& site, const char* expected, const json& cell) {
  if (site.row >= 0) {
    engine::Log::Errorf("表格：{} 行下标 {} 列 {} 类型错误：应为 {}，实为 {} {}", site.sheet, site.row, site.column,
                        expected, Describe(cell), cell.dump());
  } else {
    engine::Log::Errorf("表格：{} 列 {} 类型错误：应为 {}，实为 {} {}", site.sheet, site.column, expected,
                        Describe(cell), cell.dump());
  }
}

template <class Int>
std::optional<Int> AsInteger(const json& v) {
  // nlohmann's is_number_integer is also true for unsigned numbers, so they are excluded here;
  // read as int64_t, 18446744073709551615 would become -1 and pass the range test.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const int64_t x = v.get<int64_t>();
    if (x < std::numeric_limits<Int>::min() || x > std::numeric_limits<Int>::max()) return std::nullopt;
    return static_cast<Int>(x);
  }
  if (v.is_number_unsigned()) {
    const uint64_t x = v.get<uint64_t>();
    // Compared as uint64_t, so no large value turns negative: for int32_t, 3000000000 exceeds
    // 2147483647 and is refused.
    if (x > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(x);
  }
  return std::nullopt;
}

std::optional<float> AsFloat(const json& v) {
  if (v.is_number_float()) return static_cast<float>(v.get<double>());
  // Tested before is_number_integer, which would also accept unsigned values and read them as
  // signed.
  if (v.is_number_unsigned()) return static_cast<float>(v.get<uint64_t>());
  if (v.is_number_integer()) return static_cast<float>(v.get<int64_t>());
  return std::nullopt;
}

std::optional<BigInt> AsBigInt(const json& v) {
  if (!v.is_string()) return std::nullopt;
  BigInt out;
  if (!TryParseBigInt(v.get_ref<const std::string&>(), out)) return std::nullopt;
  return out;
}

// Reads a scalar cell with conv; leaves field alone (at zero) on a wrong type.
template <class T, class Conv>
void ReadScalar(const json& cell, T& field, const CellSite& site, const char* expected, Conv conv) {
  if (cell.is_null()) return;
  if (auto v = conv(cell)) {
    field = std::move(*v);
  } else {
    LogWrongType(site, expected, cell);
  }
}

// An array cell is taken whole or not at all.
template <class E, class Conv>
void ReadArray(const json& cell, std::vector<E>& field, const CellSite& site, const char* expected, Conv conv) {
  if (cell.is_null()) return;
  if (!cell.is_array()) {
    LogWrongType(site, expected, cell);
    return;
  }
  // Filled aside and moved in only after the last item converts, so [1, 2, "x"] for an int array
  // leaves the field as it was, not holding 1 and 2.
  std::vector<E> out;
  out.reserve(cell.size());
  for (const json& item : cell) {
    // A null item is refused by every converter and rejects the array, unlike a null cell, which
    // is skipped silently.
    auto v = conv(item);
    if (!v) {
      LogWrongType(site, expected, cell);
      return;
    }
    out.push_back(std::move(*v));
  }
  field = std::move(out);
}

}  // namespace

void ReadCell(const json& cell, int32_t& field, const CellSite& site) {
  ReadScalar(cell, field, site, "int", AsInteger<int32_t>);
}
void ReadCell(const json& cell, float& field, const CellSite& site) {
  ReadScalar(cell, field, site, "float", AsFloat);
}
void ReadCell(const json& cell, std::string& field, const CellSite& site) {
  ReadScalar(cell, field, site, "string", [](const json& v) -> std::optional<std::string> {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
  });
}
void ReadCell(const json& cell, IntArray& field, const CellSite& site) {
  ReadArray(cell, field, site, "int[]", AsInteger<int32_t>);
}
void ReadCell(const json& cell, FloatArray& field, const CellSite& site) {
  ReadArray(cell, field, site, "float[]", AsFloat);
}
void ReadCell(const json& cell, LongArray& field, const CellSite& site) {
  ReadArray(cell, field, site, "long[]", AsInteger<int64_t>);
}
void ReadCell(const json& cell, BigInt& field, const CellSite& site) {
  ReadScalar(cell, field, site, "big integer", AsBigInt);
}
void ReadCell(const json& cell, BigIntArray& field, const CellSite& site) {
  ReadArray(cell, field, site, "big integer[]", AsBigInt);
}

}  // namespace Korvel::tables
