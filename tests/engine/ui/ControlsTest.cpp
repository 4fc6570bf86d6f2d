// The UI controls' own rules: text layout, toggles, sliders, input fields,
// layout groups, scroll views and the canvas's point conversion.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Builds small trees of UI controls under one canvas, changes them through their own setters,
// simulated pointer input or a new screen size, and checks the resulting values and places.
// Control makes an object of a given size and offset under a parent, and Rect gives typed access
// to its placement. Layout groups are rebuilt and canvases refreshed by explicit calls before
// their results are read, while drags need frames to take effect. Where a test walks through a
// table of changes, each row starts from the state the row before it left.
class ControlsTest : public EngineTest {
 protected:
  ControlsTest() {
    root_ = RectTransform::CreateObject("Canvas");
    canvas_ = root_->AddComponent<Canvas>();
  }
  // The offset counts from the middle of the parent, because a new object's anchors and pivot are
  // at the centre. Tests that need other anchors set them afterwards.
  GameObject* Control(const std::string& name, GameObject* parent, Vector2 size, Vector2 at = {}) {
    GameObject* g = RectTransform::CreateObject(name, parent->transform());
    Rect(g)->setSizeDelta(size);
    Rect(g)->setAnchoredPosition(at);
    return g;
  }
  // The cast is unchecked, so it may only be given objects made by RectTransform::CreateObject, as
  // Control does.
  static RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }
  GameObject* root_;
  Canvas* canvas_;
};

TEST_F(ControlsTest, TextCountsItsLinesForAWidth) {
  TextLayout::Settings s;
  s.fontSize = 20;  // narrow characters 10 wide, wide ones 20
  struct Case {
    const char* text;
    float width;
    int lines;
  } cases[] = {
      {"", 100, 0},
      {"hello", 100, 1},
      {"hello world", 100, 2},          // 110 wide: the second word wraps
      {"hello world", 110, 1},
      {"商店升级商店升级", 100, 2},     // 160 wide, five to a line
      {"a\nb\n\nc", 100, 4},
      {"<color=#FF0000>hello</color> world", 110, 1},  // tags take no room
      {"abcdefghijklmnop", 100, 2},     // a long word breaks between letters
      {"升级 <b>x</b>", 50, 2},
  };
  // Width counts only visible characters. In the last row two wide characters, a space and the x
  // make 20 + 20 + 10 + 10 = 60, too much for 50, so the x wraps; the tags around it add nothing.
  for (const Case& c : cases) EXPECT_EQ(TextLayout::LineCount(c.text, c.width, s), c.lines) << c.text << " @" << c.width;
  s.richText = false;
  // Read as letters, the twelve characters are 120 wide and no longer fit in 100.
  EXPECT_EQ(TextLayout::LineCount("<b>hello</b>", 100, s), 2) << "without rich text the tags are letters";
  // Known tags vanish, the quad included, while the unknown one stays as text. The two spaces are
  // those that stood on either side of the quad.
  EXPECT_EQ(TextLayout::StripTags("<size=30>5</size> <quad x=1> <unknown>"), "5  <unknown>");

  GameObject* g = Control("Desc", root_, {100, 50});
  auto* text = g->AddComponent<Text>();
  text->fontSize = 20;
  text->text = "hello world again";
  // Each word is 50 wide, and two with a space need 110, so at a width of 100 each word takes a
  // line.
  EXPECT_EQ(text->lineCount(), 3);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * 20 * 1.15f);
  auto wide = std::make_shared<Font>("JP_KR_Font", FontMetrics{0.6f, 1.0f, 1.2f});
  text->font = wide;
  EXPECT_EQ(text->GetLineCount(140), 2) << "the font's advances decide";
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  GameObject* bar = Control("Tabs", root_, {300, 100});
  auto* group = bar->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    auto* t = Control("Tab" + std::to_string(i), bar, {100, 100}, {-100.0f + 100 * i, 0})->AddComponent<Toggle>();
    // Set without notice and before the listener is added, so the counts begin at zero.
    t->SetIsOnWithoutNotify(i == 0);
    t->setGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[size_t(i)]; });
    t->gameObject()->AddComponent<Image>();
    tabs.push_back(t);
  }
  EXPECT_TRUE(EventSystem::Click(tabs[2]->gameObject()));
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  // The click switches the first tab off and the third on, one notice each; the middle tab was off
  // and stays off, so it hears nothing.
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
  tabs[2]->setIsOn(false);
  EXPECT_TRUE(tabs[2]->isOn()) << "the last one on stays on";
  // From here on the group may be left with no toggle on, so the same call that was refused above
  // now works.
  group->allowSwitchOff = true;
  tabs[2]->setIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
  GameObject* g = Control("Volume", root_, {200, 20});
  g->AddComponent<Image>();
  auto* s = g->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s->setMaxValue(10);
  s->setValue(12);
  EXPECT_EQ(s->value(), 10);
  s->setWholeNumbers(true);
  s->setValue(3.6f);
  EXPECT_EQ(s->value(), 4);
  s->SetValueWithoutNotify(2);
  // The list holds the values after clamping and rounding, 12 as 10 and 3.6 as 4. The silent
  // change to 2 is missing from it.
  EXPECT_EQ(seen, (std::vector<float>{10, 4}));
  Vector2 c = EventSystem::ScreenCenterOf(g);
  EventSystem::Tap(c + Vector2{50, 0});  // three quarters along
  // The slider is 200 wide, so 50 right of its centre is 150 / 200 of the range, 7.5, which whole
  // numbers turn into 8.
  EXPECT_FLOAT_EQ(s->value(), 8);
  s->interactable = false;
  // The left end would mean 0, so an unchanged 8 shows that the tap was ignored.
  EventSystem::Tap(c - Vector2{100, 0});
  EXPECT_FLOAT_EQ(s->value(), 8);
}

