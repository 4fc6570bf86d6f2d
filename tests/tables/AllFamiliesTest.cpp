// One pass over every family: its columns are those of the schema list
// (tests/data/tables/columns.json) in order and type, and a sheet with every
// column set reads back with every value in place.
#include <fstream>

#include "game/tables/AllSheets.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;
using nlohmann::json;

namespace {

template <class T>
constexpr const char* SheetTypeName() {
  if constexpr (std::is_same_v<T, int32_t>) return "int";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, IntArray>) return "int[]";
  else if constexpr (std::is_same_v<T, FloatArray>) return "float[]";
  else if constexpr (std::is_same_v<T, LongArray>) return "long[]";
  else if constexpr (std::is_same_v<T, BigInteger>) return "big integer";
  else if constexpr (std::is_same_v<T, BigIntegerArray>) return "big integer[]";
  else return "?";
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

// What a field must hold after reading cell.
bool Holds(int32_t v, const json& c) { return v == c.get<int32_t>(); }
bool Holds(int64_t v, const json& c) { return v == c.get<int64_t>(); }
bool Holds(float v, const json& c) { return v == static_cast<float>(c.get<double>()); }
bool Holds(const std::string& v, const json& c) { return v == c.get<std::string>(); }
bool Holds(const BigInteger& v, const json& c) { return v == BigInteger(c.get<std::string>()); }
template <class E>
bool Holds(const std::vector<E>& v, const json& c) {
  if (v.size() != c.size()) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!Holds(v[i], c[i])) return false;
  }
  return true;
}

const json& Schemas() {
  static const json schemas = [] {
    std::ifstream in(std::string(KORVEL_TEST_DATA_DIR) + "/tables/columns.json");
    return json::parse(in);
  }();
  return schemas;
}

template <class Record, class Fn>
void ForEachColumn(Fn&& fn) {
  constexpr auto& members = tables::RecordColumns<Record>::kMembers;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (fn(I, tables::RecordColumns<Record>::kSpecs[I].name, std::get<I>(members)), ...);
  }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(members)>>>{});
}

class AllFamiliesTest : public korvel::test::SheetTest {
 protected:
  template <class Record>
  void CheckColumns(const std::string& family) {
    SCOPED_TRACE(family);
    ASSERT_TRUE(Schemas().contains(family));
    const json& expected = Schemas()[family];
    size_t count = 0;
    ForEachColumn<Record>([&](size_t i, std::string_view name, auto member) {
      using T = typename tables::MemberOf<decltype(member){}>::Type;
      ++count;
      ASSERT_LT(i, expected.size()) << name;
      EXPECT_EQ(name, expected[i][0].get<std::string>()) << "column " << i;
      EXPECT_EQ(SheetTypeName<T>(), expected[i][1].get<std::string>()) << name;
    });
    EXPECT_EQ(count, expected.size());
  }

  // A sheet text of rows rows with every column of the schema set.
  static json FullRows(const std::string& family, int rows) {
    json sheet = json::array();
    for (int r = 0; r < rows; ++r) {
      json obj = json::object();
      int col = 0;
      for (const json& c : Schemas()[family]) obj[c[0].get<std::string>()] = Cell(c[1].get<std::string>(), r, col++);
      sheet.push_back(obj);
    }
    return sheet;
  }

  template <class Record>
  void CheckValues(const std::string& family, const Record& record, const json& cells, int row) {
    ForEachColumn<Record>([&](size_t, std::string_view name, auto member) {
      EXPECT_TRUE(Holds(record.*member, cells[std::string(name)])) << family << " row " << row << " " << name;
    });
  }

  template <class Getter>
  void CheckFamily(const std::string& family) {
    using Row = typename Getter::Row;
    CheckColumns<Row>(family);
    const json sheet = FullRows(family, 2);
    WriteSheet(std::string(Getter::LoadedData::kSheetName), sheet.dump());
    const auto& rows = Getter::GetArray();
    ASSERT_EQ(rows.size(), 2u) << family;
    for (int r = 0; r < 2; ++r) CheckValues(family, rows[r], sheet[r], r);
  }
};

TEST_F(AllFamiliesTest, EveryFamilyReadsEveryColumnWithItsType) {
#define KORVEL_CHECK_FAMILY(X) CheckFamily<X##_DataGetter>(#X);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_CHECK_FAMILY)
#undef KORVEL_CHECK_FAMILY
  EXPECT_TRUE(log_.entries().empty()) << log_.entries().front().message;
}

TEST_F(AllFamiliesTest, MapSheetsAndTheConstantsRowReadEveryColumn) {
  CheckColumns<Map_PropertyBase>("Map");
  const json map = FullRows("Map", 2);
  WriteSheet("Map_2", map.dump());
  ASSERT_EQ(Map_DataGetter::GetArrayLenth(2), 2);
  for (int r = 0; r < 2; ++r) CheckValues("Map", Map_DataGetter::GetArray(2)[r], map[r], r);

  CheckColumns<AppConst_Property>("AppConst");
  const json constants = FullRows("AppConst", 1)[0];
  WriteSheet("AppConst", constants.dump());
  CheckValues("AppConst", Const_DataGetter::Data(), constants, 0);
  EXPECT_TRUE(log_.entries().empty());
}

}  // namespace
