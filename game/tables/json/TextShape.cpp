/*
 * Checks a sheet's text against its column list without building any record. The text is parsed
 * once and its top level tested first; a wrong one ends the check with a single fault. A table's
 * rows then go through one RowCheck, whose name index is built once and whose marks are cleared
 * for each row. Faults are collected rather than logged.
 */
#include "game/tables/json/TextShape.h"

#include <simdjson.h>

#include <algorithm>
#include <utility>

#include "game/tables/json/RecordReader.h"

namespace Korvel::tables {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Texts are checked on the main thread, one at a time: the parser keeps its memory.
bool Parse(std::string_view text, element& doc) {
  // Each parse reuses this parser's buffers, so an element from an earlier call on the same thread
  // is invalid once the next one starts.
  thread_local simdjson::dom::parser parser;
  // The last argument lets simdjson copy the text into a padded buffer, so callers need no
  // readable bytes after its end.
  return parser.parse(text.data(), text.size(), true).get(doc) == simdjson::SUCCESS;
}

// Rows list their cells in the columns' order: the column after the one
// matched last is tried first, the columns sorted by name only when that misses.
class RowCheck {
 public:
  explicit RowCheck(std::span<const ColumnSpec> columns) : columns_(columns), seen_(columns.size()) {
    for (size_t c = 0; c < columns.size(); ++c) byName_.emplace_back(columns[c].name, c);
    std::sort(byName_.begin(), byName_.end());
  }

  void Check(simdjson::dom::object row, int at, std::vector<ShapeFault>& out) {
    std::fill(seen_.begin(), seen_.end(), false);
    size_t next = 0;
    for (simdjson::dom::key_value_pair member : row) {
      const size_t c = Find(member.key, next);
      if (c == columns_.size()) {
        out.push_back({at, "key " + std::string(member.key) + " is no column of the sheet (misspelled or extra)"});
        continue;
      }
      seen_[c] = true;
      // An unknown key leaves next alone, so one extra key between two columns does not spoil the
      // guess for the column that follows.
      next = c + 1;
    }
    for (size_t c = 0; c < columns_.size(); ++c)
      if (!seen_[c]) out.push_back({at, "column " + std::string(columns_[c].name) + " is missing"});
  }

 private:
  size_t Find(std::string_view key, size_t guess) const {
    if (guess < columns_.size() && columns_[guess].name == key) return guess;
    // Index 0 sorts before any other for the same name, so the search cannot step past a match.
    // With columns a, b, c the key "bb" stops at c, and the name test then rejects it.
    auto it = std::lower_bound(byName_.begin(), byName_.end(), std::pair<std::string_view, size_t>(key, 0));
    return it != byName_.end() && it->first == key ? it->second : columns_.size();
  }

  std::span<const ColumnSpec> columns_;
  std::vector<std::pair<std::string_view, size_t>> byName_;
  std::vector<bool> seen_;
};

}  // namespace

std::vector<ShapeFault> SheetShapeFaults(std::string_view text, std::span<const ColumnSpec> columns, bool singleRecord,
                                         size_t leastRows) {
  std::vector<ShapeFault> out;
  element doc;
  if (!Parse(text, doc)) {
    out.push_back({0, "is not JSON (cut or damaged)"});
    return out;
  }
  if (singleRecord) {
    if (doc.type() != element_type::OBJECT) out.push_back({0, "is no JSON object"});
    else RowCheck(columns).Check(doc.get_object().value_unsafe(), 0, out);
    return out;
  }
  if (doc.type() != element_type::ARRAY) {
    out.push_back({0, "is no JSON array of rows"});
    return out;
  }
  const simdjson::dom::array rows = doc.get_array().value_unsafe();
  // Too few rows is one fault among others: the rows that are there still get checked.
  if (rows.size() < leastRows)
    out.push_back({0, "has " + std::to_string(rows.size()) + (rows.size() == 1 ? " row" : " rows") + ", fewer than the " +
                          std::to_string(leastRows) + " it shipped with"});
  RowCheck check(columns);
  int at = 0;
  for (element row : rows) {
    ++at;
    if (row.type() != element_type::OBJECT) out.push_back({at, "the row is no object of cells"});
    else check.Check(row.get_object().value_unsafe(), at, out);
  }
  return out;
}

bool IsJsonObject(std::string_view text) {
  element doc;
  return Parse(text, doc) && doc.type() == element_type::OBJECT;
}

}  // namespace Korvel::tables