TEST_F(ControlsTest, InputFieldStopsAtItsCharacterLimit) {
  GameObject* g = Control("Name_Input", root_, {300, 60});
  g->AddComponent<Image>();
  auto* field = g->AddComponent<InputField>();
  auto* shown = Control("Text", g, {300, 60})->AddComponent<Text>();
  field->textComponent = shown;
  field->setCharacterLimit(5);
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  field->Type("ignored");
  EXPECT_EQ(field->text(), "") << "typing needs focus";
  EXPECT_TRUE(EventSystem::Click(g));
  EXPECT_TRUE(field->isFocused());
  field->Type("勇者ab");
  // Four characters are in already, so only the c still fits and the rest is dropped.
  field->Type("cdef");
  EXPECT_EQ(field->text(), "勇者abc") << "five characters, not five bytes";
  EXPECT_EQ(shown->text, "勇者abc");
  // Leaving the field is what reports the edit; until then the test's string is empty.
  field->DeactivateInputField();
  EXPECT_EQ(ended, "勇者abc");
}

TEST_F(ControlsTest, LayoutGroupsPlaceTheirChildren) {
  GameObject* list = Control("List", root_, {300, 400});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 10, 20, 0};
  v->spacing = 5;
  v->childAlignment = TextAnchor::UpperCenter;
  GameObject* a = Control("A", list, {100, 50});
  GameObject* b = Control("B", list, {200, 30});
  Control("Hidden", list, {100, 100})->SetActive(false);
  v->Rebuild();
  // Positions of the pivots (centres) from the parent's top-left corner.
  EXPECT_EQ(Rect(a)->anchoredPosition(), (Vector2{150, -45}));
  EXPECT_EQ(Rect(b)->anchoredPosition(), (Vector2{150, -90}));
  // The widest child plus both side paddings gives 220, and 20 + 50 + 5 + 30 gives 105. The hidden
  // child adds neither size nor spacing.
  EXPECT_EQ(v->PreferredSize(), (Vector2{220, 105}));

  GameObject* grid = Control("Grid", root_, {330, 400});
  auto* gl = grid->AddComponent<GridLayoutGroup>();
  gl->cellSize = {100, 100};
  gl->spacing = {10, 10};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(Control("Cell", grid, {1, 1}));
  gl->Rebuild();
  EXPECT_EQ(Rect(cells[0])->anchoredPosition(), (Vector2{50, -50}));
  EXPECT_EQ(Rect(cells[2])->anchoredPosition(), (Vector2{270, -50}));
  // Three cells and two gaps need 320 of the 330, and a fourth cell would not fit. It starts the
  // second row at 100 + 10 = 110 down, with its centre at 160.
  EXPECT_EQ(Rect(cells[3])->anchoredPosition(), (Vector2{50, -160})) << "three to a row";
  EXPECT_EQ(Rect(cells[3])->sizeDelta(), (Vector2{100, 100}));

  auto* fit = grid->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(grid));
  // Two rows of 100 with one gap of 10 replace the height of 400 the grid was made with.
  EXPECT_FLOAT_EQ(Rect(grid)->rect().height, 210);
}

