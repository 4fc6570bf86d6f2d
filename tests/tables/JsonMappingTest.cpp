// How a sheet text maps onto rows: by exact column name, unknown keys
// skipped, integers widened to floats, decimal strings to big integers, and a
// cell of the wrong type logged and left at zero.
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/TowerBattle.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class JsonMappingTest : public korvel::test::SheetTest {};

TEST_F(JsonMappingTest, KeysMatchColumnsByExactNameAndMissingColumnsStayZero) {
  WriteSheet("StoreBasicInfo", R"([{"ID":1,"id":9,"MINIICON":"x","MiniIcon":"icon_1","Unknown":[1,2],
                                    "DailyIncome":"1200","ForgeUnlockCost":["10","200"]},
                                   {"ID":2}])");
  const auto& rows = StoreBasicInfo_DataGetter::GetArray();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, 1);
  EXPECT_EQ(rows[0].MiniIcon, "icon_1");
  EXPECT_EQ(rows[0].DailyIncome, 1200);
  EXPECT_EQ(rows[0].ForgeUnlockCost, (BigIntArray{10, 200}));
  // Columns the row leaves out.
  EXPECT_EQ(rows[1].ID, 2);
  EXPECT_TRUE(rows[1].MiniIcon.empty());
  EXPECT_EQ(rows[1].DailyIncome, 0);
  EXPECT_TRUE(rows[1].ForgeUnlockCost.empty());
  EXPECT_EQ(rows[1].CharacterID, 0);
  EXPECT_EQ(rows[1].PassiveSkillLv.size(), 0u);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(JsonMappingTest, NumbersWidenAndBigIntsParseFromDecimalText) {
  WriteSheet("HandymanAtt", R"([{"id":1,"MoveSpeed":3,"WoodInterval":1.25,"DropATKtoWood":10,
                                 "baseConst":"-123456789012345678901234567890",
                                 "addWorkerLv":["0","007","18446744073709551616"]}])");
  const HandymanAtt_PropertyBase& row = HandymanAtt_DataGetter::GetDataByID(1);
  EXPECT_EQ(row.MoveSpeed, 3.0f);
  EXPECT_EQ(row.WoodInterval, 1.25f);
  EXPECT_EQ(row.baseConst, BigInt("-123456789012345678901234567890"));
  EXPECT_EQ(row.addWorkerLv, (BigIntArray{0, 7, BigInt("18446744073709551616")}));
  EXPECT_TRUE(log_.entries().empty());
}

// Each wrong cell is logged with the sheet, the row's position and the
// column, and leaves only that field at zero.
TEST_F(JsonMappingTest, WrongCellsAreLoggedAndLeftAtZero) {
  struct Case {
    const char* column;
    const char* cell;
  };
  const Case cases[] = {
      {"ID", "1.5"},                  // a fraction in an int
      {"ID", "\"3\""},                // text in an int
      {"ID", "4294967296"},           // past 32 bits
      {"MoveSpeed", "\"fast\""},      // text in a float
      {"baseConst", "12"},            // a big integer must be text
      {"baseConst", "\"12a\""},       // not decimal digits
      {"baseConst", "\"+12\""},       // no plus sign
      {"baseConst", "\"-\""},         // a sign alone
      {"addWorkerStar", "[1,\"2\"]"},  // one bad element spoils the array
      {"addWorkerStar", "5"},         // not an array
      {"name", "true"},
  };
  for (const Case& c : cases) {
    FreshWorld();
    log_.Clear();
    WriteSheet("HandymanAtt", std::string(R"([{"id":7,"DropATKtoWood":1},{"id":8,"MaxLv":60,"DropATKtoWood":1,")") +
                                  c.column + "\":" + c.cell + "}]");
    const auto& rows = HandymanAtt_DataGetter::GetArray();
    ASSERT_EQ(rows.size(), 2u) << c.column << c.cell;
    EXPECT_EQ(rows[1].MaxLv, 60) << c.cell;
    EXPECT_EQ(rows[1].MoveSpeed, 0.0f);
    EXPECT_EQ(rows[1].baseConst, 0);
    EXPECT_TRUE(rows[1].addWorkerStar.empty());
    EXPECT_TRUE(rows[1].name.empty());
    if (std::string(c.column) == "ID") {
      EXPECT_EQ(rows[1].id, 8);  // "ID" is no column of this sheet: skipped, not wrong
      EXPECT_TRUE(log_.entries().empty()) << c.cell;
      continue;
    }
    const auto entries = log_.entries();
    ASSERT_EQ(entries.size(), 1u) << c.cell;
    const std::string& line = entries[0].message;
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_NE(line.find("表格：HandymanAtt 行下标 1 列 " + std::string(c.column) + " 类型错误"), std::string::npos)
        << line;
  }
}

TEST_F(JsonMappingTest, IntCellsOutsideRangeOrFractionalAreWrong) {
  WriteSheet("TowerBattle", R"([{"ID":2147483647,"Power":-2147483648,"BossID":2147483648,"RewardNum1":7}])");
  const TowerBattle_PropertyBase& row = TowerBattle_DataGetter::GetDataByIndex(0);
  EXPECT_EQ(row.ID, 2147483647);
  EXPECT_EQ(row.Power, -2147483648);
  EXPECT_EQ(row.BossID, 0);
  EXPECT_EQ(row.RewardNum1, 7.0f);
  EXPECT_EQ(log_.Count("列 BossID 类型错误"), 1);
}

TEST_F(JsonMappingTest, NullCellsCountAsLeftOutAndNonObjectRowsStayZero) {
  WriteSheet("HandymanAtt",
             R"([{"id":null,"name":null,"MaxLv":3,"DropATKtoWood":1}, 5, {"id":2,"DropATKtoWood":1}])");
  const auto& rows = HandymanAtt_DataGetter::GetArray();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 0);
  EXPECT_EQ(rows[0].MaxLv, 3);
  EXPECT_EQ(rows[1].id, 0);
  EXPECT_EQ(rows[1].MaxLv, 0);
  EXPECT_EQ(rows[2].id, 2);
  const auto entries = log_.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(entries[0].message.find("表格：HandymanAtt 行下标 1 不是 JSON 对象"), std::string::npos);
  // The zero row's chop damage per log is then taken as 1.
  EXPECT_EQ(rows[1].DropATKtoWood, 1);
  EXPECT_NE(entries[1].message.find("DropATKtoWood 为 0"), std::string::npos);
}

}  // namespace
