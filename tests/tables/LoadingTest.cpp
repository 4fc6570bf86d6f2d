// When and where a table reads its sheet: once, on first use, under its exact
// name; the constants row tries again until it has loaded.
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/Equipment.h"
#include "game/tables/sheets/StoreManagerRecruitment.h"
#include "game/tables/sheets/TechUI.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class LoadingTest : public korvel::test::SheetTest {};

TEST_F(LoadingTest, ATableReadsItsSheetOnceEvenAfterAFailedRead) {
  WriteSheet("TechUI", R"([{"ID":1001,"MaxLevel":10}])");
  EXPECT_EQ(TechUI_DataGetter::GetDataByID(1001).MaxLevel, 10);
  WriteSheet("TechUI", R"([{"ID":1001,"MaxLevel":99},{"ID":1002}])");
  EXPECT_EQ(TechUI_DataGetter::GetDataByID(1001).MaxLevel, 10);
  EXPECT_EQ(TechUI_DataGetter::GetArrayLenth(), 1);

  // A failed first read is not repeated either.
  FreshWorld();
  RemoveSheet("TechUI");
  EXPECT_EQ(TechUI_DataGetter::GetArrayLenth(), 0);
  WriteSheet("TechUI", R"([{"ID":1001}])");
  EXPECT_EQ(TechUI_DataGetter::GetArrayLenth(), 0);
}

TEST_F(LoadingTest, NothingIsReadBeforeFirstUse) {
  WriteSheet("TechUI", R"([{"ID":1,"MaxLevel":1}])");
  // The sheet is changed before any operation touched the table.
  WriteSheet("TechUI", R"([{"ID":1,"MaxLevel":2}])");
  EXPECT_EQ(TechUI_DataGetter::GetDataByIndex(0).MaxLevel, 2);
}

// The recruitment sheet's name ends in U+200C; the plain name finds nothing.
TEST_F(LoadingTest, SheetNamesCarryTheirZeroWidthNonJoiner) {
  WriteSheet("StoreManagerRecruitment", R"([{"StaffID":1,"ColorCode":[1,2,3]}])");
  EXPECT_EQ(StoreManagerRecruitment_DataGetter::GetArrayLenth(), 0);
  StoreManagerRecruitment_DataGetter::GetDataByID(1);
  EXPECT_EQ(log_.Count("表格：StoreManagerRecruitment\u200C 中找不到ID： 1"), 1);

  FreshWorld();
  WriteSheet("StoreManagerRecruitment\u200C", R"([{"StaffID":1,"ColorCode":[1,2,3]}])");
  EXPECT_EQ(StoreManagerRecruitment_DataGetter::GetDataByID(1).ColorCode, (IntArray{1, 2, 3}));

  // "Equipment" with the character as its tenth and last letter.
  WriteSheet("Equipment", R"([{"EquipmentID":1}])");
  EXPECT_EQ(Equipment_DataGetter::GetArrayLenth(), 0);
  EXPECT_EQ(Equipment_Data::kSheetName.size(), 12u);  // 9 letters + the 3 bytes of U+200C
}

TEST_F(LoadingTest, ConstantsRowLoadsOnceAndRetriesWhileMissing) {
  EXPECT_EQ(Const_DataGetter::Data().NoOperation, 0);  // no sheet yet: zeros
  WriteSheet("AppConst", R"({"NoOperation":30,"HeroRarityCoefficient":[1,1.5,2],"UnknownMember":1})");
  const AppConst_Property& data = Const_DataGetter::Data();
  EXPECT_EQ(data.NoOperation, 30);
  EXPECT_EQ(data.HeroRarityCoefficient, (FloatArray{1.0f, 1.5f, 2.0f}));
  EXPECT_TRUE(data.InAppShopID.empty());  // left out: no array
  EXPECT_EQ(data.deliveryTime, 0.0f);

  WriteSheet("AppConst", R"({"NoOperation":45})");
  EXPECT_EQ(&Const_DataGetter::Data(), &data);
  EXPECT_EQ(Const_DataGetter::Data().NoOperation, 30);
}

TEST_F(LoadingTest, ConstantsRowThatIsNotAnObjectGivesNothing) {
  WriteSheet("AppConst", R"([{"NoOperation":30}])");
  EXPECT_EQ(Const_DataGetter::Data().NoOperation, 0);
  EXPECT_EQ(log_.Count("表格：AppConst 内容应为 JSON object"), 1);
  WriteSheet("AppConst", R"({"NoOperation":31})");
  EXPECT_EQ(Const_DataGetter::Data().NoOperation, 31);
}

}  // namespace