// A group keeps what it found of its children between arrangements: each
// change to them shows in the next one.
TEST_F(ControlsTest, ALayoutGroupFollowsItsChildrenBetweenArrangements) {
  GameObject* list = Control("List", root_, {300, 400});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  GameObject* a = Control("A", list, {100, 10});
  GameObject* b = Control("B", list, {100, 20});
  GameObject* c = Control("C", list, {100, 40});
  GameObject* elsewhere = Control("Elsewhere", root_, {10, 10});
  // Filled by one step and used by several later ones, up to the step that destroys the element.
  LayoutElement* skip = nullptr;
  // The tops of the children laid out, from the list's top, in their order.
  auto tops = [&] {
    v->Rebuild();
    std::vector<float> out;
    for (Transform* t : list->transform()->children()) {
      if (!t->gameObject()->activeSelf()) continue;
      auto* le = t->gameObject()->GetComponent<LayoutElement>();
      if (le && le->enabled() && le->ignoreLayout) continue;
      auto* r = static_cast<RectTransform*>(t);
      out.push_back(-r->anchoredPosition().y - r->rect().height / 2);
    }
    return out;
  };
  // The heights of A, B and C are 10, 20 and 40 with no spacing, so a top is the sum of the
  // heights before it: with C in front the order C, A, B gives 0, 40, 50. The steps build on each
  // other and cannot be reordered.
  struct Step {
    const char* change;
    std::function<void()> apply;
    std::vector<float> tops;
    float height;  // the group's preferred height after it
  } const steps[] = {
      {"as made", [] {}, {0, 10, 30}, 70},
      {"a child hidden", [&] { b->SetActive(false); }, {0, 10}, 50},
      {"shown again", [&] { b->SetActive(true); }, {0, 10, 30}, 70},
      {"moved to the front", [&] { c->transform()->SetSiblingIndex(0); }, {0, 40, 50}, 70},
      {"an element that ignores the layout", [&] {
         skip = a->AddComponent<LayoutElement>();
         skip->ignoreLayout = true;
       }, {0, 40}, 60},
      {"the element told to take part", [&] { skip->ignoreLayout = false; }, {0, 40, 50}, 70},
      {"the element ignoring and disabled", [&] {
         skip->ignoreLayout = true;
         skip->setEnabled(false);
       }, {0, 40, 50}, 70},
      {"the element ignoring and enabled", [&] { skip->setEnabled(true); }, {0, 40}, 60},
      {"the element destroyed", [&] { DestroyImmediate(skip); }, {0, 40, 50}, 70},
      {"a child moved away", [&] { b->transform()->SetParent(elsewhere->transform(), false); }, {0, 40}, 50},
      {"one added", [&] { Control("D", list, {100, 5}); }, {0, 40, 50}, 55},
      {"one destroyed", [&] { DestroyImmediate(c); }, {0, 10}, 15},
  };
  for (const Step& step : steps) {
    step.apply();
    // This has to come before the check of the height, because tops() is what rebuilds the group
    // after the change.
    EXPECT_EQ(tops(), step.tops) << step.change;
    EXPECT_FLOAT_EQ(v->PreferredSize().y, step.height) << step.change;
  }
}

