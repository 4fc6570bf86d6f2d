/*
 * Checks how the language ID is chosen for a phone. The system language comes from the process
 * locale and is tried first; the scripted device code counts when the locale names no listed
 * language. A row in the LanguageConfig sheet can switch a language off, so the tests write that
 * sheet before asking.
 */
#include "game/core/language/PhoneLanguageMgr.h"

#include <memory>

#include "game/platform/DoravenSDKUtilsMgr.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/ScriptedDeviceUtils.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

// The device language: the system language from the locale, then the code the
// device utilities answer.
class PhoneLanguageMgrTest : public korvel::test::SheetTest {
 protected:
  // device_ has its initializer in the class, so it already exists when this body passes it on.
  PhoneLanguageMgrTest() { DoravenSDKUtilsMgr::UseDeviceUtils(device_); }
  // An order of 0 switches the Dutch row off; the other two rows stay the same.
  void Languages(int dutchOrder) {
    WriteSheet("LanguageConfig", R"([{"ID": 1, "LoadName": "EN", "Order": 1},
      {"ID": 16, "LoadName": "CN", "Order": 2}, {"ID": 19, "LoadName": "NL", "Order": )" +
                                     std::to_string(dutchOrder) + "}]");
  }
  std::shared_ptr<korvel::test::ScriptedDeviceUtils> device_ = std::make_shared<korvel::test::ScriptedDeviceUtils>();
};

TEST_F(PhoneLanguageMgrTest, DutchPhoneGivesItsRowUnlessSwitchedOff) {
  Languages(3);
  korvel::test::ScopedLocale locale("nl_NL.UTF-8");
  EXPECT_EQ(PhoneLanguageMgr::GetDefaultLanguageID(), 19);
  EXPECT_TRUE(log_.Contains("多语言类型：Dutch"));
  EXPECT_TRUE(log_.Contains("玩家默认语言ID：19"));
}

TEST_F(PhoneLanguageMgrTest, SwitchedOffRowGivesLanguageOne) {
  Languages(0);
  korvel::test::ScopedLocale locale("nl_NL.UTF-8");
  EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 1);
}

TEST_F(PhoneLanguageMgrTest, ChineseAndUnknownPhones) {
  Languages(3);
  {
    // The inner block ends this locale's scope before the next one is set.
    korvel::test::ScopedLocale locale("zh_CN.UTF-8");
    EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 16);
  }
  // An unlisted system language falls to the device code.
  korvel::test::ScopedLocale locale("C");
  device_->countryAndLanguage = "MY-ms";
  // ID 14 is returned although the sheet written above has no row 14.
  EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 14);
  EXPECT_TRUE(log_.Contains("多语言类型：Malaysia"));
  device_->countryAndLanguage = "CN-zh";
  EXPECT_EQ(PhoneLanguageMgr::GetLanguageIDBySDK(), 1);
  EXPECT_TRUE(log_.Contains("多语言类型：English"));
}

}  // namespace
