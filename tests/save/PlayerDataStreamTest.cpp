// The saved graph as a stream: three sizes of save round-trip field for field
// and byte for byte, the classes carry the names and namespaces of the save
// format, and a stream that does not hold them is refused with the place.
#include <gtest/gtest.h>

#include <set>

#include "game/save/graph/PlayerDataStream.h"
#include "game/save/nrbf/NrbfReader.h"
#include "game/save/nrbf/NrbfWriter.h"
#include "tests/support/SaveFixtures.h"

using namespace Korvel;

namespace {

// Field equality shows that nothing was lost. Encoding the decoded graph again also covers what
// the comparison of fields may not look at, such as the order of records, which has to come out
// identical.
TEST(PlayerDataStream, SavesRoundTripFieldForFieldAndByteForByte) {
  struct Case {
    const char* name;
    PlayerData data;
  };
  Case cases[] = {{"fresh", korvel::test::FreshGameSave()}, {"mid", korvel::test::MidGameSave()}, {"late", korvel::test::LateGameSave()}};
  for (const auto& c : cases) {
    std::string bytes = EncodePlayerData(c.data);
    PlayerDataRead back = DecodePlayerData(bytes);
    ASSERT_EQ(back.outcome, PlayerDataRead::Outcome::Read) << c.name << ": " << back.error;
    EXPECT_TRUE(*back.data == c.data) << c.name;
    EXPECT_EQ(EncodePlayerData(*back.data), bytes) << c.name;
  }
}

TEST(PlayerDataStream, LateGameKeepsItsShapesThroughALoad) {
  PlayerData late = korvel::test::LateGameSave();
  PlayerDataRead back = DecodePlayerData(EncodePlayerData(late));
  ASSERT_TRUE(back.data) << back.error;
  const PlayerData& d = *back.data;
  const auto& arena = *d.arenaRankData;
  ASSERT_EQ(arena.arenaRobotDataList.Count(), 1001);
  // Identity, not equality: index 1 of the offered list and index 10 of the ladder must be one
  // object after the load. Equal copies would hold the same values at first and drift apart as
  // soon as one was changed.
  EXPECT_TRUE(arena.arenaMatchRobotIdList[1].SameAs(arena.arenaRobotDataList[10])) << "offered opponents stay ladder entries";
  EXPECT_EQ(d.chapterData.Find(2)->get()->AppraiseSaveList.Count(), 50);
  EXPECT_EQ(d.chapterData.Find(2)->get()->shopRoomSaveList.Count(), 8);
  // Heroes keep the map's order, the freed slot taken by the last one won.
  std::vector<int32_t> keys = d.HeroicRoleSaveDic.Keys();
  EXPECT_EQ(keys, late.HeroicRoleSaveDic.Keys());
  // The key won last sits fourth because it filled the slot of a removed hero. Sorting the keys or
  // appending them in another order on load would move it.
  EXPECT_EQ(keys[3], 8);
  // The table size is checked separately, because maps with the same entries can have different
  // sizes.
  EXPECT_EQ(d.HeroicRoleSaveDic.HashSize(), late.HeroicRoleSaveDic.HashSize());
  // XOR with the key gives the amount back. Gold goes through BigInt because its 20 digits do not
  // fit into 64 bits.
  EXPECT_EQ(d.Jewel ^ d.jewelKey, 987654321987ll);
  EXPECT_EQ(d.chapterData.Find(1)->get()->gold ^ BigInt(d.chapterData.Find(1)->get()->goldKey), BigInt("98765432109876543210"));
  // Key 2 is present with an empty value, which is different from a missing key. The round trip
  // must keep the entry.
  EXPECT_FALSE(d.storeDataSave->GoodsPrice.Find(2)->has_value());
  EXPECT_TRUE(d.gameGuideRate.Find(101) && *d.gameGuideRate.Find(101));
}

// Some classes carry the Korvel namespace and others none. The reader compares these names
// literally, so renaming a class or moving it into a namespace would make existing saves
// unreadable. The late-game save is used because it fills enough of the graph for all the listed
// types to occur.
TEST(PlayerDataStream, ClassesCarryTheFormatsNamesAndNamespaces) {
  nrbf::DecodeResult r = nrbf::Decode(EncodePlayerData(korvel::test::LateGameSave()));
  ASSERT_TRUE(r.document) << r.error;
  std::set<std::string> names;
  // Many records share a type, such as the 1001 robots of the ladder, so the names are collected
  // in a set.
  for (const auto& [id, v] : r.document->records)
    if (v.kind() == nrbf::Value::Kind::Class) names.insert(v.object()->type->name);
  for (const char* expected : {"Korvel.PlayerData", "Korvel.ChapterData", "ModuleRequest", "PlayerInfoData", "ArenaRankData", "ArenaRobotData",
                               "PlayerInappReviewData", "SceneMonster_Data", "sceneMonsterStatBuff", "Korvel.ShopRoomSave",
                               "Korvel.AdsSave_Right", "AdsEventType_Right", "AdState_Right", "AdsEventState_Left", "AdsEventType_Left",
                               "System.Numerics.BigInteger"})
    EXPECT_TRUE(names.count(expected)) << expected;
  const auto& root = *r.document->root.object();
  EXPECT_EQ(root.type->memberNames.size(), 40u);
  // Index 4 is the fifth member: the order of the members is part of the format as well as their
  // names.
  EXPECT_EQ(root.type->memberNames[4], "Jewel");
  EXPECT_EQ(root.type->library, "Korvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

// The stream of a save with the last use of a name (a class record, past the
// member types that name it) changed by hand.
std::string WithClassRenamed(const std::string& from, const std::string& to) {
  std::string bytes = EncodePlayerData(korvel::test::MidGameSave());
  // Names are stored behind their length. A single byte covers lengths up to 127, which is enough
  // for the names used here, and since the prefix is rebuilt, the new name may have another
  // length.
  std::string a = std::string(1, static_cast<char>(from.size())) + from;
  std::string b = std::string(1, static_cast<char>(to.size())) + to;
  // Searching with the length byte in front keeps a longer name that merely contains this one from
  // matching. A name that is not found fails the expectation, and the replace after it then throws
  // std::out_of_range.
  size_t at = bytes.rfind(a);
  EXPECT_NE(at, std::string::npos);
  bytes.replace(at, a.size(), b);
  return bytes;
}

TEST(PlayerDataStream, RefusesWhatIsNotTheSavedGraph) {
  // Another root type: not a save, and not damage.
  PlayerDataRead other = DecodePlayerData(WithClassRenamed("Korvel.PlayerData", "Korvel.PlayerDatX"));
  // The root type has its own outcome, so a caller can tell a foreign stream from a broken save.
  // Inside the graph the same kind of mismatch counts as damage.
  EXPECT_EQ(other.outcome, PlayerDataRead::Outcome::OtherType);

  struct Case {
    std::string bytes;
    const char* reason;
  };
  // A wrong class, a wrong member name, a wrong member in a nested class and text without a
  // header. The reason has to name the field or class where reading stopped.
  Case cases[] = {
      {WithClassRenamed("Korvel.GameSetting", "Korvel.GameSettinX"), "gameSettingSave: expected Korvel.GameSetting"},
      {WithClassRenamed("isEffectOn", "isEffectOX"), "gameSettingSave: the members of Korvel.GameSetting are not the known ones"},
      {WithClassRenamed("shopRoomSaveList", "shopRoomSaveLisX"), "the members of Korvel.ChapterData"},
      {"not a stream at all", "no header"},
  };
  for (const auto& c : cases) {
    PlayerDataRead r = DecodePlayerData(c.bytes);
    EXPECT_EQ(r.outcome, PlayerDataRead::Outcome::Damaged) << c.reason;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
}

TEST(PlayerDataStream, JsonHasOneMemberPerFieldAndBigIntegersAsText) {
  PlayerData late = korvel::test::LateGameSave();
  auto j = PlayerDataToJson(late);
  // The same 40 as the root's member names in the stream, so a field added to one side only shows
  // up here.
  EXPECT_EQ(j.size(), 40u);
  EXPECT_EQ(j["moduleRequest"]["gameVersion"], "1.0.7");
  const auto& room = j["chapterData"]["1"]["shopRoomSaveList"][0];
  EXPECT_EQ(room.size(), 29u);
  EXPECT_TRUE(room["upRoomGold"].is_string());
  // The JSON shows the stored word, still masked with the key 12345679, not the amount. It is text
  // because a JSON number read as a double would lose digits of this size.
  EXPECT_EQ(j["chapterData"]["1"]["gold"], BigInt(BigInt("98765432109876543210") ^ BigInt(12345679)).get_str());
  EXPECT_EQ(j["playerInfoData"]["playerName"], "玩家81234567");
  EXPECT_TRUE(j["gameGuideRate"].is_object());
  EXPECT_EQ(j["arenaRankData"]["arenaRobotDataList"].size(), 1001u);
  // A 32-bit 0.05 widened to double would print as 0.05000000074505806, so the shortest form has
  // to be chosen before the value is dumped.
  EXPECT_EQ(j["HeroicRoleSaveDic"]["1"]["Evasion"].dump(), "0.05");
  // Seven fraction digits hold steps of 100 nanoseconds, and the suffix keeps the kind of the
  // time.
  EXPECT_EQ(j["playGameDay"], "2024-01-02T00:00:00.0000000 local");
}

}  // namespace
