// The lookups of a family: by id, by run, by index, the row array and the
// column lists.
#include <vector>

#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/Quest.h"
#include "game/tables/sheets/ResMoney.h"
#include "game/tables/sheets/TechStor.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class LookupTest : public korvel::test::SheetTest {};

TEST_F(LookupTest, ByIdAnswersTheFirstOfTwoRowsWithTheKey) {
  WriteSheet("ResMoney", R"([{"ID":4,"icon":"a"},{"ID":5,"icon":"first"},{"ID":5,"icon":"second"}])");
  EXPECT_EQ(ResMoney_DataGetter::GetDataByID(5).icon, "first");
  EXPECT_EQ(&ResMoney_DataGetter::GetDataByID(5), &ResMoney_DataGetter::GetArray()[1]);
  EXPECT_FALSE(log_.Contains("找不到"));
}

TEST_F(LookupTest, ByIdMissLogsTheSheetAndIdAndAnswersRowZero) {
  WriteSheet("ResMoney", R"([{"ID":1,"icon":"gold"},{"ID":2,"icon":"gem"}])");
  ResMoney_PropertyBase& row = ResMoney_DataGetter::GetDataByID(7);
  EXPECT_EQ(&row, &ResMoney_DataGetter::GetArray()[0]);
  EXPECT_EQ(log_.Count("表格：ResMoney 中找不到ID： 7"), 1);
}

TEST_F(LookupTest, ByIndexOutsideTheRowsLogsAndAnswersRowZero) {
  WriteSheet("TechStor", R"([{"horizontal":1,"curSkillArr":1001},{"horizontal":2,"curSkillArr":1002}])");
  EXPECT_EQ(TechStor_DataGetter::GetDataByIndex(1).curSkillArr, 1002);
  for (int index : {-1, TechStor_DataGetter::GetArrayLenth()}) {
    EXPECT_EQ(&TechStor_DataGetter::GetDataByIndex(index), &TechStor_DataGetter::GetArray()[0]);
  }
  EXPECT_EQ(log_.Count("表格：TechStor 中下标越界： -1"), 1);
  EXPECT_EQ(log_.Count("表格：TechStor 中下标越界： 2"), 1);
}

// Keys 3, 3, 4, 3: only the first run of 3 is searched.
TEST_F(LookupTest, BySameIdSearchesOnlyTheFirstRunOfTheKey) {
  WriteSheet("Quest", R"([{"TaskPhaseId":3,"Sorting":1},{"TaskPhaseId":3,"Sorting":2},
                          {"TaskPhaseId":4,"Sorting":1},{"TaskPhaseId":3,"Sorting":3}])");
  auto& rows = Quest_DataGetter::GetArray();
  EXPECT_EQ(&Quest_DataGetter::GetDataBySameID(3, 0), &rows[0]);
  EXPECT_EQ(&Quest_DataGetter::GetDataBySameID(3, 1), &rows[1]);
  EXPECT_EQ(&Quest_DataGetter::GetDataBySameID(4, 0), &rows[2]);
  EXPECT_FALSE(log_.Contains("找不到"));

  struct Miss {
    int id, lev;
    const char* text;
  };
  for (const Miss& m : {Miss{3, 2, "表格：Quest 中找不到ID： 3_lev:2"}, Miss{3, -1, "表格：Quest 中找不到ID： 3_lev:-1"},
                        Miss{9, 0, "表格：Quest 中找不到ID： 9_lev:0"}}) {
    log_.Clear();
    EXPECT_EQ(&Quest_DataGetter::GetDataBySameID(m.id, m.lev), &rows[0]) << m.text;
    EXPECT_EQ(log_.Count(m.text), 1) << m.text;
  }
  // The first row with the key, by id, is the run's first row.
  EXPECT_EQ(&Quest_DataGetter::GetDataByID(4), &rows[2]);
}

