/*
 * Exercises an event table that keeps an ordered list of handlers for each id. While an id has
 * handlers, their argument types are fixed, and registering, removing or firing with other types
 * raises EventMgrError. Removing the last handler also removes the id's entry. Handlers are
 * matched by identity, so a caller keeps the EventCallBack, or a copy of it, to be able to remove
 * it later.
 */
#include <string>
#include <vector>

#include "game/core/events/EventMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class EventMgrTest : public korvel::test::EngineTest {};

// Runs fn and returns the text of the EventMgrError it raised ("" when none).
template <class F>
std::string RaisedText(F fn) {
  // Another kind of exception passes through and fails the test. When nothing is raised, the empty
  // result differs from the text a caller expects.
  try {
    fn();
  } catch (const EventMgrError& e) {
    return e.what();
  }
  return {};
}

TEST_F(EventMgrTest, OneRegistrationIsCalledUntilRemovedAndTheIdThenHasNoEntry) {
  int calls = 0;
  EventCallBack<> onTest([&] { ++calls; });
  EventMgr::Register(EType::Test1, onTest);
  EventMgr::Fire(EType::Test1);
  EventMgr::UnRegistered(EType::Test1, onTest);
  EventMgr::Fire(EType::Test1);  // no handlers: no fault
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(EventMgr::HasEntry(EType::Test1));
}

TEST_F(EventMgrTest, HandlersOfOneIdRunInOrderWithTheirArguments) {
  std::vector<std::string> seen;
  EventCallBack<int, std::string, float, bool, long> first(
      [&](int a, std::string b, float c, bool d, long e) {
        seen.push_back("1:" + std::to_string(a) + b + std::to_string(c) + (d ? "T" : "F") + std::to_string(e));
      });
  EventCallBack<int, std::string, float, bool, long> second([&](int a, std::string, float, bool, long) {
    seen.push_back("2:" + std::to_string(a));
  });
  EventMgr::Register(EType::Test1, first);
  EventMgr::Register(EType::Test1, second);
  // The arguments are written in the handlers' exact types, with std::string("x") and 9L instead
  // of "x" and 9, because the types have to match the registered ones.
  EventMgr::Fire(EType::Test1, 7, std::string("x"), 0.5f, true, 9L);
  EXPECT_EQ(seen, (std::vector<std::string>{"1:7x0.500000T9", "2:7"}));

  // Removing one keeps the other and the entry.
  EventMgr::UnRegistered(EType::Test1, first);
  EXPECT_EQ(EventMgr::HandlerCount(EType::Test1), 1u);
  seen.clear();
  EventMgr::Fire(EType::Test1, 1, std::string(), 0.0f, false, 0L);
  EXPECT_EQ(seen, (std::vector<std::string>{"2:1"}));
}

TEST_F(EventMgrTest, MisuseRaisesTheFixedTextAndLeavesTheTableAsItWas) {
  int calls = 0;
  EventCallBack<> plain([&] { ++calls; });
  EventCallBack<int> withInt([&](int) { ++calls; });

  // Removing from an id without an entry is an error, though firing one is not, and the failed
  // call must not create the entry.
  EXPECT_EQ(RaisedText([&] { EventMgr::UnRegistered(EType::Test1, plain); }), "移除监听错误：没有事件码Test1");
  EXPECT_FALSE(EventMgr::HasEntry(EType::Test1));

  EventMgr::Register(EType::Test1, plain);
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"add another type", [&] { EventMgr::Register(EType::Test1, withInt); },
       "尝试为事件Test1添加不同类型的委托，当前事件所对应的委托是EventCallBack，要添加的委托类型为EventCallBack<int>"},
      {"remove another type", [&] { EventMgr::UnRegistered(EType::Test1, withInt); },
       "移除监听错误：尝试为事件Test1移除不同类型的委托，当前委托类型为EventCallBack，要移除的委托类型为EventCallBack<int>"},
      {"fire with arguments", [&] { EventMgr::Fire(EType::Test1, 5); }, "广播事件错误：事件Test1对应委托具有不同的类型"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RaisedText(c.call), c.text) << c.what;
    EXPECT_EQ(EventMgr::HandlerCount(EType::Test1), 1u) << c.what;
  }
  EventMgr::Fire(EType::Test1);
  EXPECT_EQ(calls, 1) << "the one handler stayed and nothing else ran";
}

TEST_F(EventMgrTest, CopiesOfAHandlerAreOneHandlerAndAFreshLambdaIsAnother) {
  int calls = 0;
  EventCallBack<int> h([&](int n) { calls += n; });
  EventCallBack<int> copy = h;
  EventMgr::Register(EType::Test1, h);
  EventMgr::Register(EType::Test1, EventCallBack<int>([&](int n) { calls += 10 * n; }));
  // The body is the same as that of h, but the object is another one. The id has an entry and the
  // type matches, so nothing is raised either.
  EventMgr::UnRegistered(EType::Test1, EventCallBack<int>([&](int n) { calls += n; }));  // not registered: no change
  EXPECT_EQ(EventMgr::HandlerCount(EType::Test1), 2u);
  EventMgr::UnRegistered(EType::Test1, copy);
  // Just the fresh lambda is left and adds 10 * 1; had h stayed, the sum would be 11.
  EventMgr::Fire(EType::Test1, 1);
  EXPECT_EQ(calls, 10);
}

}  // namespace
