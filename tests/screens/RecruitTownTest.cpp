// The recruitment in a town on the packed content, opened as the tutorial
// opens it, its close button tapped through the engine's input; and a save
// written before the card turns, whose pending id the next opening writes.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/screens/RecruitManagerPanel.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class RecruitTownTest : public korvel::test::TownTest {
 protected:
  PlayerDataMgr& Town() {
    PlayerDataMgr& mgr = NewGame(1);
    mgr.data->playerInappReviewData->isReviewed = true;
    mgr.GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::UpShopManager), true);
    BuildTown();
    return mgr;
  }
  static RecruitManagerPanel* Open() {
    return FunctionMerge::ShowUI<RecruitManagerPanel>(std::make_shared<RecruitManagerPanelData>(1, 1));
  }
  korvel::test::TempDir data_;
};

TEST_F(RecruitTownTest, TheTutorialsDrawWritesManagerOneIntoItsRoomAndATapCloses) {
  PlayerDataMgr& mgr = Town();
  ASSERT_FALSE(mgr.GetHeroicRoleSave(1));
  RecruitManagerPanel* p = Open();
  ASSERT_TRUE(p);
  EXPECT_FALSE(mgr.GetHeroicRoleSave(1)) << "pending until the card turns";
  ASSERT_TRUE(RunUntil([&] { return mgr.GetHeroicRoleSave(1) != nullptr; }, 2));
  ASSERT_TRUE(mgr.GetShopRoom_ID(1, -1));
  EXPECT_EQ(mgr.GetShopRoom_ID(1, -1)->shopManager, 1) << "into its room";
  ASSERT_TRUE(RunUntil([&] { return p->CloseReady(); }, 3));
  engine::Input::Tap(engine::EventSystem::ScreenCenterOf(p->Close_btn->gameObject()));
  EXPECT_TRUE(RunUntil([&] { return !p->isShow(); }, 1));
}

TEST_F(RecruitTownTest, ASaveWrittenBeforeTheCardTurnsKeepsTheDrawForTheNextOpening) {
  PlayerDataMgr& mgr = Town();
  Open();
  // What focus loss or quit would write now: the drawn id, still pending.
  const std::string file = (data_.path() / "PlayerData.data").string();
  ASSERT_TRUE(BinarySerializ::SerializeObj(file, *mgr.data));
  bool read = false;
  std::unique_ptr<PlayerData> saved = BinarySerializ::DeserializeObj<PlayerData>(file, read);
  ASSERT_TRUE(read && saved);
  EXPECT_EQ(saved->tempHeroicRoleIdSave.items(), std::vector<int32_t>{1});
  EXPECT_FALSE(saved->HeroicRoleSaveDic.ContainsKey(1));

  // The game restarts from that save.
  FreshTown();
  PlayerDataMgr& again = *PlayerDataMgr::Ins();
  again.data = std::move(saved);
  BuildTown();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(again.GetHeroicRoleSave(1)) << "written first by the next opening";
  EXPECT_EQ(again.GetShopRoom_ID(1, -1)->shopManager, 1);
}

}  // namespace
