// Start-up of the saved game: every outcome of the load chain with its logs,
// the version migration, and the writes through the ordered writer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/DiffGameVersion.h"
#include "game/save/GameMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/FileBytes.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

// The version the fixture runs as. Saves stamped with another one take the migration path, so
// tests about anything else stamp their saves with this value.
const char* kRunning = "1.0.7";

using korvel::test::ReadFile;
// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next line loads it. Binary mode keeps them unchanged.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The version is set before a test can load, because loading compares it with the one in the save.
// This destructor body runs before the members of the base are destroyed, so queued writes finish
// while the test's data folder is still there.
class PlayerDataMgrTest : public korvel::test::EngineTest {
 protected:
  PlayerDataMgrTest() { engine::Application::setVersion(kRunning); }
  ~PlayerDataMgrTest() override { FileWriteQueue::Flush(); }

  fs::path MainFile() const { return PlayerDataPath::PlayerDataSavePath(); }
  fs::path BackupFile() const { return PlayerDataPath::PlayerBackUpDataSavePath(); }
  // Builds a save from the mid-game fixture. The room count only trims: asking for more rooms than
  // the fixture holds leaves the list as it is. Tests give the main file and the backup different
  // counts, such as 2 and 4, so that a comparison shows which of them was loaded. Chapter 1 must
  // exist in the fixture, as the result of Find is used unchecked.
  static PlayerData Save(const char* version, int rooms = 0) {
    PlayerData d = korvel::test::MidGameSave();
    d.moduleRequest->gameVersion = version;
    auto& list = d.chapterData.Find(1)->get()->shopRoomSaveList;
    while (list.Count() > rooms) list.RemoveAt(list.Count() - 1);
    return d;
  }
  // Runs the load chain and then drains the writer, so a new or migrated game that Init queued for
  // writing is on disk before a test reads the files. The reference is to the singleton itself, so
  // later changes through it are what the next save writes.
  PlayerDataMgr& Load() {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.Init();
    FileWriteQueue::Flush();
    return mgr;
  }
  // Searches only the folder of the main file, for names carrying the mark of a kept file.
  // Directory iteration has no fixed order, so a test that expects two files must not rely on
  // which comes first.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(MainFile().parent_path()))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
    return found;
  }
  // Needs the whole message and the level to match, so the right text logged at the wrong level
  // does not count.
  bool Logged(const std::string& text, engine::LogLevel level) const {
    for (const auto& e : log_.entries())
      if (e.message == text && e.level == level) return true;
    return false;
  }
};

TEST_F(PlayerDataMgrTest, MainFileLoadsAndARunningVersionSaveIsNeitherMigratedNorWritten) {
  PlayerData saved = Save(kRunning, 3);
  std::string bytes = EncodePlayerData(saved);
  // The extra tail does two jobs: decoding has to stop at the end record, and a rewrite during
  // load would drop the tail, which makes the byte comparison below fail.
  WriteFile(MainFile(), bytes + "bytes after the end record");
  auto& mgr = Load();
  EXPECT_TRUE(Logged("读取玩家存档成功！", engine::LogLevel::Info));
  ASSERT_TRUE(mgr.data);
  EXPECT_TRUE(*mgr.data == saved);
  EXPECT_EQ(ReadFile(MainFile()), bytes + "bytes after the end record") << "not written at load";
  EXPECT_FALSE(fs::exists(BackupFile()));
  EXPECT_FALSE(log_.Contains("处理版本号不一致"));
  // Compares addresses: the current chapter is the object inside the map, not a copy, so edits
  // made through it reach the save.
  EXPECT_EQ(mgr.curPlayerData(), mgr.data->chapterData.Find(1)->get());
}

