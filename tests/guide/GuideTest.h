#pragma once
// A new game past the first-run guide with the home screen up, test rows in
// the GameGuide sheet (row r's line k says "r.k"), and the guide's statics
// and step scripts cleared before and after each test.
#include <functional>
#include <string>
#include <vector>

#include "game/core/facade/FunctionMerge.h"
#include "game/guide/DialogBoxItem.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/InitGameGuide.h"
#include "game/screens/HomeScreenPanel.h"
#include "tests/save/SaveAccessorTest.h"

namespace korvel::test {

class GuideTest : public SaveAccessorTest {
 protected:
  static constexpr int kArenaHeroes = 2;

  GuideTest();
  ~GuideTest() override;

  static void ClearGuideState();
  // Rate 6 (the first-run guide over) unless given; the home screen shown.
  Korvel::PlayerDataMgr& StartGame(int rate = 6);
  void AddHeroes(int count);

  // A triggered step's script in the re-entry pattern: sub-step 0 says one
  // line and comes back; sub-step 1 waits until the test calls Finish.
  void ScriptTriggered(Korvel::GuideStep step);
  // Ends the triggered step that runs (its script's last sub-step).
  void Finish(Korvel::GuideStep step) { Korvel::GuideMgr::TriggerGuideOver(step); }

  Korvel::GameGuidePanel* Overlay() { return Korvel::FunctionMerge::GetUI<Korvel::GameGuidePanel>(); }
  bool OverlayShowing() { return Korvel::FunctionMerge::CheckUIIsShow<Korvel::GameGuidePanel>(); }
  // A tap on the overlay's background (the dialogue's way on).
  void TapBackground() { Overlay()->Bg_btn->onClick.Invoke(); }
  void TapHand() { Overlay()->Hand_btn->onClick.Invoke(); }
  std::string ShownLine() { return Overlay()->dialogBoxItem1->GuideDec_Text->text; }
  // Frames until the line typing in the dialogue box is complete.
  void TypeOut() { Frames(120); }

  std::vector<int> entered_;  // steps whose scripts were entered, per entry
};

}  // namespace korvel::test
