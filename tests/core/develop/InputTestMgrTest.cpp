// The test keys of an attached keyboard, by game model.
#include "engine/platform/Input.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/store/ExternalReviewsPanel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;
using engine::KeyCode;

namespace {

// The constructor prepares a new game and the manager, Press feeds a key through the engine's
// input, and the tests read the effect from the save and the open panels.
class InputTestMgrTest : public korvel::test::SaveAccessorTest {
 protected:
  InputTestMgrTest() {
    // TechnologyTreesUnlocked has to be a floor that Space reaches: with 6 here, one press goes
    // through floors 4 and 6 and takes techPointlv from 0 to 1.
    WriteSheet("AppConst", R"({"TowerFloorsUnlocked": 4, "ArenaFloorsUnlocked": 6, "TechnologyTreesUnlocked": 6})");
    NewGame();
    PlayerDataMgr::Ins()->data->techSkillSave->techPointlv = 0;
    InputTestMgr::Ins();  // made by its first reader, as the game does
  }
  void Press(KeyCode key) {
    engine::Input::PressKey(key);
    // The frames give the manager its turn to read the key, so the effect can be checked as soon
    // as Press returns.
    Frames(2);
  }
  static void SetModel(GameModel model) { GameConfig::GameSetting()->gameModel = model; }
};

TEST_F(InputTestMgrTest, InTheDebugModelTheKeysGrantOpenAndUnlock) {
  Press(KeyCode::A);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(8), 100) << "A: 100 skill books";
  // A second press shows that the key adds to the amount instead of setting it: 100, then 200.
  Press(KeyCode::A);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(8), 200);

  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  Press(KeyCode::B);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>()) << "B: the external-review screen";

  // Space unlocks floor 4 and then floor 6: the technology tree's room here.
  Press(KeyCode::Space);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillSave->techPointlv, 1);
}

TEST_F(InputTestMgrTest, InTheReleaseModelNoKeyDoesAnything) {
  SetModel(GameModel::Release);
  for (KeyCode key : {KeyCode::A, KeyCode::B, KeyCode::Space}) Press(key);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(8), 0);
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
  EXPECT_EQ(PlayerDataMgr::Ins()->data->techSkillSave->techPointlv, 0);
}

TEST_F(InputTestMgrTest, WithoutAKeyboardTheKeysAreNotRead) {
  engine::Input::SetKeyboardAttached(false);
  Press(KeyCode::A);
  // Attached again before the expectation, because this is engine-wide state and not part of the
  // fixture.
  engine::Input::SetKeyboardAttached(true);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetResNum(8), 0);
}

}  // namespace
