// The game's direct save codec against the reference path through the whole
// object graph: the same bytes written, and the same outcome, reason and
// state read, on the fixtures, the corpus, saves with unusual shapes and
// damaged copies of the seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/FileBytes.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

const fs::path kCorpus = fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus";

using korvel::test::ReadFile;

// The late game with the shapes the fixtures lack: a list's spare capacity
// past 256 slots, one ladder entry offered twice in a row, a map with buckets
// but no entries, null and empty texts, extreme big integers and floats.
PlayerData OddShapes() {
  PlayerData d = korvel::test::LateGameSave();
  ChapterData& c = **d.chapterData.Find(2);
  c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New(300);
  c.shopRoomSaveList.Add(Box<ShopRoomSave>::Make(7));
  c.shopRoomSaveList[0]->upRoomGold = BigInt(INT32_MIN);
  c.shopRoomSaveList[0]->curIncome = BigInt("-340282366920938463463374607431768211457");
  c.shopRoomSaveList[0]->curCombatNum = std::nanf("");
  c.shopRoomSaveList[0]->waiterCd = NetArray<float>{INFINITY, -0.0f};
  auto& arena = *d.arenaRankData;
  arena.arenaMatchRobotIdList.Add(arena.arenaMatchRobotIdList[0]);
  arena.arenaMatchRobotIdList.Add(arena.arenaMatchRobotIdList[0]);
  arena.arenaRobotDataList[5]->robotName.reset();
  arena.arenaRobotDataList[6]->robotName = "";
  d.storeDataSave->GoodsPrice = NetDictionary<int32_t, SaveString>::New();
  d.storeDataSave->GoodsPrice.Add(1, std::nullopt);
  d.storeDataSave->GoodsPrice.Remove(1);
  d.gameGuideRate = NetDictionary<int32_t, bool>();
  d.moduleRequest->gameVersion.reset();
  return d;
}

struct Save {
  std::string name;
  PlayerData data;
};

std::vector<Save> Saves() {
  std::vector<Save> saves = {{"fresh", korvel::test::FreshGameSave()},
                             {"save", korvel::test::MidGameSave()},
                             {"late", korvel::test::LateGameSave()},
                             {"chapter one", korvel::test::ChapterOneOpenSave()},
                             {"odd shapes", OddShapes()}};
  for (const auto& dir : {"seeds", "crashes"})
    for (const auto& e : fs::directory_iterator(kCorpus / dir)) {
      PlayerDataRead r = DecodePlayerDataAsGraph(ReadFile(e.path()));
      if (r.data) saves.push_back({e.path().filename().string(), std::move(*r.data)});
    }
  return saves;
}

TEST(DirectCodec, WritesTheBytesOfTheWholeGraph) {
  for (const auto& s : Saves()) EXPECT_EQ(EncodePlayerData(s.data), EncodePlayerDataAsGraph(s.data)) << s.name;
}

// Both readers give the same outcome and reason, and the same state: compared
// as written bytes, since a NaN float never equals itself.
void ExpectSameRead(std::string_view bytes, const std::string& what) {
  PlayerDataRead direct = DecodePlayerData(bytes);
  PlayerDataRead graph = DecodePlayerDataAsGraph(bytes);
  ASSERT_EQ(direct.outcome, graph.outcome) << what << ": " << graph.error;
  EXPECT_EQ(direct.error, graph.error) << what;
  if (graph.data) EXPECT_EQ(EncodePlayerDataAsGraph(*direct.data), EncodePlayerDataAsGraph(*graph.data)) << what;
}

TEST(DirectCodec, ReadsWhatTheWholeGraphReads) {
  for (const auto& s : Saves()) {
    const std::string bytes = EncodePlayerDataAsGraph(s.data);
    PlayerDataRead r = DecodePlayerData(bytes);
    ASSERT_EQ(r.outcome, PlayerDataRead::Outcome::Read) << s.name << ": " << r.error;
    EXPECT_EQ(EncodePlayerDataAsGraph(*r.data), bytes) << s.name;
  }
  for (const auto& e : fs::directory_iterator(kCorpus / "crashes")) ExpectSameRead(ReadFile(e.path()), e.path().filename().string());
}

TEST(DirectCodec, RefusesWhatTheWholeGraphRefuses) {
  const std::string save = ReadFile(kCorpus / "seeds" / "fresh.data");
  // Cut short anywhere, one byte changed anywhere (every value of it at a
  // few places), and trailing bytes after the end record.
  for (size_t n = 0; n < save.size(); n += n < 300 ? 1 : 29) ExpectSameRead(std::string_view(save).substr(0, n), "cut at " + std::to_string(n));
  for (size_t at = 0; at < save.size(); at += 11) {
    std::string changed = save;
    changed[at] = static_cast<char>(changed[at] ^ 0x5A);
    ExpectSameRead(changed, "byte " + std::to_string(at) + " changed");
  }
  for (size_t at : {size_t{17}, size_t{60}, save.size() / 2})
    for (int b = 0; b < 256; ++b) {
      std::string changed = save;
      changed[at] = static_cast<char>(b);
      ExpectSameRead(changed, "byte " + std::to_string(at) + " set to " + std::to_string(b));
    }
  ExpectSameRead(save + "trailing", "trailing bytes");
}

}  // namespace