// Whether a canvas is the root follows the canvases above it, however the
// hierarchy above changes.
TEST_F(ControlsTest, ACanvasIsARootWhileNoCanvasIsAboveIt) {
  GameObject* inner = Control("Inner", root_, {10, 10});
  auto* canvas = inner->AddComponent<Canvas>();
  GameObject* holder = RectTransform::CreateObject("Holder");
  // Stands between the holder and the inner canvas in the middle steps. A canvas added to the
  // holder is then two levels up, so looking at the direct parent alone would not find it.
  GameObject* between = Control("Between", holder, {10, 10});
  struct Step {
    const char* change;
    std::function<void()> apply;
    bool root;
  } const steps[] = {
      {"under the canvas", [] {}, false},
      {"on its own", [&] { inner->transform()->SetParent(nullptr, false); }, true},
      {"under a plain object", [&] { inner->transform()->SetParent(between->transform(), false); }, true},
      {"a canvas added above", [&] { holder->AddComponent<Canvas>(); }, false},
      {"that canvas destroyed", [&] { DestroyImmediate(holder->GetComponent<Canvas>()); }, true},
      {"one added right above", [&] { between->AddComponent<Canvas>(); }, false},
      {"the part above moved out", [&] { between->transform()->SetParent(nullptr, false); }, false},
      {"and the canvas over it moved away", [&] { inner->transform()->SetParent(holder->transform(), false); }, true},
      {"the holder put under the first canvas", [&] { holder->transform()->SetParent(root_->transform(), false); }, false},
  };
  // Several steps leave the inner object untouched and change only what is above it, so an answer
  // remembered from an earlier step would be wrong here.
  for (const Step& step : steps) {
    step.apply();
    EXPECT_EQ(canvas->isRootCanvas(), step.root) << step.change;
  }
}

TEST_F(ControlsTest, AScrollViewMovesItsContentWithinBounds) {
  GameObject* view = Control("Scroll", root_, {300, 300});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Control("Content", view, {300, 900});
  Rect(content)->setAnchorMin({0, 1});
  Rect(content)->setAnchorMax({1, 1});
  Rect(content)->setPivot({0.5f, 1});
  // With the anchors stretched across the view the width here is added to the view's own, so it
  // has to be 0. The 300 given at creation would now make the content 600 wide.
  Rect(content)->setSizeDelta({0, 900});
  Rect(content)->setAnchoredPosition({0, 0});
  scroll->content = Rect(content);
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "at the top";
  scroll->setVerticalNormalizedPosition(0);
  // The content is 900 high in a view of 300, which leaves 600 to scroll. Being held by its top
  // edge, it stands at y 0 for the top and at 600 for the bottom.
  EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 600);
  scroll->setVerticalNormalizedPosition(1);
  Frames(1);
  Vector2 c = EventSystem::ScreenCenterOf(view);
  // The drag is far longer than the 600 there is to scroll, so the content can only stop at 600 by
  // being clamped.
  Input::Drag(c, c + Vector2{0, 2000}, 5);
  Frames(8);
  EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 600) << "dragged up, held at the bottom";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ControlsTest, TheCanvasScalesToTheScreenAndMapsPoints) {
  Screen::SetResolution(720, 1280);
  canvas_->referenceResolution = {1080, 1920};
  canvas_->Refresh();
  EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 720.0f / 1080);
  // The root is measured in canvas units: 720 pixels divided by the scale of 2/3 give the
  // reference width of 1080.
  EXPECT_FLOAT_EQ(Rect(root_)->rect().width, 1080);
  GameObject* panel = Control("Panel", root_, {200, 200}, {100, 0});
  Vector2 local;
  // The panel sits 100 canvas units right of the middle, which is about 66.67 pixels, so this
  // screen point is its centre and must map to its local origin. An overlay canvas is asked
  // without a camera.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(panel), {360 + 100 * 720.0f / 1080, 640},
                                                                       nullptr, &local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);

  // A camera canvas: the same point through its camera.
  GameObject* camObj = GameObject::Create("UICamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  canvas_->renderMode = RenderMode::ScreenSpaceCamera;
  canvas_->worldCamera = cam;
  // The new mode and camera are in place before the canvas is refreshed, and the points are then
  // converted with that same camera.
  canvas_->Refresh();
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(panel), EventSystem::ScreenCenterOf(panel),
                                                                       cam, &local));
  EXPECT_NEAR(local.x, 0, 1e-2f);
  EXPECT_NEAR(local.y, 0, 1e-2f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(Rect(panel), EventSystem::ScreenCenterOf(panel), cam));
}

