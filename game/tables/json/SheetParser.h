#pragma once
// Turns a sheet text into the object the loader hands out: a table sheet is
// one JSON array with one object per row, in row order; a single-record sheet
// ("AppConst") is one JSON object. A text that is not JSON, or not of that
// shape, is logged and gives nothing. The quick read (FastSheet.h) goes first;
// whatever it leaves, the careful reader here reads and logs.
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tables/json/RecordReader.h"

namespace Korvel::tables {

// The parsed document, or nothing (logged) when the text is not JSON.
std::optional<nlohmann::json> ParseSheetJson(std::string_view text, std::string_view sheet);
// Logs that the sheet's top level is not the JSON kind wanted.
void LogSheetShape(std::string_view sheet, const char* wanted, const nlohmann::json& doc);
// Logs that a row entry is not an object (the row keeps its zero values).
void LogRowShape(std::string_view sheet, int row, const nlohmann::json& entry);

template <class T>
struct SheetParse;

// A table: the array of its rows.
template <SheetRecord Row>
struct SheetParse<std::vector<Row>> {
  // padded: text is followed by kTextPadding readable bytes (FastSheet.h).
  static std::shared_ptr<std::vector<Row>> Parse(std::string_view text, std::string_view sheet, bool padded = false) {
    if (auto quick = std::make_shared<std::vector<Row>>(); ParseQuickly(text, *quick, padded)) return quick;
    return ParseCarefully(text, sheet);
  }

  // The quick read alone: false (rows to be thrown away) when it leaves the text to the careful reader.
  static bool ParseQuickly(std::string_view text, std::vector<Row>& rows, bool padded = false) {
    const FastRows into{
        &rows, [](void* r, size_t n) { static_cast<std::vector<Row>*>(r)->resize(n); },
        [](void* r, size_t i) -> void* { return &(*static_cast<std::vector<Row>*>(r))[i]; }};
    return FastReadRows(text, padded, RecordColumns<Row>::kSpecs, into);
  }

  // The careful reader alone (nlohmann), with its log lines.
  static std::shared_ptr<std::vector<Row>> ParseCarefully(std::string_view text, std::string_view sheet) {
    auto doc = ParseSheetJson(text, sheet);
    if (!doc) return nullptr;
    if (!doc->is_array()) {
      LogSheetShape(sheet, "array", *doc);
      return nullptr;
    }
    const auto& columns = SortedColumnsOf<Row>();
    auto rows = std::make_shared<std::vector<Row>>(doc->size());
    int index = 0;
    for (const nlohmann::json& entry : *doc) {
      if (entry.is_object()) {
        ReadRecord(entry, &(*rows)[index], columns, sheet, index);
      } else {
        LogRowShape(sheet, index, entry);
      }
      ++index;
    }
    return rows;
  }
};

// A single record.
template <SheetRecord Record>
struct SheetParse<Record> {
  static std::shared_ptr<Record> Parse(std::string_view text, std::string_view sheet, bool padded = false) {
    if (auto quick = std::make_shared<Record>(); ParseQuickly(text, *quick, padded)) return quick;
    return ParseCarefully(text, sheet);
  }

  static bool ParseQuickly(std::string_view text, Record& record, bool padded = false) {
    return FastReadRecord(text, padded, RecordColumns<Record>::kSpecs, &record);
  }

  static std::shared_ptr<Record> ParseCarefully(std::string_view text, std::string_view sheet) {
    auto doc = ParseSheetJson(text, sheet);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
      LogSheetShape(sheet, "object", *doc);
      return nullptr;
    }
    auto record = std::make_shared<Record>();
    ReadRecord(*doc, record.get(), SortedColumnsOf<Record>(), sheet, -1);
    return record;
  }
};

template <class T>
concept ParsableSheet = requires(std::string_view s) { SheetParse<T>::Parse(s, s); };

}  // namespace Korvel::tables
