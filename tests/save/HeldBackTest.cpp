// A save that holds more than the content knows (a later build's chapter or
// rooms, a sheet shorter than the save) is played as far as the content goes
// and written back whole: nothing of the player's is dropped for a sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/paths/PlayerDataPath.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/check/SaveCheck.h"
#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SaveFixtures.h"
#include "tests/tables/SheetTest.h"

namespace korvel::test {

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

// Content of two chapters, five rooms and four crews.
class HeldBackTest : public SheetTest {
 protected:
  HeldBackTest() {
    WriteSheet("GameChapter", R"([{"ID":1},{"ID":2}])");
    WriteSheet("StoreBasicInfo", R"([{"ID":1},{"ID":2},{"ID":3},{"ID":4},{"ID":5}])");
    WriteSheet("HandymanAtt", R"([{"ID":1,"MaxLv":50},{"ID":2,"MaxLv":50},{"ID":3,"MaxLv":50},{"ID":4,"MaxLv":50}])");
  }
  ~HeldBackTest() override { FileWriteQueue::Flush(); }

  // The save as the game's writer left it on disk.
  PlayerData Written() {
    FileWriteQueue::Flush();
    PlayerDataRead r = DecodePlayerData(ReadFile(PlayerDataPath::PlayerDataSavePath()));
    EXPECT_EQ(r.outcome, PlayerDataRead::Outcome::Read) << r.error;
    return r.data ? std::move(*r.data) : PlayerData();
  }
  PlayerDataMgr& Load(const PlayerData& save) {
    std::ofstream(PlayerDataPath::PlayerDataSavePath(), std::ios::binary) << EncodePlayerData(save);
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.Init();
    FileWriteQueue::Flush();
    return mgr;
  }
};

ChapterData& At(PlayerData& d, int32_t chapter) { return **d.chapterData.Find(chapter); }

TEST_F(HeldBackTest, RoomsAndCrewsPastTheSheetsArePlayedWithoutAndWrittenBackWhole) {
  PlayerData save = LateGameSave();  // eight rooms in each of two chapters
  for (int32_t chapter : {1, 2}) At(save, chapter).warehouseSaveList.Add(Box<WarehouseSave>::Make(4));  // a fifth crew
  PlayerDataMgr& mgr = Load(save);
  for (int32_t chapter : {1, 2}) {
    EXPECT_EQ(mgr.GetChapter(chapter)->shopRoomSaveList.Count(), 5) << "the game plays the rooms the content has";
    EXPECT_EQ(mgr.GetChapter(chapter)->warehouseSaveList.Count(), 4);
  }
  EXPECT_TRUE(log_.Contains("chapterData[2].shopRoomSaveList: 3 rooms past the 5 the game has, kept and not played"));
  EXPECT_TRUE(log_.Contains("chapterData[1].warehouseSaveList: 1 crews past the 4 the game has, kept and not played"));

  mgr.SaveData();
  mgr.SaveBackUpData();
  PlayerData written = Written();
  for (int32_t chapter : {1, 2}) {
    SCOPED_TRACE(chapter);
    const auto& rooms = At(written, chapter).shopRoomSaveList;
    ASSERT_EQ(rooms.Count(), 8);
    for (size_t p = 5; p < 8; ++p) EXPECT_TRUE(*rooms[p] == *At(save, chapter).shopRoomSaveList[p]) << p;
    EXPECT_EQ(rooms.Version(), At(save, chapter).shopRoomSaveList.Version()) << "holding rooms out is no change of the list";
    EXPECT_EQ(At(written, chapter).warehouseSaveList.Count(), 5);
  }
  EXPECT_EQ(mgr.GetChapter(1)->shopRoomSaveList.Count(), 5) << "out of play again after the write";
  PlayerDataRead backup = DecodePlayerData(ReadFile(PlayerDataPath::PlayerBackUpDataSavePath()));
  ASSERT_TRUE(backup.data);
  EXPECT_EQ(At(*backup.data, 2).shopRoomSaveList.Count(), 8);
  EXPECT_TRUE(mgr.SaveDataNow());
  PlayerData now = Written();
  EXPECT_EQ(At(now, 1).shopRoomSaveList.Count(), 8);
}

TEST_F(HeldBackTest, AChapterPastTheContentStaysInTheSaveAndThePlayerPlaysTheFurthestKnown) {
  PlayerData save = LateGameSave();
  save.chapterData.Add(3, Box<ChapterData>::Make(At(save, 2)));
  save.curChapter = 3;
  PlayerDataMgr& mgr = Load(save);
  EXPECT_EQ(mgr.data->curChapter, 2);
  EXPECT_TRUE(log_.Contains("curChapter: 3 is not a chapter of the save the game has, set to 2"));
  EXPECT_TRUE(log_.Contains("chapterData[3]: a chapter the game does not have (1..2), kept and not played"));
  mgr.SaveData();
  PlayerData written = Written();
  ASSERT_TRUE(written.chapterData.ContainsKey(3));
  EXPECT_TRUE(At(written, 3) == At(save, 3)) << "neither trimmed nor mended";
}

// A first-run tutorial left unfinished starts over as a new game: the rooms
// held from the old chapter go nowhere near the new one.
TEST_F(HeldBackTest, AChapterMadeAnewTakesNoHeldRoomsBack) {
  PlayerData save = LateGameSave();
  PlayerDataMgr& mgr = Load(save);
  mgr.data->chapterData = NetDictionary<int32_t, Box<ChapterData>>::New();
  mgr.data->Init();
  mgr.SaveData();
  PlayerData written = Written();
  EXPECT_EQ(written.chapterData.Count(), 1);
  EXPECT_EQ(At(written, 1).shopRoomSaveList.Count(), 0);
  EXPECT_EQ(At(written, 1).warehouseSaveList.Count(), 4);
}

// A null room list is mended as empty only where the chapter was never
// played; in a played chapter it is a damaged file, taken for one (the
// backup loads, the file is kept aside).
TEST_F(HeldBackTest, ANullRoomListInAPlayedChapterIsADamagedSave) {
  struct Case {
    const char* name;
    int32_t buildingValue, sceneLevel;
    bool usable;
  };
  for (const Case& c : {Case{"a new chapter", 0, 2, true}, Case{"building value gained", 125, 2, false},
                        Case{"a scene level won", 0, 4, false}}) {
    SCOPED_TRACE(c.name);
    PlayerData save = MidGameSave();
    At(save, 1).shopRoomSaveList = {};
    At(save, 1).BuildingValue = c.buildingValue;
    At(save, 1).gameSceneLevel->Level = c.sceneLevel;
    SaveCheck::Report r = SaveCheck::Run(save);
    EXPECT_EQ(r.Usable(), c.usable) << r.unusable;
    if (!c.usable)
      EXPECT_NE(r.unusable.find("chapterData[1].shopRoomSaveList: null in a chapter that was played"), std::string::npos) << r.unusable;
  }
}

}  // namespace

}  // namespace korvel::test
