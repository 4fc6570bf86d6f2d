// The publisher utility bridge over a scripted device: the phone-language rule
// (system language first, then the device code), the code's language part,
// start-up once and its failure, the fixed desktop answers, and the feedback
// mail link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"
#include "game/core/download/NetworkSetting.h"
#include "game/platform/DoravenSDKUtilsMgr.h"
#include "game/platform/DoravenSDKUtils_Android.h"
#include "game/platform/DoravenSDKUtils_Standaralone.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "game/platform/LocalDeviceUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/ScriptedDeviceUtils.h"

using namespace Korvel;
using korvel::test::ScopedLocale;
using korvel::test::ScriptedDeviceUtils;

namespace {

// Each test starts with a new ScriptedDeviceUtils installed in the manager. The pointer is shared,
// so a test scripts the answers and reads the counters through device_ while the manager uses the
// same object. Names of analytics events collect in events_.
class DoravenSDKUtilsTest : public korvel::test::EngineTest {
 protected:
  DoravenSDKUtilsTest() {
    device_ = std::make_shared<ScriptedDeviceUtils>();
    DoravenSDKUtilsMgr::UseDeviceUtils(device_);
    // The hook keeps the event name alone and drops the other two strings.
    EventAnalyticsMgr::SetStringEventHook(
        [this](const std::string& n, const std::string&, const std::string&) { events_.push_back(n); });
  }
  // The hook captures this and is registered through a static call, so it is cleared here before
  // events_ is destroyed; a later event would otherwise push into a dead vector.
  ~DoravenSDKUtilsTest() override { EventAnalyticsMgr::SetStringEventHook(nullptr); }
  DoravenSDKUtilsMgr& Mgr() { return *DoravenSDKUtilsMgr::Ins(); }

  std::shared_ptr<ScriptedDeviceUtils> device_;
  std::vector<std::string> events_;
};

TEST_F(DoravenSDKUtilsTest, PhoneLanguageFromTheSystemLanguageThenTheDeviceCode) {
  struct Case {
    const char* locale;
    std::optional<std::string> device;
    PhoneLanguage expected;
    // Whether the device has to be consulted. The Japanese and Dutch rows script a matching device
    // code too, so the returned language alone could not show which source decided.
    bool asksDevice;
  };
  // The two sources don't know the same languages. With locale "C" the code "CN-zh" gives English,
  // so Chinese is recognised through the system language and not through the code. India is
  // accepted with either "in" or "hi" as the language part, and no answer at all ends in English.
  const Case cases[] = {
      {"ja_JP.UTF-8", "JP-ja", PhoneLanguage::Japanese, false},
      {"zh_CN.UTF-8", "CN-zh", PhoneLanguage::ChineseSimplified, false},
      {"zh_TW.UTF-8", "TW-zh", PhoneLanguage::ChineseTraditional, false},
      {"nl_NL.UTF-8", "NL-nl", PhoneLanguage::Dutch, false},
      // Russian and Vietnamese are not in the table: the code decides.
      {"ru_RU.UTF-8", "RU-ru", PhoneLanguage::English, true},
      {"vi_VN.UTF-8", "VN-vi", PhoneLanguage::English, true},
      {"hi_IN.UTF-8", "IN-in", PhoneLanguage::India, true},
      {"hi_IN.UTF-8", "IN-hi", PhoneLanguage::India, true},
      {"C", "MY-ms", PhoneLanguage::Malaysia, true},
      {"C", "CN-zh", PhoneLanguage::English, true},
      {"C", "CN-ZH", PhoneLanguage::English, true},
      {nullptr, std::nullopt, PhoneLanguage::English, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale ? c.locale : "(none)") + " " + c.device.value_or("(no answer)"));
    ScopedLocale locale(c.locale);
    device_->countryAndLanguage = c.device;
    // All rows share one device, so the counter restarts for each; a count left from an earlier
    // row would satisfy the rows that expect a question.
    device_->countryAsks = 0;
    EXPECT_EQ(Mgr().GetPhoneLanguage(), c.expected);
    EXPECT_EQ(device_->countryAsks > 0, c.asksDevice);
  }
}

