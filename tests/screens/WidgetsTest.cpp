// The shared widgets: the rolling number, the button's looks, price checks
// and held repeat, the parabola and the sound player that stays silent off
// screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/WarriorUI_Atk.h"
#include "game/core/extensions/ImageExtension.h"
#include "game/core/global/GlobalFunction.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ContentVariantEngine.h"
#include "game/screens/widgets/ParabolicEff.h"
#include "game/screens/widgets/PlayAudioRender.h"
#include "game/shop/bot/AiMove_Base.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;

namespace {

// These tests build the widgets on bare objects and step them frame by frame. Counter and Button
// put together the components that a widget needs, and Sprite names the picture on show. Rolls are
// counted in frames, while the held button and the parabola go by time, at 60 frames to the
// second. The price checks also need a new game, since they read the balances of PlayerDataMgr.
class WidgetsTest : public korvel::test::SaveAccessorTest {
 protected:
  // The Text has to be on the same object, because the roll writes its number there.
  ContentVariantEngine& Counter() {
    engine::GameObject* g = engine::GameObject::Create("Counter");
    g->AddComponent<engine::Text>();
    return *g->AddComponent<ContentVariantEngine>();
  }
  // A button with a normal and a grey sprite, and optionally a highlighted
  // sprite and a max-level marker.
  static std::shared_ptr<engine::Sprite> Look(const char* name) {
    // Only the name matters here: the tests tell the sprites apart by it.
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{}, engine::Vector2{0.5f, 0.5f}, 100.0f);
  }
  ComButton& Button(bool highlighted, bool marker) {
    // A button without a grey sprite is greyed through a material, so the shader is registered
    // before any button is used.
    ImageExtension::RegisterGreyShader();
    engine::GameObject* g = engine::GameObject::Create("Btn");
    g->AddComponent<engine::Image>();
    auto* b = g->AddComponent<ComButton>();
    b->m_NormalSprite = Look("normal");
    b->m_GraySprite = Look("gray");
    if (highlighted) b->m_orangSprite = Look("orange");
    if (marker) {
      b->m_MaxLevSprite = engine::GameObject::Create("Max");
      // The marker is an object of its own and starts hidden, so a test can see it being switched
      // on.
      b->m_MaxLevSprite->SetActive(false);
    }
    return *b;
  }
  static std::string Sprite(ComButton& b) { return b.image()->sprite ? b.image()->sprite->name() : ""; }
};

TEST_F(WidgetsTest, ARollEndsOnItsTargetAfterTheStepsFramesCountedPerFrame) {
  // The step depends on the distance: 4 for 100, 7 for 150, 700 for 10000. From 0 to 150, 21
  // frames reach 147 and the 22nd would give 154, so it is held at 150. From 50 to 0 it runs
  // downwards: 12 frames leave 2, and the 13th stops at 0. Equal ends still take one frame to
  // finish.
  struct Case {
    int start, end;
    int lastFrame;  // the frame the roll ends on
    int probeFrame;
    int probeValue;  // shown after probeFrame frames
  } cases[] = {
      {0, 100, 25, 1, 4},       {0, 150, 22, 21, 147}, {0, 10000, 15, 14, 9800},
      {50, 0, 13, 12, 2},       {5, 5, 1, 0, 5},
  };
  for (const Case& c : cases) {
    ContentVariantEngine& roll = Counter();
    roll.ChangeTo(c.start, c.end);
    const std::string name = std::to_string(c.start) + " to " + std::to_string(c.end);
    EXPECT_EQ(roll.curNum, c.start) << name << ": shown at once";
    Frames(c.probeFrame);
    EXPECT_EQ(roll.curNum, c.probeValue) << name;
    // Runs up to one frame before the end: from 0 to 100 that is 1 + 23 = 24 of 25 frames. When
    // the probe is already that frame, as with 14 of 15, no frame is added.
    Frames(c.lastFrame - c.probeFrame - 1);
    EXPECT_TRUE(roll.isStartChange) << name << ": one frame before its end";
    Frames(1);
    EXPECT_FALSE(roll.isStartChange) << name;
    EXPECT_EQ(roll.curNum, c.end) << name;
    EXPECT_EQ(roll.GetComponent<engine::Text>()->text, GlobalFunction::NumberExtension(BigInt(c.end))) << name;
  }
}

TEST_F(WidgetsTest, ANewTargetMidRollContinuesFromTheValueOnShowWithANewStep) {
  ContentVariantEngine& roll = Counter();
  roll.ChangeTo(0, 10000);
  // Three steps of 700.
  Frames(3);
  ASSERT_EQ(roll.curNum, 2100);
  // The step is worked out anew from the 100 still to go; the old 700 would jump to the target in
  // one frame.
  roll.ChangeTo(2200);  // 100 more: step 4
  EXPECT_EQ(roll.starNum, 2100);
  EXPECT_EQ(roll.addNum, 4);
  // 25 steps of 4 cover the 100 exactly.
  Frames(25);
  EXPECT_EQ(roll.curNum, 2200);
  EXPECT_FALSE(roll.isStartChange);

  ContentVariantEngine& fresh = Counter();
  fresh.ChangeTo(300);  // never initialised: it rolls from 0
  EXPECT_TRUE(fresh.init);
  EXPECT_EQ(fresh.addNum, 21);
  // This amount does not fit into 64 bits, so the text has to be formatted from the BigInt itself.
  fresh.OnInit(BigInt("1000000000000000000000"));
  EXPECT_EQ(fresh.GetComponent<engine::Text>()->text, GlobalFunction::NumberExtension(BigInt("1000000000000000000000")));
}

