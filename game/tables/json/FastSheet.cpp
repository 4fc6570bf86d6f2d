#include "game/tables/json/FastSheet.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "game/tables/json/RecordReader.h"

namespace Korvel::tables {

struct FastCell {
  simdjson::dom::element value;
};

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// The same conversions as CellReader.cpp. simdjson keeps a number without
// fraction or exponent as an integer (a 64-bit signed one, or unsigned past
// INT64_MAX), as nlohmann does; an integer past 64 bits fails the parse.
template <class Int>
bool AsInteger(element v, Int& out) {
  if (v.type() != element_type::INT64) return false;  // UINT64 is past any Int's range
  const int64_t x = v.get_int64().value_unsafe();
  if (x < std::numeric_limits<Int>::min() || x > std::numeric_limits<Int>::max()) return false;
  out = static_cast<Int>(x);
  return true;
}

bool AsFloat(element v, float& out) {
  switch (v.type()) {
    case element_type::DOUBLE: out = static_cast<float>(v.get_double().value_unsafe()); return true;
    case element_type::INT64: out = static_cast<float>(v.get_int64().value_unsafe()); return true;
    case element_type::UINT64: out = static_cast<float>(v.get_uint64().value_unsafe()); return true;
    default: return false;
  }
}

bool AsBigInt(element v, BigInt& out) {
  if (v.type() != element_type::STRING) return false;
  return TryParseBigInt(v.get_string().value_unsafe(), out);
}

bool IsNull(element v) { return v.type() == element_type::NULL_VALUE; }

template <class E, class Conv>
bool TakeArray(element v, std::vector<E>& field, Conv conv) {
  if (IsNull(v)) return true;
  if (v.type() != element_type::ARRAY) return false;
  const simdjson::dom::array items = v.get_array().value_unsafe();
  std::vector<E> out(items.size());
  size_t i = 0;
  for (element item : items)
    if (!conv(item, out[i++])) return false;
  field = std::move(out);
  return true;
}

template <class T, class Conv>
bool TakeScalar(element v, T& field, Conv conv) {
  return IsNull(v) || conv(v, field);
}

template <class Word>
Word Load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Keys are short: compared a word at a time (the last word overlapping the
// one before), without a call to memcmp.
bool SameKey(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (Load<uint64_t>(p + i) != Load<uint64_t>(q + i)) return false;
    return Load<uint64_t>(p + n - 8) == Load<uint64_t>(q + n - 8);
  }
  if (n >= 4) return Load<uint32_t>(p) == Load<uint32_t>(q) && Load<uint32_t>(p + n - 4) == Load<uint32_t>(q + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// Reads the objects of one sheet into records. Keys are matched to columns by
// exact name. Sheets list their keys in one order on every row (the shipped
// ones in column order), so the column that followed the last match on the
// row before is tried first, and the columns sorted by name only when that
// misses. nlohmann keeps the last of two equal keys: a column given twice is
// left to it.
class ObjectReader {
 public:
  explicit ObjectReader(std::span<const ColumnSpec> columns) : columns_(columns), after_(columns.size() + 1) {
    for (size_t c = 0; c < columns.size(); ++c) after_[c] = c + 1;
    after_[columns.size()] = 0;  // the first key of a row
    thread_local std::vector<uint64_t> seen;  // the stamp of the object that last gave each column
    thread_local uint64_t stamp = 0;
    if (seen.size() < columns.size()) seen.resize(columns.size(), 0);
    seen_ = seen.data();
    stamp_ = &stamp;
  }

  bool Read(simdjson::dom::object object, void* record) {
    const uint64_t stamp = ++*stamp_;
    size_t previous = columns_.size();
    for (simdjson::dom::key_value_pair member : object) {
      const size_t c = Find(member.key, after_[previous]);
      if (c == columns_.size()) continue;
      after_[previous] = c;
      previous = c;
      if (seen_[c] == stamp) return false;
      seen_[c] = stamp;
      if (!columns_[c].take(record, FastCell{member.value})) return false;
    }
    return true;
  }

 private:
  // The column named key, or columns_.size() for a key that names none.
  size_t Find(std::string_view key, size_t guess) {
    if (guess < columns_.size() && SameKey(columns_[guess].name, key)) return guess;
    if (byName_.empty()) {
      byName_.reserve(columns_.size());
      for (size_t c = 0; c < columns_.size(); ++c) byName_.emplace_back(columns_[c].name, c);
      std::sort(byName_.begin(), byName_.end());
    }
    auto it = std::lower_bound(byName_.begin(), byName_.end(), std::pair<std::string_view, size_t>(key, 0));
    return it != byName_.end() && it->first == key ? it->second : columns_.size();
  }

  std::span<const ColumnSpec> columns_;
  std::vector<size_t> after_;  // by column (and the row's start, last): the column that followed it last
  std::vector<std::pair<std::string_view, size_t>> byName_;  // made on the first miss
  uint64_t* seen_;
  uint64_t* stamp_;
};

static_assert(kTextPadding >= simdjson::SIMDJSON_PADDING);

// Sheets are read on the main thread, one at a time; the parser and the
// padded copy of a text that has no padding keep their memory for the next sheet.
struct ParseSpace {
  simdjson::dom::parser parser;
  std::unique_ptr<char[]> text;
  size_t capacity = 0;
};

bool Parse(std::string_view text, bool padded, element& doc) {
  thread_local ParseSpace space;
  if (padded) return space.parser.parse(text.data(), text.size(), false).get(doc) == simdjson::SUCCESS;
  const size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
  if (needed > space.capacity) {
    space.capacity = std::max(needed, space.capacity * 2);
    space.text = std::make_unique<char[]>(space.capacity);  // zeroed, padding included
  }
  std::memcpy(space.text.get(), text.data(), text.size());
  std::memset(space.text.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
  return space.parser.parse(space.text.get(), text.size(), false).get(doc) == simdjson::SUCCESS;
}

}  // namespace

bool TakeCell(const FastCell& cell, int32_t& field) { return TakeScalar(cell.value, field, AsInteger<int32_t>); }
bool TakeCell(const FastCell& cell, float& field) { return TakeScalar(cell.value, field, AsFloat); }
bool TakeCell(const FastCell& cell, std::string& field) {
  return TakeScalar(cell.value, field, [](element v, std::string& out) {
    if (v.type() != element_type::STRING) return false;
    out.assign(v.get_string().value_unsafe());
    return true;
  });
}
bool TakeCell(const FastCell& cell, IntArray& field) { return TakeArray(cell.value, field, AsInteger<int32_t>); }
bool TakeCell(const FastCell& cell, FloatArray& field) { return TakeArray(cell.value, field, AsFloat); }
bool TakeCell(const FastCell& cell, LongArray& field) { return TakeArray(cell.value, field, AsInteger<int64_t>); }
bool TakeCell(const FastCell& cell, BigInt& field) { return TakeScalar(cell.value, field, AsBigInt); }
bool TakeCell(const FastCell& cell, BigIntArray& field) { return TakeArray(cell.value, field, AsBigInt); }

bool FastReadRows(std::string_view text, bool padded, std::span<const ColumnSpec> columns, const FastRows& rows) {
  element doc;
  if (!Parse(text, padded, doc) || doc.type() != element_type::ARRAY) return false;
  const simdjson::dom::array entries = doc.get_array().value_unsafe();
  rows.resize(rows.rows, entries.size());
  ObjectReader reader(columns);
  size_t index = 0;
  for (element entry : entries) {
    if (entry.type() != element_type::OBJECT) return false;
    if (!reader.Read(entry.get_object().value_unsafe(), rows.at(rows.rows, index++))) return false;
  }
  return true;
}

bool FastReadRecord(std::string_view text, bool padded, std::span<const ColumnSpec> columns, void* record) {
  element doc;
  if (!Parse(text, padded, doc) || doc.type() != element_type::OBJECT) return false;
  ObjectReader reader(columns);
  return reader.Read(doc.get_object().value_unsafe(), record);
}

}  // namespace Korvel::tables