TEST_F(LookupTest, RowArrayIsSharedAndColumnListsAreNewEachCall) {
  WriteSheet("Quest", R"([{"TaskPhaseId":1,"objNum":[5]},{"TaskPhaseId":1,"objNum":[7,8]}])");
  EXPECT_EQ(&Quest_DataGetter::GetArray(), &Quest_DataGetter::GetArray());
  EXPECT_EQ(&Quest_DataGetter::GetArray(), &Quest_DataGetter::GetData().DataArray());

  Quest_DataGetter getter;
  auto ids1 = getter.GetTaskPhaseIdProptyList();
  auto ids2 = getter.GetTaskPhaseIdProptyList();
  EXPECT_NE(&ids1, &ids2);
  EXPECT_EQ(ids1, (std::vector<int>{1, 1}));
  ids1[0] = 99;
  EXPECT_EQ(getter.GetTaskPhaseIdProptyList()[0], 1);

  // A list of an array column holds the rows' own arrays.
  auto nums = Quest_DataGetter::GetData().GetobjNumProptyList();
  ASSERT_EQ(nums.size(), 2u);
  EXPECT_EQ(&nums[1].get(), &Quest_DataGetter::GetArray()[1].objNum);
}

// Rows are shared: a reader's write is seen by every later reader.
TEST_F(LookupTest, WritesIntoARowAreSeenByLaterLookups) {
  WriteSheet("Quest", R"([{"TaskPhaseId":2,"Sorting":1,"objNum":[10]}])");
  Quest_DataGetter::GetDataBySameID(2, 0).objNum[0] = 42;
  EXPECT_EQ(Quest_DataGetter::GetDataByID(2).objNum[0], 42);
}

// A missing, unreadable or empty sheet leaves an empty table whose lookups
// log their miss and answer a row of zeros.
TEST_F(LookupTest, EmptyTablesAnswerAZeroRowForEveryLookup) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no sheet file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"unreadable", "[{\"TaskPhaseId\":1,"}, Case{"empty", "[]"},
                        Case{"not an array", "{\"TaskPhaseId\":1}"}}) {
    FreshWorld();
    RemoveSheet("Quest");
    if (c.text) WriteSheet("Quest", c.text);
    log_.Clear();
    EXPECT_EQ(Quest_DataGetter::GetArrayLenth(), 0) << c.what;
    EXPECT_TRUE(Quest_DataGetter::GetArray().empty()) << c.what;
    Quest_PropertyBase& a = Quest_DataGetter::GetDataByID(1);
    Quest_PropertyBase& b = Quest_DataGetter::GetDataBySameID(1, 0);
    Quest_PropertyBase& d = Quest_DataGetter::GetDataByIndex(0);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&a, &d);
    EXPECT_EQ(a.TaskPhaseId, 0);
    EXPECT_TRUE(a.objNum.empty());
    EXPECT_TRUE(a.Bz.empty());
    EXPECT_EQ(log_.Count("表格：Quest 中找不到ID： 1"), 2) << c.what;  // by id, and by run with "_lev:0"
    EXPECT_EQ(log_.Count("表格：Quest 中下标越界： 0"), 1) << c.what;
    EXPECT_TRUE(Quest_DataGetter().GetTaskPhaseIdProptyList().empty());
  }
}

}  // namespace

// A chop needs DropATKtoWood of damage per log; 0 or less would count logs
// without end, so the load takes such rows as 1 and says so.
TEST_F(LookupTest, HandymanRowsWithoutPositiveChopDamageLoadAsOne) {
  WriteSheet("HandymanAtt", R"([{"id":1,"DropATKtoWood":10},{"id":2,"DropATKtoWood":0},
                                {"id":3,"DropATKtoWood":-4},{"id":4,"DropATKtoWood":1}])");
  std::vector<int> loaded;
  for (const auto& row : HandymanAtt_DataGetter::GetArray()) loaded.push_back(row.DropATKtoWood);
  EXPECT_EQ(loaded, (std::vector<int>{10, 1, 1, 1}));
  EXPECT_EQ(log_.Count("DropATKtoWood 为 0，不能小于 1，按 1 处理"), 1);
  EXPECT_EQ(log_.Count("DropATKtoWood 为 -4，不能小于 1，按 1 处理"), 1);
  EXPECT_EQ(log_.Count("DropATKtoWood"), 2);
}
