// Templates made into objects, their failures, and copies of live objects.
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// A screen-like component: fields from the template, a handler for its button.
struct PanelLogic : Component {
  int clicks = 0;
  int limit = 0;
  // Starts at -1 so that an Awake that never ran can be told from one that ran too early and saw
  // the default limit of 0.
  int limitSeenInAwake = -1;
  Ref<Text> title;
  void Awake() override { limitSeenInAwake = limit; }
  void OnClose() { ++clicks; }
};

// Gives each test a canvas to build under and a component type that templates can name. Tests
// decode JSON through Parse, instantiate the result under ui_, and then look at the live objects
// or at the error and the log.
class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    // The strings given here are the names the JSON must use for the fields and the handler. A key
    // that is not registered makes the instantiation fail, as the "colour" case below shows for
    // Text.
    ComponentRegistry::Register<PanelLogic>("PanelLogic", [](PanelLogic& p, FieldIO& io) {
      io("limit", p.limit);
      io("title", p.title);
    }).Method("OnClose", &PanelLogic::OnClose);
    ui_ = RectTransform::CreateObject("UIRoot");
    ui_->AddComponent<Canvas>();
  }
  // Records a decoding error as a test failure and still returns the null pointer, because a gtest
  // ASSERT cannot leave a function that returns a value.
  std::shared_ptr<Template> Parse(const std::string& name, const std::string& json) {
    std::string error;
    auto t = Template::Decode(name, json, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  GameObject* ui_;
};

// Paths are taken from the root of the template, not from the object that holds the component: the
// button on Close_Btn names its target as ".", and PanelLogic sits on ShopPanel. Title has no
// "rect" of its own, which the first test uses to check the default size.
const char* kPanel = R"({
  "name": "ShopPanel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "PanelLogic", "limit": 7, "title": "Top/Title"}],
  "children": [
    {"name": "Top", "rect": {"sizeDelta": [600, 200], "anchoredPosition": [0, 400]},
     "children": [{"name": "Title", "components": [{"type": "Text", "text": "<color=#FF0000>商店</color>", "fontSize": 30}]}]},
    {"name": "Close_Btn", "rect": {"sizeDelta": [120, 80]},
     "components": [{"type": "Image", "color": "#336699"},
                    {"type": "Button", "onClick": [{"target": ".", "component": "PanelLogic", "method": "OnClose"}]}]}
  ]
})";

TEST_F(TemplateTest, InstantiatesATreeWhoseButtonReachesItsHandler) {
  auto t = Parse("ShopPanel", kPanel);
  GameObject* panel = t->Instantiate(ui_->transform());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->name(), "ShopPanel(Clone)");
  auto* logic = panel->GetComponent<PanelLogic>();
  ASSERT_TRUE(logic);
  EXPECT_EQ(logic->limitSeenInAwake, 7) << "Awake runs after the fields are in place";
  Transform* title = panel->transform()->Find("Top/Title");
  ASSERT_TRUE(title);
  // The path "Top/Title" in the JSON has become a reference to the Text component on that object,
  // chosen by the type of the field.
  EXPECT_EQ(logic->title.get(), title->gameObject()->GetComponent<Text>());
  EXPECT_EQ(logic->title->text, "<color=#FF0000>商店</color>") << "rich-text tags are kept as written";
  EXPECT_EQ(dynamic_cast<RectTransform*>(title)->rect().width, 100) << "a child of a UI object is a UI object";

  GameObject* close = panel->transform()->Find("Close_Btn")->gameObject();
  int codeClicks = 0;
  // A listener added in code joins the one from the template; a single click must run both, once
  // each.
  close->GetComponent<Button>()->onClick.AddListener([&] { ++codeClicks; });
  EXPECT_TRUE(EventSystem::Click(close));
  EXPECT_EQ(logic->clicks, 1);
  EXPECT_EQ(codeClicks, 1);
}