TEST_F(DoravenSDKUtilsTest, TheSystemTableCoversItsFortyOneEntriesAndNothingElse) {
  using S = engine::SystemLanguage;
  using P = PhoneLanguage;
  // Unkow is the result that sends the phone-language rule on to the device code: "hi_IN" gives
  // Unkow here, and the test above sees the device asked for it. Basque, Greek, Ukrainian and
  // Afrikaans locales end there as well. Both "zh_HK" and "zh_TW" mean Traditional Chinese.
  const std::pair<const char*, P> byLocale[] = {
      {"ar_EG", P::Arabic},  {"eu_ES", P::Unkow},     {"da_DK", P::Danish},     {"en_GB", P::English},
      {"fi_FI", P::Finnish}, {"fr_FR", P::French},    {"de_DE", P::German},     {"id_ID", P::Indonesian},
      {"it_IT", P::Italian}, {"ko_KR", P::Korean},    {"nb_NO", P::Norwegian},  {"pl_PL", P::Polish},
      {"pt_BR", P::Portuguese}, {"es_ES", P::Spanish}, {"sv_SE", P::Swedish},   {"th_TH", P::Thai},
      {"tr_TR", P::Turkish}, {"el_GR", P::Unkow},     {"uk_UA", P::Unkow},      {"af_ZA", P::Unkow},
      {"hi_IN", P::Unkow},   {"C", P::Unkow},         {"zh_HK", P::ChineseTraditional},
  };
  for (const auto& [loc, expected] : byLocale) {
    ScopedLocale locale(loc);
    EXPECT_EQ(DoravenSDKUtilsMgr::GetLanguageBySystem(), expected) << loc;
  }
  ScopedLocale none(nullptr);
  EXPECT_EQ(engine::Application::systemLanguage(), S::Unknown);
  // This locale is set while none is still in scope, so the later one has to win; the two are
  // undone in reverse order at the end of the test. It also shows that a locale without a codeset
  // is understood.
  ScopedLocale ja("ja_JP");
  EXPECT_EQ(engine::Application::systemLanguage(), S::Japanese);
}

TEST_F(DoravenSDKUtilsTest, LanguageNameOfTheDeviceCode) {
  // The Android variant is built directly on the scripted device, so the manager and its language
  // rule play no part.
  DoravenSDKUtils_Android android(device_);
  android.Init();
  struct Case {
    std::optional<std::string> device;
    const char* name;
    const char* log;
  };
  // The code must split at "-" into exactly two parts: "en" has one and "a-b-c" has three, so both
  // give an empty name and log the raw code. A Chinese code takes its name from the country, "CN"
  // to "zh-cn" but "TW" and "HK" to "zh-hant", and "HK-ZH" shows that the case of the language
  // part doesn't matter.
  const Case cases[] = {
      {"CN-zh", "zh-cn", "cn"},
      {"TW-zh", "zh-hant", "tw"},
      {"HK-ZH", "zh-hant", "hk"},
      {"US-en", "en", nullptr},
      {"en", "", "获取语言失败: en"},
      {"a-b-c", "", "获取语言失败: a-b-c"},
      {std::nullopt, "", "Android端获取语言失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device.value_or("(no answer)"));
    device_->countryAndLanguage = c.device;
    log_.Clear();
    EXPECT_EQ(android.GetPhoneLanguageName(), c.name);
    // A null log means that the row makes no claim about the log, not that the log must be empty.
    if (c.log) EXPECT_EQ(log_.Count(c.log), 1);
  }
}

TEST_F(DoravenSDKUtilsTest, InitRunsOnceAndForwards) {
  Mgr().Init();
  // The second call must change nothing: both log lines and the device's start still count one
  // below.
  Mgr().Init();
  EXPECT_EQ(log_.Count("SDK通用工具开始初始化"), 1);
  EXPECT_EQ(log_.Count("SDK通用工具 初始化成功"), 1);
  EXPECT_EQ(device_->starts, 1);
  const auto entries = log_.entries();
  // Gives the index of the first entry with exactly this text, or entries.size() if there is none.
  // A missing success line would therefore still pass the order check, which is why both lines are
  // counted first.
  auto at = [&](const std::string& text) {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].message == text) return i;
    return entries.size();
  };
  EXPECT_LT(at("SDK通用工具开始初始化"), at("SDK通用工具 初始化成功"));
  Mgr().InAppReview();
  EXPECT_EQ(device_->reviews, 1);
  device_->countryAndLanguage = "DE-de";
  EXPECT_EQ(Mgr().GetCountryAndLanguage(), "DE-de");
  // A start that succeeds sends no analytics event.
  EXPECT_TRUE(events_.empty());
}

TEST_F(DoravenSDKUtilsTest, ADeviceThatFailsAtStartIsReportedAndThenAnswersNothing) {
  // This has to be set before Init, because the device is started there.
  device_->failStart = true;
  device_->countryAndLanguage = "MY-ms";
  ScopedLocale locale("C");
  Mgr().Init();
  EXPECT_EQ(log_.Count("初始化通用工具失败：class not found"), 1);
  EXPECT_EQ(events_, std::vector<std::string>{"common_utils_fail"});
  // The error does not reach the manager.
  EXPECT_EQ(log_.Count("SDK通用工具 初始化成功"), 1);
  Mgr().InAppReview();
  EXPECT_EQ(device_->reviews, 0);
  EXPECT_EQ(Mgr().GetCountryAndLanguage(), "");
  // Under locale "C" the scripted "MY-ms" would give Malaysia if it were read. English, with
  // countryAsks still at 0, shows that the failed device is not asked again.
  EXPECT_EQ(Mgr().GetPhoneLanguage(), PhoneLanguage::English);
  EXPECT_EQ(device_->countryAsks, 0);
}

