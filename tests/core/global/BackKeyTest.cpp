/*
 * Tests the list of close buttons behind the back key and the wrappers that pass analytics events
 * on. Screens register a button and get back its index; Escape then clicks the button at the end
 * of the list, and removal exposes the one before it. The tests inject the key, run frames so that
 * the input is handled, and read which names the click listeners recorded.
 */
#include "engine/ui/Button.h"
#include "game/core/global/GlobalFunction.h"
#include "game/platform/EventAnalyticsMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class BackKeyTest : public korvel::test::EngineTest {
 protected:
  // The listener keeps a reference to pressed and the bare name pointer, so both must outlive the
  // button's last click. The callers pass string literals and a vector local to the test.
  engine::Button* CloseButton(const char* name, std::vector<std::string>& pressed) {
    auto* b = engine::GameObject::Create(name)->AddComponent<engine::Button>();
    b->onClick.AddListener([&pressed, name] { pressed.push_back(name); });
    return b;
  }
};

TEST_F(BackKeyTest, PressesTheCloseButtonRegisteredLast) {
  GlobalFunction::Ins();
  std::vector<std::string> pressed;
  engine::Button* first = CloseButton("first", pressed);
  engine::Button* second = CloseButton("second", pressed);
  // -5 is no valid index, so a value the call failed to write would be noticed.
  int firstIndex = -5, secondIndex = -5, again = -5;
  GlobalFunction::SetReturnKetEvent(first, firstIndex);
  GlobalFunction::SetReturnKetEvent(second, secondIndex);
  // Registering a button again returns its old index 0 and adds no entry. It is not moved to the
  // end either: Escape still presses second.
  GlobalFunction::SetReturnKetEvent(first, again);
  EXPECT_EQ(firstIndex, 0);
  EXPECT_EQ(secondIndex, 1);
  EXPECT_EQ(again, 0);
  EXPECT_EQ(GlobalFunction::AndroidReturnKeyEvent().size(), 2u);

  engine::Input::PressKey(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(pressed, std::vector<std::string>{"second"});

  // The button's own state is not consulted.
  second->interactable = false;
  engine::Input::PressKey(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(pressed, (std::vector<std::string>{"second", "second"}));

  GlobalFunction::RemoveReturnKetEvent(second, secondIndex);
  EXPECT_EQ(secondIndex, -1);
  int notThere = 4;
  // second has already been removed and 4 is past the end, yet the index is still set to -1.
  // Removing twice does no harm.
  GlobalFunction::RemoveReturnKetEvent(second, notThere);
  EXPECT_EQ(notThere, -1);
  engine::Input::PressKey(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(pressed.back(), "first");
}

TEST_F(BackKeyTest, EmptyStackDoesNothing) {
  // The test above ends with first still registered, so this one holds only if the list starts out
  // empty for each test.
  GlobalFunction::Ins();
  engine::Input::PressKey(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_TRUE(GlobalFunction::AndroidReturnKeyEvent().empty());
}

TEST_F(BackKeyTest, AnalyticsWrappersHandTheStringsToTheHook) {
  std::vector<std::string> sent;
  EventAnalyticsMgr::SetStringEventHook(
      [&](const std::string& n, const std::string& k, const std::string& v) { sent.push_back(n + "|" + k + "|" + v); });
  // The form with one argument fills in EmptyKey and EmptyValue, so the hook receives three
  // strings either way.
  GlobalFunction::FireBaseSendEvent("NewUser");
  GlobalFunction::FireBaseSendEvent("shop", "id", "3");
  EXPECT_EQ(sent, (std::vector<std::string>{"NewUser|EmptyKey|EmptyValue", "shop|id|3"}));
}

}  // namespace
