// One pass over every family: its columns are those of the schema list
// (tests/data/tables/columns.json) in order and type, and a sheet with every
// column set reads back with every value in place.
#include <cstdlib>
#include <fstream>

#include "game/tables/AllSheets.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;
using nlohmann::json;

namespace {

// One declared column of a loaded record: name, sheet type and value as JSON.
struct ColumnValue {
  std::string_view name;
  const char* type;
  json value;
};

json AsJson(int32_t v) { return v; }
json AsJson(int64_t v) { return v; }
json AsJson(float v) { return static_cast<double>(v); }
json AsJson(const std::string& v) { return v; }
json AsJson(const BigInt& v) { return v.get_str(); }
template <class E>
json AsJson(const std::vector<E>& v) {
  json out = json::array();
  for (const E& e : v) out.push_back(AsJson(e));
  return out;
}

// One plain function per column type, so that the per-family code below is
// only a list of calls (it is instantiated for every family).
using Columns = std::vector<ColumnValue>;
void Add(Columns& out, std::string_view n, const int32_t& v) { out.push_back({n, "int", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const float& v) { out.push_back({n, "float", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const std::string& v) { out.push_back({n, "string", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const IntArray& v) { out.push_back({n, "int[]", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const FloatArray& v) { out.push_back({n, "float[]", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const LongArray& v) { out.push_back({n, "long[]", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const BigInt& v) { out.push_back({n, "big integer", AsJson(v)}); }
void Add(Columns& out, std::string_view n, const BigIntArray& v) {
  out.push_back({n, "big integer[]", AsJson(v)});
}

template <class Record, size_t... I>
Columns DeclaredAt(const Record& record, std::index_sequence<I...>) {
  using C = tables::RecordColumns<Record>;
  Columns out;
  (Add(out, C::kSpecs[I].name, record.*std::get<I>(C::kMembers)), ...);
  return out;
}
template <class Record>
Columns Declared(const Record& record) {
  using C = tables::RecordColumns<Record>;
  return DeclaredAt(record, std::make_index_sequence<std::tuple_size_v<std::remove_cv_t<decltype(C::kMembers)>>>{});
}

const json& Schemas() {
  static const json schemas = [] {
    std::ifstream in(std::string(KORVEL_TEST_DATA_DIR) + "/tables/columns.json");
    return json::parse(in);
  }();
  return schemas;
}

// A distinct cell for column col of row row, in the JSON form of its type.
json Cell(const std::string& type, int row, int col) {
  const int sign = (row + col) % 2 ? -1 : 1;
  if (type == "int") return sign * (row * 100000 + col + 1);
  if (type == "float") return sign * (col + 0.25 + row);
  if (type == "string") return "列" + std::to_string(col) + "_" + std::to_string(row);
  if (type == "int[]") return json::array({col, -row, 2147483647});
  if (type == "float[]") return json::array({0.5, col + row});
  if (type == "long[]") return json::array({4294967296LL + col, -row});
  if (type == "big integer") return (sign < 0 ? "-" : "") + std::string("123456789012345678901234567890") + std::to_string(col);
  if (type == "big integer[]") return json::array({"0", "98765432109876543210" + std::to_string(row)});
  ADD_FAILURE() << "unknown sheet type " << type;
  return nullptr;
}

// Rows with every column of the family's schema set.
json FullRows(const std::string& family, int rows) {
  json sheet = json::array();
  for (int r = 0; r < rows; ++r) {
    json obj = json::object();
    int col = 0;
    for (const json& c : Schemas()[family]) obj[c[0].get<std::string>()] = Cell(c[1].get<std::string>(), r, col++);
    sheet.push_back(obj);
  }
  return sheet;
}

// What a field holds after reading cell: floats go through float precision.
json Expected(const std::string& type, const json& cell) {
  if (type == "float") return static_cast<double>(cell.get<float>());
  if (type == "float[]") {
    json out = json::array();
    for (const json& e : cell) out.push_back(static_cast<double>(e.get<float>()));
    return out;
  }
  return cell;
}

void CheckColumns(const std::string& family, const std::vector<ColumnValue>& declared) {
  ASSERT_TRUE(Schemas().contains(family)) << family;
  const json& expected = Schemas()[family];
  ASSERT_EQ(declared.size(), expected.size()) << family;
  for (size_t i = 0; i < declared.size(); ++i) {
    EXPECT_EQ(declared[i].name, expected[i][0].get<std::string>()) << family << " column " << i;
    EXPECT_EQ(declared[i].type, expected[i][1].get<std::string>()) << family << " " << declared[i].name;
  }
}

void CheckValues(const std::string& family, const std::vector<ColumnValue>& declared, const json& cells, int row) {
  for (const ColumnValue& c : declared) {
    EXPECT_EQ(c.value, Expected(c.type, cells[std::string(c.name)])) << family << " row " << row << " " << c.name;
  }
}

void CheckRows(const std::string& family, const std::vector<Columns>& rows, const json& sheet) {
  ASSERT_EQ(rows.size(), sheet.size()) << family;
  for (size_t r = 0; r < rows.size(); ++r) CheckValues(family, rows[r], sheet[r], static_cast<int>(r));
}

class AllFamiliesTest : public korvel::test::SheetTest {
 protected:
  // Only the family-specific steps are in the template, which is made for
  // every family.
  template <class Getter>
  [[gnu::noinline]] void CheckFamily(const std::string& family) {
    CheckColumns(family, Declared(typename Getter::Row{}));
    json sheet = FullRows(family, 2);
    // Chop damage per log must be positive: the load takes other values as 1 (LookupTest).
    if (family == "HandymanAtt")
      for (json& row : sheet) row["DropATKtoWood"] = std::abs(row["DropATKtoWood"].get<int>());
    WriteSheet(std::string(Getter::LoadedData::kSheetName), sheet.dump());
    std::vector<Columns> loaded;
    for (const auto& row : Getter::GetArray()) loaded.push_back(Declared(row));
    CheckRows(family, loaded, sheet);
  }
};

TEST_F(AllFamiliesTest, EveryFamilyReadsEveryColumnWithItsType) {
#define KORVEL_CHECK_FAMILY(X) CheckFamily<X##_DataGetter>(#X);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_CHECK_FAMILY)
#undef KORVEL_CHECK_FAMILY
  const auto entries = log_.entries();
  EXPECT_TRUE(entries.empty()) << entries.front().message;
}

TEST_F(AllFamiliesTest, MapSheetsAndTheConstantsRowReadEveryColumn) {
  CheckColumns("Map", Declared(Map_PropertyBase{}));
  const json map = FullRows("Map", 2);
  WriteSheet("Map_2", map.dump());
  ASSERT_EQ(Map_DataGetter::GetArrayLenth(2), 2);
  for (int r = 0; r < 2; ++r) CheckValues("Map", Declared(Map_DataGetter::GetArray(2)[r]), map[r], r);

  CheckColumns("AppConst", Declared(AppConst_Property{}));
  const json constants = FullRows("AppConst", 1)[0];
  WriteSheet("AppConst", constants.dump());
  CheckValues("AppConst", Declared(Const_DataGetter::Data()), constants, 0);
  EXPECT_TRUE(log_.entries().empty());
}

}  // namespace