TEST_F(DoravenSDKUtilsTest, TheLocalStandInReadsTheLocaleAndCountsReviews) {
  // A null device makes the manager fall back to a LocalDeviceUtils, replacing the one the fixture
  // installed.
  DoravenSDKUtilsMgr::UseDeviceUtils(nullptr);
  auto local = std::dynamic_pointer_cast<LocalDeviceUtils>(DoravenSDKUtilsMgr::deviceUtils());
  ASSERT_NE(local, nullptr);
  // The locale's two parts change places and whatever follows them is dropped: "pt_BR.UTF-8@euro"
  // becomes "BR-pt".
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "CN-zh"}, {"en_US", "US-en"}, {"pt_BR.UTF-8@euro", "BR-pt"}};
  for (const auto& [loc, expected] : cases) {
    ScopedLocale locale(loc);
    EXPECT_EQ(local->GetCountryAndLanguage(), expected);
  }
  {
    ScopedLocale locale("C");
    // "C" has no country part, so the direct call throws. Through the manager the same failure
    // becomes English and one log line.
    EXPECT_THROW(local->GetCountryAndLanguage(), std::exception);
    EXPECT_EQ(Mgr().GetPhoneLanguage(), PhoneLanguage::English);
    EXPECT_EQ(log_.Count("Android端获取语言失败"), 1);
  }
  Mgr().InAppReview();
  EXPECT_EQ(local->reviewRequests, 1);
}

TEST_F(DoravenSDKUtilsTest, TheDesktopVariantGivesFixedAnswers) {
  DoravenSDKUtils_Standaralone desktop;
  desktop.Init();
  EXPECT_EQ(desktop.GetCountryAndLanguage(), "Not Use");
  EXPECT_EQ(desktop.GetPhoneLanguage(), PhoneLanguage::English);
  desktop.InAppReview();
  // "Not Use" is both the returned country code and the line InAppReview logs. The count of one
  // shows that asking for the code logged nothing.
  EXPECT_EQ(log_.Count("Not Use"), 1);
  desktop.EmailFeed("support@example.com");
  EXPECT_EQ(log_.Count("SendEmail"), 1);
  // On the desktop EmailFeed ends in a log line, and no link is opened.
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(DoravenSDKUtilsTest, EscapingNeverLeavesAPlus) {
  // Form-style encoding writes a space as "+", which a mail program would show as a plus sign in a
  // mailto link. Spaces must become %20, and a real plus becomes %2B.
  EXPECT_EQ(DoravenSDKUtilsMgr::MyEscapeURL("Korvel Town Feedback"), "Korvel%20Town%20Feedback");
  EXPECT_EQ(DoravenSDKUtilsMgr::MyEscapeURL("a+b &c\n"), "a%2Bb%20%26c%0A");
}

TEST_F(DoravenSDKUtilsTest, TheFeedbackMailGoesToTheSettingsAddress) {
  // The subject and body are built from the product name and version, so both are fixed first to
  // make the whole link predictable.
  engine::SystemInfo::setProductName("Korvel Town");
  engine::Application::setVersion("1.2.3");
  NetworkSetting setting;
  setting.supportEmail = "help@doraven.example";
  NetworkSetting::Set(setting);
  Mgr().EmailFeed();
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls()[0],
            "mailto:help@doraven.example?subject=Korvel%20Town%20Feedback&body=%0A%0A%0A%0AYour%20feedback%20is%"
            "20important%20to%20us%0AThanks%20a%20lot.%0AApp%20Name%3AKorvel%20Town%0AApp%20Version%3A1.2.3");

  // The device variant's own text, escaped the same way.
  DoravenSDKUtils_Android android(device_);
  // Opened links accumulate, so without this the entry at index 0 would still be the manager's
  // link.
  engine::Application::ClearOpenedUrls();
  android.EmailFeed("help@doraven.example");
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls()[0],
            "mailto:help@doraven.example?subject=Korvel%20Town%20Feedback&body=%0A%0A%0A%0A%0AThanks%20For%20Your%"
            "20Feedback%0AKorvel%20Town%0AApp%20Version%3A1.2.3");

  // An address that could change the link opens nothing.
  const char* bad[] = {"", "help@x.example?cc=evil@y", "a&b@x", "a#b@x", "a b@x", "a\t@x", "a\n@x", "a\x7f@x"};
  // "?", "&" and "#" have a meaning of their own in a link, and blanks or control characters don't
  // belong in an address. In "a\x7f@x" the escape ends at "@", since that is no hex digit.
  for (const char* address : bad) {
    SCOPED_TRACE(address);
    engine::Application::ClearOpenedUrls();
    log_.Clear();
    setting.supportEmail = address;
    NetworkSetting::Set(setting);
    Mgr().EmailFeed();
    android.EmailFeed(address);
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    // One line comes from the manager's call and one from the Android variant's, so both paths
    // check the address.
    EXPECT_EQ(log_.Count("反馈邮箱地址无效"), 2);
  }
}

}  // namespace
