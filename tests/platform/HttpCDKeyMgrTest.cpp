// The gift-code exchange against HTTPS servers on the loopback: a trusted
// one (a "localhost" certificate from an authority the test makes), one whose
// certificate names another host, one whose certificate no authority issued,
// and a handler that never answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/time/Routine.h"
#include "game/core/download/NetworkSetting.h"
#include "game/platform/HttpCDKeyMgr.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
using korvel::test::LoopbackServer;

namespace {

// Twelve letters and digits, within the accepted 4 to 32, and unusual enough that finding it in a
// log line can't be chance.
constexpr char kCode[] = "GIFT2024abcd";

// Three servers share one scripted reply: Answer sets it, their handlers return it, UseServer
// points the settings at one of them, and Send runs an exchange to its end and reports what the
// callback got.
class HttpCDKeyMgrTest : public korvel::test::EngineTest {
 protected:
  // The certificates are made once and shared by all tests of the suite, while the servers are new
  // for each test.
  static void SetUpTestSuite() {
    certs_ = new korvel::test::TempDir();
    const std::string dir = certs_->path().string();
    for (const char* sub : {"/ca", "/localhost", "/other", "/untrusted"})
      std::filesystem::create_directories(dir + sub);
    // The authority comes first because it signs the next two certificates.
    korvel::test::MakeCertificateAuthority(dir + "/ca");
    korvel::test::MakeIssuedCertificate(dir + "/localhost", dir + "/ca", "localhost");
    // This and the next certificate each fail one check only: here the authority is right and the
    // host name wrong, below the name is right but the certificate is signed by itself.
    korvel::test::MakeIssuedCertificate(dir + "/other", dir + "/ca", "gifts.example");
    korvel::test::MakeSelfSignedCertificate(dir + "/untrusted", "localhost");
  }
  static void TearDownTestSuite() {
    delete certs_;
    certs_ = nullptr;
  }
  static std::string Pem(const char* sub, const char* file) { return (certs_->path() / sub / file).string(); }

