#include "game/core/language/PhoneLanguageMgr.h"

#include <cstdlib>

#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

// The device language comes from the locale settings of this machine.
class PhoneLanguageMgrTest : public korvel::test::SheetTest {
 protected:
  PhoneLanguageMgrTest() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~PhoneLanguageMgrTest() override {
    for (auto& [name, v] : saved_) {
      if (v) setenv(name.c_str(), v->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  void Languages(int dutchOrder) {
    WriteSheet("LanguageConfig", R"([{"ID": 1, "LoadName": "EN", "Order": 1},
      {"ID": 16, "LoadName": "CN", "Order": 2}, {"ID": 19, "LoadName": "NL", "Order": )" +
                                     std::to_string(dutchOrder) + "}]");
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PhoneLanguageMgrTest, DutchPhoneGivesItsRowUnlessSwitchedOff) {
  Languages(3);
  setenv("LANG", "nl_NL.UTF-8", 1);
  EXPECT_EQ(PhoneLanguageMgr::GetDefaultLanguageID(), 19);
  EXPECT_TRUE(log_.Contains("多语言类型：Dutch"));
  EXPECT_TRUE(log_.Contains("玩家默认语言ID：19"));
}

TEST_F(PhoneLanguageMgrTest, SwitchedOffRowGivesLanguageOne) {
  Languages(0);
  setenv("LANG", "nl_NL.UTF-8", 1);
  EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 1);
}

TEST_F(PhoneLanguageMgrTest, ChineseAndUnknownPhones) {
  Languages(3);
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 16);
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 1);
  EXPECT_TRUE(log_.Contains("多语言类型：Unkow"));
}

}  // namespace