TEST_F(PlayerDataMgrTest, MainFileCutShortLoadsTheBackup) {
  std::string bytes = EncodePlayerData(Save(kRunning, 2));
  // Half the stream begins like a proper save and then breaks off, so the failure comes while
  // decoding and not at the header.
  WriteFile(MainFile(), bytes.substr(0, bytes.size() / 2));
  PlayerData backup = Save(kRunning, 4);
  WriteFile(BackupFile(), EncodePlayerData(backup));
  auto& mgr = Load();
  EXPECT_TRUE(log_.Contains("读取PlayerData数据失败:"));
  EXPECT_TRUE(Logged("错误:读取备份基础存档成功", engine::LogLevel::Error));
  EXPECT_TRUE(*mgr.data == backup);
  // The damaged file held what the older backup lacks: it is kept, byte for byte.
  std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), bytes.substr(0, bytes.size() / 2));
  // The notice has to name both paths: where the damaged file went and which file was loaded in
  // its place.
  EXPECT_NE(mgr.loadNotice.find("kept as " + aside[0].string()), std::string::npos) << mgr.loadNotice;
  EXPECT_NE(mgr.loadNotice.find("the backup " + BackupFile().string() + " was loaded"), std::string::npos) << mgr.loadNotice;
}

TEST_F(PlayerDataMgrTest, AMainFileThatCannotBeReadIsKeptBeforeTheBackupLoads) {
  // A folder in the save's place reads as nothing, as a file without read permission does.
  fs::create_directories(MainFile() / "inside");
  PlayerData backup = Save(kRunning, 4);
  WriteFile(BackupFile(), EncodePlayerData(backup));
  auto& mgr = Load();
  EXPECT_TRUE(*mgr.data == backup);
  std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::exists(aside[0] / "inside"));
}

TEST_F(PlayerDataMgrTest, AMainFileWithoutReadPermissionIsKeptByteForByte) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string bytes = EncodePlayerData(Save(kRunning, 2));
  WriteFile(MainFile(), bytes);
  // The permissions are dropped after the bytes are written, otherwise the fixture could not fill
  // the file.
  fs::permissions(MainFile(), fs::perms::none);
  WriteFile(BackupFile(), EncodePlayerData(Save(kRunning, 4)));
  auto& mgr = Load();
  // Four rooms identify the backup, since the main file was trimmed to two.
  EXPECT_EQ(mgr.data->chapterData.Find(1)->get()->shopRoomSaveList.Count(), 4);
  std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The kept file may still carry the removed permissions, so reading is allowed again before its
  // bytes are compared.
  fs::permissions(aside[0], fs::perms::owner_read);
  EXPECT_EQ(ReadFile(aside[0]), bytes);
}

TEST_F(PlayerDataMgrTest, AMainFileWhoseMeaningCannotBeUsedTakesTheDamagedPath) {
  PlayerData unusable = Save(kRunning, 2);
  // The encoder still produces a well-formed stream from an empty chapter map, so decoding
  // succeeds and the refusal has to come from the check of the contents. That failure must keep
  // the file and load the backup just as broken bytes do.
  unusable.chapterData = NetDictionary<int32_t, Box<ChapterData>>::New();
  const std::string bytes = EncodePlayerData(unusable);
  WriteFile(MainFile(), bytes);
  PlayerData backup = Save(kRunning, 3);
  WriteFile(BackupFile(), EncodePlayerData(backup));
  auto& mgr = Load();
  EXPECT_TRUE(log_.Contains("存档无法使用"));
  EXPECT_TRUE(*mgr.data == backup);
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(ReadFile(AsideFiles()[0]), bytes);
}

TEST_F(PlayerDataMgrTest, AFileOverTheSizeLimitIsRefusedBeforeItIsRead) {
  const uint64_t was = MaxSaveFileBytes();
  const std::string bytes = EncodePlayerData(Save(kRunning, 2));
  // One byte less than the file takes, so the smallest possible excess must already be refused.
  // The accessor returns a reference to a shared limit, which is why the old value is put back
  // right after the load.
  MaxSaveFileBytes() = bytes.size() - 1;
  WriteFile(MainFile(), bytes);
  auto& mgr = Load();
  MaxSaveFileBytes() = was;
  EXPECT_TRUE(log_.Contains("more than the " + std::to_string(bytes.size() - 1) + " a saved game may take"));
  EXPECT_EQ(mgr.data->chapterData.Count(), 1) << "a new game";
}

