#pragma once
// One sheet as the designers' spreadsheet holds it: the column headings with
// their types (the tables' column list, tests/data/tables/columns.json) and the rows, written as the JSON the game's sheet
// loader reads (one object per row, keys = column names, big integers as
// decimal strings).
#include <gmpxx.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvel::contentgen {

using Big = mpz_class;
using Json = nlohmann::ordered_json;

enum class ColumnType { Int, Float, String, IntArray, FloatArray, LongArray, Big, BigArray };

struct Column {
  std::string name;
  ColumnType type;
};

struct SheetDef {
  std::string family;  // table family name (no invisible characters)
  std::string sheet;   // sheet name as the loader gets it
  bool object = false;  // the constants row: one object, not an array of rows
  std::vector<Column> columns;
  const Column* Find(const std::string& name) const;
};

// The headings of every sheet, read once from the tables' column list.
class Schema {
 public:
  static const Schema& Get();
  const SheetDef& Family(const std::string& family) const;  // throws on an unknown family
  const std::vector<SheetDef>& All() const { return defs_; }

 private:
  std::vector<SheetDef> defs_;
};

// A localised text reference: (section, index) as the sheets store it.
struct TextRef {
  int section = 0;
  int index = 0;
};

class Row {
 public:
  explicit Row(const SheetDef* def) : def_(def) {}
  Row& Set(const std::string& column, int v);
  Row& Set(const std::string& column, double v);
  Row& Set(const std::string& column, const char* v) { return Set(column, std::string(v)); }
  Row& Set(const std::string& column, const std::string& v);
  Row& Set(const std::string& column, const std::vector<int>& v);
  Row& Set(const std::string& column, const std::vector<double>& v);
  Row& Set(const std::string& column, const std::vector<long long>& v);
  Row& Set(const std::string& column, const Big& v);
  Row& Set(const std::string& column, const std::vector<Big>& v);
  Row& Set(const std::string& column, TextRef v) { return Set(column, std::vector<int>{v.section, v.index}); }
  // Every column in heading order; columns never set get their empty value.
  Json ToJson() const;

 private:
  const Column& Expect(const std::string& column, std::initializer_list<ColumnType> types) const;
  const SheetDef* def_;
  std::map<std::string, Json> cells_;
};

class Sheet {
 public:
  explicit Sheet(const std::string& family);
  Row& Add();
  const SheetDef& Def() const { return *def_; }
  std::vector<Row>& Rows() { return rows_; }
  const std::vector<Row>& Rows() const { return rows_; }
  // One row per line, so that a change to one row is one line of a diff.
  std::string Text() const;

 private:
  const SheetDef* def_;
  std::vector<Row> rows_;
};

// Writes text to path only when it differs, so unchanged sheets keep their time stamps.
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace korvel::contentgen