TEST_F(WidgetsTest, TheWarriorsAttackFigureRollsInItsText) {
  engine::GameObject* ui = engine::GameObject::Create("AtkUI");
  auto* atk = ui->AddComponent<WarriorUI_Atk>();
  atk->text = engine::GameObject::Create("Text", ui->transform())->AddComponent<engine::Text>();
  engine::GameObject* warrior = engine::GameObject::Create("Warrior");
  auto* ai = warrior->AddComponent<AiMove_Base>();
  ai->uiPos = engine::GameObject::Create("Head", warrior->transform())->transform();
  // The distance of 80 rolls in steps of 4: 5 frames show 10 + 20 = 30, and 20 frames in all reach
  // 90.
  atk->SetAtkText(ai, 10, 90);
  EXPECT_EQ(atk->text->text, "10");
  Frames(5);
  EXPECT_EQ(atk->text->text, "30");
  Frames(20);
  EXPECT_EQ(atk->text->text, "90");
}

TEST_F(WidgetsTest, PriceChecksChooseNormalOrGreyAndSpendNothing) {
  PlayerDataMgr& mgr = NewGame();
  // SetGold and SetJewel add their argument, so the differences bring the balances to 500 and 40.
  mgr.SetGold(BigInt(500) - mgr.GetGold(-1));
  mgr.SetJewel(40 - mgr.GetJewel());
  const BigInt gold = mgr.GetGold(-1);
  // The building value is read, not set, so the cases ask for exactly what is there or one more.
  const int32_t star = mgr.GetBuildingVlue(-1);
  ComButton& b = Button(false, false);
  // An amount equal to the price is enough, and with two conditions both must hold. In the last
  // case the 40 gems suffice and the building value alone is short. One button serves all cases in
  // turn, so each check must also undo the look left by the one before.
  struct Case {
    const char* name;
    std::function<void()> check;
    ImgState look;
  } cases[] = {
      {"gold exactly the price", [&] { b.CheckGold(500); }, ImgState::green},
      {"one gold short", [&] { b.CheckGold(501); }, ImgState::gray},
      {"gold and building value", [&] { b.CheckGold(500, star); }, ImgState::green},
      {"building value one short", [&] { b.CheckGold(500, star + 1); }, ImgState::gray},
      {"gems exactly", [&] { b.CheckJewel(40); }, ImgState::green},
      {"gems short", [&] { b.CheckJewel(41); }, ImgState::gray},
      {"gems and building value short", [&] { b.CheckJewel(40, star + 1); }, ImgState::gray},
  };
  for (const Case& c : cases) {
    c.check();
    EXPECT_EQ(b.imgState, c.look) << c.name;
    EXPECT_EQ(Sprite(b), c.look == ImgState::green ? "normal" : "gray") << c.name;
  }
  // The checks may be repeated on every redraw, so they must leave the balances alone.
  EXPECT_EQ(mgr.GetGold(-1), gold);
  EXPECT_EQ(mgr.GetJewel(), 40);
}

TEST_F(WidgetsTest, LooksWithAndWithoutTheHighlightAndTheMarker) {
  ComButton& plain = Button(false, true);
  plain.SetGray();
  // Switched on by hand, so that SetYellowBtn has a marker to hide even though it has no
  // highlighted sprite to show.
  plain.m_MaxLevSprite->SetActive(true);
  plain.SetYellowBtn();
  EXPECT_EQ(plain.imgState, ImgState::gray) << "no highlighted sprite: the look stays";
  EXPECT_EQ(Sprite(plain), "gray");
  EXPECT_FALSE(plain.m_MaxLevSprite->activeSelf()) << "only the marker hides";

  // The button's own object is hidden and the separate marker takes its place; SetNormal below
  // reverses both.
  plain.SetMaxLevSprite();
  EXPECT_EQ(plain.imgState, ImgState::maxLv);
  EXPECT_FALSE(plain.gameObject()->activeSelf());
  EXPECT_TRUE(plain.m_MaxLevSprite->activeSelf());
  plain.SetNormal();
  EXPECT_TRUE(plain.gameObject()->activeSelf());
  EXPECT_FALSE(plain.m_MaxLevSprite->activeSelf());

  ComButton& bright = Button(true, false);
  bright.SetYellowBtn();
  EXPECT_EQ(bright.imgState, ImgState::ornge);
  EXPECT_EQ(Sprite(bright), "orange");
  // Hiding a button that has no marker would leave nothing on screen, so the call changes neither
  // look nor visibility.
  bright.SetMaxLevSprite();
  EXPECT_EQ(bright.imgState, ImgState::ornge) << "no marker: nothing changes";
  EXPECT_TRUE(bright.gameObject()->activeSelf());

  // Without a grey sprite the normal one is greyed, and the shade comes off again.
  bright.m_GraySprite = nullptr;
  bright.SetGray();
  EXPECT_EQ(Sprite(bright), "normal");
  ASSERT_TRUE(bright.image()->material);
  // The greying material must be taken off again, or the normal sprite would stay grey.
  bright.SetNormal();
  EXPECT_FALSE(bright.image()->material);
}

