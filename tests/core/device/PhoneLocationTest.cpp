
/*
 * Checks how the device's country is looked up, stored in the save and turned into a mainland
 * answer. A loopback server plays the location service: a test sets its answer and the locale,
 * runs the lookup to its end and reads countryState, isInit, the log and the requests seen. A
 * stored 1 or 2 is final and stops later lookups, while 0 means unknown and leaves the decision to
 * the device language.
 */
#include "game/core/device/PhoneLocation.h"
#include "game/core/download/NetworkSetting.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/core/CoreTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/ScopedLocale.h"

using namespace Korvel;

namespace {

// The device language comes from the locale; each test sets its own.
using korvel::test::ScopedLocale;

class PhoneLocationTest : public korvel::test::CoreTest {
 protected:
  PhoneLocationTest() {
    UseSettings(GameModel::Debug);
    // The handler runs on the server's thread, so it reads the status and body under the mutex
    // that Answer takes to change them.
    server_.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    server_.Start();
    NetworkSetting::Set({.phoneLocationUrl = server_.Base() + "json"});
    PlayerDataMgr::Ins()->data = std::make_unique<PlayerData>(korvel::test::FreshGameSave());
  }
  void Answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  // A reference into the save, so a test can both read the stored state and reset it to 0 to force
  // a new lookup.
  int& saved() { return PlayerDataMgr::Ins()->data->moduleRequest->countryState; }
  // Init, then frames until the lookup has ended.
  PhoneLocation* Lookup() {
    PhoneLocation* p = PhoneLocation::Ins();
    p->Init();
    // The lookup is a routine that moves on with the frames while the server answers on another
    // thread, hence the short sleep. The limit of 2000 rounds keeps a lookup that never ends from
    // hanging the test.
    for (int i = 0; i < 2000 && engine::Routines::RunningCount() > 0; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return p;
  }

  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  // Declared last so that it is destroyed first, before the mutex and the answer its handler uses.
  korvel::test::LoopbackServer server_;
};

TEST_F(PhoneLocationTest, TheAnswerIsStoredOnceAsMainlandOrElsewhere) {
  struct Case {
    const char* what;
    const char* locale;
    const char* answer;
    int state;
  };
  // A match on the country or its code gives 1 whatever the language. Otherwise the language
  // decides: Germany gives 1 under zh_CN, but 2 under en_US and zh_TW.
  const Case cases[] = {
      {"China in any case", "en_US.UTF-8", R"({"country": "cHiNa", "country_iso": "XX", "ip": "1.2.3.4"})", 1},
      {"the numeric code", "en_US.UTF-8", R"({"country": "Somewhere", "country_iso": "156"})", 1},
      {"the three-letter code", "en_US.UTF-8", R"({"country": "Somewhere", "country_iso": "CHN"})", 1},
      {"elsewhere on a Chinese device", "zh_CN.UTF-8", R"({"country": "Germany", "country_iso": "DE"})", 1},
      {"elsewhere on an English device", "en_US.UTF-8", R"({"country": "Germany", "country_iso": "DE"})", 2},
      {"elsewhere on a traditional-Chinese device", "zh_TW.UTF-8", R"({"country": "Germany", "country_iso": "DE"})", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedLocale locale(c.locale);
    // Without this reset the state stored by the previous case would end the lookup before the
    // server is asked.
    saved() = 0;
    Answer(200, c.answer);
    log_.Clear();
    PhoneLocation* p = Lookup();
    EXPECT_EQ(saved(), c.state);
    EXPECT_TRUE(p->isInit);
    EXPECT_EQ(p->GetMainLand(), c.state);
    EXPECT_EQ(log_.Count("Country: "), 1);
  }
  // Known: a later start asks nothing.
  server_.ClearSeen();
  Answer(200, R"({"country": "Germany"})");
  PhoneLocation* p = Lookup();
  EXPECT_TRUE(p->isInit);
  EXPECT_TRUE(server_.seen().empty());
}

TEST_F(PhoneLocationTest, AFailedLookupLeavesZeroAndTheLanguageDecides) {
  struct Case {
    const char* what;
    int status;
    const char* body;
    const char* log;
  };
  // A null log means that no message is checked for that case, only the state and isInit.
  const Case cases[] = {
      {"server error", 500, "{}", "Error fetching IP: "},
      {"not JSON", 200, "<html>", "解析IP失败："},
      {"wrong member kind", 200, R"({"country": ["China"]})", "解析IP失败："},
      {"null answer", 200, "null", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saved() = 0;
    Answer(c.status, c.body);
    log_.Clear();
    PhoneLocation* p = Lookup();
    EXPECT_EQ(saved(), 0);
    EXPECT_FALSE(p->isInit);
    if (c.log) {
      EXPECT_EQ(log_.Count(c.log), 1);
    }
    {
      // Same failed lookup, two languages: the answer is worked out at the call, 1 for zh_CN and 2
      // for en_GB, while the saved state stays 0.
      ScopedLocale zh("zh_CN.UTF-8");
      EXPECT_EQ(p->GetMainLand(), 1);
    }
    ScopedLocale en("en_GB.UTF-8");
    EXPECT_EQ(p->GetMainLand(), 2);
  }
  // No network at all: the same, and the next start asks again.
  NetworkSetting::Set({.phoneLocationUrl = "http://127.0.0.1:1/json"});
  log_.Clear();
  EXPECT_FALSE(Lookup()->isInit);
  EXPECT_EQ(log_.Count("Error fetching IP: "), 1);
  NetworkSetting::Set({.phoneLocationUrl = server_.Base() + "json"});
  // The failures left 0 in the save, so this lookup asks again, and exactly one request reaches
  // the server.
  Answer(200, R"({"country": "China"})");
  server_.ClearSeen();
  EXPECT_TRUE(Lookup()->isInit);
  EXPECT_EQ(server_.Count("GET", "/json"), 1);
}

TEST_F(PhoneLocationTest, TheCountryIsLoggedOnlyInTheDebugModel) {
  ScopedLocale en("en_US.UTF-8");
  UseSettings(GameModel::Release);
  Answer(200, R"({"country": "Narnia", "country_iso": "NA"})");
  Lookup();
  // The lookup itself works as in the debug model and stores 2; just the log lines are missing.
  EXPECT_EQ(saved(), 2);
  EXPECT_FALSE(log_.Contains("Narnia"));
  EXPECT_FALSE(log_.Contains("Country"));
}

TEST_F(PhoneLocationTest, OnlyAnHttpsServiceIsAsked) {
  // Plain http is accepted for the loopback server of the other tests, but not for a remote host.
  // The log text shows that the address was refused before a connection was tried.
  NetworkSetting::Set({.phoneLocationUrl = "http://geo.example.com/json"});
  log_.Clear();
  EXPECT_FALSE(Lookup()->isInit);
  EXPECT_EQ(saved(), 0);
  EXPECT_EQ(log_.Count("Error fetching IP: address refused"), 1);
}

}  // namespace
