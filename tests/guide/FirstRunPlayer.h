#pragma once
// The first-run guide on the packed game from a fresh data folder, booted as
// the phone boots, and a player who taps whatever the guide shows: every
// 0.25 s the pointing hand when it shows, else the guide's background while
// a line or the narration is up. Fixtures add what they watch per frame and
// at each hand through the two hooks.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/EventSystem.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/scene/GameScenes.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/InitGameGuide.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {

class FirstRunPlayer : public EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  FirstRunPlayer() {
    Korvel::InitGameGuide::Routines() = Korvel::InitGameGuide::FirstRunRoutines();
    Korvel::GuideMgr::triggerGuideQue().clear();
    Korvel::GuideMgr::isBeginGuide = Korvel::GuideMgr::isBeginTrgGuide = false;
  }
  ~FirstRunPlayer() override { Korvel::GuideMgr::triggerGuideQue().clear(); }

  void BootToChapter1() {
    Korvel::GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(Korvel::GameScenes::kFirstScene);
    ASSERT_TRUE(runtime().RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Chapter_1"; },
                                   kFrame, 1200));
    Frames(2);
  }
  int Rate() { return Korvel::PlayerDataMgr::Ins()->GetCurGuideRate(); }
  // The sub-step the next entry of the running step's routine performs.
  int GuideCount() { return Korvel::InitGameGuide::Ins()->GuideCount; }
  Korvel::GameGuidePanel* Overlay() { return Korvel::FunctionMerge::GetShowingUI<Korvel::GameGuidePanel>(); }
  static bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
  bool HandShown() {
    Korvel::GameGuidePanel* o = Overlay();
    return o && Active(o->HandSpine_obj);
  }

  // Called after every frame, and when a hand has just shown.
  virtual void AfterFrame() {}
  virtual void HandAppeared() {}

  void Frame() {
    Frames(1);
    now_ += kFrame;
    AfterFrame();
  }

  void PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += kFrame) {
      Frame();
      const bool shown = HandShown();
      if (shown && !handWasShown_) HandAppeared();
      handWasShown_ = shown;
      if (++sinceTap_ < 15) continue;
      sinceTap_ = 0;
      Korvel::GameGuidePanel* o = Overlay();
      if (!o) continue;
      if (shown) {
        EXPECT_TRUE(engine::EventSystem::Click(o->Hand_btn->gameObject())) << "the hand takes the tap at " << now_;
      } else if (Active(o->DialogBG_obj) || (o->GuQing_btn && o->GuQing_btn->gameObject()->activeSelf())) {
        EXPECT_TRUE(engine::EventSystem::Click(o->Bg_btn->gameObject())) << "the background takes the tap at " << now_;
      }
    }
  }

  bool handWasShown_ = false;
  int sinceTap_ = 0;
  double now_ = 0;
};

}  // namespace korvel::test