TEST_F(WidgetsTest, AHeldLinkingButtonClicksAtOneSecondThenEveryTenthUntilItTurnsNonInteractable) {
  // The touch is found through the canvas; the high sorting order puts this one in front of
  // others.
  engine::GameObject* canvas = engine::RectTransform::CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
  engine::GameObject* g = engine::RectTransform::CreateObject("Hold", canvas->transform());
  // The size and the Image give the touch an area to hit.
  static_cast<engine::RectTransform*>(g->transform())->setSizeDelta({200, 200});
  g->AddComponent<engine::Image>();
  auto* b = g->AddComponent<ComButton>();
  b->m_IsLinking = true;
  int clicks = 0;
  b->AddListener([&] { ++clicks; });
  const engine::Vector2 at = engine::EventSystem::ScreenCenterOf(g);
  // Nothing more is sent for this touch until Ended below, so the button counts as held through
  // all the frames between.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
  Frames(1);
  ASSERT_TRUE(b->m_isPressed);
  Frames(56);
  EXPECT_EQ(clicks, 0) << "not before 1 s (0.95 s held)";
  // 1 + 56 + 6 = 63 frames, or 1.05 s, just past the first repeat.
  Frames(6);
  EXPECT_EQ(clicks, 1) << "at 1 s (1.05 s held)";
  // 75 frames, or 1.25 s: the clicks at 1.0, 1.1 and 1.2 s make three.
  Frames(12);
  EXPECT_EQ(clicks, 3) << "then at 1.1 s and 1.2 s (1.25 s held)";
  // The finger stays down, so the button itself has to end the hold and clear m_isPressed.
  b->button()->interactable = false;
  Frames(30);
  EXPECT_EQ(clicks, 3) << "stops when it turns non-interactable";
  EXPECT_FALSE(b->m_isPressed);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
  Frames(1);
  EXPECT_EQ(clicks, 3) << "a non-interactable button's release does not click";
}

TEST_F(WidgetsTest, AParabolaOfSpeedTenAndHeightOneRisesTwoAndAHalfAtHalfTimeAndEndsOnItsPoint) {
  engine::GameObject* g = engine::GameObject::Create("Log");
  bool done = false;
  const engine::Vector3 from{0, 0, 0}, to{4, 2, 0};
  ParabolicEff::StartParabolicMove(g->transform(), from, to, [&] { done = true; });
  // Half of a flight of one second: the straight line is at (2, 1) there, and the arc adds 2.5 to
  // the height.
  Frames(30);
  EXPECT_NEAR(g->transform()->position().x, 2, 1e-3);
  EXPECT_NEAR(g->transform()->position().y, 1 + 2.5f, 1e-3) << "2.5 above the line";
  EXPECT_FALSE(done);
  Frames(30);
  EXPECT_TRUE(done);
  EXPECT_NEAR(g->transform()->position().x, to.x, 1e-4);
  EXPECT_NEAR(g->transform()->position().y, to.y, 1e-4);
  // Twice the speed doubles the rise at half time, from 2.5 to 5.
  EXPECT_NEAR(ParabolicEff::Parabola(from, to, 1, 0.5f, 20).y, 1 + 5, 1e-4) << "speed 20: 5 units";
}

TEST_F(WidgetsTest, TheSoundPlayerIsSilentOffScreen) {
  NewGame();
  // Listening starts before the first PlayAudio, so the count covers every call.
  korvel::test::HearEffectSounds();
  engine::GameObject* g = engine::GameObject::Create("Agent");
  auto* sound = g->AddComponent<PlayAudioRender>();
  sound->musicType = MusicEffType::M_Up;
  auto* renderer = g->GetComponent<engine::Renderer>();
  ASSERT_TRUE(renderer) << "it gives its object a renderer";
  renderer->setEnabled(false);  // off screen
  sound->PlayAudio();
  // Both forms of the call have to respect the renderer.
  sound->PlayAudio(MusicEffType::M_Up, 0.5f);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Up), 0);
  EXPECT_FALSE(sound->render);
  renderer->setEnabled(true);
  sound->PlayAudio();
  // Exactly one: the two silent calls were dropped, not kept for when the object is back on
  // screen.
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Up), 1);
  EXPECT_TRUE(sound->render);
}

}  // namespace