TEST_F(PlayerDataMgrTest, BothFilesDamagedKeepsThemAsideAndStartsANewGame) {
  std::string bytes = EncodePlayerData(Save(kRunning, 2));
  // Two kinds of damage: the main file starts correctly and ends early, the backup has no valid
  // start at all.
  std::string damagedMain = bytes.substr(0, 100), damagedBackup = "garbage";
  WriteFile(MainFile(), damagedMain);
  WriteFile(BackupFile(), damagedBackup);
  auto& mgr = Load();
  EXPECT_TRUE(Logged("错误:读取玩家备份基础数据失败,创建新的存档！！", engine::LogLevel::Error));
  ASSERT_TRUE(mgr.data);
  EXPECT_EQ(mgr.data->chapterData.Count(), 1);
  // The damaged files are kept whole beside the new game.
  std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  // Compared as a set because the order of the folder listing is not defined.
  std::set<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{damagedMain, damagedBackup}));
  // The new game is written at once and loads.
  PlayerDataRead written = DecodePlayerData(ReadFile(MainFile()));
  ASSERT_EQ(written.outcome, PlayerDataRead::Outcome::Read) << written.error;
  EXPECT_TRUE(*written.data == *mgr.data);
}

TEST_F(PlayerDataMgrTest, NoMainFileButABackup) {
  PlayerData backup = Save(kRunning, 1);
  WriteFile(BackupFile(), EncodePlayerData(backup));
  auto& mgr = Load();
  EXPECT_TRUE(Logged("没找到存档，但是找到了备份存档！", engine::LogLevel::Error));
  EXPECT_TRUE(*mgr.data == backup);
  EXPECT_FALSE(fs::exists(MainFile())) << "a backup of the running version is not written again";
}

TEST_F(PlayerDataMgrTest, NoFilesStartsANewGameWrittenAtOnce) {
  auto& mgr = Load();
  EXPECT_TRUE(Logged("没有存档，创建新的玩家数据！", engine::LogLevel::Info));
  EXPECT_FALSE(log_.Contains("读取PlayerData数据失败"));
  ASSERT_TRUE(mgr.data);
  const PlayerData& d = *mgr.data;
  EXPECT_EQ(d.curChapter, 1);
  EXPECT_EQ(d.moduleRequest->gameVersion, kRunning);
  // Amounts are stored XORed with a key, so an amount of 0 means that word and key are equal, not
  // that the word is 0.
  EXPECT_EQ(d.Jewel ^ d.jewelKey, 0);
  EXPECT_EQ(d.bronzeKeyCount ^ d.bronzeKeyHash, 0);
  EXPECT_FALSE(d.playerInfoData);
  // Null, not merely empty: the map of tutorial steps is created on first use.
  EXPECT_TRUE(d.gameGuideRate.IsNull());
  EXPECT_TRUE(log_.Contains("当前语言:  "));
  PlayerDataRead written = DecodePlayerData(ReadFile(MainFile()));
  ASSERT_TRUE(written.data) << written.error;
  EXPECT_TRUE(*written.data == d);
}

// The codes of the three versions decide the outcome. "1.0.5" gives 105 and is migrated, "1.0.6"
// gives 106 and is not, and "1.0.6b" cannot be parsed, falls back to 100 with an error log and is
// therefore treated as older. In all three cases the save is stamped with the running version and
// written.
TEST_F(PlayerDataMgrTest, OlderVersionsAreMigratedAndWritten) {
  struct Case {
    const char* version;
    bool migrated;
  };
  for (Case c : {Case{"1.0.5", true}, Case{"1.0.6", false}, Case{"1.0.6b", true}}) {
    SCOPED_TRACE(c.version);
    // Each pass starts like a new process. Path and version are set again after the reset, and the
    // file and the log of the previous pass are removed so that the checks see this case alone.
    engine::Runtime::Reset();
    engine::Paths::SetPersistentDataPath(dataDir_.path());
    engine::Application::setVersion(kRunning);
    fs::remove(MainFile());
    PlayerData saved = Save(c.version, 4);
    // The stored 3 differs from the 5 a migration produces, so the level alone shows whether the
    // migration ran.
    saved.chapterData.Find(1)->get()->gameSceneLevel->Level = 3;
    WriteFile(MainFile(), EncodePlayerData(saved));
    log_.Clear();
    auto& mgr = Load();
    const GameSceneLevel& level = *mgr.data->chapterData.Find(1)->get()->gameSceneLevel;
    EXPECT_TRUE(Logged(std::string("处理版本号不一致：存档版本号") + c.version + "，当前版本号" + kRunning, engine::LogLevel::Error));
    EXPECT_EQ(log_.Contains("错误的版本号！请检查！！！"), std::string(c.version) == "1.0.6b");
    if (c.migrated) {
      EXPECT_EQ(level.bossBox, (NetArray<bool>{true, true, true, true, false, false, false, false, false}));
      EXPECT_EQ(level.Level, 5);
      EXPECT_EQ(level.FireBaseSendID, 4);
    } else {
      EXPECT_EQ(level.Level, 3);
    }
    EXPECT_EQ(mgr.data->moduleRequest->gameVersion, kRunning);
    PlayerDataRead written = DecodePlayerData(ReadFile(MainFile()));
    ASSERT_TRUE(written.data);
    EXPECT_EQ(written.data->moduleRequest->gameVersion, kRunning) << "a migrated save is written";
  }
}

