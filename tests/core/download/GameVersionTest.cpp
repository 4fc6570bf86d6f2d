/*
 * Checks how a stored version record is chosen between the player's own file and the packaged one.
 * The fixture writes a packaged record with GameVersion 7, so a result of 7 means the fallback was
 * used, and 9 means the player's file was read. Saves go through FileWriteQueue, so the tests
 * flush it before they read back. The download manager is tested apart from this and needs no
 * files.
 */
#include "game/core/download/ABDownloadMgr.h"
#include "game/core/download/GameVersionMgr.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;

namespace {

class GameVersionTest : public korvel::test::CoreTest {
 protected:
  GameVersionTest() {
    EXPECT_TRUE(engine::Files::WriteAtomic(assetsDir_ / "Resources/BuildInGameVersion.json",
                                           R"({"GameVersion": 7, "BundleVersion": 3, "AssetStageList": []})"));
  }
  static std::string PlayerFile() { return PlayerDataPath::PlayerGameVersionSavePath(); }
};

TEST_F(GameVersionTest, ASavedRecordIsReadBack) {
  EXPECT_EQ(GameVersionMgr::GetLocalGameVersion().GameVersion, 7) << "no player file: the packaged record";
  LocalGameVersion mine{9, 4, {}};
  GameVersionMgr::SaveGameVersion(mine);
  FileWriteQueue::Flush();
  const LocalGameVersion back = GameVersionMgr::GetLocalGameVersion();
  EXPECT_EQ(back.GameVersion, 9);
  EXPECT_EQ(back.BundleVersion, 4);

  // Adding the same stage twice must leave one entry. The flush between the calls puts the first
  // addition on disk, so the second meets a list that already holds Basic.
  GameVersionMgr::AddPlayerAssetStage(AssetStage::Basic);
  FileWriteQueue::Flush();
  GameVersionMgr::AddPlayerAssetStage(AssetStage::Basic);
  FileWriteQueue::Flush();
  EXPECT_EQ(GameVersionMgr::GetAssetStageList(), std::vector<AssetStage>{AssetStage::Basic});
  EXPECT_EQ(GameVersionMgr::GetLocalGameVersion().GameVersion, 9);
  EXPECT_EQ(nlohmann::json::parse(engine::Files::Read(PlayerFile()).value()),
            nlohmann::json::parse(R"({"GameVersion": 9, "BundleVersion": 4, "AssetStageList": [0]})"));
  GameVersionMgr::HandleDiffGameVersion();
  EXPECT_FALSE(log_.Contains("本地版本存档文件被破坏"));
}

TEST_F(GameVersionTest, ADamagedRecordFallsBackToThePackagedOne) {
  ASSERT_TRUE(engine::Files::WriteAtomic(PlayerFile(), "\x01\x02 not json"));
  EXPECT_EQ(GameVersionMgr::GetLocalGameVersion().GameVersion, 7);
  GameVersionMgr::HandleDiffGameVersion();
  EXPECT_EQ(log_.Count("本地版本存档文件被破坏"), 1);

  // The player file is still damaged and now the packaged one is gone, so neither source is usable
  // and the result is an empty record.
  std::filesystem::remove(assetsDir_ / "Resources/BuildInGameVersion.json");
  const LocalGameVersion none = GameVersionMgr::GetLocalGameVersion();
  EXPECT_EQ(none.GameVersion, 0);
  EXPECT_TRUE(none.AssetStageList.empty());
  EXPECT_EQ(log_.Count("包体内部没有打入版本文件"), 1);
}

TEST(ABDownloadMgrTest, TheDownloadSucceedsAtOnceAndTheCheckDoesNothing) {
  int succ = 0, fail = 0;
  ABDownloadMgr mgr;
  mgr.CheckDownLoad([&] { ++succ; }, [&] { ++fail; });
  EXPECT_EQ(succ + fail, 0);
  // Success is reported before Download returns, so counters captured by reference can be checked
  // right after the call.
  mgr.Download([&] { ++succ; }, [&] { ++fail; });
  EXPECT_EQ(succ, 1);
  EXPECT_EQ(fail, 0);
  mgr.Download(nullptr, nullptr);
}

}  // namespace