// A new screen shape re-places the controls by their anchors, nested ones
// and inactive ones too: a corner control keeps its distance to its corner,
// a stretched one takes the new span, a centred one stays centred.
TEST_F(ControlsTest, AResizeReplacesControlsByTheirAnchors) {
  // The controls are first laid out on this screen, so the later size has to move them and not
  // merely place them once.
  Screen::SetResolution(720, 1280);
  canvas_->Refresh();
  auto anchor = [&](GameObject* g, Vector2 min, Vector2 max, Vector2 pivot) {
    Rect(g)->setAnchorMin(min);
    Rect(g)->setAnchorMax(max);
    Rect(g)->setPivot(pivot);
  };
  GameObject* corner = Control("Corner", root_, {100, 80});
  anchor(corner, {1, 0}, {1, 0}, {1, 0});
  Rect(corner)->setAnchoredPosition({-20, 30});
  GameObject* bar = Control("Bar", root_, {-40, 100});  // stretched across, 20 in from each side
  anchor(bar, {0, 1}, {1, 1}, {0.5f, 1});
  Rect(bar)->setAnchoredPosition({0, -10});
  GameObject* inBar = Control("InBar", bar, {50, 50});  // the bar's right end
  anchor(inBar, {1, 0.5f}, {1, 0.5f}, {1, 0.5f});
  Rect(inBar)->setAnchoredPosition({-5, 0});
  // Inactive from here on, yet its corners are checked after the resize like those of the others.
  inBar->SetActive(false);
  GameObject* middle = Control("Middle", root_, {10, 10});

  auto corners = [&](GameObject* g) {
    Vector3 c[4];
    Rect(g)->GetWorldCorners(c);
    return std::pair<Vector3, Vector3>{c[0], c[2]};  // lower left, upper right
  };
  Screen::SetResolution(1080, 1440);
  // The only call between the new size and the checks: no control is touched, so the canvas has to
  // carry the change down the tree.
  canvas_->Refresh();
  const float w = 1080, h = 1440;
  auto [cLow, cHigh] = corners(corner);
  EXPECT_NEAR(cHigh.x, w - 20, 1e-3f);
  EXPECT_NEAR(cLow.y, 30, 1e-3f);
  auto [bLow, bHigh] = corners(bar);
  EXPECT_NEAR(bLow.x, 20, 1e-3f);
  EXPECT_NEAR(bHigh.x, w - 20, 1e-3f);
  EXPECT_NEAR(bHigh.y, h - 10, 1e-3f);
  auto [iLow, iHigh] = corners(inBar);
  // The bar's right edge is at 1060 and the control ends 5 short of it, at 1055. The bar's middle
  // is at 1440 - 10 - 50 = 1380, so the control, 50 high, has its lower edge at 1355.
  EXPECT_NEAR(iHigh.x, w - 25, 1e-3f);
  EXPECT_NEAR(iLow.y, h - 10 - 50 - 25, 1e-3f);
  auto [mLow, mHigh] = corners(middle);
  EXPECT_NEAR((mLow.x + mHigh.x) / 2, w / 2, 1e-3f);
  EXPECT_NEAR((mLow.y + mHigh.y) / 2, h / 2, 1e-3f);

  // With a reference resolution the distance is in canvas units.
  canvas_->referenceResolution = {720, 1280};
  // With 1 the scale follows the height alone: 1440 / 1280 = 1.125. The corner's distances of 20
  // and 30 units become 22.5 and 33.75 pixels.
  canvas_->matchWidthOrHeight = 1;
  canvas_->Refresh();
  const float scale = h / 1280;
  std::tie(cLow, cHigh) = corners(corner);
  EXPECT_NEAR(cHigh.x, w - 20 * scale, 1e-3f);
  EXPECT_NEAR(cLow.y, 30 * scale, 1e-3f);
}

}  // namespace
}  // namespace korvel::test