// The digits are joined without their dots: 1.0.6 becomes 106 and 1.0.10 becomes 1010. Text that
// is not a usable number logs once and gives 100, hence three logs for the three bad inputs below.
TEST_F(PlayerDataMgrTest, VersionCodes) {
  EXPECT_EQ(DiffGameVersion::GetVersionCode("1.0.6"), 106);
  EXPECT_EQ(DiffGameVersion::GetVersionCode("1.0.10"), 1010);
  EXPECT_FALSE(log_.Contains("错误的版本号"));
  EXPECT_EQ(DiffGameVersion::GetVersionCode("1.0.6b"), 100);
  EXPECT_EQ(DiffGameVersion::GetVersionCode(""), 100);
  EXPECT_EQ(DiffGameVersion::GetVersionCode("99.99.99.99.99"), 100);  // past 32 bits
  EXPECT_EQ(log_.Count("错误的版本号！请检查！！！"), 3);
}

TEST_F(PlayerDataMgrTest, AStreamOfAnotherRootTypeFailsWithoutALog) {
  std::string bytes = EncodePlayerData(Save(kRunning));
  // The leading byte is the length of the name, hex 11 for 17 characters. The replacement is also
  // 17 characters long, so the rest of the stream stays valid and only the type differs.
  std::string name = "\x11Korvel.PlayerData";
  bytes.replace(bytes.find(name), name.size(), "\x11Korvel.OtherRooot");
  bool ok = true;
  EXPECT_EQ(BinarySerializ::BytesDeserializeToObj<PlayerData>(bytes, ok), nullptr);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log_.entries().empty());
}

// Each call must capture the state at that moment. The main file gets 111 and the backup 222,
// while 333, set before the queue is drained, must reach neither; a writer that encoded the live
// object later would put 333 in both.
TEST_F(PlayerDataMgrTest, TwoWritesInOneFrameGiveTwoFilesWithTheirOwnStates) {
  WriteFile(MainFile(), EncodePlayerData(Save(kRunning, 2)));
  auto& mgr = Load();
  mgr.data->heroExpGold = 111;
  mgr.SaveData();
  mgr.data->heroExpGold = 222;
  mgr.SaveBackUpData();
  mgr.data->heroExpGold = 333;
  FileWriteQueue::Flush();
  PlayerDataRead main = DecodePlayerData(ReadFile(MainFile()));
  PlayerDataRead backup = DecodePlayerData(ReadFile(BackupFile()));
  ASSERT_TRUE(main.data && backup.data);
  EXPECT_EQ(main.data->heroExpGold, 111);
  EXPECT_EQ(backup.data->heroExpGold, 222);
}

// GameMgr opens chapter 2 once and passes over the repeat without a log, so the count is 2
// together with chapter 1. Calling AddChapter directly with an existing chapter does log.
TEST_F(PlayerDataMgrTest, ChaptersOpenOnceThroughTheChapterMap) {
  auto& mgr = Load();
  GameMgr::Ins()->AddNewChapter(2);
  GameMgr::Ins()->AddNewChapter(2);
  EXPECT_EQ(mgr.data->chapterData.Count(), 2);
  EXPECT_FALSE(log_.Contains("当前已有第"));
  mgr.data->AddChapter(1);
  EXPECT_TRUE(log_.Contains("当前已有第1章,请检查"));
  GameMgr::Ins()->StartGame(GameScene::Main);
  EXPECT_TRUE(Logged("进入场景：Main", engine::LogLevel::Error));
}

}  // namespace
