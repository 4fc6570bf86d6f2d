// Self-hiding, self-showing, self-despawning and press-and-hold components.
#include <string>

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/effects/AutoDespawn.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/effects/ButtonClick.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "tests/core/BundleTest.h"

using namespace Korvel;
using engine::GameObject;

namespace {

class SelfEndingTest : public korvel::test::EngineTest {
 protected:
  // Game seconds until the object is inactive, in 0.02 s frames (at most limit).
  float SecondsUntilHidden(GameObject* g, float limit, float dt = 0.02f) {
    float t = 0;
    // The result is a whole number of frames, so it can lie up to one dt past the exact moment;
    // the 0.021 tolerance in the tests is one 0.02 s frame plus rounding. An object that stays
    // active gives about limit, which the callers choose well away from the expected time.
    while (g->activeSelf() && t < limit) {
      Frames(1, dt);
      t += dt;
    }
    return t;
  }
};

TEST_F(SelfEndingTest, AutoHideShowsForItsTimeOfGameTime) {
  GameObject* mark = GameObject::Create("LevelUpMark");
  auto* hide = mark->AddComponent<AutoHide>();
  mark->SetActive(false);
  hide->OnShow();
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_NEAR(SecondsUntilHidden(mark, 5), 1.0f, 0.021f);

  // In the idle mode the game clock runs at 0.01: about 100 s of real time.
  engine::Time::setTimeScale(0.01f);
  hide->OnShow();
  // The default second of game time takes 100 s at this scale. After 99 s of real time 0.99 s of
  // game time has passed and the mark still shows; after 101 s it is 1.01 s and the mark is gone.
  engine::Runtime::Get().RunFor(99, 0.25f);
  EXPECT_TRUE(mark->activeSelf());
  engine::Runtime::Get().RunFor(2, 0.25f);
  EXPECT_FALSE(mark->activeSelf());
  // SecondsUntilHidden adds up dt, which equals game time only at scale 1.
  engine::Time::setTimeScale(1);

  hide->SetHideTime(0.5f);
  mark->SetActive(true);  // enabling restarts the countdown too
  EXPECT_NEAR(SecondsUntilHidden(mark, 5), 0.5f, 0.021f);
  hide->OnShow();
  hide->OnHide();
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(SelfEndingTest, AutoHideAlphaHidesInTheFrameItsTimeRunsOutWithItsOpacityBarelyLowered) {
  GameObject* tip = GameObject::Create("Tip");
  auto* hide = tip->AddComponent<AutoHide_Alpha>();
  hide->SetHideTime(0.1f);
  hide->OnShow();
  ASSERT_TRUE(hide->alpha);
  EXPECT_EQ(hide->alpha->alpha, 1.0f);
  EXPECT_NEAR(SecondsUntilHidden(tip, 1), 0.1f, 0.021f);
  // The opacity drops at 2 per second, and just in the frame in which the time runs out: one frame
  // of 0.02 s takes off 0.04, so the object goes inactive at 0.96.
  EXPECT_NEAR(hide->alpha->alpha, 1 - 2 * 0.02f, 1e-5f);

  // Never shown through OnShow: no opacity group, only the hiding.
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<AutoHide_Alpha>()->SetHideTime(0.04f);
  // Switching the object off and on starts the countdown with the 0.04 s just set, without going
  // through OnShow.
  plain->SetActive(false);
  plain->SetActive(true);
  SecondsUntilHidden(plain, 1);
  EXPECT_EQ(plain->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(SelfEndingTest, AutoShowAppearsAfterItsDelayUnlessShownFirst) {
  GameObject* g = GameObject::Create("Reward");
  auto* group = g->AddComponent<engine::CanvasGroup>();
  auto* show = g->AddComponent<AutoShow>();
  show->OnHide();
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(g->activeSelf()) << "active but invisible";
  // The checks at 0.9 s and 1.1 s lie on either side of the default delay.
  engine::Runtime::Get().RunFor(0.9f, 0.02f);
  EXPECT_EQ(group->alpha, 0.0f);
  engine::Runtime::Get().RunFor(0.2f, 0.02f);
  EXPECT_EQ(group->alpha, 1.0f);

  show->SetShowTime(1);
  show->OnHide();
  engine::Runtime::Get().RunFor(0.3f, 0.02f);
  show->OnShow();
  EXPECT_EQ(group->alpha, 1.0f) << "shown at once";
  // A late countdown would set the opacity to 1, which could not be told from the 1 that OnShow
  // has just set.
  group->alpha = 0.5f;  // marks any later firing
  engine::Runtime::Get().RunFor(2, 0.02f);
  EXPECT_EQ(group->alpha, 0.5f) << "the countdown never fired";
}

TEST_F(SelfEndingTest, AnyInputHidesAutoHideAnykey) {
  GameObject* hint = GameObject::Create("Hint");
  auto* hide = hint->AddComponent<AutoHide_Anykey>();
  Frames(3);
  EXPECT_TRUE(hint->activeSelf());
  engine::Input::PressKey(engine::KeyCode::Return);
  Frames(2);
  EXPECT_FALSE(hint->activeSelf());
  // The object has to be shown again before a second kind of input, a touch, can be tried on it.
  hide->OnShow();
  engine::Input::Tap({10, 10}, 2);
  Frames(2);
  EXPECT_FALSE(hint->activeSelf());
}

class PooledSelfEndingTest : public korvel::test::BundleTest {
 protected:
  // The templates are written before the assets start, and the pool manager is initialised last,
  // when they can be loaded.
  PooledSelfEndingTest() {
    Template("AutoDespawn_Action", R"({"name": "AutoDespawn_Action", "components": [{"type": "AutoDespawn_Action"}]})");
    Template("Smoke", R"({"name": "Smoke", "components": [{"type": "AutoDespawn", "DespawnTime": 1}]})");
    StartAssets();
    PoolMgr::Ins()->Init();
  }
  // Counts the objects that were handed back and wait for reuse. at() throws for a pool that does
  // not exist, so a misspelt name fails the test and does not read as 0.
  size_t Idle(const std::string& pool) { return PoolMgr::Ins()->poolItemDic.at(pool).dispawnedQue.size(); }
};

TEST_F(PooledSelfEndingTest, AnArmedActionTimerRunsAndReturnsAndIsIdleOnceTakenAgain) {
  GameObject* timer = FunctionMerge::Spawn("AutoDespawn_Action");
  ASSERT_NE(timer, nullptr);
  int ran = 0;
  timer->GetComponent<AutoDespawn_Action>()->SetAutoDespawn(1.3f, [&] { ++ran; });
  // 63 frames make 1.26 s, just under the 1.3 s delay; three more make 1.32 s, just over it.
  engine::Runtime::Get().RunFor(1.26f, 0.02f);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(timer->activeSelf());
  engine::Runtime::Get().RunFor(0.06f, 0.02f);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(timer->activeSelf());
  EXPECT_EQ(Idle("AutoDespawn_Action"), 1u);

  // Taken again, it waits to be armed.
  EXPECT_EQ(FunctionMerge::Spawn("AutoDespawn_Action"), timer);
  // The same object comes back without the delay or the action of its first use: more than twice
  // the old 1.3 s passes and ran stays at 1.
  engine::Runtime::Get().RunFor(3, 0.02f);
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_EQ(ran, 1);
}

TEST_F(PooledSelfEndingTest, AutoDespawnReturnsAfterItsTimeAndAnEarlierLifesDelayIsForgotten) {
  GameObject* smoke = FunctionMerge::Spawn("Smoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->transform()->parent(), PoolMgr::Ins()->transform());
  engine::Runtime::Get().RunFor(0.96f, 0.02f);
  EXPECT_TRUE(smoke->activeSelf());
  engine::Runtime::Get().RunFor(0.06f, 0.02f);
  EXPECT_FALSE(smoke->activeSelf());

  // Spawned, returned early by other code, spawned again: the new life lasts its full second.
  EXPECT_EQ(FunctionMerge::Spawn("Smoke"), smoke);
  // The object goes back halfway through its first life. The old delay would end 0.5 s into the
  // new life, so being active at 0.7 s shows that it was dropped. At 1.06 s the new life is over
  // too.
  engine::Runtime::Get().RunFor(0.5f, 0.02f);
  FunctionMerge::Despawn(smoke);
  EXPECT_EQ(FunctionMerge::Spawn("Smoke"), smoke);
  engine::Runtime::Get().RunFor(0.7f, 0.02f);  // past the first life's second
  EXPECT_TRUE(smoke->activeSelf());
  engine::Runtime::Get().RunFor(0.36f, 0.02f);
  EXPECT_FALSE(smoke->activeSelf());
}

class ButtonClickTest : public korvel::test::EngineTest {
 protected:
  ButtonClickTest() {
    GameObject* root = engine::RectTransform::CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    btn_ = engine::RectTransform::CreateObject("Plus_Btn", root->transform());
    static_cast<engine::RectTransform*>(btn_->transform())->setSizeDelta({120, 80});
    btn_->AddComponent<engine::Image>();
    button_ = btn_->AddComponent<engine::Button>();
    // Times are stored relative to pressedAt_, which Press sets after the frame that handled the
    // touch, so the first entry is the hold time itself.
    button_->onClick.AddListener([this] { clicks_.push_back(engine::Time::time() - pressedAt_); });
    hold_ = btn_->AddComponent<ButtonClick>();
    Frames(1);
  }
  void Press() {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, engine::EventSystem::ScreenCenterOf(btn_));
    Frames(1, dt_);
    pressedAt_ = engine::Time::time();
  }
  void Release() {
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, engine::EventSystem::ScreenCenterOf(btn_));
    Frames(1, dt_);
  }
  static constexpr float dt_ = 0.0125f;  // exact in binary: the hold timer sums without drift
  GameObject* btn_;
  engine::Button* button_;
  ButtonClick* hold_;
  std::vector<float> clicks_;
  float pressedAt_ = 0;
};

TEST_F(ButtonClickTest, AHeldButtonFiresAtFourTenthsThenEveryTenthAndOnRelease) {
  Press();
  EXPECT_TRUE(hold_->isPressed);
  EXPECT_EQ(btn_->transform()->localScale(), (engine::Vector3{0.85f, 0.85f, 1}));
  // 1.05 s ends midway between the click at 1.0 s and the one due at 1.1 s, so a frame of delay
  // does not change the count.
  engine::Runtime::Get().RunFor(1.05f, dt_);
  ASSERT_EQ(clicks_.size(), 7u) << "at 0.4, 0.5, ... 1.0 s";
  EXPECT_NEAR(clicks_[0], 0.4f, dt_ + 1e-4f);
  for (size_t i = 1; i < clicks_.size(); ++i) EXPECT_NEAR(clicks_[i] - clicks_[i - 1], 0.1f, dt_ + 1e-4f) << i;
  Release();
  EXPECT_EQ(clicks_.size(), 8u) << "and the button's own click on release";
  EXPECT_FALSE(hold_->isPressed);
  EXPECT_EQ(btn_->transform()->localScale(), engine::Vector3::one());
}

TEST_F(ButtonClickTest, TurningTheButtonOffWhileHeldEndsThePressAtOnce) {
  Press();
  engine::Runtime::Get().RunFor(0.2f, dt_);
  // The button goes off at 0.2 s, before the first repeat at 0.4 s, so the list of clicks has to
  // stay empty.
  button_->interactable = false;
  Frames(1, dt_);
  EXPECT_FALSE(hold_->isPressed);
  EXPECT_EQ(btn_->transform()->localScale(), engine::Vector3::one());
  engine::Runtime::Get().RunFor(1.0f, dt_);
  EXPECT_TRUE(clicks_.empty());
  // Ends the injected touch, so that the next Press begins a new one.
  Release();

  // A press on a button that cannot be pressed does nothing.
  Press();
  EXPECT_FALSE(hold_->isPressed);
  Release();
}

}  // namespace
