#pragma once
// The quick read of a sheet text (simdjson's DOM), tried before the careful
// reader of SheetParser.h. It only takes texts whose every row and cell the
// careful reader would take without a word; anything that reader logs or
// reads differently (text that is not JSON or only nlohmann reads, such as a
// byte-order mark or an integer past 64 bits; a top level or a row of the
// wrong kind; a cell of the wrong type; a column given twice in one object)
// makes it give up, and the careful reader then reads the text from the
// start, with its own log lines. Both readers therefore give the same rows.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/tables/family/ColumnTypes.h"

namespace Korvel::tables {

struct ColumnSpec;

// One cell as the quick read sees it; defined beside the reader only, so no
// sheet header pulls in the parser.
struct FastCell;

// Each takes a cell into a field of the column's type: true when it is taken
// or null (left out, field untouched), false when the careful reader would
// log it (the field may then hold anything: the rows are thrown away).
bool TakeCell(const FastCell& cell, int32_t& field);
bool TakeCell(const FastCell& cell, float& field);
bool TakeCell(const FastCell& cell, std::string& field);
bool TakeCell(const FastCell& cell, IntArray& field);
bool TakeCell(const FastCell& cell, FloatArray& field);
bool TakeCell(const FastCell& cell, LongArray& field);
bool TakeCell(const FastCell& cell, BigInt& field);
bool TakeCell(const FastCell& cell, BigIntArray& field);

// Where the quick read puts a table's rows: resize sets the number of rows
// (each at its zero values), at gives row i.
struct FastRows {
  void* rows;
  void (*resize)(void* rows, size_t count);
  void* (*at)(void* rows, size_t index);
};

// The readable bytes a text handed over as padded has after its end: the
// quick read parses it where it lies, without a copy.
inline constexpr size_t kTextPadding = 64;

// A table sheet (a JSON array of row objects) into rows; columns in
// declaration order. False when the careful reader must read it instead.
bool FastReadRows(std::string_view text, bool padded, std::span<const ColumnSpec> columns, const FastRows& rows);
// A single-record sheet (one JSON object) into record.
bool FastReadRecord(std::string_view text, bool padded, std::span<const ColumnSpec> columns, void* record);

}  // namespace Korvel::tables