  HttpCDKeyMgrTest()
      : server_(Pem("localhost", "cert.pem"), Pem("localhost", "key.pem")),
        otherHost_(Pem("other", "cert.pem"), Pem("other", "key.pem")),
        untrusted_(Pem("untrusted", "cert.pem"), Pem("untrusted", "key.pem")) {
    for (LoopbackServer* s : {&server_, &otherHost_, &untrusted_}) {
      s->Post("/brimvale", [this](const httplib::Request&, httplib::Response& res) {
        // Handlers run on the server's threads while the test changes the reply from its own, so
        // both sides take the lock.
        std::lock_guard lock(mutex_);
        res.status = status_;
        res.set_content(answer_, "application/json");
      });
    }
    server_.PostNeverAnswering("/hang");
    // Servers start once their handlers are registered, and UseServer reads the port after that.
    for (LoopbackServer* s : {&server_, &otherHost_, &untrusted_}) s->Start();
    UseServer(server_, "brimvale");
  }
  void UseServer(const LoopbackServer& s, const std::string& path, const std::string& scheme = "https") {
    NetworkSetting setting;
    setting.cdkUrl = scheme + "://localhost:" + std::to_string(s.port()) + "/" + path + "?opcode=10002";
    // The test authority is named as the one to trust; without it even the good server's
    // certificate would be refused.
    setting.cdkCaFile = Pem("ca", "ca.pem");
    setting.cdkConnectTimeoutMs = 300;
    // Bounds the wait for "/hang", and must stay well below the time Send is willing to run
    // frames.
    setting.cdkTotalTimeoutMs = 2000;
    NetworkSetting::Set(setting);
  }
  void Answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    answer_ = std::move(body);
  }
  // The defaults look like a success, so code means nothing until calls has been checked.
  // onMainThread starts true and turns false for good at the first callback on another thread.
  struct Outcome {
    int calls = 0;
    CDKReturnCode code = CDKReturnCode::Success;
    std::optional<RecieveProxy> answer;
    bool onMainThread = true;
  };
  // Sends the code and runs frames until the exchange has ended.
  Outcome Send(const std::string& cdk) {
    // The callback shares ownership of the result, so one that arrives after Send has returned
    // still writes to live memory.
    auto out = std::make_shared<Outcome>();
    const auto mainThread = std::this_thread::get_id();
    HttpCDKeyMgr::Ins()->SendCDK(cdk, [out, mainThread](CDKReturnCode code, std::optional<RecieveProxy> answer) {
      ++out->calls;
      out->code = code;
      out->answer = std::move(answer);
      out->onMainThread = out->onMainThread && std::this_thread::get_id() == mainThread;
    });
    // Up to 5000 frames of at least 1 ms each give about five seconds, more than the 2000 ms total
    // timeout, so a silent server ends by its timeout and not by this limit.
    for (int i = 0; i < 5000 && engine::Routines::RunningCount() > 0; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A few extra frames let an unwanted second callback show up in calls.
    Frames(3);
    return *out;
  }
  // Searches for the code anywhere inside a message, so a code embedded in an address or a body is
  // found too.
  bool CodeLogged(const std::string& cdk) const {
    for (const auto& e : log_.entries())
      if (e.message.find(cdk) != std::string::npos) return true;
    return false;
  }

  static inline korvel::test::TempDir* certs_ = nullptr;
  std::mutex mutex_;
  int status_ = 200;
  std::string answer_;
  LoopbackServer server_;
  LoopbackServer otherHost_;
  LoopbackServer untrusted_;
};

TEST_F(HttpCDKeyMgrTest, AnAcceptedCodeReachesTheCallerWithItsGrant) {
  Answer(200, R"({"retCode": 0, "cdkType": 3, "cdkNum": "500"})");
  const Outcome o = Send(kCode);
  EXPECT_EQ(o.calls, 1);
  EXPECT_TRUE(o.onMainThread);
  EXPECT_EQ(o.code, CDKReturnCode::Success);
  ASSERT_TRUE(o.answer);
  EXPECT_EQ(o.answer->cdkType, 3);
  EXPECT_EQ(o.answer->cdkNum, "500");
  EXPECT_EQ(o.answer->retCode, 0);
  const auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  // The recorded path leaves out the query part of the configured address.
  EXPECT_EQ(seen[0].path, "/brimvale");
  EXPECT_EQ(seen[0].contentType, "application/json");
  // Comparing parsed JSON ignores spacing but still fails on any extra field.
  EXPECT_EQ(nlohmann::json::parse(seen[0].body), nlohmann::json({{"cdk", kCode}}));
  EXPECT_FALSE(CodeLogged(kCode));
}

TEST_F(HttpCDKeyMgrTest, EveryOtherAnswerIsRefusedOrNotNet) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    CDKReturnCode code;
  };
  // Only a well-formed reply with a nonzero retCode means WrongKey. The 500 row carries an
  // accepting body, so the status must count before the body. 4294967296 is 2^32 and would become
  // 0, a success, if cut to 32 bits. The long cdkNum has 257 characters, and the padded reply is
  // valid apart from its size.
  const Case cases[] = {
      {"refused", 200, R"({"retCode": 3, "cdkType": 0, "cdkNum": ""})", CDKReturnCode::WrongKey},
      {"server error", 500, R"({"retCode": 0, "cdkType": 1, "cdkNum": "1"})", CDKReturnCode::NotNet},
      {"empty", 200, "", CDKReturnCode::NotNet},
      {"not JSON", 200, "<html>", CDKReturnCode::NotNet},
      {"not an object", 200, "[0, 1, 2]", CDKReturnCode::NotNet},
      {"null", 200, "null", CDKReturnCode::NotNet},
      {"retCode a text", 200, R"({"retCode": "0", "cdkType": 1, "cdkNum": "1"})", CDKReturnCode::NotNet},
      {"cdkType missing", 200, R"({"retCode": 0, "cdkNum": "1"})", CDKReturnCode::NotNet},
      {"cdkType fractional", 200, R"({"retCode": 0, "cdkType": 1.5, "cdkNum": "1"})", CDKReturnCode::NotNet},
      {"cdkNum a number", 200, R"({"retCode": 0, "cdkType": 1, "cdkNum": 1})", CDKReturnCode::NotNet},
      {"cdkNum too long", 200, R"({"retCode": 0, "cdkType": 1, "cdkNum": ")" + std::string(257, '9') + "\"}",
       CDKReturnCode::NotNet},
      {"retCode beyond 32 bits", 200, R"({"retCode": 4294967296, "cdkType": 1, "cdkNum": "1"})",
       CDKReturnCode::NotNet},
      {"oversized", 200, R"({"retCode": 0, "cdkType": 1, "cdkNum": "1", "pad": ")" + std::string(5000, 'x') + "\"}",
       CDKReturnCode::NotNet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer(c.status, c.body);
    const Outcome o = Send(kCode);
    EXPECT_EQ(o.calls, 1);
    EXPECT_TRUE(o.onMainThread);
    EXPECT_EQ(o.code, c.code);
    EXPECT_FALSE(o.answer);
  }
  // One request per row: a failed exchange is not retried.
  EXPECT_EQ(server_.Count("POST", "/brimvale"), int(std::size(cases)));
  EXPECT_FALSE(CodeLogged(kCode));
}

