/*
 * Checks which sheet names ExcleSetting takes from its JSON asset: the list as written, or two
 * default names when there is no usable list. The setting is loaded once, so each variant writes
 * its asset before the first Instance() call, and FreshWorld comes between variants within a test.
 */
#include "game/tables/loader/ExcleSetting.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

using List = std::vector<std::string>;

class ExcleSettingTest : public korvel::test::SheetTest {
 protected:
  void WriteAsset(const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomic(assets_ / "Resources" / "ExcleSettingData.json", text));
  }
};

TEST_F(ExcleSettingTest, AnAbsentListGivesTheTwoDefaultNames) {
  struct Case {
    const char* what;
    const char* asset;  // nullptr: no asset at all
  };
  for (const Case& c : {Case{"no asset", nullptr}, Case{"no member", "{}"}, Case{"null member", R"({"unEncryptSheetList":null})"}}) {
    FreshWorld();
    std::filesystem::remove(assets_ / "Resources" / "ExcleSettingData.json");
    if (c.asset) WriteAsset(c.asset);
    EXPECT_EQ(ExcleSetting::Instance().unEncryptSheetList, (List{"LanguageConfig", "RankName"})) << c.what;
  }
  // An absent list is a normal case and leaves no log entry, unlike the wrong type tested below.
  EXPECT_FALSE(log_.Contains("ExcleSettingData"));
}

TEST_F(ExcleSettingTest, AListTheAssetCarriesIsUsedAsItStands) {
  WriteAsset(R"({"unEncryptSheetList":[]})");
  EXPECT_TRUE(ExcleSetting::Instance().unEncryptSheetList.empty());
  // An empty list is not an absent one: the defaults are not added.
  EXPECT_FALSE(ExcleSetting::Instance().IsUnscrambled("LanguageConfig"));

  FreshWorld();
  WriteAsset(R"({"unEncryptSheetList":["StoreManagerRecruitment\u200C","TechUI"]})");
  const ExcleSetting& s = ExcleSetting::Instance();
  EXPECT_EQ(s.unEncryptSheetList, (List{"StoreManagerRecruitment\u200C", "TechUI"}));
  EXPECT_TRUE(s.IsUnscrambled("StoreManagerRecruitment\u200C"));
  // Names match exactly, so the invisible U+200C character and letter case both count.
  EXPECT_FALSE(s.IsUnscrambled("StoreManagerRecruitment"));
  EXPECT_FALSE(s.IsUnscrambled("techui"));
  EXPECT_EQ(&ExcleSetting::Instance(), &s);  // loaded once
}

TEST_F(ExcleSettingTest, ABrokenAssetIsLoggedAndReadWithoutAList) {
  WriteAsset(R"({"unEncryptSheetList":"TechUI"})");
  EXPECT_EQ(ExcleSetting::Instance().unEncryptSheetList, (List{"LanguageConfig", "RankName"}));
  EXPECT_EQ(log_.Count("unEncryptSheetList 应为字符串数组"), 1);
}

}  // namespace
