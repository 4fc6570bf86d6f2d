// A POST through the engine's HTTP layer: its body and headers reach the
// server as given, the body cap still holds, and a header that would split
// into two lines is refused before anything is sent.
#include <chrono>
#include <string>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

class HttpPostTest : public korvel::test::EngineTest {
 protected:
  HttpPostTest() {
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-Tag") + ":" + req.body, "text/plain");
    });
    server_.Start();
  }
  korvel::test::LoopbackServer server_;
};

TEST_F(HttpPostTest, BodyAndHeadersReachTheServer) {
  auto request = engine::WebRequest::Post(server_.Base() + "echo", R"({"a": 1})", "application/json");
  request->SetRequestHeader("X-Tag", "seven");
  request->SendWebRequest();
  while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(request->result(), engine::WebRequest::Result::Success);
  EXPECT_EQ(request->text(), R"(seven:{"a": 1})");
  const auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].contentType, "application/json");
  EXPECT_EQ(seen[0].body, R"({"a": 1})");
}

TEST_F(HttpPostTest, TheCapHoldsAndALineBreakInAHeaderIsRefused) {
  engine::Http::Options o;
  o.postBody = std::string(100, 'x');
  o.maxBytes = 50;
  engine::Http::Response r = engine::Http::Perform(server_.Base() + "echo", o);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.tooLarge);

  o.maxBytes = -1;
  o.headers = {"X-Tag: a\r\nX-Other: b"};
  r = engine::Http::Perform(server_.Base() + "echo", o);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(server_.Count("POST", "/echo"), 1);
}

}  // namespace