TEST_F(HttpCDKeyMgrTest, UncheckedPeersAndSilentServersAreNotNet) {
  // The scripted reply would grant the code, so any request that got through would show up as
  // Success.
  Answer(200, R"({"retCode": 0, "cdkType": 1, "cdkNum": "1"})");
  struct Case {
    const char* what;
    LoopbackServer* server;
    const char* path;
    const char* scheme;
  };
  const Case cases[] = {
      {"certificate for another host", &otherHost_, "brimvale", "https"},
      {"certificate from no trusted authority", &untrusted_, "brimvale", "https"},
      {"never answers", &server_, "hang", "https"},
      {"plain http", &server_, "brimvale", "http"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseServer(*c.server, c.path, c.scheme);
    // The log restarts with each row, so the check after the loop sees the last row only; "plain
    // http" has to stay last.
    log_.Clear();
    const Outcome o = Send(kCode);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.code, CDKReturnCode::NotNet);
    EXPECT_FALSE(o.answer);
    EXPECT_FALSE(CodeLogged(kCode));
  }
  // The counts of zero show that the code is not sent to a peer whose certificate fails, nor over
  // plain http. The silent server's request goes to "/hang" and is not counted here.
  EXPECT_EQ(otherHost_.Count("POST", "/brimvale"), 0);
  EXPECT_EQ(untrusted_.Count("POST", "/brimvale"), 0);
  EXPECT_EQ(server_.Count("POST", "/brimvale"), 0);
  EXPECT_EQ(log_.Count("礼包码服务器地址不是https"), 1);
}

TEST_F(HttpCDKeyMgrTest, ACodeOutsideTheBoundsIsWrongKeyAndNeverSent) {
  // The first three miss the length bounds with 0, 3 and 33 characters. The others fail for a
  // character that is no ASCII letter or digit, including a line break at the very end.
  const std::string cases[] = {"",      "abc",         std::string(33, 'A'), "GIFT 2024", "GIFT-2024",
                               "礼包码码", "GIFT\"}2024", "GIFT2024\n"};
  for (const std::string& cdk : cases) {
    SCOPED_TRACE(cdk);
    const Outcome o = Send(cdk);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.code, CDKReturnCode::WrongKey);
    EXPECT_FALSE(o.answer);
  }
  EXPECT_TRUE(server_.seen().empty());
  // Both ends of the length range, 4 and 32, are accepted.
  for (const std::string& cdk : {std::string("abcd"), std::string(32, 'Z')}) EXPECT_TRUE(HttpCDKeyMgr::IsWellFormedCode(cdk));
}

TEST_F(HttpCDKeyMgrTest, NoActionIsAllowed) {
  Answer(200, R"({"retCode": 0, "cdkType": 1, "cdkNum": "1"})");
  // The caller may pass no callback; the exchange still runs and reaches the server once.
  HttpCDKeyMgr::Ins()->SendCDK(kCode, nullptr);
  for (int i = 0; i < 5000 && engine::Routines::RunningCount() > 0; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(server_.Count("POST", "/brimvale"), 1);
}

}  // namespace