TEST_F(TemplateTest, ACloneIsIndependentOfItsSource) {
  GameObject* source = Parse("ShopPanel", kPanel)->Instantiate(ui_->transform());
  ASSERT_TRUE(source);
  // The live source now differs from the #336699 of its template, so a red copy proves that the
  // copy is taken from the object and not built from the template again.
  source->transform()->Find("Close_Btn")->gameObject()->GetComponent<Image>()->color = Color::red();
  GameObject* copy = Instantiate(source, ui_->transform());
  ASSERT_TRUE(copy);
  auto* copyLogic = copy->GetComponent<PanelLogic>();
  EXPECT_EQ(copyLogic->limit, 7);
  EXPECT_EQ(copy->transform()->Find("Close_Btn")->gameObject()->GetComponent<Image>()->color, Color::red());
  // References inside the tree point into the copy.
  EXPECT_EQ(copyLogic->title.get(), copy->transform()->Find("Top/Title")->gameObject()->GetComponent<Text>());
  // Writing through the copy's reference and finding the source's text unchanged shows that the
  // two titles are separate objects.
  copyLogic->title->text = "copy";
  EXPECT_EQ(source->GetComponent<PanelLogic>()->title->text, "<color=#FF0000>商店</color>");

  // Both panels lie at the same place on the canvas. Hiding the source leaves the copy's button as
  // the only one there to take the click.
  source->SetActive(false);
  EXPECT_TRUE(EventSystem::Click(copy->transform()->Find("Close_Btn")->gameObject()));
  EXPECT_EQ(copyLogic->clicks, 1);
  EXPECT_EQ(source->GetComponent<PanelLogic>()->clicks, 0) << "the copy's button calls the copy's handler";
  // The copy's reference must stay usable after the source's whole tree is gone.
  DestroyImmediate(source);
  EXPECT_EQ(copyLogic->title->text, "copy");
}

TEST_F(TemplateTest, BadTemplatesFailWithTheirFaultAndLeaveNothing) {
  // Each text is well-formed JSON, so decoding succeeds and the fault appears only on
  // instantiation. The expected fault is a part of the message, which names the object by its
  // path: "A/B" for a nested one, "." for the root, "#0" for a child that has no readable name.
  struct Case {
    const char* json;
    const char* fault;
  } cases[] = {
      {R"({"name": "P", "components": [{"type": "Spinner"}]})", "object '.': unknown component type 'Spinner'"},
      {R"({"children": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Text", "fontSize": "big"}]}]}]})",
       "object 'A/B': component 'Text': field \"fontSize\": expected a whole number"},
      {R"({"components": [{"type": "Text", "colour": [1, 0, 0]}]})", "component 'Text' has no field \"colour\""},
      {R"({"name": "P", "chidren": []})", "object '.': unknown key \"chidren\""},
      {R"({"components": [{"type": "PanelLogic", "title": "Nowhere"}]})",
       "component 'PanelLogic': field \"title\": no object at path 'Nowhere'"},
      {R"({"rect": {"pivot": [0.5]}})", "\"rect\" field \"pivot\": expected a list of 2 numbers"},
      {R"({"children": [3]})", "object '#0': is not a JSON object"},
  };
  // Some cases fail after objects were already made, such as A and B in the second one. The count
  // must return to this value, so a failure has to take its partly built tree with it.
  size_t before = runtime().objectCount();
  for (const Case& c : cases) {
    // Without this an entry from the case before could satisfy the log check, since every case
    // uses the same template name.
    log_.Clear();
    auto t = Parse("BrokenPanel", c.json);
    ASSERT_TRUE(t);
    std::string error;
    EXPECT_FALSE(t->Instantiate(ui_->transform(), &error)) << c.json;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_TRUE(log_.Contains("template 'BrokenPanel': ")) << c.json;
    EXPECT_EQ(runtime().objectCount(), before) << c.json;
  }
  std::string deep = R"({"name": "x"})";
  // Each pass wraps the text in one more parent, so the innermost object lies 70 levels below the
  // root, past the limit of 64.
  for (int i = 0; i < 70; ++i) deep = R"({"name": "x", "children": [)" + deep + "]}";
  auto tooDeep = Parse("Deep", deep);
  std::string error;
  EXPECT_FALSE(tooDeep->Instantiate(nullptr, &error));
  EXPECT_NE(error.find("lies deeper than 64 levels"), std::string::npos) << error;
  EXPECT_EQ(runtime().objectCount(), before);
  // The text ends inside the list of children, so this one fails in Decode and never yields a
  // template to instantiate.
  EXPECT_FALSE(Template::Decode("Cut", R"({"name": "P", "children": [)", &error));
  EXPECT_EQ(error, "template 'Cut' is not valid JSON");
  EXPECT_TRUE(log_.Contains("template 'Cut' is not valid JSON"));
}

