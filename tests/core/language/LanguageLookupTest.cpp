/*
 * Checks how LanguageMgr finds and formats texts, how LanguageData parses its JSON, and how phone
 * languages map to language IDs. The fixture loads one small table before each lookup test, and a
 * test may replace it. Failed lookups return an empty text rather than throwing, so the log is
 * what tells the causes apart.
 */
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/language/PhoneLanguage.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

// A parse failure is reported with its reason, and the empty table returned lets the test run on
// without dereferencing an empty optional.
LanguageData Parse(std::string_view json) {
  std::string error;
  auto data = LanguageData::FromJson(json, error);
  EXPECT_TRUE(data) << error;
  return data ? *data : LanguageData{};
}

class LanguageLookupTest : public korvel::test::EngineTest {
 protected:
  void SetUp() override {
    // Section 1 has 27 entries, with 时 as the first and 天 as the last; the day and hour test
    // depends on both positions. The extra key "other" shows that unrelated top-level values do
    // not make the parse fail.
    LanguageMgr::SetLanguageData(Parse(R"({"_languageData": {
      "1": ["时", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
            "s", "t", "u", "v", "w", "x", "y", "z", "天"],
      "2": ["{0} of {1}", "{0:D2} / {1:N0}", "{0} {1} {2}", "{braces}"],
      "7": ["first", "second"]}, "other": 5})"));
  }
};

TEST_F(LanguageLookupTest, EntriesCountFromOneAndMissesLogAndGiveEmpty) {
  EXPECT_EQ(LanguageMgr::GetTranstion(7, 1), "first");
  EXPECT_EQ(LanguageMgr::GetTranstion(7, 2), "second");
  // Index 0 is out of range because entries count from one.
  EXPECT_EQ(LanguageMgr::GetTranstion(7, 0), "");
  EXPECT_TRUE(log_.Contains("第二个语言下标越界: 7-0 !"));
  EXPECT_EQ(LanguageMgr::GetTranstion(7, 3), "");
  EXPECT_TRUE(log_.Contains("第二个语言下标越界: 7-3 !"));
  EXPECT_EQ(LanguageMgr::GetTranstion(9, 1), "");
  EXPECT_TRUE(log_.Contains("找不到第一个多语言下标: 9 !"));
  EXPECT_EQ(LanguageMgr::GetLanguageArr(7), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(LanguageMgr::GetLanguageArr(9).empty());
}

TEST_F(LanguageLookupTest, ArgumentsFillThePlaceholders) {
  EXPECT_EQ(LanguageMgr::GetTranstion(2, 1, {3, "ten"}), "3 of ten");
  // D2 pads 5 to two digits and N0 groups the thousands, for a big integer too.
  EXPECT_EQ(LanguageMgr::GetTranstion(2, 2, {5, BigInt(1234567)}), "05 / 1,234,567");
  // Without arguments the text comes back as written, braces and all.
  EXPECT_EQ(LanguageMgr::GetTranstion(2, 4), "{braces}");
  EXPECT_EQ(LanguageMgr::GetTranstion(2, 1), "{0} of {1}");
  // Too few arguments: logged, the unmatched placeholder stays.
  EXPECT_EQ(LanguageMgr::GetTranstion(2, 3, {"a"}), "a {1} {2}");
  EXPECT_TRUE(log_.Contains("格式文本的参数不足"));
}

TEST_F(LanguageLookupTest, PairArrays) {
  EXPECT_EQ(LanguageMgr::GetTranstion(std::vector<int>{7, 2}), "second");
  EXPECT_EQ(LanguageMgr::GetTranstion(std::vector<int>{}), "");
  EXPECT_TRUE(log_.Contains("数组为空"));
  // The log is cleared so that the next check covers the three-element array alone: unlike the
  // empty array, it fails without a log entry.
  log_.Clear();
  EXPECT_EQ(LanguageMgr::GetTranstion(std::vector<int>{7, 1, 1}), "");
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(LanguageLookupTest, DaysAndHoursText) {
  EXPECT_EQ(FunctionMerge::TimeToString_Day(86399), "23:59:59");
  // 90061 s is 86400 + 3600 + 61, so one day and one hour are shown and the remaining 61 s are
  // dropped.
  EXPECT_EQ(FunctionMerge::TimeToString_Day(90061), "1天/1时");
}

TEST_F(LanguageLookupTest, NoTableBehavesAsAMissingSection) {
  LanguageMgr::SetLanguageData(std::nullopt);
  EXPECT_EQ(LanguageMgr::GetTranstion(7, 1), "");
  EXPECT_TRUE(log_.Contains("找不到第一个多语言下标: 7 !"));
}

TEST(LanguageDataTest, MalformedFilesFailWithAReason) {
  std::string error;
  EXPECT_FALSE(LanguageData::FromJson("{", error));
  // The failures in turn are a key that is no number, an entry that is no string, and a top level
  // that is no object. An object without the section is valid and gives an empty table.
  EXPECT_FALSE(LanguageData::FromJson(R"({"_languageData": {"x": []}})", error));
  EXPECT_FALSE(LanguageData::FromJson(R"({"_languageData": {"1": [3]}})", error));
  EXPECT_FALSE(LanguageData::FromJson("[]", error));
  auto empty = LanguageData::FromJson("{}", error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->_languageData.empty());
}

TEST(PhoneLanguageTest, MappingTable) {
  // Values outside 0 to 24, such as 25 and -3, fall back to ID 1.
  const std::pair<int, int> cases[] = {{0, 1},   {1, 1},   {2, 2},   {11, 11}, {15, 15}, {16, 19}, {17, 20}, {18, 18},
                                       {19, 17}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 16}, {25, 1},  {-3, 1}};
  for (auto [phone, id] : cases) EXPECT_EQ(MapPhoneLanguageToID(static_cast<PhoneLanguage>(phone)), id) << phone;
  EXPECT_EQ(PhoneLanguageName(PhoneLanguage::Dutch), "Dutch");
  EXPECT_EQ(PhoneLanguageName(static_cast<PhoneLanguage>(99)), "99");
}

}  // namespace
