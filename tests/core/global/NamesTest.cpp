/*
 * Checks the generated player names and robot names against a language table built for the test.
 * The fixture hands the table to LanguageMgr first, because GlobalFunction takes its name texts
 * from there. Results are random, so the tests draw many times and check ranges or the set of
 * results.
 */
#include <set>

#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

class NamesTest : public korvel::test::SheetTest {
 protected:
  NamesTest() {
    std::string error;
    std::string section1 = "[";
    // Entry 33 alone holds 玩家, so a name that starts with it proves that this entry was read.
    for (int i = 1; i <= 33; ++i) section1 += std::string(i > 1 ? "," : "") + (i == 33 ? "\"玩家\"" : "\"x\"");
    section1 += "]";
    LanguageMgr::SetLanguageData(
        LanguageData::FromJson(R"({"_languageData": {"1": )" + section1 + R"(, "5": ["Red", "Blue", "Fox", "Owl"]}})",
                               error));
  }
};

TEST_F(NamesTest, PlayerNameIsTheTextAndANumberFromTheRange) {
  for (int i = 0; i < 100; ++i) {
    const std::string name = GlobalFunction::GetPlayerName();
    ASSERT_EQ(name.rfind("玩家", 0), 0u) << name;
    const long number = std::stol(name.substr(std::string("玩家").size()));
    EXPECT_GE(number, 81000000);
    EXPECT_LT(number, 89999999);
  }
  const int n = GlobalFunction::GetRandomNum();
  EXPECT_GE(n, 10000);
  EXPECT_LT(n, 100000000);
}

TEST_F(NamesTest, RobotNameJoinsTheTextsOfTwoRows) {
  WriteSheet("RandomRobotName", R"([{"ID": 1, "Name1": [5, 1], "Name2": [5, 3]},
                                    {"ID": 2, "Name1": [5, 2], "Name2": [5, 4]}])");
  // The set drops repeats, so equality shows that all four combinations appear and no other.
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(GlobalFunction::GetRandomName());
  EXPECT_EQ(seen, (std::set<std::string>{"RedFox", "RedOwl", "BlueFox", "BlueOwl"}));
}

}  // namespace