TEST_F(TemplateTest, AssetsNamedByATemplateComeThroughTheResolver) {
  auto hero = Sprite::Create(std::make_shared<Texture2D>("hero_1", 100, 100), {0, 0, 100, 100});
  std::vector<std::string> asked;
  // Knows a single asset, the sprite "hero_1", and answers null for anything else. It notes each
  // request, so the test can check both the order and the number of the calls.
  Templates::SetAssetResolver([&](std::string_view bundle, std::string_view name, const std::type_info& type) {
    asked.push_back(std::string(bundle) + "/" + std::string(name));
    return type == typeid(Sprite) && name == "hero_1" ? std::static_pointer_cast<Asset>(hero) : nullptr;
  });
  auto t = Parse("HeroItem", R"({"components": [
      {"type": "Image", "sprite": {"bundle": "roleIcon100x100", "name": "hero_1"}},
      {"type": "SpriteRenderer", "sprite": {"bundle": "roleIcon100x100", "name": "hero_9"}}]})");
  GameObject* item = t->Instantiate(ui_->transform());
  ASSERT_TRUE(item) << "a missing sprite is logged, not fatal";
  EXPECT_EQ(item->GetComponent<Image>()->sprite, hero);
  EXPECT_FALSE(item->GetComponent<SpriteRenderer>()->sprite);
  // One request for each named sprite, in the order of the components, the missing one included.
  EXPECT_EQ(asked, (std::vector<std::string>{"roleIcon100x100/hero_1", "roleIcon100x100/hero_9"}));
  EXPECT_TRUE(log_.Contains("template 'HeroItem': Sprite 'hero_9' of bundle 'roleIcon100x100' was not found"));

  GameObject* copy = Instantiate(item);
  EXPECT_EQ(copy->GetComponent<Image>()->sprite, hero) << "a copy shares the source's assets";
  EXPECT_EQ(asked.size(), 2u) << "without asking again";
}

TEST_F(TemplateTest, AControlNamingAShaderGetsAMaterialOfItsOwn) {
  // Two images side by side, one naming a shader and one not, show that a material is made only
  // where a shader is named.
  auto t = Parse("Pointer", R"({"children": [
      {"name": "A", "components": [{"type": "Image", "shader": "UI/Shimmer"}]},
      {"name": "B", "components": [{"type": "Image"}]}]})");
  GameObject* made = t->Instantiate(ui_->transform());
  ASSERT_TRUE(made);
  Image* a = made->transform()->GetChild(0)->gameObject()->GetComponent<Image>();
  ASSERT_TRUE(a->material);
  EXPECT_EQ(a->material->shader(), Shader::Find("UI/Shimmer"));
  EXPECT_FALSE(made->transform()->GetChild(1)->gameObject()->GetComponent<Image>()->material) << "the default material";
  GameObject* again = t->Instantiate(ui_->transform());
  // Changing the material of one instance must not show in another, so a second instance of the
  // same template may not share the pointer.
  EXPECT_NE(again->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->material, a->material)
      << "each instance has its own";
}

TEST_F(TemplateTest, PlacesAnInstanceAtAWorldPoint) {
  auto t = Parse("Coin", R"({"name": "Coin", "position": [1, 2, 3], "scale": [2, 2, 2],
                            "components": [{"type": "SphereCollider", "radius": 0.25}],
                            "children": [{"name": "Glow", "active": false}]})");
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->setPosition({10, 0, 0});
  // The point is a world position: it replaces the template's (1, 2, 3), and the holder's offset
  // of 10 is made up for, so the local x has to be -5. The template's scale is kept.
  GameObject* coin = t->Instantiate({5, 5, 5}, Quaternion::identity(), holder->transform());
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->transform()->position(), (Vector3{5, 5, 5}));
  EXPECT_EQ(coin->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(coin->transform()->Find("Glow")->gameObject()->activeSelf());
  // With no "rect" in the template and a plain parent, the object gets an ordinary Transform.
  EXPECT_FALSE(dynamic_cast<RectTransform*>(coin->transform()));
}

}  // namespace
}  // namespace korvel::test
