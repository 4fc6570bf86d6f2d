/*
 * Checks that a text control keeps following the language after it is set. SetTranstion writes the
 * control at once and remembers how the value was made; RefreshBindings makes it again from the
 * table now held by LanguageMgr. A table change alone rewrites nothing here, so the tests call
 * SetLanguageData first and RefreshBindings second.
 */
#include "engine/ui/Text.h"
#include "game/core/language/LanguageMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

// Both arguments are pasted into the JSON unescaped and the result is dereferenced unchecked, so
// they must not contain quotes or backslashes that break the JSON.
LanguageData Table(const std::string& hello, const std::string& pairText) {
  std::string error;
  return *LanguageData::FromJson(R"({"_languageData": {"2": ["x", "x", "x", "x", ")" + pairText + R"("],
    "3": [")" + hello + R"( {0} / {1}", "plain"]}})", error);
}

class LanguageBindingTest : public korvel::test::EngineTest {
 protected:
  LanguageBindingTest() { LanguageMgr::SetLanguageData(Table("Hello", "apple")); }
  engine::Text* NewText(const char* name = "t") { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); }
};

TEST_F(LanguageBindingTest, BoundTextIsFilledAgainAfterALanguageChange) {
  engine::Text* text = NewText();
  // The vector {2, 5} is itself looked up, giving "apple" for {1}, while 3 fills {0}.
  EXPECT_EQ(LanguageMgr::SetTranstion(text, 3, 1, {3, std::vector<int>{2, 5}}), "Hello 3 / apple");
  EXPECT_EQ(text->text, "Hello 3 / apple");
  LanguageMgr::SetLanguageData(Table("Hallo", "Apfel"));
  LanguageMgr::RefreshBindings();
  EXPECT_EQ(text->text, "Hallo 3 / Apfel");
}

TEST_F(LanguageBindingTest, ALaterBindingReplacesTheEarlierAndDestroyedControlsAreSkipped) {
  engine::Text* text = NewText();
  LanguageMgr::SetTranstion(text, 3, 2);
  // If the binding to entry 3-2 survived, the refresh would put "plain" back over "fixed".
  LanguageMgr::SetTranstion(text, std::string("fixed"));
  engine::Text* gone = NewText("gone");
  LanguageMgr::SetTranstion(gone, 3, 2);
  engine::DestroyImmediate(gone->gameObject());
  LanguageMgr::SetLanguageData(Table("Hallo", "Apfel"));
  LanguageMgr::RefreshBindings();
  EXPECT_EQ(text->text, "fixed");
}

TEST_F(LanguageBindingTest, ActionsAndWrongArrays) {
  engine::Text* text = NewText();
  int runs = 0;
  LanguageMgr::SetTranstion(text, [&] { text->text = "action " + std::to_string(++runs); });
  LanguageMgr::RefreshBindings();
  // The action ran once when it was bound and once in the refresh.
  EXPECT_EQ(text->text, "action 2");

  engine::Text* other = NewText();
  EXPECT_EQ(LanguageMgr::SetTranstion(other, std::vector<int>{3, 1, 1}), "多语言错误!");
  EXPECT_EQ(other->text, "多语言错误!");
  EXPECT_TRUE(log_.Contains("多语言数组长度不对"));
  EXPECT_EQ(LanguageMgr::SetTranstion(other, std::vector<int>{}), "多语言错误!");
  EXPECT_TRUE(log_.Contains("数组为空"));
  EXPECT_EQ(LanguageMgr::SetTranstion(nullptr, std::vector<int>{3, 2}), "多语言错误!");
  EXPECT_TRUE(log_.Contains("Text为空"));
  EXPECT_EQ(LanguageMgr::SetTranstion(other, std::vector<int>{3, 2}), "plain");
  EXPECT_EQ(LanguageMgr::SetTranstion(other, std::function<void()>()), "多语言错误!");
  EXPECT_TRUE(log_.Contains("设置多语言错误"));
  EXPECT_EQ(LanguageMgr::SetTranstion(nullptr, 3, 2), "");
}

}  // namespace
