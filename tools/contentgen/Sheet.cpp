/*
 * Turns C++ values into JSON sheet text, checking each value against a typed column list. The list
 * is parsed once into a static schema; a Sheet looks up its definition there by family and hands
 * the same pointer to its rows. Each Set checks the column name and type before storing a cell,
 * and Text later asks every row for its JSON. Unknown names, wrong types and unreadable files end
 * in a runtime_error.
 */
#include "tools/contentgen/Sheet.h"

#include <climits>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvel::contentgen {

namespace {

ColumnType ParseType(const std::string& t) {
  static const std::map<std::string, ColumnType> types{
      {"int", ColumnType::Int},           {"float", ColumnType::Float},       {"string", ColumnType::String},
      {"int[]", ColumnType::IntArray},    {"float[]", ColumnType::FloatArray}, {"long[]", ColumnType::LongArray},
      {"big integer", ColumnType::Big},   {"big integer[]", ColumnType::BigArray}};
  auto it = types.find(t);
  if (it == types.end()) throw std::runtime_error("column list: unknown column type \"" + t + "\"");
  return it->second;
}

Json EmptyValue(ColumnType t) {
  switch (t) {
    case ColumnType::Int: return 0;
    // An integer zero, so an unset float prints as 0, while a cell set to the double 0.0 prints as
    // 0.0.
    case ColumnType::Float: return 0;
    case ColumnType::String: return "";
    case ColumnType::Big: return "0";
    // The four array types share the empty array.
    default: return Json::array();
  }
}

}  // namespace

const Column* SheetDef::Find(const std::string& name) const {
  for (const Column& c : columns)
    if (c.name == name) return &c;
  return nullptr;
}

// Sheet names that differ from the family name: the zero-width non-joiner
// is part of four names, and the map family reads one sheet per chapter.
std::vector<std::pair<std::string, std::string>> SheetsOfFamily(const std::string& family) {
  static const std::string zwnj = "\u200C";
  if (family == "StoreManagerRecruitment") return {{family, family + zwnj}};
  if (family == "Equipment") return {{family, family + zwnj}};
  if (family == "EquipmentStarLv") return {{family, "Equipment" + zwnj + "StarLv"}};
  if (family == "EquipmentLevelup") return {{family, "Equipment" + zwnj + "Levelup"}};
  // Both chapters get the columns listed under "Map", but only "Map_1" and "Map_2" become
  // families; asking for "Map" itself throws.
  if (family == "Map") return {{"Map_1", "Map_1"}, {"Map_2", "Map_2"}};
  return {{family, family}};
}

const Schema& Schema::Get() {
  // The lambda runs on the first call only. If it throws, the static stays uninitialised and the
  // next call tries again.
  static const Schema schema = [] {
    Schema s;
    std::ifstream in(KORVEL_SHEET_COLUMNS);
    if (!in) throw std::runtime_error(std::string("cannot read the column list ") + KORVEL_SHEET_COLUMNS);
    nlohmann::json j = nlohmann::json::parse(in);
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::vector<Column> columns;
      // An entry is read by position, name first and type second.
      for (const auto& c : it.value()) columns.push_back({c.at(0).get<std::string>(), ParseType(c.at(1))});
      for (const auto& [family, sheet] : SheetsOfFamily(it.key()))
        s.defs_.push_back({family, sheet, it.key() == "AppConst", columns});
    }
    return s;
  }();
  return schema;
}

const SheetDef& Schema::Family(const std::string& family) const {
  // The returned reference stays valid because defs_ no longer changes once Get has built the
  // schema; sheets and rows rely on that.
  for (const SheetDef& d : defs_)
    if (d.family == family) return d;
  throw std::runtime_error("no sheet family \"" + family + "\" in the column list");
}

// Returns the column as well as checking it, so that a Set accepting several types can see which
// one it met.
const Column& Row::Expect(const std::string& column, std::initializer_list<ColumnType> types) const {
  const Column* c = def_->Find(column);
  if (!c) throw std::runtime_error(def_->family + ": no column \"" + column + "\"");
  for (ColumnType t : types)
    if (c->type == t) return *c;
  throw std::runtime_error(def_->family + "." + column + ": value of the wrong type");
}

Row& Row::Set(const std::string& column, int v) {
  const Column& c = Expect(column, {ColumnType::Int, ColumnType::Float, ColumnType::Big});
  // A big integer column stores text, so 50 becomes "50"; int and float columns keep the number.
  // Setting a column again replaces its cell.
  cells_[column] = c.type == ColumnType::Big ? Json(std::to_string(v)) : Json(v);
  return *this;
}

Row& Row::Set(const std::string& column, double v) {
  // Int columns are refused here, so a fraction is never cut off silently.
  Expect(column, {ColumnType::Float});
  cells_[column] = v;
  return *this;
}

Row& Row::Set(const std::string& column, const std::string& v) {
  Expect(column, {ColumnType::String});
  cells_[column] = v;
  return *this;
}

Row& Row::Set(const std::string& column, const std::vector<int>& v) {
  const Column& c = Expect(column, {ColumnType::IntArray, ColumnType::FloatArray, ColumnType::LongArray});
  (void)c;
  cells_[column] = v;
  return *this;
}

Row& Row::Set(const std::string& column, const std::vector<double>& v) {
  Expect(column, {ColumnType::FloatArray});
  cells_[column] = v;
  return *this;
}

Row& Row::Set(const std::string& column, const std::vector<long long>& v) {
  Expect(column, {ColumnType::LongArray});
  cells_[column] = v;
  return *this;
}

Row& Row::Set(const std::string& column, const Big& v) {
  Expect(column, {ColumnType::Big});
  cells_[column] = v.get_str();
  return *this;
}

Row& Row::Set(const std::string& column, const std::vector<Big>& v) {
  Expect(column, {ColumnType::BigArray});
  // Starts as an array because a default Json is null, and an empty v must give [].
  Json a = Json::array();
  for (const Big& b : v) a.push_back(b.get_str());
  cells_[column] = a;
  return *this;
}

Json Row::ToJson() const {
  Json o = Json::object();
  // Json keeps insertion order, so walking the columns fixes the key order; cells_ itself is
  // sorted by name.
  for (const Column& c : def_->columns) {
    auto it = cells_.find(c.name);
    Json v = it == cells_.end() ? EmptyValue(c.type) : it->second;
    if (c.type == ColumnType::Int && v.is_number_integer()) {
      long long n = v.get<long long>();
      if (n < INT_MIN || n > INT_MAX) throw std::runtime_error(def_->family + "." + c.name + ": beyond 32 bits");
    }
    o[c.name] = v;
  }
  return o;
}

Sheet::Sheet(const std::string& family) : def_(&Schema::Get().Family(family)) {}

Row& Sheet::Add() {
  // The next Add may move the rows in memory, so finish setting a row before adding another.
  rows_.emplace_back(def_);
  return rows_.back();
}

std::string Sheet::Text() const {
  if (def_->object) {
    if (rows_.size() != 1) throw std::runtime_error(def_->family + ": the constants sheet holds exactly one object");
    return rows_[0].ToJson().dump(2) + "\n";
  }
  std::ostringstream out;
  out << "[";
  // Two rows give "[", each row on its own line indented by one space, then "]"; no rows give
  // "[]".
  for (size_t i = 0; i < rows_.size(); ++i) out << (i ? ",\n " : "\n ") << rows_[i].ToJson().dump();
  out << (rows_.empty() ? "]\n" : "\n]\n");
  return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  {
    // The inner block closes this stream before the same path is opened for writing. Binary mode
    // compares the exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == text) return;
    }
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace korvel::contentgen
