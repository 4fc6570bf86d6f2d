/*
 * Runs requests against a server that stops answering and checks which time limit ended them. Each
 * test sets one limit to 200 ms and the other to 60 s, so the error text shows which one fired.
 * The handlers block in Hold until Release sets a flag under the mutex and wakes them.
 */
#include <condition_variable>

#include "engine/net/Http.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/EngineTest.h"

namespace {

// The server holds its answer (before the headers, or midway through the
// body) until the test lets it go, so a request that returns meanwhile was
// ended by its own time-out.
class HttpTimeoutTest : public korvel::test::EngineTest {
 protected:
  HttpTimeoutTest() {
    server_.Get("/late", [this](const httplib::Request&, httplib::Response& res) {
      Hold();
      res.set_content("late", "text/plain");
    });
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        // The provider is called again with a growing offset. At 0 it sends ten of the 100
        // announced bytes; at 10 it waits, so the client has some data but no end.
        if (offset > 0) Hold();
        sink.write("0123456789", 10);
        return true;
      });
    });
    server_.Start();
  }
  // A handler may still be waiting in Hold, so it is let go before server_ is destroyed. As the
  // last member, server_ goes first, while the mutex and condition variable its handlers use still
  // exist.
  ~HttpTimeoutTest() override { Release(); }
  void Hold() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return released_; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
  }
  bool released() {
    std::lock_guard lock(mutex_);
    return released_;
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
  korvel::test::LoopbackServer server_;
};

TEST_F(HttpTimeoutTest, NoResponseInTimeEndsTheRequest) {
  engine::Http::Options o;
  o.responseTimeoutMs = 200;
  o.stallTimeoutMs = 60000;
  const auto r = engine::Http::Perform(server_.Base() + "late", o);
  EXPECT_FALSE(released());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "no response within 200 ms");
}

TEST_F(HttpTimeoutTest, NoDataInTimeEndsTheRequestMidway) {
  engine::Http::Options o;
  o.responseTimeoutMs = 60000;
  o.stallTimeoutMs = 200;
  std::string body;
  o.onData = [&](std::string_view b) {
    body.append(b);
    return true;
  };
  const auto r = engine::Http::Perform(server_.Base() + "stall", o);
  EXPECT_FALSE(released());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "no data for 200 ms");
  EXPECT_EQ(body, "0123456789");
}

}  // namespace
