// Which control a touch reaches, through taps and injected touches.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Builds one canvas holding a single button and checks when a tap on it counts. Two paths are
// exercised: EventSystem::Click, whose result tells at once whether the given control took the
// tap, and touches queued through Input, which need Frames to run before their effect is read. The
// fixture's listener adds to clicks_, so a test can tell a refused tap from one that arrived.
// Covers, groups, masks and a second canvas are then added to change what lies over the button.
class PressTest : public EngineTest {
 protected:
  PressTest() {
    root_ = RectTransform::CreateObject("Canvas");
    canvas_ = root_->AddComponent<Canvas>();
    canvas_->referenceResolution = {1080, 1920};
    button_ = Control("Buy_Btn", root_, {200, 100});
    button_->AddComponent<Image>();
    button_->AddComponent<Button>()->onClick.AddListener([this] { ++clicks_; });
  }
  // The offset defaults to zero, which puts a control on the same spot as the button. The cast
  // holds because RectTransform::CreateObject made the object; a plain GameObject would not do
  // here.
  GameObject* Control(const std::string& name, GameObject* parent, Vector2 size, Vector2 at = {}) {
    GameObject* g = RectTransform::CreateObject(name, parent->transform());
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return g;
  }
  // At 400 by 400 on the button's own spot it covers all of the 200 by 100 button. The Image is
  // what a touch hits.
  GameObject* Cover() {
    GameObject* cover = Control("Cover", root_, {400, 400});
    cover->AddComponent<Image>();
    return cover;
  }
  GameObject* root_;
  Canvas* canvas_;
  GameObject* button_;
  int clicks_ = 0;
};

TEST(EventSystemRunning, StartsWithTheFirstCanvasAndNotByBeingAsked) {
  // This test has no fixture, so it clears the world itself before asking.
  Runtime::Reset();
  EXPECT_FALSE(EventSystem::IsRunning());
  EXPECT_FALSE(EventSystem::IsRunning()) << "asking does not start it";
  RectTransform::CreateObject("Canvas")->AddComponent<Canvas>();
  EXPECT_TRUE(EventSystem::IsRunning());
  Runtime::Reset();
  EXPECT_FALSE(EventSystem::IsRunning()) << "a new world starts without it";
}

TEST_F(PressTest, AButtonReactsOnlyWhenItCanBePressed) {
  EXPECT_TRUE(EventSystem::Click(button_));
  EXPECT_EQ(clicks_, 1);

  // Each obstacle is undone before the next is set, so every refusal has a single cause.
  button_->GetComponent<Button>()->interactable = false;
  EXPECT_FALSE(EventSystem::Click(button_));
  button_->GetComponent<Button>()->interactable = true;

  button_->SetActive(false);
  EXPECT_FALSE(EventSystem::Click(button_));
  button_->SetActive(true);

  // The group sits on the canvas object, so the refusal has to come from an ancestor of the
  // button.
  auto* group = root_->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(EventSystem::Click(button_));
  group->interactable = true;
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PressTest, ACoverThatCatchesTouchesTakesTheTap) {
  GameObject* cover = Cover();  // a later sibling: drawn on top
  int coverClicks = 0;
  cover->AddComponent<Button>()->onClick.AddListener([&] { ++coverClicks; });
  EXPECT_FALSE(EventSystem::Click(button_));
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(coverClicks, 1) << "the covering control gets the tap";

  cover->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(EventSystem::Click(button_));
  cover->GetComponent<Image>()->raycastTarget = true;

  // The image is a raycast target again by now, so the group alone lets the tap through.
  cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(EventSystem::Click(button_));
  cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;

  cover->transform()->SetAsFirstSibling();  // now drawn below the button
  EXPECT_TRUE(EventSystem::Click(button_));
  // Three taps got through: image off, group off, cover moved below. The first one went to the
  // cover.
  EXPECT_EQ(clicks_, 3);
}

TEST_F(PressTest, AHigherCanvasCoversALowerOne) {
  GameObject* popup = RectTransform::CreateObject("Popup");
  popup->AddComponent<Canvas>()->sortingOrder = 10;
  // The shade has no Button, so being on top is enough to stop the tap.
  GameObject* shade = Control("Shade", popup, {2000, 3000});
  shade->AddComponent<Image>();
  EXPECT_FALSE(EventSystem::Click(button_));
  popup->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_TRUE(EventSystem::Click(button_));
}

TEST_F(PressTest, ALabelOnAButtonPassesTheClickUp) {
  GameObject* label = Control("Label", button_, {200, 100});
  label->AddComponent<Text>()->text = "Buy";
  // The raycast reports the label itself; the click then climbs to the parent that has a Button.
  EXPECT_EQ(EventSystem::RaycastTop(EventSystem::ScreenCenterOf(button_)), label);
  EXPECT_TRUE(EventSystem::Click(button_));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PressTest, AMaskHidesWhatLiesOutsideIt) {
  GameObject* view = Control("Viewport", root_, {100, 100}, {0, 500});
  view->AddComponent<RectMask2D>();
  // The offsets cancel, 500 - 500 = 0, so the item lies on the button and, drawn later, would take
  // the tap if the mask did not cut it off.
  GameObject* item = Control("Item", view, {100, 100}, {0, -500});  // over the button, outside the view
  item->AddComponent<Image>();
  EXPECT_TRUE(EventSystem::Click(button_));
}

struct Gesture : Component, IPointerDownHandler, IPointerUpHandler, IPointerMoveHandler {
  int downs = 0, ups = 0, moves = 0;
  void OnPointerDown(PointerEventData&) override { ++downs; }
  void OnPointerUp(PointerEventData&) override { ++ups; }
  void OnPointerMove(PointerEventData&) override { ++moves; }
};

TEST_F(PressTest, PointerHandlersSeeDownMovesAndUp) {
  GameObject* pad = Control("Pad", root_, {600, 600}, {0, -600});
  pad->AddComponent<Image>();
  auto* g = pad->AddComponent<Gesture>();
  Vector2 at = EventSystem::ScreenCenterOf(pad);
  // The drag ends 100 from the centre of a pad 600 wide, so it stays on the pad throughout. Its
  // four steps are the four moves expected below, and eight frames leave room for the down and the
  // up as well.
  Input::Drag(at, at + Vector2{100, 0}, 4);
  Frames(8);
  EXPECT_EQ(g->downs, 1);
  EXPECT_EQ(g->moves, 4);
  EXPECT_EQ(g->ups, 1);
}

TEST_F(PressTest, InjectedTouchesClickAndDragsDoNot) {
  Frames(1);
  Vector2 at = EventSystem::ScreenCenterOf(button_);
  EXPECT_EQ(at, (Vector2{540, 960})) << "the canvas fills the screen; its centre is the screen's";
  Input::Tap(at);
  Frames(3);
  EXPECT_EQ(clicks_, 1);

  Input::InjectTouch(0, TouchPhase::Began, at);
  Frames(1);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  // The button reaches 100 to each side of its centre, so a release 300 away is well off it.
  Input::InjectTouch(0, TouchPhase::Ended, at + Vector2{300, 0});
  Frames(2);
  EXPECT_EQ(clicks_, 1) << "released off the button";
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
}  // namespace korvel::test
